#include "content/art/Battlefield.h"
#include "content/art/LandPainters.h"

// The meadow: soft green grass with dry patches, tufts and flowers, and a
// dirt road strewn with gravel and small stones.
namespace content::ground {

namespace {

using art::Hex;

constexpr double kPi = 3.14159265358979323846;

void Tufts(cairo_t* cr, const Field& f, Random& rng) {
  double areaUnits = f.areaUnits();
  // Some meadows are in full flower, some nearly bare of it.
  int tufts = static_cast<int>(areaUnits * 3.5),
      flowers = static_cast<int>(areaUnits * (0.5 + 0.35 * Mood(f, 2)));
  const double clear = kRoadWidth / 2 + 0.22;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < tufts; ++i) {
    double x = rng.Uniform(0, f.w), y = rng.Uniform(0, f.h);
    double s = f.ppu * rng.Uniform(0.06, 0.11);
    bool lightTuft = rng.Next() % 3 == 0;
    if (!f.Clear(x, y, clear, 0.1)) continue;
    Tuft(cr, x, y, s, lightTuft ? Hex(0x9ad85a) : Hex(0x3a7a2a), 0.8, f.ppu * 0.018);
  }
  // Each meadow has its own flowers: the first of the list most.
  const Rgb all[] = {Hex(0xffffff), Hex(0xfff06a), Hex(0xff9ac8), Hex(0xb8a0ff), Hex(0xff7a4a)};
  const int first = static_cast<int>((Mood(f, 3) + 1) * 2.49);
  for (int i = 0; i < flowers; ++i) {
    double x = rng.Uniform(0, f.w), y = rng.Uniform(0, f.h);
    const uint32_t pick = rng.Next() % 6;
    Rgb c = all[(first + (pick < 3 ? 0 : pick - 2)) % 5];
    if (!f.Clear(x, y, clear, 0.1)) continue;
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

void Road(cairo_t* cr, const Field& f, Random& rng) {
  PaintRoadBed(cr, f, {Hex(0x3e5a22), Hex(0x8a6238), Hex(0xc99a5e), Hex(0xdcb47a)});
  StrewRoads(cr, f, rng,
             {60, 0.47, 0.02, 1.2, Hex(0x9a7040), Hex(0xe8c890), 0.5, 3.5, 0.42, 0.06,
              Hex(0x9a948a), Hex(0xc8c0b0)});
}

}  // namespace

void PaintMeadow(cairo_t* cr, const Field& f, Random& rng) {
  // From lush and bluish to warm and dry, by the level.
  const double warm = Mood(f, 1) * 0.3;
  const Rgb cool = Hex(0x2e8a5a), dry = Hex(0xb4b444);
  PaintNoise(cr, f, rng,
             {Lean(Hex(0x4f9a36), cool, dry, warm), Lean(Hex(0x7cc447), cool, dry, warm),
              Lean(Hex(0x9cc44a), cool, Hex(0xd0c060), warm)});
  const WaterLook water{Hex(0xb89a66), Hex(0x6cb8d6), Hex(0x3582b4), Hex(0xe8f8ff)};
  PaintWaterBeds(cr, f, rng, water);
  Tufts(cr, f, rng);
  // Hedgerows of bushes and small trees along the field's edges.
  if (f.framed)
    Fringe(cr, f, rng, 2.2, [&](cairo_t* c, double x, double y, double r) {
      Crown(c, x, y, r, rng.OneIn(4) ? Hex(0x5aa83a) : Hex(0x3a8a32), rng);
    });
  Road(cr, f, rng);
  PaintCrossings(cr, f, rng, water);
}

}  // namespace content::ground
