#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace vornhold {

// On the upgrade button: a press on it upgrades (its release, a click, closes the panel).
class UpLevelPointerDown : public engine::Component, public engine::IPointerDownHandler {
  VH_COMPONENT(UpLevelPointerDown)
 public:
  void OnPointerDown(engine::PointerEventData& data) override;
};

}  // namespace vornhold
