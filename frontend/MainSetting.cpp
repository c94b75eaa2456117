/*
 * Keeps the settings buttons, the store and the running game in step. The On button of an option
 * is shown while that option is on, and a handler's index tells which button was pressed: 1 is the
 * On button, so it turns the option off, and 0 turns it on. OnEnable sets the buttons from the
 * store, the handlers write changes to it at once, and Back saves it. In a level the page also
 * steers the time scale: 1 for the pop-in, 0 once it ends, and 1 again on Back.
 */
#include "frontend/MainSetting.h"

#include "battle/GameManagerBehavior.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/Button.h"
#include "flow/PopIn.h"
#include "platform/Vibration.h"
#include "services/DataManager.h"

namespace vornhold {

namespace {

void Show(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Click() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->ButtonOnclick();
}

void ScrollClick() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->OnClick_btnScroll();
}

// Null when there is no sound manager or it has no music source; the caller has to check.
engine::AudioSource* Music() {
  SoundManager* sound = SoundManager::instance.get();
  return sound ? sound->musicSource.get() : nullptr;
}

}  // namespace

// The defaults fill in what the store lacks and never replace a player's
// choice: the tutorial counter stays 0 until the level map is first opened,
// so a page opened from the title before that would otherwise lose its
// settings on the next launch.
void MainSetting::Awake() {
  if (DataManager* data = DataManager::Instance(); data && data->CheckTutorial() == 0) {
    engine::ProgressStore& store = engine().store();
    // Find tells a missing key from a stored 0, which is a valid choice: music switched off stays
    // off. For the grid, the default 1 means Grid on and Alway off.
    for (std::string_view key : {keys::kMusic, keys::kSound, keys::kGrid, keys::kVibrate})
      if (!store.Find(key)) store.SetInt(key, 1);
  }
  // Without this object gameManager is null, inLevel() is false, and the page leaves the time
  // scale alone.
  engine::GameObject* object = engine().Find("GameManager");
  gameManager = object ? object->GetComponent<GameManagerBehavior>() : nullptr;
}

void MainSetting::Start() {
  const engine::Ref<MainSetting> self(this);
  // One helper serves the paired buttons, whose handlers take an index. The listener holds a Ref,
  // so a press after the component is gone does nothing.
  auto bind = [&self](const engine::Ref<engine::Button>& button, void (MainSetting::*handler)(int),
                      int index) {
    if (button)
      button->onClick.AddListener([self, handler, index] {
        if (MainSetting* s = self.get()) (s->*handler)(index);
      });
  };
  if (btn_Back) engine::AddClickListener(*btn_Back, *this, &MainSetting::OnclickBack);
  bind(btn_MusicOn, &MainSetting::OnclickMusic, 1);
  bind(btn_MusicOff, &MainSetting::OnclickMusic, 0);
  bind(btn_SoundOn, &MainSetting::OnclickSound, 1);
  bind(btn_SoundOff, &MainSetting::OnclickSound, 0);
  bind(btn_VibrateOn, &MainSetting::OnclickVibrate, 1);
  bind(btn_VibrateOff, &MainSetting::OnclickVibrate, 0);
  bind(btn_GridOn, &MainSetting::OnclickGrid, 1);
  bind(btn_GridOff, &MainSetting::OnclickGrid, 0);
  bind(btn_AlwayOn, &MainSetting::OnclickAlway, 1);
  bind(btn_AlwayOff, &MainSetting::OnclickAlway, 0);
  if (btn_Reset) engine::AddClickListener(*btn_Reset, *this, &MainSetting::OnclickReset);
}

// A scenesValue of 0 counts as being outside a level.
bool MainSetting::inLevel() const {
  return gameManager && gameManager->scenesValue != 0;
}

void MainSetting::OnEnable() {
  const engine::ProgressStore& store = engine().store();
  Show(btn_MusicOn, store.GetInt(keys::kMusic) == 1);
  Show(btn_SoundOn, store.GetInt(keys::kSound) == 1);
  // One stored value covers both grid options: 0 is both off, 1 is Grid, 2 is Alway. The two On
  // buttons are therefore not lit together.
  switch (store.GetInt(keys::kGrid)) {
    case 0:
      Show(btn_GridOn, false);
      Show(btn_AlwayOn, false);
      break;
    case 1:
      Show(btn_GridOn, true);
      Show(btn_AlwayOn, false);
      break;
    case 2:
      Show(btn_GridOn, false);
      Show(btn_AlwayOn, true);
      break;
    default:  // not a value the game writes: the buttons stay as they are
      break;
  }
  Show(btn_VibrateOn, store.GetInt(keys::kVibrate) == 1);
  // The pop-in runs on game time. Opened over a paused battle, it would stand still at scale 0 and
  // its OnComplete would never come.
  if (inLevel()) engine().time().timeScale = 1;
  if (!panel_Button) return;
  PopIn(*panel_Button, kPopInSeconds).OnComplete([self = engine::Ref<MainSetting>(this)] {
    if (self && self->inLevel()) self->engine().time().timeScale = 0;
  });
}

