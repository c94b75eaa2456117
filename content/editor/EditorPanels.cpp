/*
 * Builds the editor's pop-up windows once, as children of the canvas: waves, level settings,
 * verdict, and the questions about leaving and test play. Each builder lays out the widgets,
 * stores references to them in a panel component or the editor, and hooks the opening button to
 * the window. Level settings send their edits through LevelPanel::Edit, while the waves and
 * verdict builders leave most of their buttons for the panel component to use. Click handlers hold
 * Refs and test them on each click, so one whose target is gone does nothing. The finished windows
 * are last gathered by name into the editor's list.
 */
#include "content/editor/EditorPanels.h"

#include "content/FlowContent.h"
#include "content/GameData.h"
#include "content/UiFactory.h"
#include "content/editor/EditorBars.h"
#include "content/editor/EditorUi.h"
#include "content/editor/EditorWords.h"
#include "content/editor/LevelEditor.h"
#include "content/editor/LevelEdits.h"
#include "content/editor/LevelPanel.h"
#include "content/editor/TextEntry.h"
#include "content/editor/VerdictPanel.h"
#include "content/editor/WavesPanel.h"
#include "engine/loop/Engine.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;
namespace eu = editorui;

constexpr Vec2 kCentre{0.5f, 0.5f};
using Align = engine::Text::Alignment;

// Hangs on the box's top right corner: the centre is 14 units in from both edges, so a button 72
// wide reaches 22 units past them. It has no click action yet; the caller adds one or hands the
// button to its panel.
engine::Button& Closer(GameObject& box) {
  return IconButton(box, "btn_Close", "ui/button/red", "ui/close",
                    {{1, 1}, {0.5f, 0.5f}, {-14, -14}, {72, 72}});
}

// Gives the rows one shared left column, so a caller passes just the height, which must match that
// of the controls beside it.
engine::Text& RowLabel(GameObject& box, std::string name, const engine::Message& words, float y) {
  return ui::Label(box, std::move(name), words, 24, {kCentre, kCentre, {-352, y}, {150, 50}},
                   Align::MiddleLeft);
}

// Lays out the wave editor and leaves the showing of waves and groups to WavesPanel. Apart from
// the opening button, nothing here gets a click action: the panel receives the buttons, texts and
// list by reference.
void BuildWaves(GameObject& canvas, LevelEditor& editor, const GameData& data,
                engine::Button& open) {
  const Popup popup = BuildPopup(canvas, "panel_Waves", {920, 620}, words::kWavesTitle);
  auto& panel = popup.root->AddComponent<WavesPanel>();
  panel.editor = &editor;
  panel.panel = popup.root;
  for (const EnemyKind& kind : data.enemies.kinds) {
    // The split-off kind comes only out of the splitting one.
    if (!kind.name.ends_with("Enemy") || kind.name == "9sEnemy") continue;
    // `kinds` and `titles` are filled in step, so one index serves both. A kind without a title is
    // shown by its name, which keeps the two lists the same length.
    panel.kinds.push_back(kind.name);
    panel.titles.push_back(kind.title.empty() ? kind.name : kind.title);
  }
  GameObject& box = *popup.box;
  // The stepper makes two buttons and a value text in one go; they are shared out to the panel as
  // previous, next and the wave's text.
  const eu::Stepper waves =
      eu::Step(box, "Wave", {}, {kCentre, kCentre, {-150, 205}, {}}, 240, true);
  panel.btn_PreviousWave = waves.down;
  panel.btn_NextWave = waves.up;
  panel.text_Wave = waves.value;
  panel.btn_AddWave = &eu::Small(box, "btn_AddWave", words::kAddWave,
                                 {kCentre, kCentre, {150, 205}, {150, 60}}, "ui/button/green");
  engine::Button& bin = eu::Small(box, "btn_DeleteWave", {},
                                  {kCentre, kCentre, {272, 205}, {72, 60}}, "ui/button/red");
  ui::Picture(bin.gameObject(), "Icon", "ui/bin", {kCentre, kCentre, {0, 2}, {42, 42}});
  panel.btn_DeleteWave = &bin;

  // Starts empty, since its rows depend on the wave being shown.
  panel.list = &eu::ScrollList(box, {0, -10}, {876, 350}, 8);
  panel.btn_AddGroup = &eu::Small(box, "btn_AddGroup", words::kAddGroup,
                                  {kCentre, kCentre, {-330, -235}, {170, 64}}, "ui/button/green");
  panel.text_Count = &ui::Label(box, "text_Count", {}, 22,
                                {kCentre, kCentre, {110, -235}, {600, 50}}, Align::MiddleLeft);
  panel.btn_Close = &Closer(box);
  // Opening goes through the panel's Open and not a bare SetActive, so the panel has its say each
  // time the window is shown.
  eu::OnClick(open, [p = engine::Ref<WavesPanel>(&panel)] {
    if (WavesPanel* w = p.get()) w->Open();
  });
}

