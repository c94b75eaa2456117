#include "content/art/Battlefield.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "content/art/Canvas.h"
#include "content/art/Paint.h"

namespace content {

namespace {

using art::Hex;
using art::Rgb;

constexpr double kPi = 3.14159265358979323846;
constexpr double kPathWidth = kRoadWidth;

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

 private:
  uint64_t state_;
};

// Smooth value noise on a lattice of random values.
class ValueNoise {
 public:
  ValueNoise(int w, int h, Random& rng) : w_(w + 2), h_(h + 2), v_(w_ * h_) {
    for (float& x : v_) x = static_cast<float>(rng.Uniform(0, 1));
  }
  float At(double x, double y) const {
    int ix = std::clamp(static_cast<int>(x), 0, w_ - 2),
        iy = std::clamp(static_cast<int>(y), 0, h_ - 2);
    double fx = std::clamp(x - ix, 0.0, 1.0), fy = std::clamp(y - iy, 0.0, 1.0);
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    auto v = [&](int a, int b) { return v_[b * w_ + a]; };
    double top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * fx;
    double bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * fx;
    return static_cast<float>(top + (bottom - top) * fy);
  }

 private:
  int w_, h_;
  std::vector<float> v_;
};

struct Field {
  int w, h;
  double ppu;
  std::vector<std::vector<engine::Vec2>> paths;  // in pixels, y down

  double DistanceToPath(double x, double y) const {
    double best = 1e18;
    for (const auto& p : paths) {
      for (size_t i = 0; i + 1 < p.size(); ++i) {
        double ax = p[i].x, ay = p[i].y, bx = p[i + 1].x, by = p[i + 1].y;
        double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
        double t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(x - ax - t * dx, y - ay - t * dy));
      }
      if (p.size() == 1) best = std::min(best, std::hypot(x - p[0].x, y - p[0].y));
    }
    return best;
  }
};

void PaintGrass(cairo_t* cr, const Field& f, Random& rng) {
  // The colour is computed on a coarse grid and smoothly scaled up: grass
  // variation is soft, and this keeps a full-screen field cheap.
  const double cell = f.ppu * 0.125;
  int gw = static_cast<int>(std::ceil(f.w / cell)) + 2,
      gh = static_cast<int>(std::ceil(f.h / cell)) + 2;
  const double broad = 3.0 / 0.125, fine = 0.7 / 0.125;  // noise periods in grid cells
  ValueNoise big(static_cast<int>(gw / broad) + 2, static_cast<int>(gh / broad) + 2, rng);
  ValueNoise small(static_cast<int>(gw / fine) + 2, static_cast<int>(gh / fine) + 2, rng);
  cairo_surface_t* grid = cairo_image_surface_create(CAIRO_FORMAT_RGB24, gw, gh);
  uint8_t* data = cairo_image_surface_get_data(grid);
  int stride = cairo_image_surface_get_stride(grid);
  const Rgb dark = Hex(0x4f9a36), light = Hex(0x7cc447), dry = Hex(0x9cc44a);
  for (int y = 0; y < gh; ++y) {
    for (int x = 0; x < gw; ++x) {
      double n = 0.65 * big.At(x / broad, y / broad) + 0.35 * small.At(x / fine, y / fine);
      Rgb c = art::Mix(dark, light, std::clamp((n - 0.2) / 0.6, 0.0, 1.0));
      double d = big.At(x / broad + 7.3, y / broad + 3.1);
      if (d > 0.72) c = art::Mix(c, dry, (d - 0.72) * 1.5);
      uint32_t px = 0xff000000u | static_cast<uint32_t>(c.r * 255) << 16 |
                    static_cast<uint32_t>(c.g * 255) << 8 | static_cast<uint32_t>(c.b * 255);
      std::memcpy(data + y * stride + x * 4, &px, 4);
    }
  }
  cairo_surface_mark_dirty(grid);
  cairo_save(cr);
  cairo_scale(cr, cell, cell);
  cairo_set_source_surface(cr, grid, -0.5, -0.5);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(grid);
}

void StrokePaths(cairo_t* cr, const Field& f, double widthUnits, Rgb c, double alpha) {
  for (const auto& p : f.paths) {
    if (p.empty()) continue;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 1; i < p.size(); ++i) cairo_line_to(cr, p[i].x, p[i].y);
    if (p.size() == 1) cairo_line_to(cr, p[0].x + 0.01, p[0].y);
  }
  art::SetRgb(cr, c, alpha);
  cairo_set_line_width(cr, widthUnits * f.ppu);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Points scattered over the road's surface, `perUnit` per unit of length.
