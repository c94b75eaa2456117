/*
 * Edits a level's enemy waves, one wave at a time. The index `wave` picks the one shown; Refresh
 * writes the heading and the counts and, through Row, makes one row of controls for each group of
 * that wave. Start binds the fixed buttons once, while the row buttons are made anew at each
 * Refresh. An edit hands a change to Edit, which passes it to LevelEditor::Change, and the click
 * handler then calls Refresh. Refresh also brings `wave` back into range when it points past the
 * last wave.
 */
#include "content/editor/WavesPanel.h"

#include <cstdio>

#include "content/editor/EditorUi.h"
#include "content/editor/EditorWords.h"
#include "content/editor/LevelEditor.h"
#include "content/editor/LevelEdits.h"
#include "core/SoundManager.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "frontend/ColumnLayout.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;
namespace eu = editorui;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kRowWidth = 840, kRowHeight = 130;

void Click() {
  if (vornhold::SoundManager* sound = vornhold::SoundManager::instance.get())
    sound->ButtonOnclick();
}

// One decimal is printed, so the float 1.3f reads "1.3" and not 1.29999995.
engine::Message Seconds(float s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(s));
  // TRANSLATORS: seconds between an enemy group's spawns, as short as "1.5 S".
  return engine::Tr("{0} S", engine::Message::Decimal(text));
}

}  // namespace

void WavesPanel::Start() {
  const engine::Ref<WavesPanel> self(this);
  // Wraps an action so that it runs only while the panel still exists. The click handler keeps its
  // own copies of the Ref and the action, since both locals are gone once Start returns.
  const auto bind = [&self](const engine::Ref<engine::Button>& button, auto action) {
    if (engine::Button* b = button.get())
      eu::OnClick(*b, [self, action] {
        if (WavesPanel* p = self.get()) action(*p);
      });
  };
  bind(btn_PreviousWave, [](WavesPanel& p) {
    // The check keeps the index from going below 0.
    if (p.wave > 0) --p.wave;
    Click();
    p.Refresh();
  });
  bind(btn_NextWave, [](WavesPanel& p) {
    const LevelData* l = p.editor ? p.editor->level() : nullptr;
    if (l && p.wave + 1 < l->waves.size()) ++p.wave;
    Click();
    p.Refresh();
  });
  bind(btn_AddWave, [](WavesPanel& p) {
    const LevelData* l = p.editor ? p.editor->level() : nullptr;
    if (!l) return;
    // With no waves there is none to add after, so AddWave gets nullopt in place of an index.
    const std::optional<size_t> after =
        l->waves.empty() ? std::nullopt : std::optional<size_t>(p.wave);
    const std::string first = p.kinds.empty() ? "1Enemy" : p.kinds.front();
    // The change borrows `after` and `first` from this call, so it must not be kept beyond it.
    p.Edit([&](LevelData& level) { return edits::AddWave(level, after, first); });
    // The view moves on by one: from index 2 it goes to 3. `after` was taken before the edit, so
    // the first wave of an empty level leaves the index alone.
    if (!l->waves.empty() && after) p.wave = *after + 1;
    p.Refresh();
  });
  bind(btn_DeleteWave, [](WavesPanel& p) {
    const size_t w = p.wave;
    p.Edit([w](LevelData& level) { return edits::DeleteWave(level, w); });
    // The view steps back by one, from index 2 to 1; at 0 it stays and shows whichever wave is now
    // first.
    if (p.wave > 0) --p.wave;
    p.Refresh();
  });
  bind(btn_AddGroup, [](WavesPanel& p) {
    const size_t w = p.wave;
    const std::string first = p.kinds.empty() ? "1Enemy" : p.kinds.front();
    p.Edit([&](LevelData& level) { return edits::AddGroup(level, w, first); });
    p.Refresh();
  });
  bind(btn_Close, [](WavesPanel& p) {
    Click();
    if (GameObject* panelObject = p.panel.get()) panelObject->SetActive(false);
  });
}

void WavesPanel::Open() {
  Click();
  if (GameObject* p = panel.get()) p->SetActive(true);
  Refresh();
}

// Only makes the change and plays its sound. Callers refresh for themselves, after they have moved
// `wave` where the edit calls for it.
void WavesPanel::Edit(const std::function<bool(LevelData&)>& change) {
  LevelEditor* e = editor.get();
  if (!e) return;
  if (e->Change(change)) {
    Click();
  } else if (vornhold::SoundManager* sound = vornhold::SoundManager::instance.get()) {
    sound->DisableBtn();
  }
}