// One row of three steppers, Easy to Hard.
std::vector<engine::Ref<engine::Text>> Grades(GameObject& box, LevelPanel& panel, const char* name,
                                              float y, int step,
                                              bool (*change)(LevelData&, int, int)) {
  // Grades 1, 2 and 3 stand at x = -120, 80 and 280, and the returned texts keep that order, with
  // Easy at index 0. The grade headings in BuildLevel use the same sum, so the two must be changed
  // together.
  std::vector<engine::Ref<engine::Text>> values;
  for (int g = 1; g <= 3; ++g) {
    const eu::Stepper s =
        eu::Step(box, std::string(name) + std::to_string(g), {},
                 {kCentre, kCentre, {-120.0f + 200.0f * static_cast<float>(g - 1), y}, {}}, 80);
    const engine::Ref<LevelPanel> self(&panel);
    // Grade, step and function are copied into the handler, because it runs long after this loop
    // has ended. `change` gets the grade counted from 1 and a signed step: for Money, a press on
    // the left button of Hard calls it with 3 and -10. Its answer is passed on to Edit.
    eu::OnClick(*s.down, [self, g, step, change] {
      if (LevelPanel* p = self.get()) p->Edit([=](LevelData& l) { return change(l, g, -step); });
    });
    eu::OnClick(*s.up, [self, g, step, change] {
      if (LevelPanel* p = self.get()) p->Edit([=](LevelData& l) { return change(l, g, step); });
    });
    values.emplace_back(s.value);
  }
  return values;
}

// Makes a text field out of a dark panel with a label inside. The label is 536 wide in a field of
// 560, which leaves 12 units free at each side. What happens to typed text is up to the caller,
// who sets `changed`.
TextEntry& Entry(GameObject& box, std::string name, float y) {
  engine::Image& field = ui::Picture(box, std::move(name), "ui/panel/dark",
                                     {kCentre, kCentre, {80, y}, {560, 56}}, true);
  // Slicing with the aspect let go lets the panel picture fill a wide, low field without
  // stretching its corners.
  field.type = engine::Image::Type::Sliced;
  field.preserveAspect = false;
  auto& entry = field.gameObject().AddComponent<TextEntry>();
  engine::Text& text = ui::Label(field.gameObject(), "Text", {}, 26,
                                 {kCentre, kCentre, {0, 0}, {536, 50}}, Align::MiddleLeft);
  // A long name or author is drawn smaller instead of running out of the field.
  text.shrinkToFit = true;
  entry.label = &text;
  return entry;
}

