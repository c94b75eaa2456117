/*
 * Builds the replay screens and the title's continue offer in code, with no layout files: each
 * builder creates its objects, stores references to them in the fields of one vornhold component
 * and leaves the behaviour to that component. List rows are the exception, since BuildRow is
 * merely registered here and runs when the template is made. RegisterReplayTemplates has to come
 * before BuildReplayList, which looks that template up by name. Messages and offers that depend on
 * later state are built hidden.
 */
#include "content/ReplayContent.h"

#include "content/FlowContent.h"
#include "content/UiFactory.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "frontend/ContinueLevel.h"
#include "frontend/ReplayControls.h"
#include "frontend/ReplayList.h"
#include "frontend/ReplayRow.h"
#include "frontend/ReplayWords.h"

namespace content {

namespace {

namespace words = vornhold::replay_words;
using Align = engine::Text::Alignment;
using engine::GameObject;
using engine::Vec2;

// Points as fractions of a rectangle, given below first as the anchor in the parent and then as
// the object's own pivot. With kLeft for both, x is the gap from the parent's left edge to the
// object's left edge.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kRight{1, 0.5f};
constexpr Vec2 kListBox{900, 600};
constexpr Vec2 kListView{820, 420};
// At 110 high, at most three whole rows fit into the 420 of kListView; the rest are reached by
// scrolling.
constexpr Vec2 kRow{760, 110};
// Over the gates (900): the controls stay in sight while the replay's own gates close.
constexpr int32_t kControlsSortingOrder = 950;

void BuildRow(GameObject& root) {
  root.AddRectTransform().sizeDelta = kRow;
  auto& back = root.AddComponent<engine::Image>();
  back.sprite = "ui/panel/dark";
  back.type = engine::Image::Type::Sliced;
  back.preserveAspect = false;
  auto& row = root.AddComponent<vornhold::ReplayRow>();
  // Two lines at the left and the verdict beside them, inside the row's frame (72 high inside).
  row.text_When =
      &ui::Label(root, "text_When", {}, 22, {kLeft, kLeft, {26, 15}, {250, 30}}, Align::MiddleLeft);
  row.text_Grade = &ui::Label(root, "text_Grade", {}, 22, {kLeft, kLeft, {26, -17}, {150, 30}},
                              Align::MiddleLeft);
  // Room for a longer language's verdict ("GEWONNEN", "ПРОИГРЫШ"); the score shrinks to fit.
  row.text_Result = &ui::Label(root, "text_Result", {}, 24, {kLeft, kLeft, {290, 0}, {150, 40}},
                               Align::MiddleLeft);
  // The column runs from x 290 to 440 and the score starts at 446, so a long verdict has to shrink
  // rather than grow.
  row.text_Result->shrinkToFit = true;
  // Ends at 446 + 154 = 600, just short of the button, whose left edge is at 760 - 18 - 140 = 602.
  // Widening a column here means moving the others.
  row.text_Score = &ui::Label(root, "text_Score", {}, 24, {kLeft, kLeft, {446, 0}, {154, 40}},
                              Align::MiddleLeft);
  row.text_Score->color = ui::kGold;
  row.text_Score->shrinkToFit = true;
  row.btn_Watch = &ui::TextButton(root, "btn_Watch", "ui/button/green", words::Watch(), 24,
                                  {kRight, kRight, {-18, 0}, {140, 70}});
}

}  // namespace

void RegisterReplayTemplates(engine::TemplateLibrary& templates) {
  templates.Add(kReplayRowTemplate, BuildRow);
}

void BuildContinueOffer(GameObject& titlePanel) {
  auto& offer = titlePanel.AddComponent<vornhold::ContinueLevel>();
  // The row and the notice below share the centre (0, -300), so they are alternatives: both start
  // hidden and are not meant to show together. The two buttons take 410 + 210 of the row's 640,
  // which leaves a gap of 20.
  GameObject& row =
      ui::Node(titlePanel, "panel_Continue", {kCentre, kCentre, {0, -300}, {640, 76}});
  offer.panel_Continue = &row;
  offer.btn_Continue = &ui::TextButton(row, "btn_Continue", "ui/button/green", {}, 30,
                                       {kLeft, kLeft, {0, 0}, {410, 76}});
  // The caption is built empty, so its text is kept in a field to be filled in later. This relies
  // on the button having a child named "Caption" that carries a Text.
  offer.text_Continue =
      offer.btn_Continue->gameObject().FindChild("Caption")->GetComponent<engine::Text>();
  offer.btn_Discard = &ui::TextButton(row, "btn_Discard", "ui/button/red", words::Discard(), 26,
                                      {kRight, kRight, {0, 0}, {210, 76}});
  row.SetActive(false);
  engine::Text& notice =
      ui::Label(titlePanel, "text_Notice", {}, 20, {kCentre, kCentre, {0, -300}, {900, 96}});
  notice.color = {1.0f, 0.75f, 0.6f, 1};
  notice.outline = true;
  // The reason names files and fingerprints: wrapped, so that it reads whole on a 4:3 screen.
  notice.gameObject().SetActive(false);
  offer.text_Notice = &notice;
}

void BuildReplayList(GameObject& canvas, GameObject& gradeChooser, GameObject& gradeBox) {
  const Popup popup = BuildPopup(canvas, "panel_Replays", kListBox, {});
  auto& list = popup.root->AddComponent<vornhold::ReplayList>();
  list.panel_Replays = popup.root;
  list.panel_Box = popup.box;
  list.panel_Grade = &gradeChooser;
  // Needs RegisterReplayTemplates to have run on the same engine's template library.
  list.ReplayRowTemplate = canvas.engine().templates().Find(kReplayRowTemplate);
  list.text_Title = popup.box->FindChild("Title")->GetComponent<engine::Text>();
  // Sits on the grade box and not in the popup, because it is what opens the popup and must be
  // visible while that is closed.
  list.btn_Replays = &ui::TextButton(gradeBox, "btn_Replays", "ui/button", words::ReplaysButton(),
                                     26, {{0.5f, 0}, {0.5f, 0.5f}, {0, 52}, {220, 58}});

  list.panel_Rows = BuildScrollList(*popup.box, {0, -24}, kListView).rows;
  // Centred on the same point as the scroll list, so the message stands in the middle of the empty
  // view.
  list.text_Empty = &ui::Label(*popup.box, "text_Empty", words::NoReplaysYet(), 26,
                               {kCentre, kCentre, {0, -24}, {720, 120}});
  list.text_Empty->shrinkToFit = true;
  engine::Text& notice =
      ui::Label(*popup.box, "text_Notice", {}, 20, {{0.5f, 0}, {0.5f, 0}, {0, 40}, {820, 40}});
  notice.color = {1.0f, 0.75f, 0.6f, 1};
  notice.shrinkToFit = true;
  notice.gameObject().SetActive(false);
  list.text_Notice = &notice;
  // The button's centre lies 14 inside the box's top right corner; with half its width being 36,
  // it juts out 22 beyond both edges.
  list.btn_Close = &IconButton(*popup.box, "btn_Close", "ui/button/red", "ui/close",
                               {{1, 1}, {0.5f, 0.5f}, {-14, -14}, {72, 72}});
  engine::AddClickListener(*list.btn_Replays, list, &vornhold::ReplayList::OnclickReplays);
  engine::AddClickListener(*list.btn_Close, list, &vornhold::ReplayList::OnclickClose);
}

GameObject* BuildReplayControls(engine::Engine& engine) {
  // Created in the persistent scene, so the controls are not tied to the scene in which the replay
  // plays.
  GameObject& root = engine.persistentScene().CreateObject("ReplayControls");
  root.AddRectTransform();
  root.AddComponent<engine::Canvas>().sortingOrder = kControlsSortingOrder;
  auto& controls = root.AddComponent<vornhold::ReplayControls>();
  // Low in the middle, over the palette a replay does not need: the field stays in sight.
  engine::Image& bar =
      ui::Picture(root, "Bar", "ui/panel/dark", {{0.5f, 0}, {0.5f, 0}, {0, 6}, {740, 96}}, true);
  // With the pivot on the bottom edge, the y offset of 6 is the gap under the bar, whatever its
  // height.
  bar.gameObject().rectTransform()->pivot = {0.5f, 0};
  bar.preserveAspect = false;
  bar.color = {1, 1, 1, 0.92f};
  GameObject& strip = bar.gameObject();
  controls.text_Status = &ui::Label(strip, "text_Status", {}, 26,
                                    {kLeft, kLeft, {24, 0}, {126, 50}}, Align::MiddleLeft);
  controls.text_Status->shrinkToFit = true;
  controls.btn_Pause = &ui::TextButton(strip, "btn_Pause", "ui/button", words::Pause(false), 24,
                                       {kLeft, kLeft, {158, 0}, {130, 58}});
  controls.text_Pause =
      controls.btn_Pause->gameObject().FindChild("Caption")->GetComponent<engine::Text>();
  // Pairs each field with its speed, so that one loop derives the object name, the caption and the
  // place: speed 2 gives "btn_Speed2" at x 390.
  const std::pair<engine::Ref<engine::Button>*, int32_t> speeds[] = {
      {&controls.btn_Speed1, 1}, {&controls.btn_Speed2, 2}, {&controls.btn_Speed4, 4}};
  // The pause button ends at 158 + 130 = 288. Steps of 92 for buttons 84 wide leave gaps of 8, and
  // the third ends at 482 + 84 = 566, before the exit button, which starts at 740 - 22 - 120 =
  // 598.
  float x = 298;
  for (auto [field, speed] : speeds) {
    *field = &ui::TextButton(strip, "btn_Speed" + std::to_string(speed), "ui/button",
                             words::Speed(speed), 26, {kLeft, kLeft, {x, 0}, {84, 58}});
    x += 92;
  }
  controls.btn_Exit = &ui::TextButton(strip, "btn_Exit", "ui/button/red", words::Exit(), 24,
                                      {kRight, kRight, {-22, 0}, {120, 58}});
  // Comes last, once the texts and buttons above have been assigned to their fields.
  controls.Wire();
  return &root;
}

}  // namespace content
