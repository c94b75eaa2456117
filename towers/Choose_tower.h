#pragma once

#include "engine/scene/Component.h"

namespace vornhold {

class GameManagerBehavior;

// The two-tower build menu's affordability: each tower's lit picture shows
// while the level money reaches its price (200 and 300), its dark one below.
class Choose_tower : public engine::Component {
  VH_COMPONENT(Choose_tower)
 public:
  static constexpr int32_t kFirstPrice = 200;
  static constexpr int32_t kSecondPrice = 300;

  engine::Ref<GameManagerBehavior> gameManager;
  engine::Ref<engine::GameObject> tower1, tower1_off, tower2, tower2_off;

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace vornhold