void MainSetting::OnDisable() {
  // A pop-in cut short must not pause the battle after the page has closed.
  if (panel_Button) engine().tweens().Cancel(*panel_Button);
  // A flag left set would make Update pause the battle right after the page is opened again,
  // stalling the new pop-in.
  resetOpen_ = false;
}

void MainSetting::OnclickMusic(int index) {
  Click();
  engine::ProgressStore& store = engine().store();
  engine::AudioSource* music = Music();
  if (index == 1) {
    Show(btn_MusicOn, false);
    store.SetInt(keys::kMusic, 0);
    if (music) music->Stop();
  } else {
    Show(btn_MusicOn, true);
    // The clip is chosen afresh at each switch-on, level music in a level and map music elsewhere.
    // Without a music source or game manager nothing starts, but the setting is still stored.
    if (music && gameManager) {
      music->clip = inLevel() ? gameManager->SoundLevel : gameManager->SoundMap;
      music->Play();
    }
    store.SetInt(keys::kMusic, 1);
  }
}

void MainSetting::OnclickSound(int index) {
  Click();
  Show(btn_SoundOn, index != 1);
  engine().store().SetInt(keys::kSound, index == 1 ? 0 : 1);
}

void MainSetting::OnclickVibrate(int index) {
  Click();
  Show(btn_VibrateOn, index != 1);
  engine().store().SetInt(keys::kVibrate, index == 1 ? 0 : 1);
  // Switching vibration on gives one buzz as a sample, if the platform offers the service.
  if (index != 1)
    if (auto* motor = engine().service<platform::Vibration>()) motor->Vibrate();
}

// Switching Grid on replaces Alway: a stored 2 becomes 1, Alway's On button goes out and GridMap
// is hidden. Switching it off stores 0 and does not touch GridMap.
void MainSetting::OnclickGrid(int index) {
  ScrollClick();
  engine::ProgressStore& store = engine().store();
  if (index == 1) {
    Show(btn_GridOn, false);
    store.SetInt(keys::kGrid, 0);
  } else {
    Show(btn_GridOn, true);
    store.SetInt(keys::kGrid, 1);
    Show(btn_AlwayOn, false);
    Show(GridMap, false);
  }
}

// Switching Alway on replaces Grid, so a stored 1 becomes 2 and GridMap appears. Switching it off
// stores 0 and does not bring the earlier 1 back.
void MainSetting::OnclickAlway(int index) {
  ScrollClick();
  engine::ProgressStore& store = engine().store();
  if (index == 1) {
    Show(btn_AlwayOn, false);
    store.SetInt(keys::kGrid, 0);
    Show(GridMap, false);
  } else {
    Show(btn_AlwayOn, true);
    Show(btn_GridOn, false);
    store.SetInt(keys::kGrid, 2);
    Show(GridMap, true);
  }
}

void MainSetting::OnclickBack() {
  Click();
  if (inLevel()) engine().time().timeScale = 1;
  Show(panel_Setting, false);
  engine().store().Save();  // leaving the page is a flush point
}

void MainSetting::OnclickReset() {
  Click();
  // The dialog's pop-in also needs game time to run. It gets no OnComplete here, so the pause
  // comes back through resetOpen_ and Update.
  if (inLevel()) engine().time().timeScale = 1;
  if (!panel_Reset) return;
  panel_Reset->SetActive(true);
  resetOpen_ = true;
  PopIn(*panel_Reset, kPopInSeconds);
}

// The reset dialog runs the battle for its pop-in; once it is dismissed with
// this page still open, the page holds the battle paused again until Back.
void MainSetting::Update() {
  // A missing dialog counts as dismissed. The flag is cleared before pausing, so the 0 is written
  // once and not in each frame, where it would override the 1 set by Back.
  if (!resetOpen_ || (panel_Reset && panel_Reset->activeSelf())) return;
  resetOpen_ = false;
  if (inLevel()) engine().time().timeScale = 0;
}

void MainSetting::Inspect(engine::Inspector& in) {
  in("btn_MusicOn", btn_MusicOn);
  in("btn_MusicOff", btn_MusicOff);
  in("btn_SoundOn", btn_SoundOn);
  in("btn_SoundOff", btn_SoundOff);
  in("btn_Back", btn_Back);
  in("btn_Reset", btn_Reset);
  in("btn_VibrateOff", btn_VibrateOff);
  in("btn_VibrateOn", btn_VibrateOn);
  in("btn_GridOn", btn_GridOn);
  in("btn_GridOff", btn_GridOff);
  in("btn_AlwayOn", btn_AlwayOn);
  in("btn_AlwayOff", btn_AlwayOff);
  in("panel_Setting", panel_Setting);
  in("panel_Reset", panel_Reset);
  in("panel_Button", panel_Button);
  in("GridMap", GridMap);
  in("gameManager", gameManager);
}

}  // namespace vornhold
