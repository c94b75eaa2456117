#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "content/art/Land.h"
#include "content/art/Paint.h"
#include "engine/math/Vec.h"

// What the land painters share: a seeded random source, smooth noise, the
// picture's roads and water in pixels, and the strokes every road is built of.
namespace content::ground {

using art::Rgb;

// A small generator of our own, so a seed paints the same field everywhere.
class Random {
 public:
  explicit Random(uint32_t seed) : state_(seed * 0x9e3779b97f4a7c15ull + 0x632be59bd9b4e019ull) {}
  uint32_t Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
  }
  double Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() / 4294967296.0); }
  // True once in `n` draws.
  bool OneIn(uint32_t n) { return Next() % n == 0; }

 private:
  uint64_t state_;
};

// Smooth value noise on a lattice of random values.
class ValueNoise {
 public:
  ValueNoise(int w, int h, Random& rng);
  float At(double x, double y) const;

 private:
  int w_, h_;
  std::vector<float> v_;
};

// A stretch of water in pixels: its course (smoothed), half its width, and
// how roads cross it.
struct WaterPx {
  std::vector<engine::Vec2> course;
  double halfWidth;
  Water::Kind kind;
  Water::Crossing crossing;
};

// The picture being painted, in pixels with y down.
struct Field {
  int w, h;
  double ppu;
  uint32_t seed;
  std::vector<std::vector<engine::Vec2>> roads;
  std::vector<WaterPx> water;
  bool framed = true;

  double DistanceToRoad(double x, double y) const;
  // From the nearest water's edge; negative inside it.
  double DistanceToWater(double x, double y) const;
  // Far enough from every road's middle and every water's edge, in units.
  bool Clear(double x, double y, double roadUnits, double waterUnits) const {
    return DistanceToRoad(x, y) >= roadUnits * ppu && DistanceToWater(x, y) >= waterUnits * ppu;
  }
  double areaUnits() const { return w * h / (ppu * ppu); }
};

Field MakeField(int widthPx, int heightPx, float pixelsPerUnit, const GroundPlan& plan,
                uint32_t seed);

// A fixed number in [-1, 1] for each level (its seed) and `which` of its
// moods: two levels of one land lean their colours and details differently,
// so each reads as a place of its own.
inline double Mood(const Field& f, int which) {
  return art::Jitter(static_cast<int>(f.seed), which);
}
// `c` moved towards `a` when `amount` < 0 and towards `b` when it is > 0.
inline Rgb Lean(Rgb c, Rgb a, Rgb b, double amount) {
  return amount < 0 ? art::Mix(c, a, -amount) : art::Mix(c, b, amount);
}

// A soft two-tone ground over the whole picture, with patches of a third
// colour where a second noise runs high. The colour is computed on a coarse
// grid and smoothly scaled up: ground variation is soft, and this keeps a
// full-screen field cheap.
struct NoiseLook {
  Rgb dark, light, patch;
  double patchFrom = 0.72, patchStrength = 1.5;
  double broadUnits = 3.0, fineUnits = 0.7, fineWeight = 0.35;
};
void PaintNoise(cairo_t* cr, const Field& f, Random& rng, const NoiseLook& look);

void StrokeRoads(cairo_t* cr, const Field& f, double widthUnits, Rgb c, double alpha);

// The layers every road is made of: a soft shadow on the ground beside it,
// its border, its surface and a worn middle. Each layer is laid for every
// road before the next one, so where roads meet their fills merge and no
// border cuts across a junction.
struct RoadLook {
  Rgb shade, border, surface, worn;
  double shadeAlpha = 0.16, wornAlpha = 0.45;
};
void PaintRoadBed(cairo_t* cr, const Field& f, const RoadLook& look);

// Grit and pebbles strewn over a road's surface: `gritPerUnit` dots a unit of
// road, dark or light, up to `gritHalf` from its middle, and `stonesPerUnit`
// pebbles up to `stoneHalf`, their colour between `stoneA` and `stoneB`.
struct Strewn {
  double gritPerUnit, gritHalf, gritRadius, gritGrow;
  Rgb gritDark, gritLight;
  double gritAlpha;
  double stonesPerUnit, stoneHalf, stoneMax;
  Rgb stoneA, stoneB;
};
void StrewRoads(cairo_t* cr, const Field& f, Random& rng, const Strewn& look);

