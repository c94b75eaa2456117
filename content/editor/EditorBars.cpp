/*
 * Builds the editor's bars, status line and tool strips under the canvas and leaves references to
 * them in the LevelEditor, which is told of clicks through Calls. The waves, level and verdict
 * buttons get no listener here; they go back to the caller in EditorButtons. Tabs and strips are
 * both added in the order roads, spots, decorations, so one index means the same tool in both
 * lists. The decoration strip starts out empty, and FillDecorationPalette fills it for a given
 * land.
 */
#include "content/editor/EditorBars.h"

#include "content/FlowContent.h"
#include "content/UiFactory.h"
#include "content/editor/EditorLayout.h"
#include "content/editor/EditorUi.h"
#include "content/editor/EditorWords.h"
#include "content/editor/LevelEditor.h"
#include "content/editor/LevelEdits.h"
#include "content/editor/PaletteEntry.h"
#include "engine/loop/Engine.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;
namespace eu = editorui;
namespace el = editorlayout;
using Tool = LevelEditor::Tool;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kRight{1, 0.5f};

// A strip across the screen at its top or bottom.
GameObject& Bar(GameObject& canvas, std::string name, bool top, float offset, float height) {
  // The offset counts inwards from the chosen edge. As y grows upwards, it is negated for a bar at
  // the top.
  engine::Image& bar = ui::Picture(canvas, std::move(name), "ui/panel/dark",
                                   {{0.5f, top ? 1.0f : 0.0f},
                                    {0.5f, top ? 1.0f : 0.0f},
                                    {0, top ? -offset : offset},
                                    {1280, height}},
                                   true);
  bar.type = engine::Image::Type::Sliced;
  bar.preserveAspect = false;
  if (engine::RectTransform* rect = bar.gameObject().rectTransform()) {
    // With the anchors at 0 and 1, sizeDelta.x is what is added to the parent's width: 0 makes the
    // bar as wide as the canvas, and the 1280 above no longer counts.
    rect->anchorMin.x = 0;
    rect->anchorMax.x = 1;
    rect->sizeDelta.x = 0;
  }
  return bar.gameObject();
}

engine::Button& IconOnly(GameObject& parent, std::string name, const char* icon,
                         const Place& place) {
  return IconButton(parent, std::move(name), "ui/button", icon, place);
}

// Method is anything that can be called with a LevelEditor&. It is copied into the listener beside
// a Ref to the editor, which is tested at each click, so a button that outlives the editor does
// nothing.
template <typename Method>
void Calls(engine::Button& button, LevelEditor& editor, Method method) {
  eu::OnClick(button, [e = engine::Ref<LevelEditor>(&editor), method] {
    if (LevelEditor* le = e.get()) method(*le);
  });
}

// The chosen tool's row: a line of words, then its controls from the left.
GameObject& Strip(GameObject& canvas, std::string name, const engine::Message& hint) {
  // Each strip is built at the same place, right on top of the bottom bar, so two shown together
  // would cover each other.
  GameObject& strip =
      ui::Node(canvas, std::move(name), {{0, 0}, {0, 0}, {0, el::kBottomBar}, {1280, el::kStrip}});
  if (engine::RectTransform* rect = strip.rectTransform()) {
    // The left anchor is already 0, so moving the right one is enough to stretch the strip across
    // the screen.
    rect->anchorMax.x = 1;
    rect->sizeDelta.x = 0;
  }
  engine::Image& back = ui::Picture(strip, "Back", "ui/panel/dark", {}, true);
  back.preserveAspect = false;
  back.color = {1, 1, 1, 0.72f};
  if (engine::RectTransform* rect = back.gameObject().rectTransform()) {
    // Anchored to all four corners with no extra size, the backing follows the strip at any width.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {};
  }
  engine::Text& words = ui::Label(strip, "Hint", hint, 18, {kRight, kRight, {-16, 0}, {220, 76}},
                                  engine::Text::Alignment::MiddleRight);
  words.color = {0.85f, 0.85f, 0.9f, 1};
  return strip;
}

