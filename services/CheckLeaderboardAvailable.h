#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace vornhold {

// Shows `LeaderboardBtn` exactly while the player is signed in to the
// leaderboards. It must not sit on that object itself: a hidden object gets
// no frames, so it could never be shown again.
class CheckLeaderboardAvailable : public engine::Component {
  VH_COMPONENT(CheckLeaderboardAvailable)
 public:
  engine::Ref<engine::GameObject> LeaderboardBtn;

  void Inspect(engine::Inspector& in) override;

 protected:
  void Update() override;
};

}  // namespace vornhold