// Each control here changes the level by handing a small function to LevelPanel::Edit, so none of
// them keeps a level of its own or writes to one directly. A function returns whether it changed
// something; those that cannot refuse return true.
void BuildLevel(GameObject& canvas, LevelEditor& editor, engine::Button& open) {
  const Popup popup = BuildPopup(canvas, "panel_Level", {920, 640}, words::kLevelTitle);
  auto& panel = popup.root->AddComponent<LevelPanel>();
  panel.editor = &editor;
  panel.panel = popup.root;
  GameObject& box = *popup.box;
  const engine::Ref<LevelPanel> self(&panel);
  RowLabel(box, "NameLabel", words::kName, 200);
  TextEntry& name = Entry(box, "entry_Name", 200);
  // The text is copied into the inner function, so it does not depend on how long the entry's
  // string lives.
  name.changed = [self](const std::string& text) {
    if (LevelPanel* p = self.get())
      p->Edit([text](LevelData& l) {
        // A level needs a name; an empty one keeps the last letter until another is typed.
        if (text.empty()) return false;
        l.name = text;
        return true;
      });
  };
  panel.entry_Name = &name;
  RowLabel(box, "AuthorLabel", words::kAuthor, 134);
  TextEntry& author = Entry(box, "entry_Author", 134);
  author.changed = [self](const std::string& text) {
    if (LevelPanel* p = self.get())
      p->Edit([text](LevelData& l) {
        // Unlike the name, the author may be empty.
        l.author = text;
        return true;
      });
  };
  panel.entry_Author = &author;
  RowLabel(box, "LandLabel", words::kLand, 68);
  const eu::Stepper land = eu::Step(box, "Land", {}, {kCentre, kCentre, {80, 68}, {}}, 220, true);
  panel.text_Land = land.value;
  // The two buttons step through the lands in opposite directions, -1 and 1.
  eu::OnClick(*land.down, [self] {
    if (LevelPanel* p = self.get())
      p->Edit([](LevelData& l) {
        edits::CycleLand(l, -1);
        return true;
      });
  });
  eu::OnClick(*land.up, [self] {
    if (LevelPanel* p = self.get())
      p->Edit([](LevelData& l) {
        edits::CycleLand(l, 1);
        return true;
      });
  });
  for (int g = 1; g <= 3; ++g)
    ui::Label(box, std::string("Grade") + std::to_string(g), words::GradeName(g), 22,
              {kCentre, kCentre, {-120.0f + 200.0f * static_cast<float>(g - 1), 12}, {180, 36}})
        .color = ui::kGold;
  RowLabel(box, "MoneyLabel", words::kMoney, -40);
  // The step is the amount of one press: 10 for money, 1 for health and, further down, 5 for
  // kills. The rows from here on are 66 units apart, from -40 down to -238.
  panel.text_Money = Grades(box, panel, "Money", -40, 10, edits::ChangeMoney);
  RowLabel(box, "HealthLabel", words::kHealth, -106);
  panel.text_Health = Grades(box, panel, "Health", -106, 1, edits::ChangeHealth);
  RowLabel(box, "GapLabel", words::kBetweenWaves, -172);
  // Stands under the Easy column but is a single value for the whole level, so it takes no grade.
  const eu::Stepper gap = eu::Step(box, "Gap", {}, {kCentre, kCentre, {-120, -172}, {}}, 80);
  panel.text_Gap = gap.value;
  eu::OnClick(*gap.down, [self] {
    if (LevelPanel* p = self.get())
      p->Edit([](LevelData& l) { return edits::ChangeTimeBetweenWaves(l, -1); });
  });
  eu::OnClick(*gap.up, [self] {
    if (LevelPanel* p = self.get())
      p->Edit([](LevelData& l) { return edits::ChangeTimeBetweenWaves(l, 1); });
  });
  // The caption is only a starting one; the panel keeps the button so that it can be changed when
  // the clock is toggled.
  panel.btn_Clock =
      &eu::Small(box, "btn_Clock", words::kClockOff, {kCentre, kCentre, {114, -172}, {196, 60}});
  eu::OnClick(*panel.btn_Clock, [self] {
    if (LevelPanel* p = self.get())
      p->Edit([](LevelData& l) {
        edits::ToggleClock(l);
        return true;
      });
  });
  const eu::Stepper clock = eu::Step(box, "Clock", {}, {kCentre, kCentre, {330, -172}, {}}, 90);
  panel.text_Clock = clock.value;
  eu::OnClick(*clock.down, [self] {
    // The clock moves by 10 a press, against 1 for the gap between waves.
    if (LevelPanel* p = self.get())
      p->Edit([](LevelData& l) { return edits::ChangeClock(l, -10); });
  });
  eu::OnClick(*clock.up, [self] {
    if (LevelPanel* p = self.get()) p->Edit([](LevelData& l) { return edits::ChangeClock(l, 10); });
  });
  // A node as large as the box and centred in it, so its children use the same coordinates as the
  // other rows. The whole row, label and steppers, can then be reached through the one reference
  // in killsRow.
  GameObject& kills = ui::Node(box, "KillsRow", {kCentre, kCentre, {}, {920, 640}});
  RowLabel(kills, "KillsLabel", words::kKills, -238);
  panel.text_Kills = Grades(kills, panel, "Kills", -238, 5, edits::ChangeKillTarget);
  panel.killsRow = &kills;
  // Closing hides the window and does not destroy it, so the same widgets serve the next Open.
  eu::OnClick(Closer(box), [root = popup.root->ref()] {
    if (root) root->SetActive(false);
  });
  eu::OnClick(open, [self] {
    if (LevelPanel* p = self.get()) p->Open();
  });
}

