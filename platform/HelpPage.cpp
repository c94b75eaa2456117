/*
 * Builds the page of keys over the game and stops game time while it is open. Open lays out the
 * canvas, turns the bindings into rows of label pairs, adds the component to the root object, and
 * only then stores and zeroes the time scale. Close puts the stored scale back and destroys the
 * root. The key texts are composed as messages from the bindings passed to Open, so a page shows
 * the bindings as they were when it opened.
 */
#include "platform/HelpPage.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/input/KeyNames.h"
#include "engine/loop/Engine.h"
#include "engine/ui/FitInParent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/CardWidgets.h"

namespace vornhold::platform {

namespace {

using engine::GameObject;

// Row i sits at kTop - 34 * i. The thirteen rows run from 230 down to 230 - 12 * 34 = -178, above
// the button at -262; each row added moves the last one 34 closer to it.
constexpr float kWidth = 1040, kRowHeight = 34, kTop = 230;

// The keys one after another, each joined to the ones before by `between` ("{0} {1}",
// "{0} or {1}"); "none" for no keys.
engine::Message Joined(const std::vector<engine::Message>& parts, const engine::Message& between) {
  engine::Message out;
  // Folds from the left: A and B give "A or B", which then fills {0} while C fills {1}, giving "A
  // or B or C".
  for (const engine::Message& part : parts) {
    // An action without a key leaves no gap and no stray "or" in the text.
    if (part.empty()) continue;
    out = out.empty() ? part : between.With(std::move(out)).With(part);
  }
  // TRANSLATORS: the help page's column of keys, for an action that has none.
  return out.empty() ? engine::Tr("none") : out;
}

engine::Message Spaced(std::vector<engine::Message> parts) {
  return Joined(parts, engine::Compose("{0} {1}"));
}

// One row per thing to do; the palette's five towers and the map's four
// directions each make one.
std::vector<std::pair<engine::Message, engine::Message>> Rows(const KeyBindings& b) {
  // Rows that gather several actions show just the first key of each, to stay short. An empty
  // message stands for an unbound action; Joined skips it, and says "none" if all of them are
  // empty.
  const auto first = [&b](Action a) {
    const auto& keys = b.KeysOf(a);
    return keys.empty() ? engine::Message() : engine::KeyLabel(keys.front());
  };
  const auto keys = [&b](Action a) { return HelpPage::KeysText(b, a); };
  return {
      {engine::Tr("Towers 1 to 5 of the palette: built on the spot under the pointer"),
       Spaced({first(Action::Tower1), first(Action::Tower2), first(Action::Tower3),
               first(Action::Tower4), first(Action::Tower5)})},
      {engine::Tr("Upgrade the selected tower, or the one under the pointer"),
       keys(Action::Upgrade)},
      {engine::Tr("Sell the selected tower, or the one under the pointer"), keys(Action::Sell)},
      {engine::Tr("Call the next wave"), keys(Action::NextWave)},
      {engine::Tr("Pause, and go on"), keys(Action::Pause)},
      {engine::Tr("Double speed, and back"), keys(Action::Speed)},
      {engine::Tr("Back: the in-level menu, the exit dialog, this page"), keys(Action::Back)},
      {engine::Tr("Play on the title and the loadout; Finish"), keys(Action::Confirm)},
      {engine::Tr("Scroll the level map (and the mouse wheel)"),
       Spaced({first(Action::ScrollLeft), first(Action::ScrollRight), first(Action::ScrollUp),
               first(Action::ScrollDown)})},
      {engine::Tr("Controller: move the cursor, tap"),
       engine::Tr("Left stick, {0}", keys(Action::Tap))},
      {engine::Tr("Controller: pick the previous or the next tower, then tap a spot"),
       Spaced({first(Action::PalettePrevious), first(Action::PaletteNext)})},
      {engine::Tr("This page"), keys(Action::Help)},
      {engine::Tr("Full screen; a screenshot in the data folder"),
       engine::Tr("F11 or Alt+Enter; F12")},
  };
}

}  // namespace

engine::Message HelpPage::KeysText(const KeyBindings& bindings, Action action) {
  std::vector<engine::Message> labels;
  for (const std::string& key : bindings.KeysOf(action)) labels.push_back(engine::KeyLabel(key));
  // TRANSLATORS: two keys that do the same ("P or Pad Start").
  return Joined(labels, engine::Tr("{0} or {1}"));
}

HelpPage& HelpPage::Open(engine::Engine& engine, const KeyBindings& bindings) {
  GameObject& root = card::Overlay(engine, "HelpCanvas", kSortingOrder, 0.85f);
  GameObject& backdrop = *root.FindChild("Backdrop");
  GameObject& panel = card::Box(engine, backdrop, "Page", {0, 0}, {kWidth + 60, 640});
  // Laid out for a wide screen and shrunk, whole, to fit a squarer one.
  panel.AddComponent<engine::FitInParent>();
  auto& face = panel.AddComponent<engine::Image>();
  face.sprite = "ui/panel/dark";
  face.type = engine::Image::Type::Sliced;
  card::Label(engine, panel, "Title", {0, 278}, {kWidth, 60}, engine::Tr("KEYS"), 44);
  const auto rows = Rows(bindings);
  for (size_t i = 0; i < rows.size(); ++i) {
    // The columns are 740 and 280 wide and their positions 510 apart, half the sum of the widths,
    // so boxes placed by their centres meet without overlapping.
    const float y = kTop - kRowHeight * static_cast<float>(i);
    engine::Text& what = card::Label(engine, panel, "What" + std::to_string(i), {-140, y},
                                     {kWidth - 300, kRowHeight}, rows[i].first, 20);
    what.alignment = engine::Text::Alignment::MiddleLeft;
    what.bold = false;
    what.shrinkToFit = true;
    engine::Text& keys = card::Label(engine, panel, "Keys" + std::to_string(i), {370, y},
                                     {280, kRowHeight}, rows[i].second, 20);
    keys.alignment = engine::Text::Alignment::MiddleRight;
    keys.shrinkToFit = true;
  }
  auto& page = root.AddComponent<HelpPage>();
  // The button's handler keeps a Ref instead of the reference, so a click that comes after the
  // page is gone finds null and does nothing.
  const engine::Ref<HelpPage> ref(&page);
  card::Button(engine, panel, "Close", {0, -262}, "ui/button/green", engine::Tr("Close"), [ref] {
    if (HelpPage* p = ref.get()) p->Close();
  });
  // The scale must be read before it is zeroed, or Close would restore 0. Opened at double speed,
  // it stores 2 and gives 2 back; opened over a paused game, it stores 0 and the game stays
  // paused.
  page.timeScaleBefore_ = engine.time().timeScale;
  engine.time().timeScale = 0;
  return page;
}

void HelpPage::Close() {
  // The button and the keys can both ask to close. A second run could find a time scale of 0 that
  // another pause had set since, and lift it.
  if (closed_) return;
  closed_ = true;
  engine::Engine& e = engine();
  if (e.time().timeScale == 0) e.time().timeScale = timeScaleBefore_;
  e.Destroy(gameObject());
}

}  // namespace vornhold::platform
