/*
 * Copies a particle system's playing state onto the target's active flag, at start and on each
 * update.
 */
#include "engine/anim/ShowWhilePlaying.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/inspect/Inspector.h"
#include "engine/scene/GameObject.h"

namespace engine {

void ShowWhilePlaying::Follow() {
  GameObject* shown = target.get();
  if (!shown) return;
  // An unset or paused system counts as not playing, which hides the target.
  const bool playing = system && system->isPlaying();
  if (shown->activeSelf() != playing) shown->SetActive(playing);
}

void ShowWhilePlaying::Inspect(Inspector& in) {
  in("system", system);
  in("target", target);
}

}  // namespace engine
