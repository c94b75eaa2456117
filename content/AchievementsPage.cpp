/*
 * Builds the achievements page and the template of its rows, and points the components that run
 * them at the labels, buttons and pictures made here. RegisterAchievementTemplates has to run
 * before BuildAchievementsPage, which looks the row template up by name while it builds. The rows
 * themselves are not made here: the page component receives the goals, the template and the list's
 * container.
 */
#include "content/AchievementsPage.h"

#include "content/Assets.h"
#include "content/FlowContent.h"
#include "content/UiFactory.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Template.h"
#include "services/AchiementItem.h"
#include "services/Achievements.h"

namespace content {

namespace {

using Align = engine::Text::Alignment;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kRight{1, 0.5f};
constexpr Vec2 kBox{940, 620};
constexpr Vec2 kView{860, 452};
// A row of 800 fits the view's width of 860, and at most four whole rows of 110 fit its height of
// 452.
constexpr Vec2 kRow{800, 110};

void BuildRow(GameObject& root) {
  root.AddRectTransform().sizeDelta = kRow;
  auto& back = root.AddComponent<engine::Image>();
  back.sprite = "ui/panel/dark";
  // Sliced, and free of the picture's own proportions, so that the panel fills the wide row
  // without stretching its corners.
  back.type = engine::Image::Type::Sliced;
  back.preserveAspect = false;
  auto& item = root.AddComponent<vornhold::AchiementItem>();
  item.Icon =
      &ui::Picture(root, "Icon", "ui/trophy", {kLeft, kLeft, {14, 0}, {68, 68}}).gameObject();
  // Name and progress line inside the row's frame (its inside is 72 high).
  item.text_Name =
      &ui::Label(root, "text_Name", {}, 30, {kLeft, kLeft, {96, 15}, {430, 36}}, Align::MiddleLeft);
  item.text_Name->color = ui::kGold;
  // The name, 36 high around 15, spans -3 to 33 and this line, 30 high around -19, spans -34 to
  // -4: they do not touch and stay within the 72. Its right end, 96 + 440 = 536, stops short of
  // the coins at 540.
  item.text_infor = &ui::Label(root, "text_infor", {}, 21, {kLeft, kLeft, {96, -19}, {440, 30}},
                               Align::MiddleLeft);
  engine::GameObject& coins = ui::Node(root, "Coins", {kLeft, kLeft, {540, 0}, {96, 48}});
  ui::Picture(coins, "Coin", "ui/coin", {kLeft, kLeft, {0, 0}, {40, 40}});
  item.text_Money = &ui::Label(coins, "text_Money", engine::Message::Verbatim("0"), 28,
                               {kLeft, kLeft, {42, 0}, {56, 44}}, Align::MiddleLeft);
  item.btn_Money = &ui::TextButton(root, "btn_Money", "ui/button/green", engine::Tr("CLAIM"), 28,
                                   {kRight, kRight, {-14, 0}, {160, 76}});
  // Takes the button's place at the right edge, so the two would overlap if shown together;
  // neither is switched off here.
  engine::Text& done =
      ui::Label(root, "DoneAchi", engine::Tr("CLAIMED"), 26, {kRight, kRight, {-14, 0}, {170, 76}});
  done.color = {0.55f, 0.95f, 0.5f, 1};
  item.DoneAchi = &done.gameObject();
  // Assets keeps clips by name, so rows built under the same sound setting share one clip.
  item.PickMONEY = Assets::Clip("coin_taken");
}

}  // namespace

void RegisterAchievementTemplates(engine::TemplateLibrary& templates) {
  templates.Add(kAchievementItemTemplate, BuildRow);
}

GameObject& BuildAchievementsPage(GameObject& canvas,
                                  const std::vector<vornhold::Achievement>& goals) {
  const Popup popup = BuildPopup(canvas, "panel_Achievement", kBox, engine::Tr("ACHIEVEMENTS"));
  auto& page = popup.root->AddComponent<vornhold::Achievements>();
  page.panel_Achievements = popup.root;
  page.achi = goals;
  page.AchievementItem = canvas.engine().templates().Find(kAchievementItemTemplate);

  const ScrollList list = BuildScrollList(*popup.box, {0, -30}, kView);
  page.panel_Scroll = list.view;
  page.panel_AchiScroll = list.rows;
  // The button's centre lies 14 inside the box's top right corner; half of 72 is 36, so it stands
  // out 22 past both edges.
  page.btn_Back = &IconButton(*popup.box, "btn_Back", "ui/button/red", "ui/close",
                              {{1, 1}, {0.5f, 0.5f}, {-14, -14}, {72, 72}});
  return *popup.root;
}

}  // namespace content
