#pragma once

#include <cairo.h>

namespace content::art {

// The game's launcher icon, `size` pixels square (at least 8): a tower of the game's own art on
// a rounded badge of meadow, painted at that size so small icons stay crisp. An ARGB32 surface
// the caller destroys.
cairo_surface_t* PaintAppIcon(int size);

}  // namespace content::art
