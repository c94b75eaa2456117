#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Collider2D;
class Component;
}  // namespace engine

namespace vornhold {

// The enemies inside one trigger area, in order of entry, kept the way every
// tower and area projectile keeps them: added on enter, taken out on leave,
// and taken out by the enemy's destruction notice, on which the owner
// registers its handler while the enemy is inside.
using RangeList = std::vector<engine::Ref<engine::GameObject>>;

// The object of a collider tagged "Enemy", or null for anything else.
engine::GameObject* EnemyOf(engine::Collider2D& collider);

// Appends the enemy and registers `onDestroy` for `owner` on its destruction
// notice.
void EnterRange(RangeList& list, engine::GameObject& enemy, const engine::Component& owner,
                std::function<void(engine::GameObject&)> onDestroy);
// Takes the enemy out and `owner`'s handler off its destruction notice.
void LeaveRange(RangeList& list, engine::GameObject& enemy, const engine::Component& owner);
// Takes the first entry of the enemy out of the list.
void EraseFromRange(RangeList& list, const engine::GameObject& enemy);

}  // namespace vornhold
