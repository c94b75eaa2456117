#include "content/art/Battlefield.h"
#include "content/art/LandPainters.h"

// The autumn forest: a brown floor with moss, deep in fallen leaves, twigs
// and toadstools, and a dark earth path with roots across its edges.
namespace content::ground {

namespace {

using art::Hex;

constexpr double kPi = 3.14159265358979323846;

// Reds and oranges, then golds and browns: each forest leans to one of the two.
const Rgb kLeaves[] = {Hex(0xe07a22), Hex(0xc8401e), Hex(0xd8582a),
                       Hex(0xf0b030), Hex(0xa05a22), Hex(0xd89a2a)};

void Leaf(cairo_t* cr, const Field& f, Random& rng, double x, double y, double alpha) {
  const double len = rng.Uniform(0.04, 0.075) * f.ppu;
  const bool red = rng.Uniform(0, 1) < 0.5 + 0.4 * Mood(f, 2);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, rng.Uniform(0, kPi));
  art::Ellipse(cr, 0, 0, len, len * 0.5);
  art::SetRgb(cr, kLeaves[(red ? 0 : 3) + rng.Next() % 3], alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Details(cairo_t* cr, const Field& f, Random& rng) {
  const double clear = kRoadWidth / 2 + 0.16;
  // The leaves lie in drifts: thick where a slow noise runs high, sparse
  // between, so the floor has a shape and not only grain.
  ValueNoise drifts(static_cast<int>(f.w / (2.0 * f.ppu)) + 2,
                    static_cast<int>(f.h / (2.0 * f.ppu)) + 2, rng);
  Scatter(f, rng, 9, [&](double x, double y) {
    const double thick = drifts.At(x / (2.0 * f.ppu), y / (2.0 * f.ppu));
    if (rng.Uniform(0, 1) > thick * thick * 1.6) return;
    if (f.Clear(x, y, clear, 0.05)) Leaf(cr, f, rng, x, y, 0.9);
  });
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Scatter(f, rng, 0.6, [&](double x, double y) {
    const double a = rng.Uniform(0, kPi), len = rng.Uniform(0.12, 0.26) * f.ppu;
    if (!f.Clear(x, y, clear + 0.1, 0.1)) return;
    cairo_move_to(cr, x - std::cos(a) * len / 2, y - std::sin(a) * len / 2);
    cairo_line_to(cr, x + std::cos(a) * len / 2, y + std::sin(a) * len / 2);
    cairo_rel_line_to(cr, std::cos(a + 0.7) * len * 0.3, std::sin(a + 0.7) * len * 0.3);
    art::SetRgb(cr, Hex(0x3e2a16), 0.8);
    cairo_set_line_width(cr, 0.02 * f.ppu);
    cairo_stroke(cr);
  });
  // Toadstools in small rings.
  Scatter(f, rng, 0.12, [&](double x, double y) {
    if (!f.Clear(x, y, clear + 0.2, 0.2)) return;
    for (int k = 0; k < 3; ++k) {
      const double mx = x + rng.Uniform(-0.1, 0.1) * f.ppu,
                   my = y + rng.Uniform(-0.06, 0.06) * f.ppu;
      const double r = rng.Uniform(0.03, 0.05) * f.ppu;
      cairo_rectangle(cr, mx - r * 0.25, my - r * 0.2, r * 0.5, r * 1.1);
      art::SetRgb(cr, Hex(0xf0e6d0));
      cairo_fill(cr);
      cairo_arc(cr, mx, my, r, kPi, 2 * kPi);
      cairo_close_path(cr);
      art::SetRgb(cr, rng.OneIn(2) ? Hex(0xd8302a) : Hex(0xb86a2a));
      cairo_fill(cr);
      art::Circle(cr, mx - r * 0.35, my - r * 0.45, r * 0.16);
      art::SetRgb(cr, {1, 1, 1}, 0.9);
      cairo_fill(cr);
    }
  });
}

void Road(cairo_t* cr, const Field& f, Random& rng) {
  // Packed earth, lighter than the leaf-strewn floor so the path reads.
  PaintRoadBed(cr, f, {Hex(0x2a2410), Hex(0x3a2816), Hex(0xa07650), Hex(0xb48a60), 0.3, 0.45});
  // Roots reach over the path's edges.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  AlongRoads(f, rng, 0.9, 0.55, [&](double x, double y) {
    const double a = rng.Uniform(0, 2 * kPi), len = rng.Uniform(0.15, 0.3) * f.ppu;
    cairo_move_to(cr, x, y);
    cairo_rel_curve_to(cr, std::cos(a) * len * 0.4, std::sin(a) * len * 0.4,
                       std::cos(a + 0.6) * len * 0.7, std::sin(a + 0.6) * len * 0.7,
                       std::cos(a + 0.3) * len, std::sin(a + 0.3) * len);
    art::SetRgb(cr, Hex(0x2e1e10), 0.8);
    cairo_set_line_width(cr, rng.Uniform(0.025, 0.045) * f.ppu);
    cairo_stroke(cr);
  });
  const double r = f.ppu * 0.02;
  AlongRoads(f, rng, 40, 0.47, [&](double x, double y) {
    art::Circle(cr, x, y, r * rng.Uniform(0.5, 1.1));
    art::SetRgb(cr, rng.OneIn(2) ? Hex(0x6a4a2c) : Hex(0xc8a276), 0.5);
    cairo_fill(cr);
  });
  AlongRoads(f, rng, 6, 0.5, [&](double x, double y) { Leaf(cr, f, rng, x, y, 0.75); });
}

}  // namespace

void PaintForest(cairo_t* cr, const Field& f, Random& rng) {
  const double moss = Mood(f, 1) * 0.3;
  PaintNoise(cr, f, rng,
             {Lean(Hex(0x4e5226), Hex(0x5a4222), Hex(0x3e5a26), moss),
              Lean(Hex(0x7e6e34), Hex(0x8e6434), Hex(0x6a7a34), moss), Hex(0x4e7a2e), 0.6, 1.6, 3.2,
              0.9, 0.25});
  // Its bridges are of old grey planks, unlike its brown path.
  const WaterLook water{Hex(0x5a4a2a), Hex(0x4a8a8a), Hex(0x24545e), Hex(0xd8f0e8), Hex(0x7a7870)};
  PaintWaterBeds(cr, f, rng, water);
  Details(cr, f, rng);
  // The wood itself closes in along the edges: autumn crowns, big and many.
  if (f.framed)
    Fringe(cr, f, rng, 2.6, [&](cairo_t* c, double x, double y, double r) {
      const bool red = rng.Uniform(0, 1) < 0.5 + 0.4 * Mood(f, 2);
      Crown(c, x, y, r * 1.35, kLeaves[(red ? 0 : 3) + rng.Next() % 3], rng);
    });
  Road(cr, f, rng);
  PaintCrossings(cr, f, rng, water);
}

}  // namespace content::ground