void BuildRoadStrip(GameObject& canvas, LevelEditor& editor) {
  GameObject& strip = Strip(canvas, "RoadStrip", words::kRoadHint);
  // There is a tab for every road a level may have, not for those it has now. Tab r = 2 stands at
  // x = 136, reads "3" and chooses road index 2, so btn_Road can be indexed by road.
  for (int r = 0; r < LevelData::kMaxPaths; ++r) {
    engine::Button& tab = eu::Small(
        strip, "btn_Road" + std::to_string(r + 1), engine::Message::Verbatim(std::to_string(r + 1)),
        {kLeft, kLeft, {16.0f + 60.0f * static_cast<float>(r), 0}, {56, 64}});
    Calls(tab, editor, [r](LevelEditor& e) { e.ChooseRoad(static_cast<size_t>(r)); });
    editor.btn_Road.emplace_back(&tab);
  }
  // The left margin, 60 for each road tab and a gap of 12. From there the three buttons leave 8
  // between them: 130 + 8 puts Split at x + 138, and 138 + 112 + 8 puts Merge at x + 258. A change
  // to one width moves those after it.
  const float x = 16 + 60 * LevelData::kMaxPaths + 12;
  editor.btn_AddRoad = &eu::Small(strip, "btn_AddRoad", words::kAddRoad,
                                  {kLeft, kLeft, {x, 0}, {130, 64}}, "ui/button/green");
  Calls(*editor.btn_AddRoad, editor, [](LevelEditor& e) { e.AddRoad(); });
  editor.btn_Split =
      &eu::Small(strip, "btn_Split", words::kSplit, {kLeft, kLeft, {x + 138, 0}, {112, 64}});
  Calls(*editor.btn_Split, editor, [](LevelEditor& e) { e.Split(); });
  editor.btn_Merge =
      &eu::Small(strip, "btn_Merge", words::kMerge, {kLeft, kLeft, {x + 258, 0}, {118, 64}});
  Calls(*editor.btn_Merge, editor, [](LevelEditor& e) { e.Merge(); });
  editor.strip.emplace_back(&strip);
}

// Makes the button without a listener; the caller has to connect it.
engine::Button& BinButton(GameObject& strip, float x) {
  engine::Button& bin =
      IconButton(strip, "btn_Delete", "ui/button/red", "ui/bin", {kLeft, kLeft, {x, 0}, {72, 64}});
  ui::ForAction(bin.gameObject(), "delete");
  return bin;
}

void BuildSpotStrip(GameObject& canvas, LevelEditor& editor) {
  GameObject& strip = Strip(canvas, "SpotStrip", words::kDragASpot);
  engine::Image& spot = ui::Picture(strip, "Spot", "spot", {kLeft, kLeft, {16, 0}, {80, 64}}, true);
  auto& entry = spot.gameObject().AddComponent<PaletteEntry>();
  entry.editor = &editor;
  // A fixed word marks this entry, where the decoration entries carry the name of their
  // decoration.
  entry.what = "spot";
  editor.strip.emplace_back(&strip);
}

void BuildDecorationStrip(GameObject& canvas, LevelEditor& editor) {
  GameObject& strip = Strip(canvas, "DecorationStrip", words::kDragADecoration);
  // The land's decorations in a row that scrolls sideways when the screen is narrow.
  engine::Image& view = ui::Picture(strip, "Palette", "", {kLeft, kLeft, {10, 0}, {620, 80}}, true);
  // The picture is there for its rectangle, which the mask and the scrolling work on; zero alpha
  // keeps it from being seen.
  view.color = {0, 0, 0, 0};
  view.gameObject().AddComponent<engine::RectMask2D>();
  GameObject& content = ui::Node(view.gameObject(), "Content", {kLeft, kLeft, {}, {620, 80}});
  auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
  scroll.content = &content;
  scroll.horizontal = true;
  scroll.vertical = false;
  // The row has no items yet. This reference is kept so that it can be filled, and filled again,
  // for the level's land.
  editor.decorationPalette = &content;
  editor.strip.emplace_back(&strip);
}

}  // namespace

