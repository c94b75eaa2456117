#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace vornhold {

// On the sell button: a press on it sells.
class SellPointerDown : public engine::Component, public engine::IPointerDownHandler {
  VH_COMPONENT(SellPointerDown)
 public:
  void OnPointerDown(engine::PointerEventData& data) override;
};

}  // namespace vornhold
