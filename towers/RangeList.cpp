/*
 * Keeps an enemy's list entry and its destruction handler together: EnterRange adds both,
 * LeaveRange removes both, and EraseFromRange drops just the entry, which is what the towers'
 * handlers call once the notice arrives.
 */
#include "towers/RangeList.h"

#include <algorithm>

#include "battle/EnemyDestructionDelegate.h"
#include "engine/physics/Collider2D.h"

namespace vornhold {

engine::GameObject* EnemyOf(engine::Collider2D& collider) {
  engine::GameObject& object = collider.gameObject();
  return object.CompareTag("Enemy") ? &object : nullptr;
}

void EnterRange(RangeList& list, engine::GameObject& enemy, const engine::Component& owner,
                std::function<void(engine::GameObject&)> onDestroy) {
  list.emplace_back(&enemy);
  if (auto* notice = enemy.GetComponent<EnemyDestructionDelegate>())
    notice->enemyDelegate.Add(owner.id(), std::move(onDestroy));
}

void LeaveRange(RangeList& list, engine::GameObject& enemy, const engine::Component& owner) {
  EraseFromRange(list, enemy);
  if (auto* notice = enemy.GetComponent<EnemyDestructionDelegate>())
    notice->enemyDelegate.Remove(owner.id());
}

void EraseFromRange(RangeList& list, const engine::GameObject& enemy) {
  auto it = std::find_if(list.begin(), list.end(), [&](const engine::Ref<engine::GameObject>& e) {
    return e.id() == enemy.id();
  });
  // An enemy that is no longer listed is ignored, and a second entry of the same one would stay.
  if (it != list.end()) list.erase(it);
}

}  // namespace vornhold