// Replaces all the entries of the row with those of the given land and resets the editor's chosen
// decoration. The new items get their places from their index, not from the number of children, so
// old ones that are still waiting to be destroyed do not shift them.
void FillDecorationPalette(GameObject& content, LevelEditor& editor, Land land) {
  for (const auto& child : content.children()) editor.engine().Destroy(*child);
  const std::vector<std::string>& decorations = edits::DecorationsOf(land);
  if (engine::RectTransform* rect = content.rectTransform())
    rect->sizeDelta.x = 12 + 68 * static_cast<float>(decorations.size());
  for (size_t i = 0; i < decorations.size(); ++i) {
    engine::Image& item =
        ui::Picture(content, "Decoration", decorations[i],
                    {kLeft, kCentre, {8 + 68.0f * static_cast<float>(i), 0}, {60, 66}}, true);
    auto& entry = item.gameObject().AddComponent<PaletteEntry>();
    entry.editor = &editor;
    entry.what = decorations[i];
  }
  // The former choice may not belong to the new land, so its first decoration is taken, or an
  // empty name when it has none.
  editor.decoration = decorations.empty() ? std::string() : decorations.front();
}

EditorButtons BuildEditorBars(GameObject& canvas, LevelEditor& editor) {
  EditorButtons buttons;
  // The top bar: the way back, undo and redo; the level's name; trying, judging and saving.
  GameObject& top = Bar(canvas, "TopBar", true, 0, el::kTopBar);
  // The bar's captions are set small enough that a longer language's word shrinks to fit
  // rather than running over its button.
  engine::Button& back = ui::TextButton(top, "btn_Back", "ui/button/red", words::kBack, 24,
                                        {kLeft, kLeft, {14, 0}, {120, 72}});
  Calls(back, editor, [](LevelEditor& e) { e.Leave(); });
  editor.btn_Undo = &IconOnly(top, "btn_Undo", "ui/undo", {kLeft, kLeft, {146, 0}, {72, 72}});
  ui::ForAction(editor.btn_Undo->gameObject(), "undo");
  Calls(*editor.btn_Undo, editor, [](LevelEditor& e) { e.Undo(); });
  editor.btn_Redo = &IconOnly(top, "btn_Redo", "ui/redo", {kLeft, kLeft, {226, 0}, {72, 72}});
  ui::ForAction(editor.btn_Redo->gameObject(), "redo");
  Calls(*editor.btn_Redo, editor, [](LevelEditor& e) { e.Redo(); });
  editor.btn_Save = &ui::TextButton(top, "btn_Save", "ui/button/green", words::kSave, 24,
                                    {kRight, kRight, {-14, 0}, {120, 72}});
  ui::ForAction(editor.btn_Save->gameObject(), "save");
  Calls(*editor.btn_Save, editor, [](LevelEditor& e) { e.Save(); });
  // No call is attached here: the caller connects this one through buttons.verdict, while the
  // editor keeps its own reference.
  editor.btn_Verdict =
      &eu::Small(top, "btn_Verdict", words::kVerdict, {kRight, kRight, {-142, 0}, {140, 72}});
  buttons.verdict = editor.btn_Verdict.get();
  engine::Button& test =
      eu::Small(top, "btn_Test", words::kTest, {kRight, kRight, {-290, 0}, {110, 72}});
  Calls(test, editor, [](LevelEditor& e) { e.AskTest(); });
  // The level's name over its file, between the left group (to 306) and the
  // right one (from 408 off the right edge).
  const auto between = [&top](std::string name, int32_t size, float y,
                              float height) -> engine::Text& {
    engine::Text& text =
        ui::Label(top, std::move(name), {}, size, {kCentre, kCentre, {0, y}, {100, height}});
    text.shrinkToFit = true;
    if (engine::RectTransform* rect = text.gameObject().rectTransform()) {
      rect->anchorMin = {0, 0.5f};
      rect->anchorMax = {1, 0.5f};
      // The text keeps 314 free on the left and 416 on the right. Both come off the width, and
      // half their difference, -51, moves the centre to the left: on a bar 1280 wide the text is
      // 550 wide and runs from 314 to 864. The two lines must change together.
      rect->sizeDelta.x = -(314 + 416);
      rect->anchoredPosition.x = (314 - 416) / 2.0f;
    }
    return text;
  };
  engine::Text& title = between("text_Title", 25, 11, 32);
  title.color = ui::kGold;
  editor.text_Title = &title;
  editor.text_File = &between("text_File", 16, -16, 22);

  GameObject& status =
      ui::Node(canvas, "Status", {{0.5f, 1}, {0.5f, 1}, {0, -el::kTopBar}, {1280, el::kStatus}});
  if (engine::RectTransform* rect = status.rectTransform()) {
    // Hung by its top edge, the line starts where the top bar ends, whatever its height. The -24
    // below leaves 12 free at each side.
    rect->pivot = {0.5f, 1};
    rect->anchorMin.x = 0;
    rect->anchorMax.x = 1;
    rect->sizeDelta.x = -24;
  }
  engine::Text& line =
      ui::Label(status, "text_Status", {}, 22, {kCentre, kCentre, {}, {1256, el::kStatus}});
  line.shrinkToFit = true;
  if (engine::RectTransform* rect = line.gameObject().rectTransform()) {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {};
  }
  editor.text_Status = &line;

  // The bottom bar: the tools, and the panels of the waves and of the level.
  GameObject& bottom = Bar(canvas, "BottomBar", false, 0, el::kBottomBar);
  // The position in this array is cast to Tool below, so the order has to follow the values of
  // that enum.
  const engine::Message* tools[] = {&words::kRoads, &words::kSpots, &words::kDecor};
  for (int t = 0; t < 3; ++t) {
    engine::Button& tab =
        ui::TextButton(bottom, std::string("btn_Tool") + std::to_string(t), "ui/button", *tools[t],
                       24, {kLeft, kLeft, {14.0f + 142.0f * static_cast<float>(t), 0}, {134, 72}});
    Calls(tab, editor, [t](LevelEditor& e) { e.SetTool(static_cast<Tool>(t)); });
    editor.btn_Tool.emplace_back(&tab);
  }
  BinButton(bottom, 14 + 142 * 3 + 8);
  // The bin is found again by the name BinButton gives it, so the two names must agree; otherwise
  // btn_Delete stays unset and the bin does nothing.
  if (GameObject* bin = bottom.FindChild("btn_Delete"))
    if (auto* button = bin->GetComponent<engine::Button>()) {
      editor.btn_Delete = button;
      Calls(*button, editor, [](LevelEditor& e) { e.Delete(); });
    }
  engine::Button& waves = ui::TextButton(bottom, "btn_Waves", "ui/button/green", words::kWaves, 24,
                                         {kRight, kRight, {-156, 0}, {134, 72}});
  engine::Button& level = ui::TextButton(bottom, "btn_Level", "ui/button", words::kLevel, 24,
                                         {kRight, kRight, {-14, 0}, {134, 72}});
  // Plain pointers to buttons that belong to the scene: they hold for as long as the canvas's
  // objects do.
  buttons.waves = &waves;
  buttons.level = &level;

  // Each call adds its strip to editor.strip, so these three must stay in the order of the tool
  // tabs.
  BuildRoadStrip(canvas, editor);
  BuildSpotStrip(canvas, editor);
  BuildDecorationStrip(canvas, editor);
  return buttons;
}

}  // namespace content
