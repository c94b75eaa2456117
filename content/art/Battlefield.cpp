/*
 * Paints a level's ground into a bitmap by building one Field from the plan and handing it, with a
 * seeded random source, to the painter of the plan's land.
 */
#include "content/art/Battlefield.h"

#include <cairo.h>

#include "content/art/Canvas.h"
#include "content/art/LandPainters.h"

namespace content {

namespace {

using Painter = void (*)(cairo_t*, const ground::Field&, ground::Random&);

// One painter per land, in the order of kLands.
constexpr Painter kPainters[] = {ground::PaintMeadow, ground::PaintRiverland, ground::PaintForest,
                                 ground::PaintSnowfield, ground::PaintStronghold};
// Catches a missing painter but not a wrong order, and PaintBattlefield picks the painter by the
// enum's value.
static_assert(std::size(kPainters) == std::size(kLands));

}  // namespace

engine::Bitmap PaintBattlefield(int widthPx, int heightPx, float pixelsPerUnit,
                                const GroundPlan& plan, uint32_t seed) {
  if (widthPx <= 0 || heightPx <= 0) return {};
  const ground::Field f = ground::MakeField(widthPx, heightPx, pixelsPerUnit, plan, seed);
  ground::Random rng(seed);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, widthPx, heightPx);
  cairo_t* cr = cairo_create(s);
  kPainters[static_cast<size_t>(plan.land)](cr, f, rng);
  cairo_destroy(cr);
  // The bitmap is made while the surface still exists.
  engine::Bitmap img = art::ToImage(s);
  cairo_surface_destroy(s);
  return img;
}

}  // namespace content
