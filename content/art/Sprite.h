#pragma once

#include <cstddef>  // engine/gfx/Bitmap.h uses size_t without it

#include "engine/gfx/Bitmap.h"

namespace content {

// One painted picture and where it is anchored. The pivot is the point that
// sits on the object's position, as a fraction of the image (0,0 = top left).
// `sliceBorder` is the width in pixels of the frame of a 9-slice picture
// (panels, buttons, tabs): the corners keep their size and the rest stretches.
// `frameInset` is how far in from the edge, in pixels, its frame ends.
struct Sprite {
  engine::Bitmap image;
  float pivotX = 0.5f, pivotY = 0.5f;
  float pixelsPerUnit = 100;
  int sliceBorder = 0;
  int frameInset = 0;
};

}  // namespace content
