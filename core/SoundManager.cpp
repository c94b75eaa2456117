/*
 * Routes sound effects to three audio sources through one shared step, PlayOn, which checks the
 * source, sets its clip and asks the store whether the matching setting is on. The randomised
 * effects pick a clip and a pitch first and then go the same way. The named effects differ in
 * their clip and share the ButtonClick source. Broken scene data leads to a logged warning and
 * silence, and Awake and OnDestroy keep the static instance pointing at the current manager.
 */
#include "core/SoundManager.h"

#include <spdlog/spdlog.h>

#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"

namespace vornhold {

engine::Ref<SoundManager> SoundManager::instance;

void SoundManager::Sound::Inspect(engine::Inspector& in) {
  in("dieSound", dieSound);
}

void SoundManager::Awake() {
  instance = this;
}

void SoundManager::OnDestroy() {
  // If the next scene's manager wakes before this one is destroyed, instance already points at the
  // new one and must not be cleared.
  if (instance == this) instance = nullptr;
}

void SoundManager::WarnOnce(const std::string& message) {
  // The whole message is the key, so two missing death-sound sets are reported separately, while
  // the same one is reported a single time. The set lives with this manager, so a new manager
  // warns afresh.
  if (warned_.insert(message).second) spdlog::warn("SoundManager on '{}': {}", name(), message);
}

void SoundManager::PlayOn(const engine::Ref<engine::AudioSource>& source,
                          std::string_view sourceName, const engine::AudioClipRef& clip,
                          std::string_view gateKey) {
  engine::AudioSource* s = source.get();
  if (!s) {
    WarnOnce("it has no " + std::string(sourceName) + " source; the effect is not played");
    return;
  }
  // The clip is put on the source even while the setting is off; the setting decides only whether
  // it starts.
  s->clip = clip;
  // Just the stored value 1 counts as on; other numbers keep the effect silent.
  if (engine().store().GetInt(gateKey) == 1) s->Play();
}

void SoundManager::PlaySingle(engine::AudioClipRef clip) {
  PlayOn(efxSource, "efxSource", clip, keys::kSound);
}

void SoundManager::RandomizeSfx(const std::vector<engine::AudioClipRef>& clips) {
  // An empty list has to stop here, as there would be no valid index to draw below.
  if (clips.empty()) {
    WarnOnce("RandomizeSfx was given no clips; nothing is played");
    return;
  }
  engine::Random& random = engine().random();
  // The upper bound must stay excluded because it is the list's size: three clips allow indices 0
  // to 2.
  const int32_t index = random.RangeExclusive(0, static_cast<int32_t>(clips.size()));
  // Both draws happen before the source and the setting are checked, so muting the sound does not
  // change how far the engine's random sequence advances.
  const float pitch = random.Range(lowPitchRange, highPitchRange);
  // The pitch is set before PlayOn starts the source. A missing source is passed over quietly here
  // because PlayOn reports it.
  if (engine::AudioSource* s = efxSource.get()) s->pitch = pitch;
  PlayOn(efxSource, "efxSource", clips[static_cast<size_t>(index)], keys::kSound);
}

void SoundManager::RandomEnemySound(int32_t index) {
  // The sign is tested first, since a negative index cast to size_t would turn into a huge number.
  if (index < 0 || static_cast<size_t>(index) >= enemySound.size()) {
    WarnOnce("no death-sound set " + std::to_string(index) + " (the table has " +
             std::to_string(enemySound.size()) + "); nothing is played");
    return;
  }
  const std::vector<engine::AudioClipRef>& clips = enemySound[static_cast<size_t>(index)].dieSound;
  if (clips.empty()) {
    WarnOnce("death-sound set " + std::to_string(index) + " holds no clips; nothing is played");
    return;
  }
  // Same pick as in RandomizeSfx, but on the enemy source, so a death sound does not replace the
  // clip or pitch of efxSource.
  engine::Random& random = engine().random();
  const int32_t pick = random.RangeExclusive(0, static_cast<int32_t>(clips.size()));
  const float pitch = random.Range(lowPitchRange, highPitchRange);
  if (engine::AudioSource* s = enemySource.get()) s->pitch = pitch;
  PlayOn(enemySource, "enemySource", clips[static_cast<size_t>(pick)], keys::kSound);
}

void SoundManager::EnemySound(int32_t) {}

// This effect and those below it share one source, so each call replaces the clip the previous one
// left there.
void SoundManager::ButtonOnclick() {
  PlayOn(ButtonClick, "ButtonClick", Clickbtn_sound, keys::kSound);
}
void SoundManager::SoundTakeMONEY() {
  PlayOn(ButtonClick, "ButtonClick", takeMONEYSound, keys::kSound);
}
void SoundManager::OnClick_btnScroll() {
  PlayOn(ButtonClick, "ButtonClick", Clickbtn_scroll, keys::kSound);
}
void SoundManager::SellGunSound() {
  PlayOn(ButtonClick, "ButtonClick", Sound_SellGun, keys::kSound);
}
void SoundManager::BuildGunSound() {
  PlayOn(ButtonClick, "ButtonClick", Sound_BuildGun, keys::kSound);
}
void SoundManager::UpGradeSound() {
  PlayOn(ButtonClick, "ButtonClick", Sound_upgrade, keys::kSound);
}
void SoundManager::Victory_Sound() {
  PlayOn(ButtonClick, "ButtonClick", Sound_Victory, keys::kSound);
}
void SoundManager::Defeat_Sound() {
  PlayOn(ButtonClick, "ButtonClick", Sound_Defeat, keys::kSound);
}
// The warning before a wave belongs with the music, so it follows that setting.
void SoundManager::Before_EnemySound() {
  PlayOn(ButtonClick, "ButtonClick", Sound_BeforeEnemy, keys::kMusic);
}
void SoundManager::PullGun_Sound() {
  PlayOn(ButtonClick, "ButtonClick", Sound_PullGun, keys::kSound);
}
void SoundManager::GateOpen() {
  PlayOn(ButtonClick, "ButtonClick", GateOpenSound, keys::kSound);
}
void SoundManager::GateClose() {
  PlayOn(ButtonClick, "ButtonClick", GateCloseSound, keys::kSound);
}
void SoundManager::DisableBtn() {
  PlayOn(ButtonClick, "ButtonClick", DisableBtnClick, keys::kSound);
}
void SoundManager::CameraCapture() {
  PlayOn(ButtonClick, "ButtonClick", cameraClicked, keys::kSound);
}
void SoundManager::DropBomSound() {
  PlayOn(ButtonClick, "ButtonClick", Sound_BombSupport, keys::kSound);
}

// Scene-set fields go to the inspector; instance and warned_ are left out because they are
// run-time state.
void SoundManager::Inspect(engine::Inspector& in) {
  in("efxSource", efxSource);
  in("enemySource", enemySource);
  in("musicSource", musicSource);
  in("lowPitchRange", lowPitchRange);
  in("highPitchRange", highPitchRange);
  in("enemySound", enemySound);
  in("Clickbtn_sound", Clickbtn_sound);
  in("takeMONEYSound", takeMONEYSound);
  in("Clickbtn_scroll", Clickbtn_scroll);
  in("Sound_SellGun", Sound_SellGun);
  in("Sound_upgrade", Sound_upgrade);
  in("Sound_BuildGun", Sound_BuildGun);
  in("GateCloseSound", GateCloseSound);
  in("GateOpenSound", GateOpenSound);
  in("DisableBtnClick", DisableBtnClick);
  in("cameraClicked", cameraClicked);
  in("Sound_Victory", Sound_Victory);
  in("Sound_Defeat", Sound_Defeat);
  in("Sound_BeforeEnemy", Sound_BeforeEnemy);
  in("Sound_PullGun", Sound_PullGun);
  in("Sound_BombSupport", Sound_BombSupport);
  in("ButtonClick", ButtonClick);
}

}  // namespace vornhold
