/*
 * Pops the dialog in whenever the object is enabled and gives both buttons one shared way out.
 */
#include "frontend/Warning.h"

#include "core/SoundManager.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Button.h"
#include "flow/PopIn.h"

namespace vornhold {

void Warning::OnEnable() {
  if (Panel_DialogWarning) PopIn(*Panel_DialogWarning, kPopInSeconds);
}

// The listeners belong here and not in OnEnable, which runs at every showing and would add them
// again.
void Warning::Start() {
  if (Reset) engine::AddClickListener(*Reset, *this, &Warning::Onclick_Reset);
  if (Back) engine::AddClickListener(*Back, *this, &Warning::Onclick_Back);
}

// Each missing object is passed over on its own, so the rest of the swap still happens.
void Warning::Close() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->ButtonOnclick();
  if (Panel_Warning) Panel_Warning->SetActive(false);
  if (Panel_Show) Panel_Show->SetActive(true);
}

void Warning::Onclick_Reset() {
  Close();
}

void Warning::Onclick_Back() {
  Close();
}

void Warning::Inspect(engine::Inspector& in) {
  in("Reset", Reset);
  in("Back", Back);
  in("Panel_DialogWarning", Panel_DialogWarning);
  in("Panel_Warning", Panel_Warning);
  in("Panel_Show", Panel_Show);
}

}  // namespace vornhold
