#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace vornhold {

// The scene's one way to play sound effects. Each effect puts its clip on its
// source and plays it only while the player's setting is on; the wave warning
// follows the music setting. The music source is only held here: the level
// state and the menus start and stop it.
class SoundManager : public engine::Component {
  VH_COMPONENT(SoundManager)
 public:
  // The death sounds of one enemy kind.
  struct Sound {
    std::vector<engine::AudioClipRef> dieSound;
    void Inspect(engine::Inspector& in);
  };

  engine::Ref<engine::AudioSource> efxSource;
  engine::Ref<engine::AudioSource> enemySource;
  engine::Ref<engine::AudioSource> musicSource;
  // The manager of the scene loaded last; empty once it is gone.
  static engine::Ref<SoundManager> instance;
  float lowPitchRange = 0.95f;
  float highPitchRange = 1.05f;
  std::vector<Sound> enemySound;
  engine::AudioClipRef Clickbtn_sound;
  engine::AudioClipRef takeMONEYSound;
  engine::AudioClipRef Clickbtn_scroll;
  engine::AudioClipRef Sound_SellGun;
  engine::AudioClipRef Sound_upgrade;
  engine::AudioClipRef Sound_BuildGun;
  engine::AudioClipRef GateCloseSound;
  engine::AudioClipRef GateOpenSound;
  engine::AudioClipRef DisableBtnClick;
  engine::AudioClipRef cameraClicked;
  engine::AudioClipRef Sound_Victory;
  engine::AudioClipRef Sound_Defeat;
  engine::AudioClipRef Sound_BeforeEnemy;
  engine::AudioClipRef Sound_PullGun;
  engine::AudioClipRef Sound_BombSupport;
  engine::Ref<engine::AudioSource> ButtonClick;

  void PlaySingle(engine::AudioClipRef clip);
  void RandomizeSfx(const std::vector<engine::AudioClipRef>& clips);
  void RandomEnemySound(int32_t index);
  void EnemySound(int32_t index);
  void ButtonOnclick();
  void SoundTakeMONEY();
  void OnClick_btnScroll();
  void SellGunSound();
  void BuildGunSound();
  void UpGradeSound();
  void Victory_Sound();
  void Defeat_Sound();
  void Before_EnemySound();
  void PullGun_Sound();
  void GateOpen();
  void GateClose();
  void DisableBtn();
  void CameraCapture();
  void DropBomSound();

  void Inspect(engine::Inspector& in) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void PlayOn(const engine::Ref<engine::AudioSource>& source, std::string_view sourceName,
              const engine::AudioClipRef& clip, std::string_view gateKey);
  // Scene data that names a missing sound is reported once per fault, not
  // once per enemy killed.
  void WarnOnce(const std::string& message);

  std::set<std::string> warned_;
};

}  // namespace vornhold
