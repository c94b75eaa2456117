/*
 * Adds the objects and components that answer the pointer to screens already built. A screen has
 * one hidden tooltip box, and the hover components made here hold a pointer to it along with the
 * index or kind they stand for. BuildBattleHover makes its own box and finds the tower controls
 * through the engine, so those must exist first; BuildLoadoutHover is handed both the box and the
 * screen's PickGun.
 */
#include "content/HoverContent.h"

#include <string>

#include "content/LevelScene.h"
#include "content/UiFactory.h"
#include "engine/loop/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Tooltip.h"
#include "towers/Control.h"
#include "towers/Control_PlayGame.h"
#include "towers/DragRangeRing.h"
#include "towers/PickGun.h"
#include "towers/SpotHover.h"
#include "towers/TowerTooltip.h"

namespace content {

namespace {

using engine::GameObject;

// Just over the spot's own sprite, under the grid and the towers.
constexpr int kSpotLightOrder = -45;

}  // namespace

engine::Tooltip& BuildTooltip(GameObject& canvas) {
  engine::Image& box =
      ui::Picture(canvas, "Tooltip", "ui/panel/dark", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {440, 100}});
  box.type = engine::Image::Type::Sliced;
  box.preserveAspect = false;
  box.raycastTarget = false;
  auto& tooltip = box.gameObject().AddComponent<engine::Tooltip>();
  engine::Text& title =
      ui::Label(box.gameObject(), "Title", {}, 22, {{0.5f, 1}, {0.5f, 1}, {0, -20}, {400, 28}});
  title.color = ui::kGold;
  title.shrinkToFit = true;
  engine::Text& body =
      ui::Label(box.gameObject(), "Body", {}, 18, {{0.5f, 0}, {0.5f, 0}, {0, 22}, {400, 26}});
  body.bold = false;
  body.shrinkToFit = true;
  tooltip.title = &title;
  tooltip.body = &body;
  // Hidden last, once the component holds both labels; the reference returned is to a component of
  // an inactive object.
  box.gameObject().SetActive(false);
  return tooltip;
}

void BuildBattleHover(LevelObjects& level) {
  GameObject& canvas = *level.canvas;
  engine::Engine& engine = canvas.engine();
  auto* control = engine.FindObjectOfType<vornhold::Control>();
  auto* toolbar = engine.FindObjectOfType<vornhold::Control_PlayGame>();
  // The ring is drawn under the palette, whose drag copy stays on top of it.
  if (GameObject* slots = canvas.FindChild("Slots")) {
    engine::Image& ring = ui::Picture(*slots, "DragRange", "range", {});
    ring.raycastTarget = false;
    ring.gameObject().SetActive(false);
    // The component sits on Slots, which is left active, and holds the ring's object, which starts
    // hidden.
    slots->AddComponent<vornhold::DragRangeRing>().ring = &ring.gameObject();
  }
  engine::Tooltip& tooltip = BuildTooltip(canvas);
  // Without a Control or a toolbar, that half is skipped and the rest is still built.
  if (control)
    for (size_t i = 0; i < control->tower.size(); ++i) {
      GameObject* spot = control->tower[i].get();
      if (!spot) continue;
      GameObject& light = spot->CreateChild("Light");
      auto& sprite = light.AddComponent<engine::SpriteRenderer>();
      sprite.sprite = "spot/highlight/blue";
      sprite.sortingOrder = kSpotLightOrder;
      light.SetActive(false);
      auto& hover = spot->AddComponent<vornhold::SpotHover>();
      // The index counts from 0 and matches the place in control->tower, empty places included.
      hover.index = static_cast<int32_t>(i);
      hover.highlight = &light;
      hover.tooltip = &tooltip;
    }
  if (toolbar)
    for (size_t k = 0; k < toolbar->Gun_play.size(); ++k)
      if (GameObject* entry = toolbar->Gun_play[k].get()) {
        auto& tip = entry->AddComponent<vornhold::TowerTooltip>();
        // Kinds count from 1, and an empty entry still uses up its number: the entry at k = 2 is
        // kind 3 even if the one before it is null.
        tip.kind = static_cast<int32_t>(k) + 1;
        tip.tooltip = &tooltip;
      }
}

void BuildLoadoutHover(vornhold::PickGun& pick, engine::Tooltip& tooltip) {
  for (size_t k = 0; k < pick.gun_Main.size(); ++k) {
    engine::Button* add = pick.gun_Main[k].get();
    // The card is the parent of its add button; an entry with no button or no parent gets no
    // tooltip.
    GameObject* card = add ? add->gameObject().parent() : nullptr;
    if (!card) continue;
    // The card's face takes the pointer too, so the whole card answers.
    if (GameObject* face = card->FindChild("Face"))
      if (auto* image = face->GetComponent<engine::Image>()) image->raycastTarget = true;
    auto& tip = card->AddComponent<vornhold::TowerTooltip>();
    tip.kind = static_cast<int32_t>(k) + 1;
    tip.tooltip = &tooltip;
  }
}

}  // namespace content
