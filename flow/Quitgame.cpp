/*
 * Drives the exit dialog from its two buttons and keeps AdsFlag in the store in step with it.
 * OnEnable clears the flag and starts the pop-in at each opening, and the handlers then either
 * close the panel or ask the engine to quit.
 */
#include "flow/Quitgame.h"

#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/Button.h"
#include "flow/PopIn.h"

namespace vornhold {

namespace {

void Click() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->ButtonOnclick();
}

}  // namespace

void Quitgame::OnEnable() {
  engine().store().SetInt(keys::kAdsFlag, 0);
  if (Panel_DialogQuit) PopIn(*Panel_DialogQuit, kPopInSeconds);
}

void Quitgame::Start() {
  // Bound here and not in OnEnable, which runs at each opening and would add the listeners again.
  if (Quit) engine::AddClickListener(*Quit, *this, &Quitgame::Onclick_Quit);
  if (Back) engine::AddClickListener(*Back, *this, &Quitgame::Onclick_Back);
}

void Quitgame::Onclick_Back() {
  engine().store().SetInt(keys::kAdsFlag, 1);
  Click();
  if (Panel_Quit) Panel_Quit->SetActive(false);
}

// This path does not write AdsFlag, so the 0 from OnEnable stays.
void Quitgame::Onclick_Quit() {
  Click();
  engine().Quit();
  if (Panel_AfterQuit) Panel_AfterQuit->SetActive(true);
}

void Quitgame::OnClick() {
  engine().store().SetInt(keys::kAdsFlag, 1);
}

void Quitgame::Inspect(engine::Inspector& in) {
  in("Quit", Quit);
  in("Back", Back);
  in("Panel_DialogQuit", Panel_DialogQuit);
  in("Panel_Quit", Panel_Quit);
  in("Panel_AfterQuit", Panel_AfterQuit);
}

}  // namespace vornhold
