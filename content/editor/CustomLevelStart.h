#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace vornhold {
class GameManagerBehavior;
}

namespace content {

// What a player's level starts with that the level state takes from its own
// tables for the campaign's levels: the caption (the level's name and the
// grade, where a campaign level shows its number) and a timed level's kill
// target (the file's). Created after the level state, so its start runs
// after the level state's and its words are the ones that stay.
class CustomLevelStart : public engine::Component {
  VH_COMPONENT(CustomLevelStart)
 public:
  engine::Ref<vornhold::GameManagerBehavior> gameManager;
  std::string name;
  bool timed = false;
  std::array<int32_t, 3> killTarget{};  // Easy, Medium, Hard

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
};

}  // namespace content
