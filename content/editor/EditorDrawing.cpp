// How the level editor draws the level and its bars (see LevelEditor.h).

#include <cmath>
#include <cstdio>

#include "content/GameData.h"
#include "content/editor/EditorBars.h"
#include "content/editor/EditorDocument.h"
#include "content/editor/EditorWords.h"
#include "content/editor/LevelEditor.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Image.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Kind = LevelEditor::Pick::Kind;
using Part = rules::Finding::Part;

// Roads take these by index modulo five, so a sixth road (index 5) would be yellow like the first.
constexpr Color kRoadColours[] = {{1.0f, 0.84f, 0.3f, 1},
                                  {0.35f, 0.9f, 1.0f, 1},
                                  {0.85f, 0.55f, 1.0f, 1},
                                  {1.0f, 0.6f, 0.3f, 1},
                                  {0.6f, 1.0f, 0.45f, 1}};
constexpr Color kBroken{1.0f, 0.2f, 0.16f, 1};
constexpr Color kBrokenTint{1.0f, 0.45f, 0.42f, 1};
constexpr Color kShown{1, 1, 1, 1};
constexpr Color kDimmed{0.62f, 0.64f, 0.7f, 1};

// Layers from back to front. The gaps leave room for the +1 used below: a spot's highlight is at
// -49, the chosen road's legs at 41 are still under the handles at 42, and its own handles at 43
// are under the ring and road numbers at 44.
constexpr int kDecoOrder = -90;
constexpr int kSpotOrder = -50;
constexpr int kBaseOrder = 5;
constexpr int kLineOrder = 40;
constexpr int kHandleOrder = 42;
constexpr int kRingOrder = 44;

engine::SpriteRenderer& Put(GameObject& parent, const std::string& name, const std::string& sprite,
                            Vec2 at, int order) {
  GameObject& object = parent.CreateChild(name);
  object.transform().localPosition = {at.x, at.y, 0};
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.sortingOrder = order;
  return renderer;
}

// A trigger a fingertip across on what the field lets a hand take hold of. The
// editor finds what is under a press itself; a program that drives the game
// through its window finds these by the screen map, which lists the world's
// objects by their colliders.
void Touchable(engine::SpriteRenderer& piece, float radius) {
  auto& area = piece.gameObject().AddComponent<engine::CircleCollider2D>();
  area.isTrigger = true;
  area.radius = radius;
}

// Removes what the last drawing made but keeps the root, which the next drawing fills again.
void Clear(engine::Engine& engine, GameObject& root) {
  for (const auto& child : root.children()) engine.Destroy(*child);
}

// Lays one square sprite along the leg: stretched to its length, centred on its middle and turned
// to its angle. From (0, 0) to (3, 4) that is a bar 5 long at (1.5, 2), turned about 53 degrees.
// Two equal points have no direction, so nothing is drawn.
void Line(GameObject& parent, Vec2 a, Vec2 b, float width, Color color, int order) {
  const Vec2 d = b - a;
  const float length = d.Length();
  if (length <= 0) return;
  engine::SpriteRenderer& bar = Put(parent, "Leg", "editor/square", (a + b) * 0.5f, order);
  // The circle sits at the bar's middle, so a leg is found by its midpoint and not along its whole
  // length.
  Touchable(bar, 0.1f);
  bar.size = {length, width};
  bar.color = color;
  bar.gameObject().transform().localRotation =
      engine::Quat::FromEulerZ(std::atan2(d.y, d.x) * 180.0f / 3.14159265f);
}

}  // namespace

void LevelEditor::DrawPieces(const LevelData& l) {
  GameObject* root = pieces.get();
  if (!root) return;
  Clear(engine(), *root);
  for (size_t d = 0; d < l.deco.size(); ++d) {
    engine::SpriteRenderer& deco = Put(*root, "Deco", l.deco[d].sprite, l.deco[d].at, kDecoOrder);
    if (Fails(Part::Decoration, d)) deco.color = kBrokenTint;
  }
  for (size_t s = 0; s < l.spots.size(); ++s) {
    Touchable(Put(*root, "Spot", "spot", l.spots[s], kSpotOrder), 0.4f);
    // A spot gets one highlight at most, and a broken rule wins over being selected.
    if (Fails(Part::Spot, s))
      Put(*root, "Broken", "spot/highlight/red", l.spots[s], kSpotOrder + 1);
    else if (selected.kind == Kind::Spot && selected.index == s)
      Put(*root, "Chosen", "spot/highlight/blue", l.spots[s], kSpotOrder + 1);
  }
  engine::SpriteRenderer& castle = Put(*root, "Base", l.castle, l.base, kBaseOrder);
  if (Fails(Part::Base, 0)) castle.color = kBrokenTint;
}

