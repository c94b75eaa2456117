#include "frontend/ResetGame.h"

#include "core/ProgressDefaults.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/Button.h"
#include "flow/PopIn.h"
#include "services/DataManager.h"

namespace vornhold {

void ResetGame::OnEnable() {
  if (Panel_DialogReset) PopIn(*Panel_DialogReset, kPopInSeconds);
}

void ResetGame::Start() {
  if (Reset) engine::AddClickListener(*Reset, *this, &ResetGame::Onclick_Reset);
  if (Back) engine::AddClickListener(*Back, *this, &ResetGame::Onclick_Back);
}

void ResetGame::Onclick_Back() {
  if (Panel_Reset) Panel_Reset->SetActive(false);
}

void ResetGame::Onclick_Reset() {
  engine::ProgressStore& store = engine().store();
  WriteResetValues(store);
  // The running counters follow the wiped store, so the next visit of the
  // menu sets everything up as on a first launch ("TutNum" back to 1, the
  // shop's values written while the counter reads 0).
  if (DataManager* data = DataManager::Instance()) {
    data->ResetCheckTut();
    data->ResetCheckAds();
    data->ResetCheckIsFreeAds();
  }
  store.Save();
  if (Panel_Reset) Panel_Reset->SetActive(false);
  engine().sceneManager().LoadScene(0);
}

void ResetGame::Inspect(engine::Inspector& in) {
  in("Reset", Reset);
  in("Back", Back);
  in("Panel_DialogReset", Panel_DialogReset);
  in("Panel_Reset", Panel_Reset);
}

}  // namespace vornhold
