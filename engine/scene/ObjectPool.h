#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ObjectDB.h"
#include "engine/math/Vec.h"
#include "engine/scene/Template.h"

namespace engine {

class Engine;
class GameObject;

// Spawn and recycle. A pooled template hands out an inactive copy when it has
// one; anything else gets a fresh copy. Recycling returns a pooled copy
// (deactivated) and destroys anything else at the end of the frame.
class ObjectPool {
 public:
  explicit ObjectPool(Engine& engine) : engine_(&engine) {}

  GameObject& Spawn(const Template& tpl, GameObject* parent = nullptr);
  GameObject& Spawn(const Template& tpl, Vec3 position, Quat rotation,
                    GameObject* parent = nullptr);
  void Recycle(GameObject& object);
  size_t idleCount(const std::string& templateName) const;

 private:
  GameObject* TakeIdle(const Template& tpl);
  Engine* engine_;
  std::unordered_map<std::string, std::vector<ObjectId>> idle_;
};

}  // namespace engine