// Redraws the roads, their numbers and the selection ring from nothing, apart from the pieces,
// which have a root of their own.
void LevelEditor::DrawMarks(const LevelData& l) {
  GameObject* root = marks.get();
  if (!root) return;
  Clear(engine(), *root);
  for (size_t r = 0; r < l.paths.size(); ++r) {
    const auto& path = l.paths[r];
    const Color colour = kRoadColours[r % std::size(kRoadColours)];
    const bool chosen = r == road;
    // Leg i joins points i and i + 1, so a path of four points has legs 0 to 2. LegFails is asked
    // with that same index, and a broken leg loses the road's colour while the handles keep it.
    for (size_t i = 0; i + 1 < path.size(); ++i)
      Line(*root, path[i], path[i + 1], chosen ? 0.14f : 0.09f, LegFails(r, i) ? kBroken : colour,
           kLineOrder + (chosen ? 1 : 0));
    for (size_t i = 0; i < path.size(); ++i) {
      engine::SpriteRenderer& handle =
          Put(*root, "Waypoint", "editor/handle", path[i], kHandleOrder + (chosen ? 1 : 0));
      handle.size = chosen ? Vec2{0.5f, 0.5f} : Vec2{0.36f, 0.36f};
      Touchable(handle, 0.2f);
      handle.color = colour;
    }
    // The road's number where it comes in, kept in view.
    GameObject& label = root->CreateChild("RoadNumber");
    // An entry at x = -12 would put the number at -10.6, while one at x = -9 keeps its own x. The
    // path must have a first point.
    const Vec2 entry{std::max(path.front().x, -10.6f), path.front().y + 0.45f};
    label.transform().localPosition = {entry.x, entry.y, 0};
    auto& text = label.AddComponent<engine::WorldText>();
    text.text = std::to_string(r + 1);
    text.height = chosen ? 0.5f : 0.38f;
    text.color = colour;
    text.sortingOrder = kRingOrder;
  }
  // A size left at zero means no ring. Spots have their highlight from DrawPieces instead, and
  // legs get no mark here. The selection's indices are used unchecked, so they must fit the level
  // being drawn.
  Vec2 at;
  float size = 0;
  switch (selected.kind) {
    case Kind::Waypoint:
      at = l.paths[selected.index][selected.point], size = 0.8f;
      break;
    case Kind::Decoration:
      at = l.deco[selected.index].at + Vec2{0, 0.3f}, size = 1.3f;
      break;
    case Kind::Base:
      at = l.base + Vec2{0, 0.6f}, size = 2.8f;
      break;
    case Kind::Spot:
    case Kind::Leg:
    case Kind::None:
      break;
  }
  if (size > 0) Put(*root, "Selected", "editor/ring", at, kRingOrder).size = {size, size};
}

void LevelEditor::RefreshBars() {
  const EditorDocument* doc = document();
  const LevelData* l = level();
  if (!doc || !l) return;
  if (engine::Text* title = text_Title.get()) title->Say(engine::Message::Name(l->name));
  if (engine::Text* file = text_File.get())
    file->Say(words::FileState(doc->file().filename().string(), doc->dirty()));
  if (engine::Text* status = text_Status.get()) {
    // The first of four that applies is shown: a pending message, then the broken rules, then the
    // loader's refusal, then the all-clear. The loader's check writes out and reads back the whole
    // level, so it is left until the cheaper answers have nothing to say.
    if (!message_.empty()) {
      status->Say(message_);
      status->color = {1, 1, 1, 1};
    } else if (!findings.empty()) {
      status->Say(words::Problems(findings.size(), findings.front().Describe()));
      status->color = {1.0f, 0.55f, 0.5f, 1};
    } else if (const EditorDocument::SaveResult ready = doc->Check(data->enemies); !ready.saved) {
      status->Say(ready.message);
      status->color = {1.0f, 0.85f, 0.5f, 1};
    } else {
      status->Say(words::kEveryRuleKept);
      status->color = {0.6f, 1.0f, 0.55f, 1};
    }
  }
  const auto enable = [](const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get()) b->interactable = on;
  };
  if (GameObject* palette = decorationPalette.get();
      palette && paletteLand_ != static_cast<int>(l->land)) {
    // The palette is filled again only when the land differs from the last one filled in, not on
    // every refresh.
    paletteLand_ = static_cast<int>(l->land);
    FillDecorationPalette(*palette, *this, l->land);
  }
  enable(btn_Undo, doc->canUndo());
  enable(btn_Redo, doc->canRedo());
  // The tool's numeric value is the index into both btn_Tool and strip, so the two lists must
  // follow the order of the tool values.
  for (size_t t = 0; t < btn_Tool.size(); ++t)
    if (engine::Button* b = btn_Tool[t].get())
      if (auto* image = b->gameObject().GetComponent<engine::Image>())
        image->color = static_cast<size_t>(tool) == t ? kShown : kDimmed;
  for (size_t s = 0; s < strip.size(); ++s)
    if (GameObject* row = strip[s].get()) row->SetActive(static_cast<size_t>(tool) == s);
  for (size_t r = 0; r < btn_Road.size(); ++r)
    if (engine::Button* b = btn_Road[r].get()) {
      // With two roads, buttons 0 and 1 show and the rest are hidden.
      b->gameObject().SetActive(r < l->paths.size());
      if (auto* image = b->gameObject().GetComponent<engine::Image>())
        image->color = r == road ? kShown : kDimmed;
    }
  enable(btn_AddRoad, l->paths.size() < static_cast<size_t>(LevelData::kMaxPaths));
  const bool waypoint = selected.kind == Kind::Waypoint;
  // Splitting is held to the same limit as adding a road, and merging needs a second road to join.
  // Both start from a waypoint, as their buttons are dead for any other selection.
  enable(btn_Split, waypoint && l->paths.size() < static_cast<size_t>(LevelData::kMaxPaths));
  enable(btn_Merge, waypoint && l->paths.size() > 1);
  // The base and a leg can be selected but not deleted.
  enable(btn_Delete, waypoint || selected.kind == Kind::Spot || selected.kind == Kind::Decoration);
}

}  // namespace content
