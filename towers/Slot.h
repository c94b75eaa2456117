#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace vornhold {

// A drop slot over a build spot. Its first child, the drag copy of the tower
// built there, marks the spot as occupied.
class Slot : public engine::Component, public engine::IDropHandler {
  VH_COMPONENT(Slot)
 public:
  int32_t value = 0;

  engine::GameObject* item() const;
  void OnDrop(engine::PointerEventData& data) override;

  void Inspect(engine::Inspector& in) override;
};

}  // namespace vornhold
