#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Tooltip.h"

namespace vornhold {

// A build spot under a hovering pointer (the mouse, a controller's cursor):
// it lights up, and with a tower on it the tooltip tells that tower's name,
// level, damage, seconds between shots, range and the price of its next
// level ("Max" at the last), as they stand now. The words stay away while the
// tower's own panel is open over it.
class SpotHover : public engine::Component {
  VH_COMPONENT(SpotHover)
 public:
  int32_t index = -1;  // the spot number, as Control counts them
  engine::Ref<engine::GameObject> highlight;
  engine::Ref<engine::Tooltip> tooltip;

  bool hovered() const { return hovered_; }

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnMouseEnter() override;
  void OnMouseExit() override;
  void OnDisable() override;
  // While hovered the words follow the tower: built, upgraded, sold.
  void Update() override;

 private:
  void Refresh();
  bool hovered_ = false;
};

}  // namespace vornhold