void BuildVerdict(GameObject& canvas, LevelEditor& editor, engine::Button& open) {
  const Popup popup = BuildPopup(canvas, "panel_Verdict", {920, 620}, words::kVerdictTitle);
  auto& panel = popup.root->AddComponent<VerdictPanel>();
  panel.editor = &editor;
  panel.panel = popup.root;
  GameObject& box = *popup.box;
  panel.text_State = &ui::Label(box, "text_State", {}, 22, {kCentre, kCentre, {0, 206}, {840, 44}});
  // Builds one table: a heading and three rows, each 40 units below the last. A heading at 164 has
  // its rows at 124, 84 and 44; one at -2 has them at -42, -82 and -122. The texts returned are
  // the value column, Easy first, while the grade names beside them are fixed.
  const auto table = [&box](const engine::Message& heading, float y, const char* name) {
    ui::Label(box, std::string(name) + "Heading", heading, 26,
              {kCentre, kCentre, {0, y}, {800, 40}})
        .color = ui::kGold;
    std::vector<engine::Ref<engine::Text>> rows;
    for (int g = 1; g <= 3; ++g) {
      const float rowY = y - 40.0f * static_cast<float>(g);
      ui::Label(box, std::string(name) + "Grade" + std::to_string(g), words::GradeName(g), 24,
                {kCentre, kCentre, {-300, rowY}, {160, 38}}, Align::MiddleLeft);
      rows.emplace_back(&ui::Label(box, std::string(name) + std::to_string(g), {}, 24,
                                   {kCentre, kCentre, {90, rowY}, {600, 38}}, Align::MiddleLeft));
    }
    return rows;
  };
  panel.text_WithTowers = table(words::kWithTowers, 164, "With");
  panel.text_WithoutTowers = table(words::kWithoutTowers, -2, "Without");
  engine::Text& warnings =
      ui::Label(box, "text_Warnings", {}, 22, {kCentre, kCentre, {0, -166}, {840, 74}});
  warnings.color = {1.0f, 0.75f, 0.35f, 1};
  panel.text_Warnings = &warnings;
  panel.btn_Again =
      &eu::Small(box, "btn_Again", words::kRunAgain, {{0.5f, 0}, {0.5f, 0}, {0, 24}, {220, 64}});
  panel.btn_Close = &Closer(box);
  // The verdict's other two buttons, Again and Close, are left to the panel, which got them above.
  eu::OnClick(open, [p = engine::Ref<VerdictPanel>(&panel)] {
    if (VerdictPanel* v = p.get()) v->Open();
  });
}

