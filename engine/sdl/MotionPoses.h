#pragma once

#include <unordered_map>

#include "engine/math/Vec.h"

namespace engine {

class Engine;
class GameObject;
class MotionSet;

// How an animation moves one object this frame, on top of its transform.
struct MotionPose {
  Vec2 slide{};  // UI: shares of the object's own size; world: units
  float scale = 1;
  float rotation = 0;  // degrees, counter-clockwise
  float alpha = 1;
};

// The poses of every object an Animator's current state moves, gathered once
// per frame so both passes look them up by object.
class MotionPoses {
 public:
  void Gather(const Engine& engine, const MotionSet* motions);
  const MotionPose* Find(const GameObject* object) const {
    if (poses_.empty()) return nullptr;
    auto it = poses_.find(object);
    return it == poses_.end() ? nullptr : &it->second;
  }
  bool empty() const { return poses_.empty(); }

 private:
  std::unordered_map<const GameObject*, MotionPose> poses_;
};

}  // namespace engine
