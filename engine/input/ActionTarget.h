#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

// Marks a control as the one a named action of the keys and the controller
// works: "pause", "nextWave", "tower" (a palette entry), "scroll" (a list the
// arrow keys scroll). The input layer that maps keys to actions finds the
// marked control a pointer could reach (shown, on the screen, on top) and
// does to it what a click, a drag or the wheel would, so the game hears the
// very calls a pointer makes. Several controls may carry one action, as a
// pause button and the play button that stands in its place do.
class ActionTarget : public Component {
  VH_COMPONENT(ActionTarget)
 public:
  std::string action;

  void Inspect(Inspector& in) override;
};

}  // namespace engine
