#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Tooltip.h"

namespace vornhold {

struct TowerNumbers;

// What a tower kind does, in the tooltip, while the pointer is over a
// palette entry or a loadout card: its name, damage (the Ice tower: its
// slow), seconds between shots, range and price, at its first level and
// with the shop's factors as they stand (the numbers the battle uses).
class TowerTooltip : public engine::Component,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
  VH_COMPONENT(TowerTooltip)
 public:
  int32_t kind = 0;
  engine::Ref<engine::Tooltip> tooltip;

  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;

  // "MACHINE", "MACHINE  LEVEL 2" for a built one.
  static engine::Message Title(int32_t kind, int32_t builtLevel = -1);
  // "Damage 12  Every 0.8s  Range 2.5  70$"
  static engine::Message Body(const TowerNumbers& numbers, engine::Message price);

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnDisable() override;
  // While the pointer is over it the box follows it: a card popping in or a
  // palette sliding moves what the words belong to.
  void Update() override;

 private:
  void Refresh();
  bool hovered_ = false;
};

}  // namespace vornhold
