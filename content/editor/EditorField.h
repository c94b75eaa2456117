#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace content {

class LevelEditor;

// The editor's field: a screen-wide surface under the bars that hears the
// pointer and tells the editor where on the ground it pressed, dragged,
// tapped or dropped something, in world units. The wheel (and the arrow
// keys, which turn it) nudges what is selected.
class EditorField : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerClickHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::IDropHandler,
                    public engine::IScrollHandler {
  VH_COMPONENT(EditorField)
 public:
  engine::Ref<LevelEditor> editor;

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
  void OnDrop(engine::PointerEventData& data) override;
  void OnScroll(engine::PointerEventData& data) override;

 private:
  engine::Vec2 World(engine::Vec2 screen) const;
};

}  // namespace content