// Points scattered over the roads' surface, `perUnit` per unit of length,
// within `halfWidthUnits` of the middle.
template <typename Fn>
void AlongRoads(const Field& f, Random& rng, double perUnit, double halfWidthUnits, Fn&& fn) {
  for (const auto& p : f.roads) {
    for (size_t i = 0; i + 1 < p.size(); ++i) {
      double dx = p[i + 1].x - p[i].x, dy = p[i + 1].y - p[i].y;
      double len = std::hypot(dx, dy);
      if (len <= 0) continue;
      int n = static_cast<int>(len / f.ppu * perUnit);
      for (int k = 0; k < n; ++k) {
        double t = rng.Uniform(0, 1), o = rng.Uniform(-halfWidthUnits, halfWidthUnits) * f.ppu;
        fn(p[i].x + dx * t - dy / len * o, p[i].y + dy * t + dx / len * o);
      }
    }
  }
}

// `perUnit2` points per square unit anywhere on the picture; `fn` decides
// what to do with each (most keep clear of roads and water).
template <typename Fn>
void Scatter(const Field& f, Random& rng, double perUnit2, Fn&& fn) {
  const int n = static_cast<int>(f.areaUnits() * perUnit2);
  for (int i = 0; i < n; ++i) {
    const double x = rng.Uniform(0, f.w), y = rng.Uniform(0, f.h);
    fn(x, y);
  }
}

// Along the top and bottom edges of the field, beyond every spot and road
// (world y above 3.35 and below -3.75), `perUnit` clumps per unit of width
// in two staggered rows: the land's woods, hedges or crags framing the
// battlefield. `paint(c, x, y, size)` paints one clump on `c` around (x, y),
// about `size` pixels across. A few clumps are painted once each and then
// stamped along the edges: painted one by one, hundreds of them would cost
// more than the rest of the ground together.
template <typename Fn>
void Fringe(cairo_t* cr, const Field& f, Random& rng, double perUnit, Fn&& paint) {
  constexpr int kStamps = 8;
  struct Stamp {
    cairo_surface_t* surface;
    double half;
  };
  Stamp stamps[kStamps];
  for (Stamp& stamp : stamps) {
    const double size = f.ppu * rng.Uniform(0.35, 0.5);
    stamp.half = std::ceil(size * 1.9);
    stamp.surface = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(2 * stamp.half), static_cast<int>(2 * stamp.half));
    cairo_t* c = cairo_create(stamp.surface);
    paint(c, stamp.half, stamp.half, size);
    cairo_destroy(c);
  }
  const double cy = f.h / 2.0;
  const double bands[][2] = {{3.35, 1}, {-3.75, -1}};
  const int n = static_cast<int>(f.w / f.ppu * perUnit);
  for (int row = 1; row >= 0; --row) {
    for (const auto& band : bands) {
      for (int i = 0; i < n; ++i) {
        const double x = (i + rng.Uniform(0.1, 0.9)) * f.w / n;
        const double yUnits = band[0] + band[1] * (0.35 + row * 0.55 + rng.Uniform(0, 0.3));
        const double y = cy - yUnits * f.ppu;
        const Stamp& stamp = stamps[rng.Next() % kStamps];
        if (f.DistanceToRoad(x, y) < 1.0 * f.ppu || f.DistanceToWater(x, y) < 0.2 * f.ppu) continue;
        const double x0 = std::round(x - stamp.half), y0 = std::round(y - stamp.half);
        cairo_set_source_surface(cr, stamp.surface, x0, y0);
        cairo_rectangle(cr, x0, y0, 2 * stamp.half, 2 * stamp.half);
        cairo_fill(cr);
      }
    }
  }
  for (Stamp& stamp : stamps) cairo_surface_destroy(stamp.surface);
}

// A tree's crown or a bush seen from above: a soft shadow, overlapping
// leaf balls lit from the top left, and a highlight.
void Crown(cairo_t* cr, double x, double y, double r, Rgb leaf, Random& rng);

// Small stones on a road or the ground: a shadow, the stone and its gleam.
void Pebble(cairo_t* cr, double x, double y, double rx, double ry, Rgb stone, double alpha = 1);
// A tuft of three blades, `size` pixels tall.
void Tuft(cairo_t* cr, double x, double y, double size, Rgb c, double alpha, double widthPx);

}  // namespace content::ground
