/*
 * Carries one palette drag from start to end. OnBeginDrag spawns the copy, publishes it in the
 * static `itemBeingDragged` and lets the slots take drops; OnDrag moves the copy and chooses its
 * highlight; OnEndDrag puts the palette back and destroys a copy that was not taken. A spot is
 * tied to its drop slot by PlaceTower's `index`, which is the position in Control's `towerUI`. The
 * static holds a single copy, so the code handles one drag at a time.
 */
#include "towers/DragHandeler.h"

#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectPool.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"
#include "towers/Control.h"
#include "towers/PlaceTower.h"
#include "towers/Slot.h"
#include "towers/ValueTower.h"

namespace vornhold {

engine::Ref<engine::GameObject> DragHandeler::itemBeingDragged;

namespace {

// An unset reference is passed over, so an entry without a grid or highlights can still be
// dragged.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void DragHandeler::Start() {
  mainCamera = engine::Camera::main(engine());
}

void DragHandeler::ShowFinish() {
  if (engine::GameObject* panel = panel_Gun.get())
    engine().tweens().MoveAnchored(*panel, posOut, 0);
}

// A drop slot sits over its spot in the UI; were it to take pointer events
// all the time, a tap on the spot would land on the slot instead of the
// spot's collider. So the slots take them only while a tower is dragged.
void DragHandeler::SetSlotsTakeDrops(bool take) {
  Control* control = Control::instance.get();
  if (!control) return;
  for (const engine::Ref<engine::GameObject>& slot : control->towerUI) {
    if (!slot) continue;
    if (auto* graphic = slot->GetComponent<engine::Graphic>()) graphic->raycastTarget = take;
  }
}

void DragHandeler::OnBeginDrag(engine::PointerEventData&) {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PullGun_Sound();
  if (engine::GameObject* panel = panel_Gun.get())
    engine().tweens().MoveAnchored(*panel, posOut, 0);
  // Kept for OnEndDrag, which tells a copy that was taken from one that was not by comparing
  // parents.
  startParent = gameObject().parent();
  if (prefabItem) {
    engine::GameObject& copy = engine().pool().Spawn(*prefabItem, gameObject().parent());
    copy.transform().localPosition = transform().localPosition;
    copy.transform().localScale = transform().localScale;
    if (engine::RectTransform* rect = copy.rectTransform(); rect && gameObject().rectTransform()) {
      *rect = *gameObject().rectTransform();
      // The copy is held by its centre, where the tower will stand: put at
      // the finger or on a spot, its middle is there, whatever pivot the
      // entry has. It starts over the entry, where the entry is.
      rect->anchoredPosition.x += (0.5f - rect->pivot.x) * rect->sizeDelta.x;
      // Moving the pivot alone would shift the picture, so the position moves along with it. At
      // scale 1, a height of 80 and a pivot y of 0.25 give 0.25 * 80 = 20 upwards. Both axes are
      // shifted before the pivot is overwritten, since they need its old value.
      rect->anchoredPosition.y += (0.5f - rect->pivot.y) * rect->sizeDelta.y;
      rect->pivot = {0.5f, 0.5f};
    }
    itemBeingDragged = &copy;
    // The highlights are those of the new copy, so OnDrag switches them on the dragged picture and
    // not on the palette entry.
    if (auto* value = copy.GetComponent<ValueTower>()) {
      SideGreen = value->sideBlue;
      SideRed = value->sideRed;
    }
  }
  if (engine().store().GetInt(keys::kGrid) == 1) Show(GridMap, true);
  Control* control = Control::instance.get();
  if (control) {
    control->RemovePre_Choose();
    if (engine::GameObject* panel = control->panel_control.get())
      engine().tweens().MoveAnchored(*panel, posIn, 0);
  }
  SetSlotsTakeDrops(true);
}

PlaceTower* DragHandeler::SpotUnder(engine::Vec2 screen) const {
  const engine::Camera* camera = mainCamera ? mainCamera.get() : engine::Camera::main(engine());
  if (!camera) return nullptr;
  engine::Collider2D* only = nullptr;
  int hits = 0;
  for (engine::Collider2D* c :
       engine().physics().OverlapPoint(camera->ScreenPointToWorld(screen))) {
    if (!c->isActiveAndEnabled() || c->gameObject().CompareTag("Ignore Raycast")) continue;
    only = c;
    ++hits;
  }
  // Two counted colliders give no spot even if one of them belongs to a spot. `only` is set
  // whenever `hits` is 1, so it can be used without a null test.
  if (hits != 1 || only->gameObject().CompareTag("Enemy")) return nullptr;
  return only->gameObject().GetComponent<PlaceTower>();
}

void DragHandeler::OnDrag(engine::PointerEventData& data) {
  engine::GameObject* copy = itemBeingDragged.get();
  if (!copy) return;
  engine::MovePivotToScreenPoint(*copy, data.position);
  Control* control = Control::instance.get();
  PlaceTower* spot = SpotUnder(data.position);
  engine::GameObject* slot = nullptr;
  if (spot && control && spot->index >= 0 &&
      spot->index < static_cast<int32_t>(control->towerUI.size()))
    slot = control->towerUI[static_cast<size_t>(spot->index)].get();
  bool free = false;
  // The copy snaps to an occupied slot as well; `free` then stays false and the red highlight
  // shows. Without a slot the copy remains at the finger, also in red.
  if (slot) {
    if (auto at = engine::PivotScreenPoint(*slot)) engine::MovePivotToScreenPoint(*copy, *at);
    const Slot* s = slot->GetComponent<Slot>();
    free = s && !s->item();
  }
  // Exactly one of the two is asked to show. DragRangeRing reads the active blue side as its sign
  // that the copy is over a free spot, so a change here also changes the ring.
  Show(SideGreen, free);
  Show(SideRed, !free);
}

void DragHandeler::OnEndDrag(engine::PointerEventData&) {
  Control* control = Control::instance.get();
  if (control) {
    if (engine::GameObject* panel = control->panel_control.get())
      engine().tweens().MoveAnchored(*panel, posIn, 0);
  }
  if (engine::GameObject* panel = panel_Gun.get())
    engine().tweens().MoveAnchored(*panel, posIn, 0).SetEase(engine::Ease::OutBack);
  engine::GameObject* copy = itemBeingDragged.get();
  // A copy still under its first parent was not moved to another one during the drag, so it has no
  // further use.
  if (copy && copy->parent() == startParent.get()) engine().Destroy(*copy);
  if (engine().store().GetInt(keys::kGrid) == 1) Show(GridMap, false);
  SetSlotsTakeDrops(false);
}

void DragHandeler::Inspect(engine::Inspector& in) {
  in("prefabItem", prefabItem);
  in("panel_Gun", panel_Gun);
  in("GridMap", GridMap);
  in("mainCamera", mainCamera);
  in("startParent", startParent);
  in("posOut", posOut);
  in("posIn", posIn);
  in("SideGreen", SideGreen);
  in("SideRed", SideRed);
}

}  // namespace vornhold
