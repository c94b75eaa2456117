/*
 * Compares the level money with two prices each frame and switches each tower's two pictures, one
 * on and the other off. Start looks up the money's holder; without one, Update leaves the pictures
 * alone.
 */
#include "towers/Choose_tower.h"

#include "battle/GameManagerBehavior.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace vornhold {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void Choose_tower::Start() {
  if (engine::GameObject* manager = engine().Find("GameManager"))
    gameManager = manager->GetComponent<GameManagerBehavior>();
}

void Choose_tower::Update() {
  if (!gameManager) return;
  const int32_t money = gameManager->MONEY();
  // Money equal to a price counts as enough: at 250, tower1 and tower2_off show.
  Show(tower1, money >= kFirstPrice);
  Show(tower1_off, money < kFirstPrice);
  Show(tower2, money >= kSecondPrice);
  Show(tower2_off, money < kSecondPrice);
}

void Choose_tower::Inspect(engine::Inspector& in) {
  in("gameManager", gameManager);
  in("tower1", tower1);
  in("tower1_off", tower1_off);
  in("tower2", tower2);
  in("tower2_off", tower2_off);
}

}  // namespace vornhold
