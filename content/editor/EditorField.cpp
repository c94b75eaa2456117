#include "content/editor/EditorField.h"

#include "content/editor/LevelEditor.h"
#include "content/editor/LevelEdits.h"
#include "content/editor/PaletteEntry.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"

namespace content {

engine::Vec2 EditorField::World(engine::Vec2 screen) const {
  const engine::Camera* camera = engine::Camera::main(engine());
  return camera ? camera->ScreenPointToWorld(screen) : engine::Vec2{};
}

void EditorField::OnPointerDown(engine::PointerEventData& data) {
  if (LevelEditor* e = editor.get()) e->Press(World(data.position));
}

void EditorField::OnPointerClick(engine::PointerEventData& data) {
  if (LevelEditor* e = editor.get()) e->Tap(World(data.position));
}

void EditorField::OnBeginDrag(engine::PointerEventData& data) {
  if (LevelEditor* e = editor.get()) e->BeginDrag(World(data.position));
}

void EditorField::OnDrag(engine::PointerEventData& data) {
  if (LevelEditor* e = editor.get()) e->DragTo(World(data.position));
}

void EditorField::OnEndDrag(engine::PointerEventData&) {
  if (LevelEditor* e = editor.get()) e->EndDrag();
}

void EditorField::OnDrop(engine::PointerEventData& data) {
  engine::GameObject* from = data.pointerDrag.get();
  const PaletteEntry* entry = from ? from->GetComponent<PaletteEntry>() : nullptr;
  if (LevelEditor* e = editor.get(); e && entry) e->Drop(entry->what, World(data.position));
}

// A notch of the wheel, or a press of an arrow key (which turns it four
// notches), moves the selection by one step of the grid.
void EditorField::OnScroll(engine::PointerEventData& data) {
  LevelEditor* e = editor.get();
  if (!e) return;
  const auto step = [](float v) { return v > 0 ? edits::kSnap : v < 0 ? -edits::kSnap : 0.0f; };
  // The wheel's x is the arrow keys' left and right, turned the map's way.
  e->Nudge({-step(data.scrollDelta.x), step(data.scrollDelta.y)});
}

}  // namespace content