void WavesPanel::Refresh() {
  // The lists are emptied before the early returns below, so they never hold buttons of rows that
  // are being removed.
  for (auto* rows : {&btn_KindUp, &btn_CountDown, &btn_CountUp, &btn_IntervalDown, &btn_IntervalUp,
                     &btn_RoadUp, &btn_DeleteGroup})
    rows->clear();
  // The old rows go at the end of the frame; out of the list's way at once.
  if (GameObject* l = list.get())
    for (const auto& child : l->children()) {
      child->SetActive(false);
      // The click that led here may come from a button in one of these rows, so the row must
      // outlast this call.
      engine().Destroy(*child);
    }
  const LevelData* l = editor ? editor->level() : nullptr;
  if (!l) return;
  // With 3 waves left and `wave` at 3, the index becomes 2. An empty level is left out, because
  // size() - 1 would wrap round.
  if (!l->waves.empty() && wave >= l->waves.size()) wave = l->waves.size() - 1;
  if (engine::Text* t = text_Wave.get())
    t->Say(l->waves.empty() ? words::kNoWaves : words::WaveOf(wave + 1, l->waves.size()));
  // The counts are 32-bit, so they are summed in 64 bits to keep large ones from overflowing.
  int64_t inLevel = 0, inWave = 0;
  for (size_t w = 0; w < l->waves.size(); ++w)
    for (int32_t count : l->waves[w].maxEnemies) {
      inLevel += count;
      if (w == wave) inWave += count;
    }
  if (engine::Text* t = text_Count.get())
    t->Say(l->waves.empty() ? engine::Message() : words::EnemiesIn(inWave, inLevel));
  if (engine::Button* b = btn_DeleteWave.get()) b->interactable = !l->waves.empty();
  if (engine::Button* b = btn_AddGroup.get()) b->interactable = !l->waves.empty();
  if (engine::Button* b = btn_PreviousWave.get()) b->interactable = wave > 0;
  // Written as wave + 1 < size() so that it is also right for no waves, where size() - 1 would
  // wrap round.
  if (engine::Button* b = btn_NextWave.get()) b->interactable = wave + 1 < l->waves.size();
  // Past this point waves[wave] is read, here and in Row, so there must be at least one wave.
  if (l->waves.empty()) return;
  // The number of enemyPrefab entries sets the number of rows. Row reads maxEnemies, spawnInterval
  // and numberWave at the same index, so the four lists have to be equally long.
  for (size_t g = 0; g < l->waves[wave].enemyPrefab.size(); ++g) Row(g);
  // In place now, so that the new rows take a press in this very frame.
  if (GameObject* rows = list.get())
    if (auto* column = rows->GetComponent<vornhold::ColumnLayout>()) column->Arrange();
}

