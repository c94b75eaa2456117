#pragma once

#include <cairo.h>

#include "content/art/GroundKit.h"

// The painter of each land, and the water they share. A land's painter lays
// the whole ground in its order: the ground, the water's beds, the small
// details beside the roads, the roads, and the crossings over the water.
namespace content::ground {

void PaintMeadow(cairo_t* cr, const Field& f, Random& rng);
void PaintRiverland(cairo_t* cr, const Field& f, Random& rng);
void PaintForest(cairo_t* cr, const Field& f, Random& rng);
void PaintSnowfield(cairo_t* cr, const Field& f, Random& rng);
void PaintStronghold(cairo_t* cr, const Field& f, Random& rng);

// How a land's water looks: its bank, the colours from its edge to its
// middle, the glints on it, its bridges' wood, and whether it is frozen.
struct WaterLook {
  Rgb bank, shallow, deep, glint;
  // The planks of its bridges, in a colour the land's road does not have.
  Rgb wood = art::Hex(0x9a6a3c);
  bool frozen = false;
};
void PaintWaterBeds(cairo_t* cr, const Field& f, Random& rng, const WaterLook& look);
// Bridges, fords and mended bridges where roads cross the water, over the
// roads already painted.
void PaintCrossings(cairo_t* cr, const Field& f, Random& rng, const WaterLook& look);

}  // namespace content::ground
