#include "flow/Menu_Ingame.h"

#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "engine/tween/TweenManager.h"
#include "flow/EndOfLevel.h"
#include "flow/GateTransition.h"
#include "flow/PopIn.h"

namespace vornhold {

namespace {

void Click() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->ButtonOnclick();
}

void Bind(const engine::Ref<engine::Button>& button, engine::Ref<Menu_Ingame> menu,
          void (Menu_Ingame::*handler)()) {
  if (!button) return;
  button->onClick.AddListener([menu, handler] {
    if (Menu_Ingame* m = menu.get()) (m->*handler)();
  });
}

}  // namespace

void Menu_Ingame::OnEnable() {
  if (!panel_Dialog) return;
  // The pop-in runs on real time: the menu may open over a battle already
  // paused by the toolbar, where a game-time tween would never finish.
  PopIn(*panel_Dialog, kPopInSeconds)
      .SetIgnoreTimeScale()
      .OnComplete([self = engine::Ref<Menu_Ingame>(this)] {
        if (self) self->engine().time().timeScale = 0;
      });
}

void Menu_Ingame::OnDisable() {
  if (panel_Dialog) engine().tweens().Cancel(*panel_Dialog);
}

void Menu_Ingame::Start() {
  const engine::Ref<Menu_Ingame> self(this);
  Bind(btn_Resume, self, &Menu_Ingame::OnclickButtonResume);
  Bind(btn_Setting, self, &Menu_Ingame::OnclickButtonSetting);
  Bind(btn_Replay, self, &Menu_Ingame::OnclickButtonReplay);
  Bind(btn_Exit, self, &Menu_Ingame::OnclickButtonExit);
}

// Hiding the box also drops a pop-in still under way, whose end would pause
// the battle again after the player has left the menu.
void Menu_Ingame::CloseDialog() {
  if (panel_Dialog) HideByScale(*panel_Dialog);
}

void Menu_Ingame::OnclickButtonResume() {
  Click();
  CloseDialog();
  engine().time().timeScale = 1;
  if (panel_menu) panel_menu->SetActive(false);
}

void Menu_Ingame::CloseForTheEnd() {
  CloseDialog();
  engine().time().timeScale = 1;
  if (panel_menu) panel_menu->SetActive(false);
}

void Menu_Ingame::OnclickButtonSetting() {
  Click();
  engine().time().timeScale = 1;
  CloseDialog();
  if (panel_menu) panel_menu->SetActive(false);
  if (panel_Setting) panel_Setting->SetActive(true);
}

void Menu_Ingame::OnclickButtonReplay() {
  Click();
  engine().sceneManager().LoadScene(engine().activeScene().name());
  engine().time().timeScale = 1;
  CloseDialog();
  if (panel_menu) panel_menu->SetActive(false);
}

void Menu_Ingame::OnclickButtonExit() {
  engine().time().timeScale = 1;
  Click();
  StopMusic();
  CloseDialog();
  engine().store().SetInt(keys::kIDSceneIsLoaded, 0);
  // The panel stays active: the transition is its routine.
  StartCoroutine(LoadHome());
}

engine::Routine Menu_Ingame::LoadHome() {
  return GateTransition(engine(), SceneTarget::Named(homeScene));
}

void Menu_Ingame::Inspect(engine::Inspector& in) {
  in("btn_Exit", btn_Exit);
  in("btn_Setting", btn_Setting);
  in("btn_Resume", btn_Resume);
  in("btn_Replay", btn_Replay);
  in("panel_menu", panel_menu);
  in("panel_Setting", panel_Setting);
  in("panel_Dialog", panel_Dialog);
  in("homeScene", homeScene);
}

}  // namespace vornhold
