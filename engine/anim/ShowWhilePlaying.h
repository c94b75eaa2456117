#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem;

// Keeps `target` shown exactly while `system` plays: a tower's reach drawn
// while its effect runs, that is while it has something in range. It sits on
// an object that stays active. Drawing only.
class ShowWhilePlaying : public Component {
  VH_COMPONENT(ShowWhilePlaying)
 public:
  Ref<ParticleSystem> system;
  Ref<GameObject> target;

  void Inspect(Inspector& in) override;

 protected:
  void Start() override { Follow(); }
  void Update() override { Follow(); }

 private:
  void Follow();
};

}  // namespace engine
