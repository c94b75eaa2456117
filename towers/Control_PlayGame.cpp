/*
 * Runs the battle's speed from one value, the engine's timeScale: a speed button's handler passes
 * Press the new speed and the overlays to show and hide, and Press applies them together. Update
 * then compares the overlays with timeScale each frame and hides a stale one. Apart from that,
 * OnEnable reads the saved loadout string and switches on the palette entry of each tower in it.
 */
#include "towers/Control_PlayGame.h"

#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"

namespace vornhold {

namespace {

// Scaling to 0 hides a button without touching its active flag, which Press and Update use to show
// and hide the overlays.
void ScaleTo(const engine::Ref<engine::Button>& button, float scale) {
  if (button) button->transform().localScale = {scale, scale, 1};
}

void Show(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

}  // namespace

int Control_PlayGame::LoadoutNumber(char c) {
  if (c == 'a') return 10;
  if (c >= '0' && c <= '9') return c - '0';
  return 0;
}

void Control_PlayGame::OnEnable() {
  for (char c : engine().store().GetString(keys::kNumberGun)) {
    // The string a3 gives 10 and 3, so the entries at 9 and 2 are switched on; 0 and numbers past
    // the list are skipped.
    const int k = LoadoutNumber(c);
    if (k >= 1 && k <= static_cast<int>(Gun_play.size()) && Gun_play[static_cast<size_t>(k - 1)])
      Gun_play[static_cast<size_t>(k - 1)]->SetActive(true);
  }
}

void Control_PlayGame::Start() {
  if (btn_x2) btn_x2->onClick.AddListener([this] { OnclickButtonX2(); });
  if (btn_x1) btn_x1->onClick.AddListener([this] { OnclickButtonX1(); });
  if (btn_pause) btn_pause->onClick.AddListener([this] { OnclickButtonPause(); });
  if (btn_play) btn_play->onClick.AddListener([this] { OnclickButtonPlay(); });
  if (btn_Setting) btn_Setting->onClick.AddListener([this] { OnclickButtonSetting(); });
  for (auto* b : {&btn_x2, &btn_x1, &btn_pause, &btn_play}) ScaleTo(*b, 1);
}

void Control_PlayGame::Press(const engine::Ref<engine::Button>& show,
                             const engine::Ref<engine::Button>& hideA,
                             const engine::Ref<engine::Button>& hideB, float timeScale) {
  if (SoundManager* sound = SoundManager::instance.get()) sound->ButtonOnclick();
  Show(show, true);
  Show(hideA, false);
  Show(hideB, false);
  engine().time().timeScale = timeScale;
}

void Control_PlayGame::OnclickButtonX2() {
  // Double speed shows btn_x1 as the way back to 1; a null button is one that Show skips.
  Press(btn_x1, btn_play, nullptr, 2);
}
void Control_PlayGame::OnclickButtonX1() {
  Press(nullptr, btn_x1, btn_play, 1);
}
void Control_PlayGame::OnclickButtonPause() {
  Press(btn_play, btn_x1, nullptr, 0);
}
void Control_PlayGame::OnclickButtonPlay() {
  Press(nullptr, btn_play, btn_x1, 1);
}

// The overlay buttons say which speed is in force; when something else sets
// the speed (the in-level menu's and the settings page's way back run the
// battle at 1), an overlay whose speed has gone is hidden.
void Control_PlayGame::Update() {
  const float scale = engine().time().timeScale;
  // Only hides, never shows: after OnclickButtonX2 the speed is 2 and btn_x1 stays, until other
  // code sets 1 or 0.
  if (btn_x1 && scale <= 1 && btn_x1->gameObject().activeSelf()) Show(btn_x1, false);
  if (btn_play && scale > 0 && btn_play->gameObject().activeSelf()) Show(btn_play, false);
}

void Control_PlayGame::OnclickButtonSetting() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->ButtonOnclick();
  if (panel_Setting) panel_Setting->SetActive(true);
  // At speed 1 the next Update hides both overlays, whatever speed was in force.
  engine().time().timeScale = 1;
}

void Control_PlayGame::FinishGame() {
  for (auto* b : {&btn_x2, &btn_x1, &btn_pause, &btn_play}) ScaleTo(*b, 0);
}

void Control_PlayGame::Inspect(engine::Inspector& in) {
  in("btn_x2", btn_x2);
  in("btn_x1", btn_x1);
  in("btn_pause", btn_pause);
  in("btn_play", btn_play);
  in("btn_Setting", btn_Setting);
  in("panel_Setting", panel_Setting);
  in("Gun_play", Gun_play);
}

}  // namespace vornhold
