#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectLayout.h"

namespace engine {

class Camera;

// A world object drawn over the field (a reward sign rising where a kill was)
// that must never be seen over the HUD: each frame, while a box of
// `worldSize` units around its `look` would show over any shown UI object
// tagged `avoidTag`, the look is moved up or down, the least it takes and
// staying on the screen, until the box is clear of them all. What it avoids is
// the HUD as it stood when the object started: it lives only a moment.
// Drawing only: the object itself stays where its own code puts it, and only
// the look's height in its parent changes.
class WorldKeepClear : public Component {
  VH_COMPONENT(WorldKeepClear)
 public:
  Ref<GameObject> look;
  Vec2 worldSize{1, 0.5f};
  std::string avoidTag = "HUD";
  float gap = 4;  // screen pixels kept between the box and what it avoids
  // How far up the object goes in its life, in world units: one whose whole
  // way up is clear of the HUD when it starts has nothing to do after that.
  float riseUnits = 0;

  // Places the look now.
  void Settle();

  void Inspect(Inspector& in) override;

 protected:
  void Start() override;
  void Update() override { Settle(); }

 private:
  bool started_ = false;
  float ownY_ = 0;  // the look's height in its parent as built
  std::vector<ScreenRect> avoid_;
  Ref<Camera> camera_;
};

}  // namespace engine
