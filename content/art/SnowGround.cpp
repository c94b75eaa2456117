#include "content/art/Battlefield.h"
#include "content/art/LandPainters.h"

// The snowfield: drifted snow in blue shadow, frozen grass and stones
// showing through, sparkles, and a trodden track of grey slush between banks
// of piled snow. Its streams are frozen over.
namespace content::ground {

namespace {

using art::Hex;

constexpr double kPi = 3.14159265358979323846;

void Details(cairo_t* cr, const Field& f, Random& rng) {
  const double clear = kRoadWidth / 2 + 0.25;
  // Drifts: soft shadows on their lee side.
  Scatter(f, rng, 0.12, [&](double x, double y) {
    const double rx = rng.Uniform(0.4, 0.9) * f.ppu, ry = rx * rng.Uniform(0.22, 0.32);
    if (!f.Clear(x, y, clear + 0.4, 0.3)) return;
    art::Ellipse(cr, x + rx * 0.1, y + ry * 0.7, rx, ry);
    art::SetRgb(cr, Hex(0x8aa2c0), 0.14);
    cairo_fill(cr);
    art::Ellipse(cr, x, y, rx * 0.85, ry * 0.75);
    art::SetRgb(cr, Hex(0xf6f9fd), 0.45);
    cairo_fill(cr);
  });
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Scatter(f, rng, 1.0 + 0.8 * Mood(f, 2), [&](double x, double y) {
    const double s = f.ppu * rng.Uniform(0.06, 0.1);
    if (f.Clear(x, y, clear, 0.15))
      Tuft(cr, x, y, s, rng.OneIn(2) ? Hex(0x8a7a52) : Hex(0x6a7452), 0.85, f.ppu * 0.016);
  });
  // Stones with a cap of snow.
  Scatter(f, rng, 0.3, [&](double x, double y) {
    const double rx = rng.Uniform(0.05, 0.1) * f.ppu;
    if (!f.Clear(x, y, clear, 0.2)) return;
    Pebble(cr, x, y, rx, rx * 0.7, Hex(0x6a6e78));
    art::Ellipse(cr, x - rx * 0.1, y - rx * 0.35, rx * 0.75, rx * 0.3);
    art::SetRgb(cr, Hex(0xffffff), 0.95);
    cairo_fill(cr);
  });
  // Sparkles on the crust.
  Scatter(f, rng, 2.2, [&](double x, double y) {
    if (!f.Clear(x, y, clear, 0)) return;
    const double r = rng.Uniform(0.012, 0.03) * f.ppu;
    art::StarPath(cr, x, y, r, r * 0.3, 4, rng.Uniform(0, kPi));
    art::SetRgb(cr, rng.OneIn(3) ? Hex(0xbfe4ff) : Hex(0xffffff), 0.9);
    cairo_fill(cr);
  });
}

void Road(cairo_t* cr, const Field& f, Random& rng) {
  PaintRoadBed(cr, f, {Hex(0x5a6e8a), Hex(0xf4f8fd), Hex(0xa4abb6), Hex(0x8f8a86), 0.2, 0.45});
  // Boot prints trodden into the slush, in pairs.
  AlongRoads(f, rng, 7, 0.3, [&](double x, double y) {
    for (double side : {-1.0, 1.0}) {
      art::Ellipse(cr, x + side * 0.05 * f.ppu, y + side * 0.04 * f.ppu, 0.035 * f.ppu,
                   0.05 * f.ppu);
      art::SetRgb(cr, Hex(0x767280), 0.35);
      cairo_fill(cr);
    }
  });
  AlongRoads(f, rng, 40, 0.5, [&](double x, double y) {
    art::Circle(cr, x, y, f.ppu * rng.Uniform(0.012, 0.03));
    art::SetRgb(cr, rng.OneIn(2) ? Hex(0xffffff) : Hex(0x7a7676), 0.6);
    cairo_fill(cr);
  });
}

}  // namespace

void PaintSnowfield(cairo_t* cr, const Field& f, Random& rng) {
  // From a cold blue noon to a warm evening light, by the level.
  const double light = Mood(f, 1) * 0.35;
  PaintNoise(cr, f, rng,
             {Lean(Hex(0xaabdd3), Hex(0x98b2d6), Hex(0xc4b4c4), light),
              Lean(Hex(0xe4ebf3), Hex(0xdce8f8), Hex(0xf2e8e6), light), Hex(0xb8c2aa), 0.74, 1.2,
              2.4, 0.8, 0.3});
  const WaterLook water{Hex(0xdde7f2), Hex(0xa8d2ec), Hex(0x78b0da), Hex(0xffffff), true};
  PaintWaterBeds(cr, f, rng, water);
  Details(cr, f, rng);
  // Snowbound pines along the edges, seen from above: a dark star of
  // branches under its load of snow.
  if (f.framed)
    Fringe(cr, f, rng, 2.4, [&](cairo_t* c, double x, double y, double r) {
      art::Ellipse(c, x + r * 0.3, y + r * 0.4, r, r * 0.7);
      art::SetRgb(c, Hex(0x5a6e8a), 0.25);
      cairo_fill(c);
      art::StarPath(c, x, y, r, r * 0.55, 8, rng.Uniform(0, 1));
      art::SetRgb(c, Hex(0x1e5a44));
      cairo_fill_preserve(c);
      art::SetRgb(c, art::kInk, 0.5);
      cairo_set_line_width(c, r * 0.05);
      cairo_stroke(c);
      art::StarPath(c, x - r * 0.08, y - r * 0.08, r * 0.7, r * 0.35, 8, rng.Uniform(0, 1));
      art::SetRgb(c, Hex(0xf4f8fd));
      cairo_fill(c);
    });
  Road(cr, f, rng);
  PaintCrossings(cr, f, rng, water);
}

}  // namespace content::ground
