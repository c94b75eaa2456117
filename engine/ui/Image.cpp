/*
 * Bounds an image's fill share and lists its fields after the inherited ones.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/inspect/Inspector.h"

namespace engine {

// The stored value stays as set: 1.3 reads as 1.
float Image::clampedFillAmount() const {
  return std::clamp(fillAmount, 0.0f, 1.0f);
}

void Image::Inspect(Inspector& in) {
  Graphic::Inspect(in);
  in("sprite", sprite);
  in("type", type);
  in("fillMethod", fillMethod);
  in("fillAmount", fillAmount);
  in("preserveAspect", preserveAspect);
}

}  // namespace engine
