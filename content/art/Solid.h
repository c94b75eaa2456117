#pragma once

#include <cairo.h>

#include "content/art/Paint.h"

// Simple solids seen from above with the three-quarter tilt: the top face is
// squashed to an ellipse and the front wall shows below it.
namespace content::art {

// Vertical squash of a circle seen from the camera's tilt.
inline constexpr double kTilt = 0.62;

// A prism standing on the ellipse (cx, cy, rx, rx * kTilt), `height` tall.
void Prism(cairo_t* cr, double cx, double cy, int sides, double rx, double height, double rotation,
           Rgb wall, Rgb top);
// A cylinder standing on (cx, cy), its top face shaded with `top`.
void Cylinder(cairo_t* cr, double cx, double cy, double rx, double height, Rgb wall, Rgb top);
// Only the wall of a cylinder (for rings stacked on a spire).
void CylinderWall(cairo_t* cr, double cx, double cy, double rx, double height, Rgb wall);
// A soft dark ellipse on the ground under a standing object.
void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double alpha = 0.3);
// A glowing ring on the ground (aura towers).
void GroundAura(cairo_t* cr, double cx, double cy, double rx, Rgb c, double alpha);

}  // namespace content::art
