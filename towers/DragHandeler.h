#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Camera;
}

namespace vornhold {

class PlaceTower;

// A palette entry. Dragging it makes a drag copy that follows the finger and
// snaps onto a free build spot's drop slot with the blue highlight, or shows
// the red one anywhere else; the drop slot under the finger builds the tower.
class DragHandeler : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
  VH_COMPONENT(DragHandeler)
 public:
  // The drag copy of the drag in progress, shared by every entry.
  static engine::Ref<engine::GameObject> itemBeingDragged;

  engine::TemplateRef prefabItem = nullptr;
  engine::Ref<engine::GameObject> panel_Gun;
  engine::Ref<engine::GameObject> GridMap;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::GameObject> startParent;
  engine::Vec2 posOut{0, -90};
  engine::Vec2 posIn{};
  engine::Ref<engine::GameObject> SideGreen;
  engine::Ref<engine::GameObject> SideRed;

  void ShowFinish();

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

  // The build spot a drop at this screen point would build on: the one
  // collider under it must be a spot's. Range areas and dismiss surfaces,
  // which the scene tags "Ignore Raycast", are not counted.
  PlaceTower* SpotUnder(engine::Vec2 screen) const;

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;

 private:
  void SetSlotsTakeDrops(bool take);
};

}  // namespace vornhold
