#include "platform/HelpPage.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/input/KeyNames.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/CardWidgets.h"

namespace vornhold::platform {

namespace {

using engine::GameObject;

constexpr float kWidth = 1040, kRowHeight = 34, kTop = 230;

std::string Joined(const std::vector<std::string>& parts, const char* between) {
  std::string out;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!out.empty()) out += between;
    out += part;
  }
  return out.empty() ? "none" : out;
}

// One row per thing to do; the palette's five towers and the map's four
// directions each make one.
std::vector<std::pair<std::string, std::string>> Rows(const KeyBindings& b) {
  const auto first = [&b](Action a) {
    const auto& keys = b.KeysOf(a);
    return keys.empty() ? std::string() : engine::KeyLabel(keys.front());
  };
  return {
      {"Towers 1 to 5 of the palette: built on the spot under the pointer",
       Joined({first(Action::Tower1), first(Action::Tower2), first(Action::Tower3),
               first(Action::Tower4), first(Action::Tower5)},
              " ")},
      {"Upgrade the selected tower, or the one under the pointer",
       HelpPage::KeysText(b, Action::Upgrade)},
      {"Sell the selected tower, or the one under the pointer",
       HelpPage::KeysText(b, Action::Sell)},
      {"Call the next wave", HelpPage::KeysText(b, Action::NextWave)},
      {"Pause, and go on", HelpPage::KeysText(b, Action::Pause)},
      {"Double speed, and back", HelpPage::KeysText(b, Action::Speed)},
      {"Back: the in-level menu, the exit dialog, this page", HelpPage::KeysText(b, Action::Back)},
      {"Play on the title and the loadout; Finish", HelpPage::KeysText(b, Action::Confirm)},
      {"Scroll the level map (and the mouse wheel)",
       Joined({first(Action::ScrollLeft), first(Action::ScrollRight), first(Action::ScrollUp),
               first(Action::ScrollDown)},
              " ")},
      {"Controller: move the cursor, tap", "Left stick, " + HelpPage::KeysText(b, Action::Tap)},
      {"Controller: pick the previous or the next tower, then tap a spot",
       Joined({first(Action::PalettePrevious), first(Action::PaletteNext)}, " ")},
      {"This page", HelpPage::KeysText(b, Action::Help)},
      {"Full screen; a screenshot in the data folder", "F11 or Alt+Enter; F12"},
  };
}

}  // namespace

std::string HelpPage::KeysText(const KeyBindings& bindings, Action action) {
  std::vector<std::string> labels;
  for (const std::string& key : bindings.KeysOf(action)) labels.push_back(engine::KeyLabel(key));
  return Joined(labels, " or ");
}

HelpPage& HelpPage::Open(engine::Engine& engine, const KeyBindings& bindings) {
  GameObject& root = card::Overlay(engine, "HelpCanvas", kSortingOrder, 0.85f);
  GameObject& backdrop = *root.FindChild("Backdrop");
  GameObject& panel = card::Box(engine, backdrop, "Page", {0, 0}, {kWidth + 60, 640});
  auto& face = panel.AddComponent<engine::Image>();
  face.sprite = "ui/panel/dark";
  face.type = engine::Image::Type::Sliced;
  card::Label(engine, panel, "Title", {0, 278}, {kWidth, 60}, "KEYS", 44);
  const auto rows = Rows(bindings);
  for (size_t i = 0; i < rows.size(); ++i) {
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
  const engine::Ref<HelpPage> ref(&page);
  card::Button(engine, panel, "Close", {0, -262}, "ui/button/green", "Close", [ref] {
    if (HelpPage* p = ref.get()) p->Close();
  });
  page.timeScaleBefore_ = engine.time().timeScale;
  engine.time().timeScale = 0;
  return page;
}

void HelpPage::Close() {
  if (closed_) return;
  closed_ = true;
  engine::Engine& e = engine();
  if (e.time().timeScale == 0) e.time().timeScale = timeScaleBefore_;
  e.Destroy(gameObject());
}

}  // namespace vornhold::platform