// A small question over the field: a title, and two or three answers.
GameObject& Ask(GameObject& canvas, std::string name, const engine::Message& title,
                const engine::Message& text) {
  // Gives back the window's root, not its box; the callers look up the box to add their answers.
  // An empty text adds no message label, which leaves the middle of the box free for the grade
  // buttons.
  const Popup popup = BuildPopup(canvas, std::move(name), {640, 330}, title);
  if (!text.empty())
    ui::Label(*popup.box, "Message", text, 26, {kCentre, kCentre, {0, 30}, {560, 70}});
  return *popup.root;
}

void BuildQuestions(GameObject& canvas, LevelEditor& editor) {
  GameObject& leave = Ask(canvas, "panel_Leave", words::kLeaveTitle, words::kLeaveText);
  // Relies on BuildPopup naming its inner objects "Fit" and "Box"; the results are used without a
  // test, so a renamed child must be renamed here too.
  GameObject& leaveBox = *leave.FindChild("Fit")->FindChild("Box");
  const engine::Ref<LevelEditor> e(&editor);
  eu::OnClick(eu::Small(leaveBox, "btn_Leave", words::kLeave,
                        {{0.5f, 0}, {0.5f, 0}, {-130, 36}, {220, 76}}, "ui/button/red"),
              [e, root = leave.ref()] {
                // The question is hidden before Leave is called, so it is out of the way whatever
                // leaving does next.
                if (root) root->SetActive(false);
                if (e) e->Leave(true);
              });
  eu::OnClick(
      eu::Small(leaveBox, "btn_Stay", words::kStay, {{0.5f, 0}, {0.5f, 0}, {130, 36}, {220, 76}}),
      [root = leave.ref()] {
        if (root) root->SetActive(false);
      });
  // The editor gets the root, so it can raise the question itself; no button here opens it.
  editor.panel_Leave = &leave;

  GameObject& test = Ask(canvas, "panel_Test", words::kTestTitle, {});
  GameObject& testBox = *test.FindChild("Fit")->FindChild("Box");
  const engine::Message* grades[] = {&words::kEasy, &words::kMedium, &words::kHard};
  const char* looks[] = {"ui/button/green", "ui/button", "ui/button/red"};
  // The loop counts grades from 1, as TestPlay expects, while the two arrays count from 0. Medium
  // is grade 2: words and look at index 1, and x = 0, the middle of the three.
  for (int g = 1; g <= 3; ++g)
    eu::OnClick(
        eu::Small(
            testBox, std::string("btn_Grade") + std::to_string(g), *grades[g - 1],
            {kCentre, kCentre, {-200.0f + 200.0f * static_cast<float>(g - 1), -20}, {180, 110}},
            looks[g - 1]),
        [e, g] {
          if (e) e->TestPlay(g);
        });
  eu::OnClick(Closer(testBox), [root = test.ref()] {
    if (root) root->SetActive(false);
  });
  editor.panel_Test = &test;
}

}  // namespace

// A window whose opening button is null is not built at all, but the two questions are built every
// time, as the editor opens them.
void BuildEditorPanels(GameObject& canvas, LevelEditor& editor, const GameData& data,
                       const EditorButtons& buttons) {
  if (buttons.waves) BuildWaves(canvas, editor, data, *buttons.waves);
  if (buttons.level) BuildLevel(canvas, editor, *buttons.level);
  if (buttons.verdict) BuildVerdict(canvas, editor, *buttons.verdict);
  BuildQuestions(canvas, editor);
  // Must come after the builders, since it finds the windows by the names they were given. One
  // that was not built is simply left out of the list; a new window has to be named here to be in
  // it.
  for (const char* name :
       {"panel_Waves", "panel_Level", "panel_Verdict", "panel_Test", "panel_Leave"})
    if (GameObject* panel = canvas.FindChild(name)) editor.panels.emplace_back(panel);
}

}  // namespace content
