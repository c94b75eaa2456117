/*
 * Turns a drag from the palette into a ghost sprite that follows the pointer, and a tap into a
 * choice of decoration. OnBeginDrag creates the ghost and places it, OnDrag moves it through
 * Follow, and OnEndDrag destroys it. The ghost is only a preview: the drag handlers here never
 * touch the level.
 */
#include "content/editor/PaletteEntry.h"

#include "content/editor/EditorWords.h"
#include "content/editor/LevelEditor.h"
#include "content/editor/LevelEdits.h"
#include "core/SoundManager.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

void PaletteEntry::Follow(engine::Vec2 screen) {
  engine::GameObject* ghost = ghost_.get();
  const engine::Camera* camera = engine::Camera::main(engine());
  if (!ghost || !camera) return;
  // Snap works on the world point, so the conversion from screen has to come first.
  const engine::Vec2 at = edits::Snap(camera->ScreenPointToWorld(screen));
  ghost->transform().localPosition = {at.x, at.y, 0};
}

void PaletteEntry::OnBeginDrag(engine::PointerEventData& data) {
  if (vornhold::SoundManager* sound = vornhold::SoundManager::instance.get())
    sound->PullGun_Sound();
  engine::GameObject& ghost = engine().CreateObject("PaletteGhost");
  auto& sprite = ghost.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = what;
  sprite.color = {1, 1, 1, 0.75f};
  sprite.sortingOrder = 60;
  ghost_ = ghost.ref();
  Follow(data.position);
}

void PaletteEntry::OnDrag(engine::PointerEventData& data) {
  Follow(data.position);
}

void PaletteEntry::OnEndDrag(engine::PointerEventData&) {
  if (engine::GameObject* ghost = ghost_.get()) engine().Destroy(*ghost);
  ghost_ = nullptr;
}

void PaletteEntry::OnPointerClick(engine::PointerEventData&) {
  LevelEditor* e = editor.get();
  // A spot can be dragged but not chosen for taps.
  if (!e || what == "spot") return;
  if (vornhold::SoundManager* sound = vornhold::SoundManager::instance.get())
    sound->ButtonOnclick();
  e->decoration = what;
  // The prefix "deco/" is five characters long: "deco/tree" is told as "tree".
  e->Tell(words::TapsPutDown(what.starts_with("deco/") ? what.substr(5) : what));
}

// The entry can go in mid-drag, before OnEndDrag; the ghost is an object of its own and would be
// left behind.
void PaletteEntry::OnDestroy() {
  if (engine::GameObject* ghost = ghost_.get()) engine().Destroy(*ghost);
}

void PaletteEntry::Inspect(engine::Inspector& in) {
  in("what", what);
}

}  // namespace content
