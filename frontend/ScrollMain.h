#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/ScrollRect.h"

namespace vornhold {

// The level map's scroll view: a player who has gone past the tenth level
// finds the map scrolled on towards where they are.
class ScrollMain : public engine::Component {
  VH_COMPONENT(ScrollMain)
 public:
  // The map's length, in units of "CountLevelPass" per full scroll.
  static constexpr float kLevelsPerScroll = 60;
  static constexpr int32_t kScrollFromLevel = 10;
  // "CountLevelPass" once every level is won.
  static constexpr int32_t kLevels = 20;

  engine::Ref<engine::ScrollRect> scroll;
  bool LerpH = true;

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace vornhold
