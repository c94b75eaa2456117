/*
 * Paints the river land from one random stream, so adding, removing or reordering draws changes
 * everything painted after them. The water goes down before the plants, which lets reeds at the
 * bank overlap its edge. The road follows the plants and thickets and covers whatever reaches into
 * it, and the crossings come last with the same water look as the beds.
 */
#include "content/art/Battlefield.h"
#include "content/art/LandPainters.h"

// The river land: lush, bluish grass kept wet by its streams and marshes,
// reeds and cattails along the water, clover, and a pale gravel road.
namespace content::ground {

namespace {

using art::Hex;

// Draws a clump of three to six stems whose feet stand around (x, y), given in pixels.
void Reeds(cairo_t* cr, const Field& f, Random& rng, double x, double y) {
  const int stems = 3 + static_cast<int>(rng.Next() % 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int s = 0; s < stems; ++s) {
    const double dx = rng.Uniform(-0.08, 0.08) * f.ppu, h = rng.Uniform(0.16, 0.3) * f.ppu;
    const double lean = rng.Uniform(-0.06, 0.06) * f.ppu;
    cairo_move_to(cr, x + dx, y);
    cairo_line_to(cr, x + dx + lean, y - h);
    art::SetRgb(cr, rng.OneIn(3) ? Hex(0x8ab04a) : Hex(0x3f7a34), 0.95);
    cairo_set_line_width(cr, 0.02 * f.ppu);
    cairo_stroke(cr);
    if (rng.OneIn(3)) {
      // The head sits at nine tenths of both the lean and the height, which puts it on the stem
      // just below the tip.
      art::Ellipse(cr, x + dx + lean * 0.9, y - h * 0.9, 0.022 * f.ppu, 0.055 * f.ppu);
      art::SetRgb(cr, Hex(0x6a4424));
      cairo_fill(cr);
    }
  }
}

void Details(cairo_t* cr, const Field& f, Random& rng) {
  const double clear = kRoadWidth / 2 + 0.22;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Scatter(f, rng, 3.2, [&](double x, double y) {
    // Size and shade are drawn before the spot is tested, so a rejected tuft uses up as many
    // random numbers as a kept one.
    const double s = f.ppu * rng.Uniform(0.07, 0.12);
    const bool light = rng.OneIn(3);
    if (f.Clear(x, y, clear, 0.1))
      Tuft(cr, x, y, s, light ? Hex(0x8fd86a) : Hex(0x2f7040), 0.8, f.ppu * 0.02);
  });
  // Clover and forget-me-nots.
  Scatter(f, rng, 0.7, [&](double x, double y) {
    const bool blue = rng.OneIn(3);
    if (!f.Clear(x, y, clear, 0.15)) return;
    for (int k = 0; k < 3; ++k) {
      art::Circle(cr, x + rng.Uniform(-0.03, 0.03) * f.ppu, y + rng.Uniform(-0.03, 0.03) * f.ppu,
                  0.018 * f.ppu);
      art::SetRgb(cr, blue ? Hex(0x7ab4ff) : Hex(0xf4f8ee), 0.9);
      cairo_fill(cr);
    }
  });
  // Reeds crowd the banks; a few stand in the wet grass.
  Scatter(f, rng, 6, [&](double x, double y) {
    const double fromWater = f.DistanceToWater(x, y) / f.ppu;
    const bool bank = fromWater > -0.05 && fromWater < 0.35;
    // Away from the bank a spot survives only one time in 120, and the random draw is skipped on
    // the bank itself. The road distance is in pixels, hence the margin is scaled, while fromWater
    // is already in world units.
    if (!(bank || rng.OneIn(120)) || f.DistanceToRoad(x, y) < (clear + 0.1) * f.ppu) return;
    Reeds(cr, f, rng, x, y);
  });
}

void Road(cairo_t* cr, const Field& f, Random& rng) {
  PaintRoadBed(cr, f, {Hex(0x2a5a3a), Hex(0x857d6c), Hex(0xc4b99e), Hex(0xdcd2b6), 0.18, 0.5});
  StrewRoads(cr, f, rng,
             {80, 0.48, 0.022, 1.1, Hex(0x8a8474), Hex(0xf0ead8), 0.55, 5, 0.44, 0.055,
              Hex(0x8e96a0), Hex(0xc4c8cc)});
}

}  // namespace

void PaintRiverland(cairo_t* cr, const Field& f, Random& rng) {
  // One value leans both grass tones, so they shift together from level to level.
  const double wet = Mood(f, 1) * 0.25;
  PaintNoise(cr, f, rng,
             {Lean(Hex(0x3b8a4c), Hex(0x2a7a6a), Hex(0x5a8a3a), wet),
              Lean(Hex(0x6cbc5c), Hex(0x5ab09a), Hex(0x8ab850), wet), Hex(0x2f7a5c), 0.64, 1.4});
  const WaterLook water{Hex(0x9c8a5e), Hex(0x5cb2d0), Hex(0x2a74a6), Hex(0xeaffff)};
  PaintWaterBeds(cr, f, rng, water);
  Details(cr, f, rng);
  // Willow thickets along the edges, reeds between them.
  if (f.framed)
    Fringe(cr, f, rng, 2.0, [&](cairo_t* c, double x, double y, double r) {
      Crown(c, x, y, r, rng.OneIn(2) ? Hex(0x7ab84a) : Hex(0x4f9a4a), rng);
      // The foot lies about 1.25 r from the crown's centre, to the lower right, so the reeds stand
      // beside the bush and not on top of it.
      if (rng.OneIn(2)) Reeds(c, f, rng, x + r * 1.1, y + r * 0.6);
    });
  Road(cr, f, rng);
  PaintCrossings(cr, f, rng, water);
}

}  // namespace content::ground
