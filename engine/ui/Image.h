#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A sprite drawn over the object's rectangle, tinted by `color`.
class Image : public Graphic {
  VH_COMPONENT(Image)
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  std::string sprite;  // name in the art library; empty draws a plain rectangle
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;  // share drawn when Filled; read clamped to 0..1
  bool preserveAspect = false;

  float clampedFillAmount() const;
  void Inspect(Inspector& in) override;
};

}  // namespace engine
