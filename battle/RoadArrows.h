#pragma once

#include <vector>

#include "battle/PathCode.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace vornhold {

// Arrows marching along a road in a level's first seconds, from where the
// enemies will come in to the base, fading in, and out at the road's ends
// and when their time is up; then the object puts itself away. They keep
// game time, so a pause holds them. Drawing only.
class RoadArrows : public engine::Component {
  VH_COMPONENT(RoadArrows)
 public:
  Path waypoints;
  std::vector<engine::Ref<engine::SpriteRenderer>> arrows;
  float spacing = 1.6f;      // world units between two arrows
  float speed = 1.5f;        // world units per second
  float seconds = 7;         // how long they show: the opening countdown
  float fadeSeconds = 0.6f;  // in at the start, out at the end
  float fadeUnits = 0.8f;    // in and out at the road's two ends
  float alpha = 0.85f;       // at their brightest
  float elapsed = 0;

  void Inspect(engine::Inspector& in) override;

 protected:
  void Update() override;
};

}  // namespace vornhold
