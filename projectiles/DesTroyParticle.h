#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace vornhold {

// Removes an effect once its particle system has played out. The object is
// destroyed, not recycled, so a pooled effect copy is lost to its pool.
class DesTroyParticle : public engine::Component {
  VH_COMPONENT(DesTroyParticle)
 public:
  engine::Ref<engine::ParticleSystem> p;

  // The per-frame test, for an animation event to call.
  void Del();

  void Inspect(engine::Inspector& in) override;

 protected:
  void Awake() override;
  void Update() override { Del(); }
};

}  // namespace vornhold
