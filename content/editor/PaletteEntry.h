#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace content {

class LevelEditor;

// A spot or a decoration in the editor's bar, to drag onto the field: while
// it is dragged, the piece stands on the ground under the pointer, where it
// would go; the field takes the drop. A tap on a decoration chooses it for
// the field's taps.
class PaletteEntry : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IPointerClickHandler {
  VH_COMPONENT(PaletteEntry)
 public:
  engine::Ref<LevelEditor> editor;
  std::string what;  // "spot", or a decoration's sprite

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnDestroy() override;

 private:
  void Follow(engine::Vec2 screen);

  engine::Ref<engine::GameObject> ghost_;
};

}  // namespace content