void WavesPanel::Row(size_t group) {
  GameObject* rows = list.get();
  const LevelData* l = editor ? editor->level() : nullptr;
  if (!rows || !l) return;
  const WaveData& w = l->waves[wave];
  GameObject& row = ui::Node(*rows, "Group", {{0.5f, 1}, {0.5f, 1}, {}, {kRowWidth, kRowHeight}});
  engine::Image& back =
      ui::Picture(row, "Back", "ui/panel/dark", {kCentre, kCentre, {}, {kRowWidth, kRowHeight}});
  back.type = engine::Image::Type::Sliced;
  back.preserveAspect = false;
  back.raycastTarget = false;
  ui::Label(row, "Name", words::GroupNumber(group + 1), 24,
            {kCentre, kCentre, {-340, 30}, {140, 40}}, engine::Text::Alignment::MiddleLeft);
  // An enemy's title is the data's, gathered into the catalogue from it; a kind without one
  // shows its template's name.
  engine::Message title = engine::Message::Name(w.enemyPrefab[group]);
  // kinds and titles run in parallel: the title at k belongs to the kind at k. titles may be the
  // shorter, hence the check on its size.
  for (size_t k = 0; k < kinds.size(); ++k)
    if (kinds[k] == w.enemyPrefab[group] && k < titles.size()) title = engine::Tr(titles[k]);
  const eu::Stepper kind =
      eu::Step(row, "Kind", title, {kCentre, kCentre, {-20, 30}, {}}, 250, true);
  const eu::Stepper count = eu::Step(row, "Count", words::Times(w.maxEnemies[group]),
                                     {kCentre, kCentre, {-280, -32}, {}}, 80);
  const eu::Stepper every = eu::Step(row, "Every", Seconds(w.spawnInterval[group]),
                                     {kCentre, kCentre, {0, -32}, {}}, 100);
  const eu::Stepper road =
      eu::Step(row, "Road", words::RoadCode(edits::CodeText(w.numberWave[group])),
               {kCentre, kCentre, {280, -32}, {}}, 130, true);
  engine::Button& bin =
      eu::Small(row, "Delete", {}, {kCentre, kCentre, {375, 30}, {60, 56}}, "ui/button/red");
  ui::Picture(bin.gameObject(), "Icon", "ui/bin", {kCentre, kCentre, {0, 2}, {40, 40}});
  const engine::Ref<WavesPanel> self(this);
  // The row's changes keep this index by value, so they act on the wave the row was made for, not
  // on whatever `wave` holds later.
  const size_t w0 = wave;
  // `on` itself is used only within this call; the click handler it makes copies the Ref and the
  // change, which have to last as long as the button.
  const auto on = [&](engine::Button* button, std::function<bool(LevelData&)> change) {
    eu::OnClick(*button, [self, change] {
      if (WavesPanel* p = self.get()) {
        p->Edit(change);
        p->Refresh();
      }
    });
  };
  // A local copy, because naming the member in a [=] lambda would capture the bare `this`, which
  // the Ref does not guard.
  const std::vector<std::string> all = kinds;
  // Kind and road steps report a change each time. The count, interval and delete steps return
  // their own answer, so they can be refused.
  on(kind.down, [=](LevelData& lv) {
    edits::CycleKind(lv, w0, group, all, -1);
    return true;
  });
  on(kind.up, [=](LevelData& lv) {
    edits::CycleKind(lv, w0, group, all, 1);
    return true;
  });
  on(count.down, [=](LevelData& lv) { return edits::ChangeCount(lv, w0, group, -1); });
  on(count.up, [=](LevelData& lv) { return edits::ChangeCount(lv, w0, group, 1); });
  // A step of a tenth of a second matches the one decimal that Seconds shows.
  on(every.down, [=](LevelData& lv) { return edits::ChangeInterval(lv, w0, group, -0.1f); });
  on(every.up, [=](LevelData& lv) { return edits::ChangeInterval(lv, w0, group, 0.1f); });
  on(road.down, [=](LevelData& lv) {
    edits::CyclePathCode(lv, w0, group, -1);
    return true;
  });
  on(road.up, [=](LevelData& lv) {
    edits::CyclePathCode(lv, w0, group, 1);
    return true;
  });
  on(&bin, [=](LevelData& lv) { return edits::DeleteGroup(lv, w0, group); });
  // Rows are made in group order, so entry g in each of these lists is the button of group g.
  btn_KindUp.emplace_back(kind.up);
  btn_CountDown.emplace_back(count.down);
  btn_CountUp.emplace_back(count.up);
  btn_IntervalDown.emplace_back(every.down);
  btn_IntervalUp.emplace_back(every.up);
  btn_RoadUp.emplace_back(road.up);
  btn_DeleteGroup.emplace_back(&bin);
}

void WavesPanel::Inspect(engine::Inspector& in) {
  in("panel", panel);
  in("list", list);
  in("text_Wave", text_Wave);
  in("text_Count", text_Count);
  in("btn_PreviousWave", btn_PreviousWave);
  in("btn_NextWave", btn_NextWave);
  in("btn_AddWave", btn_AddWave);
  in("btn_DeleteWave", btn_DeleteWave);
  in("btn_AddGroup", btn_AddGroup);
  in("btn_Close", btn_Close);
  in("btn_KindUp", btn_KindUp);
  in("btn_CountDown", btn_CountDown);
  in("btn_CountUp", btn_CountUp);
  in("btn_IntervalDown", btn_IntervalDown);
  in("btn_IntervalUp", btn_IntervalUp);
  in("btn_RoadUp", btn_RoadUp);
  in("btn_DeleteGroup", btn_DeleteGroup);
  // This index counts from 0, while the panel's heading shows wave + 1.
  in.ReadOnly("wave", static_cast<int>(wave));
}

}  // namespace content
