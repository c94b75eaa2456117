/*
 * Shifts the background layers along x each frame in answer to this object's own movement, with
 * _lastPosition carrying the reference point from one Update to the next.
 */
#include "services/BackgroundParallax.h"

#include <algorithm>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Time.h"

namespace vornhold {

void BackgroundParallax::Start() {
  _lastPosition = transform().position();
}

void BackgroundParallax::Update() {
  const engine::Vec3 here = transform().position();
  const float d = (_lastPosition.x - here.x) * ParallaxScale;
  // Capped at 1 so that a long frame cannot carry a layer past its target.
  const float blend = std::clamp(time().deltaTime * Smoothing, 0.0f, 1.0f);
  for (size_t i = 0; i < Backgrounds.size(); ++i) {
    engine::GameObject* layer = Backgrounds[i].get();
    if (!layer) continue;
    const engine::Vec3 at = layer->transform().position();
    // With both ParallaxScale and ParallaxReductionFactor at 0.5, a move of 2 to the right gives d
    // = -1: layer 0 aims 1 to the left, layer 2 aims 2.
    const float targetX = at.x + d * (static_cast<float>(i) * ParallaxReductionFactor + 1);
    layer->transform().SetPosition({at.x + (targetX - at.x) * blend, at.y, at.z});
  }
  _lastPosition = here;
}

void BackgroundParallax::Inspect(engine::Inspector& in) {
  in("Backgrounds", Backgrounds);
  in("ParallaxScale", ParallaxScale);
  in("ParallaxReductionFactor", ParallaxReductionFactor);
  in("Smoothing", Smoothing);
  in("_lastPosition", _lastPosition);
}

}  // namespace vornhold
