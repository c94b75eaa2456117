#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace vornhold {

class GameManagerBehavior;

// Walks an enemy from waypoint to waypoint, faces it into one of eight
// directions, shows its health bar for a while after each hit, and takes
// base health when it reaches the end of its path.
class MoveEnemy : public engine::Component {
  VH_COMPONENT(MoveEnemy)
 public:
  // The eight direction children come first, clockwise from east.
  static constexpr int kDirections = 8;

  std::vector<engine::Ref<engine::GameObject>> waypoints;
  std::vector<engine::Ref<engine::GameObject>> stypeEnemy;
  int32_t currentWaypoint = 0;
  float speed = 1;
  float speedDefault = 1;
  float timeUnhideHealth = 0;
  float positionZ = 0;
  int32_t beginMove = 0;
  int32_t current = 0;
  int32_t value = 0;
  int32_t lastStype = 0;
  int32_t scoreBonus = 0;
  int32_t indexSound = 0;
  engine::Ref<GameManagerBehavior> gameManager;
  engine::Vec3 startPosition{};
  engine::TemplateRef Prefab_EnemyDestroy = nullptr;
  engine::TemplateRef MONEYBonus = nullptr;
  engine::TemplateRef ZeusEffect = nullptr;
  bool isQuitting = false;

  void RotateIntoMoveDirection();
  float distanceToGoal();
  int32_t Return_Value() const { return value; }
  void OnDestroyZeus();
  // Told by the kill step what the kill paid; the money sign left when the
  // enemy goes shows it. An enemy that goes any other way (through the base)
  // paid nothing and leaves no money sign.
  void RewardPaid(int32_t paid) { rewardPaid_ = paid; }

  // The direction child for a segment: 0 east, then clockwise in 45 degree steps.
  static int DirectionIndex(engine::Vec3 from, engine::Vec3 to);

  void Inspect(engine::Inspector& in) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override { isQuitting = true; }

 private:
  void ShowHealthBar(bool shown);
  void ReachBase();
  engine::GameObject* LeaveBehind(engine::TemplateRef effect, engine::Vec3 at);
  engine::Ref<engine::GameObject> healthBar_;
  engine::Ref<engine::GameObject> healthBarBackground_;
  // What the bars were last set to (nothing else shows or hides them); unknown at first.
  std::optional<bool> barsShown_;
  int32_t rewardPaid_ = -1;  // none yet

  // The path's waypoints placed in the world and the lengths of its legs, kept with what they
  // were worked out from (each waypoint and its local position, their common parent and the
  // local pose of every object above it), so that towers asking for the distance left every
  // frame sum the same lengths without placing the waypoints again while nothing moved.
  struct AncestorPose {
    const engine::GameObject* object;
    engine::Vec3 position;
    engine::Quat rotation;
    engine::Vec3 scale;
  };
  struct Waypoint {
    engine::ObjectId id;
    engine::Vec3 local;
    engine::Vec3 world;
    float leg = 0;  // to the next waypoint
  };
  struct PathMemo {
    bool valid = false;
    std::vector<Waypoint> points;  // side by side, as they are read together
    const engine::GameObject* parent = nullptr;
    std::vector<AncestorPose> ancestors;
  };
  bool PathMemoHolds() const;
  void RememberPath();
  PathMemo path_;
};

}  // namespace vornhold
