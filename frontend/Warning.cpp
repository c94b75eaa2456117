#include "frontend/Warning.h"

#include "core/SoundManager.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "flow/PopIn.h"

namespace vornhold {

void Warning::OnEnable() {
  if (Panel_DialogWarning) PopIn(*Panel_DialogWarning, kPopInSeconds);
}

void Warning::Start() {
  const engine::Ref<Warning> self(this);
  if (Reset)
    Reset->onClick.AddListener([self] {
      if (self) self->Onclick_Reset();
    });
  if (Back)
    Back->onClick.AddListener([self] {
      if (self) self->Onclick_Back();
    });
}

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
