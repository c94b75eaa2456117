#include "content/art/Battlefield.h"
#include "content/art/LandPainters.h"

// The dark stronghold: scorched ash and rust-red earth, cracked, strewn with
// rubble and dead grass, embers still glowing in it, and a cobbled road of
// dark stones.
namespace content::ground {

namespace {

using art::Hex;

constexpr double kPi = 3.14159265358979323846;

void Details(cairo_t* cr, const Field& f, Random& rng) {
  const double burnt = Mood(f, 1);
  const double clear = kRoadWidth / 2 + 0.2;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Cracks in the baked ground.
  Scatter(f, rng, 0.45, [&](double x, double y) {
    if (!f.Clear(x, y, clear + 0.25, 0.2)) return;
    double a = rng.Uniform(0, 2 * kPi);
    cairo_move_to(cr, x, y);
    for (int k = 0; k < 4; ++k) {
      a += rng.Uniform(-0.8, 0.8);
      const double len = rng.Uniform(0.08, 0.18) * f.ppu;
      cairo_rel_line_to(cr, std::cos(a) * len, std::sin(a) * len);
    }
    art::SetRgb(cr, Hex(0x17131a), 0.75);
    cairo_set_line_width(cr, 0.022 * f.ppu);
    cairo_stroke(cr);
  });
  Scatter(f, rng, 1.4, [&](double x, double y) {
    const double s = f.ppu * rng.Uniform(0.06, 0.1);
    if (f.Clear(x, y, clear, 0.1))
      Tuft(cr, x, y, s, rng.OneIn(2) ? Hex(0x8a7650) : Hex(0x5e5040), 0.8, f.ppu * 0.016);
  });
  Scatter(f, rng, 0.8, [&](double x, double y) {
    const double rx = rng.Uniform(0.025, 0.07) * f.ppu;
    if (f.Clear(x, y, clear, 0.1))
      Pebble(cr, x, y, rx, rx * 0.7, art::Mix(Hex(0x56525a), Hex(0x807a80), rng.Uniform(0, 1)));
  });
  // Embers: a faint glow and a hot core.
  Scatter(f, rng, 0.5 + 0.3 * burnt, [&](double x, double y) {
    if (!f.Clear(x, y, clear, 0.2)) return;
    const double r = rng.Uniform(0.015, 0.03) * f.ppu;
    art::Glow(cr, x, y, r * 4, Hex(0xff6a1a), 0.35);
    art::Circle(cr, x, y, r);
    art::SetRgb(cr, rng.OneIn(2) ? Hex(0xffb040) : Hex(0xff5a20));
    cairo_fill(cr);
  });
}

// Cobbles set in courses over the whole of the roads, every other course
// shifted by half a stone, and cut to the road's surface by a mask of it:
// where roads meet or share a leg the setting runs on unbroken.
void Road(cairo_t* cr, const Field& f, Random& rng) {
  PaintRoadBed(cr, f, {Hex(0x0c0a10), Hex(0x26242c), Hex(0x2a2830), Hex(0x2e2c34), 0.3, 0.4});
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, f.w, f.h);
  cairo_t* m = cairo_create(mask);
  StrokeRoads(m, f, kRoadWidth - 0.1, {1, 1, 1}, 1);
  cairo_destroy(m);
  cairo_push_group(cr);
  const double stone = 0.17 * f.ppu, reach = (kRoadWidth / 2) * f.ppu + stone;
  int course = 0;
  for (double y = 0; y < f.h; y += stone * 0.8, ++course) {
    for (double x = (course % 2) * stone * 0.5 - stone; x < f.w; x += stone) {
      if (f.DistanceToRoad(x + stone / 2, y + stone * 0.4) > reach) continue;
      art::RoundedRect(cr, x + stone * 0.06, y + stone * 0.05, stone * 0.88, stone * 0.7,
                       stone * 0.22);
      art::SetRgb(cr, art::Mix(Hex(0x76747e), Hex(0x9c99a4), rng.Uniform(0, 1)));
      cairo_fill(cr);
    }
  }
  cairo_pop_group_to_source(cr);
  cairo_mask_surface(cr, mask, 0, 0);
  cairo_surface_destroy(mask);
}

}  // namespace

void PaintStronghold(cairo_t* cr, const Field& f, Random& rng) {
  // Some of the hold's ground is ash, some burnt red.
  const double burnt = Mood(f, 1);
  PaintNoise(cr, f, rng,
             {Hex(0x2a2430), Lean(Hex(0x4c444c), Hex(0x4c4c54), Hex(0x5a403c), burnt * 0.3),
              Hex(0x5e3428), 0.66 - 0.08 * burnt, 1.5, 2.8, 0.7, 0.4});
  // A black moat's water, crossed on dark, iron-bound planks.
  const WaterLook water{Hex(0x3a3230), Hex(0x4a6e5e), Hex(0x1e3432), Hex(0x9ab8a8), Hex(0x5a4434)};
  PaintWaterBeds(cr, f, rng, water);
  Details(cr, f, rng);
  // Black crags hem the hold in along the edges.
  if (f.framed)
    Fringe(cr, f, rng, 2.2, [&](cairo_t* c, double x, double y, double r) {
      cairo_new_path(c);
      const int sides = 5 + static_cast<int>(rng.Next() % 3);
      for (int k = 0; k < sides; ++k) {
        const double a = k * 6.283185307179586 / sides, d = r * rng.Uniform(0.7, 1.1);
        cairo_line_to(c, x + d * std::cos(a), y + d * 0.8 * std::sin(a));
      }
      cairo_close_path(c);
      art::ShadePreserve(c, Hex(0x3e3844), 0.45);
      art::SetRgb(c, art::kInk, 0.7);
      cairo_set_line_width(c, r * 0.06);
      cairo_stroke(c);
    });
  Road(cr, f, rng);
  PaintCrossings(cr, f, rng, water);
}

}  // namespace content::ground
