/*
 * Plays the particle system on its own object and destroys that object once the system reports
 * stopped.
 */
#include "projectiles/DesTroyParticle.h"

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace vornhold {

void DesTroyParticle::Awake() {
  p = GetComponent<engine::ParticleSystem>();
  if (p) p->Play();
}

void DesTroyParticle::Del() {
  if (p && p->isStopped()) engine().Destroy(gameObject());
}

void DesTroyParticle::Inspect(engine::Inspector& in) {
  in("p", p);
}

}  // namespace vornhold