template <typename Fn>
void AlongPaths(const Field& f, Random& rng, double perUnit, double halfWidthUnits, Fn&& fn) {
  for (const auto& p : f.paths) {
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

void PaintRoad(cairo_t* cr, const Field& f, Random& rng) {
  // Each layer is laid for every path before the next one, so where roads
  // meet their fills merge and no border cuts across a junction.
  const Rgb edge = Hex(0x3e5a22), border = Hex(0x8a6238), dirt = Hex(0xc99a5e),
            worn = Hex(0xdcb47a);
  for (double extra : {0.36, 0.26, 0.18}) StrokePaths(cr, f, kPathWidth + extra, edge, 0.16);
  StrokePaths(cr, f, kRoadDrawnWidth, border, 1.0);
  StrokePaths(cr, f, kPathWidth - 0.06, dirt, 1.0);
  StrokePaths(cr, f, kPathWidth * 0.55, worn, 0.45);
  const double r = f.ppu * 0.02;
  AlongPaths(f, rng, 60, 0.47, [&](double x, double y) {
    art::Circle(cr, x, y, r * rng.Uniform(0.5, 1.2));
    if (rng.Next() % 2) {
      art::SetRgb(cr, Hex(0x9a7040), 0.5);
    } else {
      art::SetRgb(cr, Hex(0xe8c890), 0.5);
    }
    cairo_fill(cr);
  });
  AlongPaths(f, rng, 3.5, 0.42, [&](double x, double y) {
    double rx = f.ppu * rng.Uniform(0.03, 0.06), ry = rx * rng.Uniform(0.6, 0.85);
    art::Ellipse(cr, x + rx * 0.25, y + ry * 0.35, rx, ry);
    art::SetRgb(cr, Hex(0x6a4a2a), 0.5);
    cairo_fill(cr);
    art::Ellipse(cr, x, y, rx, ry);
    art::SetRgb(cr, art::Mix(Hex(0x9a948a), Hex(0xc8c0b0), rng.Uniform(0, 1)));
    cairo_fill(cr);
    art::Ellipse(cr, x - rx * 0.3, y - ry * 0.35, rx * 0.35, ry * 0.25);
    art::SetRgb(cr, {1, 1, 1}, 0.5);
    cairo_fill(cr);
  });
}

void PaintTufts(cairo_t* cr, const Field& f, Random& rng) {
  double areaUnits = f.w * f.h / (f.ppu * f.ppu);
  int tufts = static_cast<int>(areaUnits * 3.5), flowers = static_cast<int>(areaUnits * 0.5);
  const double clear = (kPathWidth / 2 + 0.22) * f.ppu;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < tufts; ++i) {
    double x = rng.Uniform(0, f.w), y = rng.Uniform(0, f.h);
    double s = f.ppu * rng.Uniform(0.06, 0.11);
    bool lightTuft = rng.Next() % 3 == 0;
    if (f.DistanceToPath(x, y) < clear) continue;
    for (int b = -1; b <= 1; ++b) {
      cairo_move_to(cr, x + b * s * 0.25, y);
      cairo_line_to(cr, x + b * s * 0.6, y - s * (b == 0 ? 1.1 : 0.8));
    }
    art::SetRgb(cr, lightTuft ? Hex(0x9ad85a) : Hex(0x3a7a2a), 0.8);
    cairo_set_line_width(cr, f.ppu * 0.018);
    cairo_stroke(cr);
  }
  const Rgb petals[] = {Hex(0xffffff), Hex(0xfff06a), Hex(0xff9ac8), Hex(0xb8a0ff)};
  for (int i = 0; i < flowers; ++i) {
    double x = rng.Uniform(0, f.w), y = rng.Uniform(0, f.h);
    Rgb c = petals[rng.Next() % 4];
    if (f.DistanceToPath(x, y) < clear) continue;
    double r = f.ppu * 0.022;
    for (int k = 0; k < 5; ++k) {
      double a = k * 2 * kPi / 5;
      art::Circle(cr, x + r * std::cos(a), y + r * std::sin(a), r * 0.8);
    }
    art::SetRgb(cr, c, 0.95);
    cairo_fill(cr);
    art::Circle(cr, x, y, r * 0.6);
    art::SetRgb(cr, Hex(0xffb020));
    cairo_fill(cr);
  }
}

}  // namespace

engine::Bitmap PaintBattlefield(int widthPx, int heightPx, float pixelsPerUnit,
                                const std::vector<std::vector<engine::Vec2>>& paths,
                                uint32_t seed) {
  if (widthPx <= 0 || heightPx <= 0) return {};
  Field f{widthPx, heightPx, pixelsPerUnit, {}};
  for (const auto& p : paths) {
    std::vector<engine::Vec2> px;
    for (engine::Vec2 v : p) {
      px.push_back({static_cast<float>(widthPx / 2.0 + v.x * pixelsPerUnit),
                    static_cast<float>(heightPx / 2.0 - v.y * pixelsPerUnit)});
    }
    f.paths.push_back(std::move(px));
  }
  Random rng(seed);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, widthPx, heightPx);
  cairo_t* cr = cairo_create(s);
  PaintGrass(cr, f, rng);
  PaintTufts(cr, f, rng);
  PaintRoad(cr, f, rng);
  cairo_destroy(cr);
  engine::Bitmap img = art::ToImage(s);
  cairo_surface_destroy(s);
  return img;
}

}  // namespace content
