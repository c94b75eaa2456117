/*
 * Quiets a finished level and clears its controls, skipping whatever the scene lacks.
 */
#include "flow/EndOfLevel.h"

#include "core/SoundManager.h"
#include "engine/loop/Engine.h"
#include "flow/Menu_Ingame.h"
#include "towers/Control_PlayGame.h"

namespace vornhold {

void StopMusic() {
  SoundManager* sound = SoundManager::instance.get();
  if (engine::AudioSource* music = sound ? sound->musicSource.get() : nullptr) music->Stop();
}

void FinishToolbar(engine::Engine& engine) {
  if (auto* toolbar = engine.FindObjectOfType<Control_PlayGame>()) toolbar->FinishGame();
  // Closing the menu also drops its pop-in, whose completion would set the time scale to 0 behind
  // the end panel.
  if (auto* menu = engine.FindObjectOfType<Menu_Ingame>()) menu->CloseForTheEnd();
}

}  // namespace vornhold
