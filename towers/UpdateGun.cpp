/*
 * Looks the manager up once in Start, then compares its money with the price on each update, so
 * the shown state follows both income and spending. Money equal to the price counts as enough.
 */
#include "towers/UpdateGun.h"

#include "battle/GameManagerBehavior.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace vornhold {

void UpdateGun::Start() {
  if (engine::GameObject* manager = engine().Find("GameManager"))
    gameManager = manager->GetComponent<GameManagerBehavior>();
}

void UpdateGun::Update() {
  if (gameManager && tower) tower->SetActive(gameManager->MONEY() >= valueGun);
}

void UpdateGun::Inspect(engine::Inspector& in) {
  in("gameManager", gameManager);
  in("tower", tower);
  in("valueGun", valueGun);
}

}  // namespace vornhold
