#include "content/AchievementsPage.h"

#include "content/Assets.h"
#include "content/FlowContent.h"
#include "content/UiFactory.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "frontend/ColumnLayout.h"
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
// The list scrolls inside the view's frame (its panel's rim is 19 wide), so
// no row is drawn over the frame as it scrolls by.
constexpr float kViewRim = 19;
constexpr Vec2 kRow{800, 110};

void BuildRow(GameObject& root) {
  root.AddRectTransform().sizeDelta = kRow;
  auto& back = root.AddComponent<engine::Image>();
  back.sprite = "ui/panel/dark";
  back.type = engine::Image::Type::Sliced;
  back.preserveAspect = false;
  auto& item = root.AddComponent<vornhold::AchiementItem>();
  item.Icon =
      &ui::Picture(root, "Icon", "ui/trophy", {kLeft, kLeft, {14, 0}, {68, 68}}).gameObject();
  // Name and progress line inside the row's frame (its inside is 72 high).
  item.text_Name =
      &ui::Label(root, "text_Name", "", 30, {kLeft, kLeft, {96, 15}, {430, 36}}, Align::MiddleLeft);
  item.text_Name->color = ui::kGold;
  item.text_infor = &ui::Label(root, "text_infor", "", 21, {kLeft, kLeft, {96, -19}, {440, 30}},
                               Align::MiddleLeft);
  engine::GameObject& coins = ui::Node(root, "Coins", {kLeft, kLeft, {540, 0}, {96, 48}});
  ui::Picture(coins, "Coin", "ui/coin", {kLeft, kLeft, {0, 0}, {40, 40}});
  item.text_Money = &ui::Label(coins, "text_Money", "0", 28, {kLeft, kLeft, {42, 0}, {56, 44}},
                               Align::MiddleLeft);
  item.btn_Money = &ui::TextButton(root, "btn_Money", "ui/button/green", "CLAIM", 28,
                                   {kRight, kRight, {-14, 0}, {160, 76}});
  engine::Text& done =
      ui::Label(root, "DoneAchi", "CLAIMED", 26, {kRight, kRight, {-14, 0}, {170, 76}});
  done.color = {0.55f, 0.95f, 0.5f, 1};
  item.DoneAchi = &done.gameObject();
  item.PickMONEY = Assets::Clip("coin_taken");
}

}  // namespace

void RegisterAchievementTemplates(engine::TemplateLibrary& templates) {
  templates.Add(kAchievementItemTemplate, BuildRow);
}

GameObject& BuildAchievementsPage(GameObject& canvas,
                                  const std::vector<vornhold::Achievement>& goals) {
  const Popup popup = BuildPopup(canvas, "panel_Achievement", kBox, "ACHIEVEMENTS");
  auto& page = popup.root->AddComponent<vornhold::Achievements>();
  page.panel_Achievements = popup.root;
  page.achi = goals;
  page.AchievementItem = canvas.engine().templates().Find(kAchievementItemTemplate);

  engine::Image& view = ui::Picture(*popup.box, "panel_Scroll", "ui/panel/dark",
                                    {kCentre, kCentre, {0, -30}, kView}, true);
  view.type = engine::Image::Type::Sliced;
  view.preserveAspect = false;
  view.color = {1, 1, 1, 0.45f};
  GameObject& scrollObject = view.gameObject();
  const Vec2 inside = kView - Vec2{2 * kViewRim, 2 * kViewRim};
  GameObject& viewport = ui::Node(scrollObject, "Viewport", {kCentre, kCentre, {}, inside});
  viewport.AddComponent<engine::RectMask2D>();
  GameObject& content =
      ui::Node(viewport, "Content", {{0.5f, 1}, {0.5f, 1}, {}, {inside.x, inside.y}});
  content.AddComponent<vornhold::ColumnLayout>();
  auto& scroll = scrollObject.AddComponent<engine::ScrollRect>();
  scroll.content = &content;
  scroll.viewport = &viewport;
  scroll.horizontal = false;
  scroll.vertical = true;
  page.panel_Scroll = &scrollObject;
  page.panel_AchiScroll = &content;
  page.btn_Back = &IconButton(*popup.box, "btn_Back", "ui/button/red", "ui/close",
                              {{1, 1}, {0.5f, 0.5f}, {-14, -14}, {72, 72}});
  return *popup.root;
}

}  // namespace content
