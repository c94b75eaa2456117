/*
 * Moves an enemy along its waypoints and settles what it costs the base or leaves behind. Each
 * Update walks one step of the leg that starts at currentWaypoint, then on arrival either turns
 * into the next leg or calls ReachBase, and last sets the depth. distanceToGoal answers from a
 * memo of the path that is checked on each call. RewardPaid has to come before OnDestroy, which
 * puts the sum on a money sign.
 */
#include "battle/MoveEnemy.h"

#include <cmath>

#include "battle/GameManagerBehavior.h"
#include "battle/MONEYBonus.h"
#include "battle/SceneClosing.h"
#include "core/StoreKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/scene/ObjectPool.h"
#include "engine/store/ProgressStore.h"
#include "platform/Vibration.h"

namespace vornhold {

namespace {

// Waypoints are walked in the z = 0 plane; depth is set apart from the walk.
engine::Vec3 Flat(engine::Vec3 v) {
  return {v.x, v.y, 0};
}

// This is a squared length, so the margin is 0.00001 units. MoveTowards stops on its target
// instead of passing it, which is why so small a margin is enough.
constexpr float kArrivedSquared = 1e-10f;
constexpr int32_t kSplitterBaseDamage = 3;

}  // namespace

void MoveEnemy::Awake() {
  healthBar_ = gameObject().FindChild("HealthBar");
  healthBarBackground_ = gameObject().FindChild("HealthBarBackground");
}

void MoveEnemy::Start() {
  engine::GameObject* manager = engine().Find("GameManager");
  gameManager = manager ? manager->GetComponent<GameManagerBehavior>() : nullptr;
}

void MoveEnemy::ShowHealthBar(bool shown) {
  // Called every frame; the bars are only looked at when they are to change.
  if (barsShown_ == std::optional<bool>(shown)) return;
  barsShown_ = shown;
  if (healthBar_) healthBar_->SetActive(shown);
  if (healthBarBackground_) healthBarBackground_->SetActive(shown);
}

void MoveEnemy::Update() {
  if (timeUnhideHealth > 0) {
    timeUnhideHealth -= time().deltaTime;
    ShowHealthBar(true);
  } else {
    ShowHealthBar(false);
  }

  // Kept from before the walk, as currentWaypoint may move on below and the depth step needs the
  // waypoint this frame's leg began at.
  current = currentWaypoint;
  const auto count = static_cast<int32_t>(waypoints.size());
  if (currentWaypoint < 0 || currentWaypoint + 1 >= count) return;
  engine::GameObject* from = waypoints[static_cast<size_t>(currentWaypoint)].get();
  engine::GameObject* to = waypoints[static_cast<size_t>(currentWaypoint) + 1].get();
  if (!from || !to) return;

  engine::Vec3 start;
  if (beginMove != 0) {
    start = Flat(transform().position());
  } else {
    // Wherever it was spawned, the enemy's first frame puts it on its path.
    start = Flat(from->transform().position());
    beginMove = 1;
  }
  const engine::Vec3 end = Flat(to->transform().position());

  GameManagerBehavior* manager = gameManager.get();
  if (!manager || !manager->gameOver)
    transform().SetPosition(engine::Vec3::MoveTowards(start, end, speed * time().deltaTime));

  const engine::Vec3 here = transform().position();
  if ((here.xy() - end.xy()).LengthSquared() < kArrivedSquared) {
    // With 5 waypoints the legs start at 0 to 3: finishing legs 0 to 2 moves on, and finishing leg
    // 3 is the arrival at the base. Distance left over in the frame is not carried into the next
    // leg.
    if (currentWaypoint < count - 2) {
      ++currentWaypoint;
      RotateIntoMoveDirection();
    } else {
      ReachBase();
    }
  }

  // The walk leaves z at 0, so depth is put back afterwards. Below the passed waypoint z becomes
  // that waypoint's z less 2, above it 2, and at exactly the same height it is left alone.
  if (engine::GameObject* passed = waypoints[static_cast<size_t>(current)].get()) {
    const engine::Vec3 w = passed->transform().position();
    engine::Vec3 p = transform().position();
    if (p.y < w.y) {
      p.z = w.z - 2;
    } else if (p.y > w.y) {
      p.z = 2;
    }
    transform().SetPosition(p);
  }
}

void MoveEnemy::ReachBase() {
  if (auto* cry = GetComponent<engine::AudioSource>()) cry->Play();
  engine().pool().Recycle(gameObject());
  if (GameManagerBehavior* manager = gameManager.get()) {
    const int32_t damage = name() == "9Enemy(Clone)" ? kSplitterBaseDamage : 1;
    // The Health setter does the rest: it shakes the camera, and declares defeat once the result
    // is 0 or less.
    manager->Health(manager->Health() - damage);
  }
  if (engine().store().GetInt(keys::kVibrate) == 1)
    if (auto* motor = engine().service<platform::Vibration>()) motor->Vibrate();
}

int MoveEnemy::DirectionIndex(engine::Vec3 from, engine::Vec3 to) {
  const engine::Vec3 d = to - from;
  const float a = std::atan2(d.y, d.x) * 180.0f / 3.14159265358979f;
  // atan2 counts anticlockwise from east, so the angle is turned round first. Straight down gives
  // -90, then 90 clockwise, then 112.5 * 8 / 360 = 2.5 and index 2. The added 22.5 centres each
  // sector on its direction.
  const float clockwise = a < 0 ? -a : 360.0f - a;
  const auto k =
      static_cast<int>(std::trunc((static_cast<double>(clockwise) + 22.5) * 8.0 / 360.0));
  // Due east comes out as 360, which gives 8.5 and so 8; the remainder brings it back to 0.
  return k % kDirections;
}

// Update calls this only when a new leg starts, so on the first leg the facing comes from another
// caller or from the child already active.
void MoveEnemy::RotateIntoMoveDirection() {
  const auto count = static_cast<int32_t>(waypoints.size());
  if (currentWaypoint < 0 || currentWaypoint + 1 >= count) return;
  engine::GameObject* from = waypoints[static_cast<size_t>(currentWaypoint)].get();
  engine::GameObject* to = waypoints[static_cast<size_t>(currentWaypoint) + 1].get();
  if (!from || !to) return;
  const int k = DirectionIndex(from->transform().position(), to->transform().position());
  const auto& children = gameObject().children();
  // Hiding comes before showing, so a new leg in the same direction ends with its child still
  // shown.
  if (lastStype >= 0 && static_cast<size_t>(lastStype) < children.size())
    children[static_cast<size_t>(lastStype)]->SetActive(false);
  if (static_cast<size_t>(k) < children.size()) children[static_cast<size_t>(k)]->SetActive(true);
  lastStype = k;
}

// Compares local poses, which avoids working out world positions again; any difference at all
// makes the memo stale.
bool MoveEnemy::PathMemoHolds() const {
  if (!path_.valid || path_.points.size() != waypoints.size()) return false;
  for (size_t i = 0; i < waypoints.size(); ++i) {
    const Waypoint& p = path_.points[i];
    if (waypoints[i].id() != p.id) return false;
    const engine::GameObject* w = waypoints[i].get();
    if (!w || w->parent() != path_.parent || !(w->transform().localPosition == p.local))
      return false;
  }
  const engine::GameObject* above = path_.parent;
  for (const AncestorPose& pose : path_.ancestors) {
    // Tested before above is read, since a parent chain now shorter than the remembered one leaves
    // above null here.
    if (above != pose.object) return false;
    const engine::Transform& t = above->transform();
    if (!(t.localPosition == pose.position) || !(t.localRotation == pose.rotation) ||
        !(t.localScale == pose.scale))
      return false;
    above = above->parent();
  }
  // A chain that has gained a new top parent matches up to here, but above is then not null.
  return above == nullptr;
}

void MoveEnemy::RememberPath() {
  // Cleared first and marked valid last, so an early return leaves a memo that distanceToGoal will
  // not use.
  path_ = {};
  if (waypoints.empty()) return;
  const engine::GameObject* first = waypoints[0].get();
  if (!first) return;
  path_.parent = first->parent();
  for (const engine::Ref<engine::GameObject>& ref : waypoints) {
    const engine::GameObject* w = ref.get();
    // A lost waypoint, or one hung elsewhere, is placed afresh at every call.
    if (!w || w->parent() != path_.parent) return;
    path_.points.push_back({ref.id(), w->transform().localPosition, w->transform().position()});
  }
  for (const engine::GameObject* a = path_.parent; a; a = a->parent()) {
    const engine::Transform& t = a->transform();
    path_.ancestors.push_back({a, t.localPosition, t.localRotation, t.localScale});
  }
  for (size_t i = 0; i + 1 < path_.points.size(); ++i)
    path_.points[i].leg = engine::Vec3::Distance(path_.points[i].world, path_.points[i + 1].world);
  path_.valid = true;
}

float MoveEnemy::distanceToGoal() {
  const auto count = static_cast<int32_t>(waypoints.size());
  if (currentWaypoint < 0 || currentWaypoint + 1 >= count) return 0;
  if (!PathMemoHolds()) RememberPath();
  if (path_.valid) {
    // The same lengths in the same order as below, so the same sum to the last bit: the
    // nearest-to-goal choice between two enemies depends on it.
    startPosition = transform().position();
    float distance = engine::Vec3::Distance(
        startPosition, path_.points[static_cast<size_t>(currentWaypoint) + 1].world);
    // Leg i runs from waypoint i to i + 1. With 4 waypoints and currentWaypoint 1, this adds leg 2
    // to the distance to waypoint 2.
    for (int32_t i = currentWaypoint + 1; i < count - 1; ++i)
      distance += path_.points[static_cast<size_t>(i)].leg;
    return distance;
  }
  // Reached when the memo could not be built. A lost waypoint counts as the world origin in this
  // sum.
  auto at = [&](int32_t i) {
    engine::GameObject* w = waypoints[static_cast<size_t>(i)].get();
    return w ? w->transform().position() : engine::Vec3{};
  };
  startPosition = transform().position();
  float distance = engine::Vec3::Distance(startPosition, at(currentWaypoint + 1));
  for (int32_t i = currentWaypoint + 1; i < count - 1; ++i)
    distance += engine::Vec3::Distance(at(i), at(i + 1));
  return distance;
}

engine::GameObject* MoveEnemy::LeaveBehind(engine::TemplateRef effect, engine::Vec3 at) {
  if (!effect) return nullptr;
  engine::GameObject& left = engine().pool().Spawn(*effect);
  left.transform().SetPosition(at);
  return &left;
}

// The strike's own effect; the money sign follows with the destruction, once
// the strike's kill has paid, so it can say how much.
void MoveEnemy::OnDestroyZeus() {
  LeaveBehind(ZeusEffect, transform().position());
}

void MoveEnemy::OnDestroy() {
  // Returning here keeps a closing scene from spawning effects and signs for the enemies it takes
  // down.
  if (IsSceneClosing(gameObject())) return;
  // The sign depends on rewardPaid_, which starts at -1, so an enemy with no reported kill, or
  // whose kill paid 0, leaves the destroy effect and no sign.
  const engine::Vec3 at = transform().position();
  LeaveBehind(Prefab_EnemyDestroy, at);
  // Only a kill pays, and only money paid is shown: an enemy that reached
  // the base is answered by the red loss at the base, never by a reward.
  if (rewardPaid_ > 0)
    if (engine::GameObject* sign = LeaveBehind(MONEYBonus, at))
      if (auto* bonus = sign->GetComponent<vornhold::MONEYBonus>()) bonus->ShowAmount(rewardPaid_);
}

void MoveEnemy::Inspect(engine::Inspector& in) {
  in("waypoints", waypoints);
  in("stypeEnemy", stypeEnemy);
  in("currentWaypoint", currentWaypoint);
  in("speed", speed);
  in("speedDefault", speedDefault);
  in("timeUnhideHealth", timeUnhideHealth);
  in("positionZ", positionZ);
  in("beginMove", beginMove);
  in("current", current);
  in("value", value);
  in("lastStype", lastStype);
  in("scoreBonus", scoreBonus);
  in("indexSound", indexSound);
  in("gameManager", gameManager);
  in("startPosition", startPosition);
  in("Prefab_EnemyDestroy", Prefab_EnemyDestroy);
  in("MONEYBonus", MONEYBonus);
  in("ZeusEffect", ZeusEffect);
  in("isQuitting", isQuitting);
}

}  // namespace vornhold
