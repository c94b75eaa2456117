/*
 * Polls the shared sign-in flag every frame and touches the button object only when its active
 * state differs, so SetActive runs on changes alone.
 */
#include "services/CheckLeaderboardAvailable.h"

#include "engine/inspect/Inspector.h"
#include "services/LeaderboardController.h"

namespace vornhold {

void CheckLeaderboardAvailable::Update() {
  engine::GameObject* button = LeaderboardBtn.get();
  if (button && button->activeSelf() != LeaderboardController::isSignInLB)
    button->SetActive(LeaderboardController::isSignInLB);
}

void CheckLeaderboardAvailable::Inspect(engine::Inspector& in) {
  in("LeaderboardBtn", LeaderboardBtn);
}

}  // namespace vornhold
