#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"

namespace vornhold {

// The back key (Escape) of a scene: it shows `dialog_load` when
// `leaveTheApplication` is set, otherwise loads `sceneName` asynchronously;
// with neither it does nothing. The key is ignored during a gate transition
// and over an end-of-level panel.
class EscapeEvent : public engine::Component {
  VH_COMPONENT(EscapeEvent)
 public:
  std::string sceneName;
  engine::Ref<engine::GameObject> dialog_load;
  bool leaveTheApplication = false;
  std::shared_ptr<engine::AsyncOperation> async;

  void OnClick();
  engine::Routine LoadSceneAsync();

  void Inspect(engine::Inspector& in) override;

 protected:
  void Update() override;

 private:
  bool KeyHeld() const;
};

}  // namespace vornhold
