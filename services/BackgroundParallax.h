#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace vornhold {

// Slides background layers sideways against the horizontal movement of this
// object (normally the camera), deeper layers by more.
class BackgroundParallax : public engine::Component {
  VH_COMPONENT(BackgroundParallax)
 public:
  std::vector<engine::Ref<engine::GameObject>> Backgrounds;  // nearest first
  float ParallaxScale = 0;
  float ParallaxReductionFactor = 0;
  float Smoothing = 0;
  engine::Vec3 _lastPosition{};

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace vornhold
