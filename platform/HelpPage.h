#pragma once

#include "engine/locale/Message.h"
#include "engine/scene/Component.h"
#include "platform/KeyBindings.h"

namespace engine {
class Engine;
}

namespace vornhold::platform {

// The keys, listed on a page over everything (F1): what each action does
// and the keys and controller buttons the settings give it. The game under
// it is paused while it is open; the time scale it found comes back when it
// closes, unless something else changed it meanwhile.
class HelpPage : public engine::Component {
  VH_COMPONENT(HelpPage)
 public:
  static constexpr int kSortingOrder = 1100;

  static HelpPage& Open(engine::Engine& engine, const KeyBindings& bindings);
  void Close();

  // "Space or N"; "none" for an action without keys.
  static engine::Message KeysText(const KeyBindings& bindings, Action action);

 private:
  float timeScaleBefore_ = 1;
  bool closed_ = false;
};

}  // namespace vornhold::platform
