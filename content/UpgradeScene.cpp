#include "content/UpgradeScene.h"

#include <string>

#include "battle/GameManagerBehavior.h"
#include "content/Assets.h"
#include "content/EnemyData.h"
#include "content/FlowContent.h"
#include "content/MenuScene.h"
#include "content/SceneFrame.h"
#include "content/ServicesContent.h"
#include "content/ShopArchive.h"
#include "content/UiFactory.h"
#include "core/StoreKeys.h"
#include "engine/loop/Engine.h"
#include "engine/ui/FitInParent.h"
#include "engine/ui/PriceLook.h"
#include "flow/EscapeEvent.h"
#include "frontend/Infor.h"
#include "frontend/SceneShopController.h"
#include "frontend/ShopFactorLabel.h"
#include "services/AspectCam.h"
#include "services/BonusCountdown.h"
#include "services/VideoAdManager.h"
#include "towers/TowerCatalog.h"
#include "towers/TowerNames.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;
using Align = engine::Text::Alignment;
using vornhold::SceneShopController;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kBottom{0.5f, 0};
// The pages fill the frame below the header.
constexpr Vec2 kPageSize{1220, 590};
// Moving the page down 48 puts its top edge at 295 - 48 = 247 above the frame's centre. The header
// buttons end at 354 - 16 - 88 = 250, so the page starts just beneath them.
constexpr Vec2 kPagePosition{0, -48};
// Five cards with gaps take 5 * 228 + 4 * 10 = 1180 of the page's 1220 width, and two rows take 2
// * 286 + 10 = 582 of its 590 height. A larger card or gap soon spills over.
constexpr Vec2 kCard{228, 286};
constexpr float kCardGap = 10;
constexpr float kStarSize = 30;

// Where tab t (0..2) sits across the header, from the frame's centre.
float TabX(int t) {
  // Gives -270, -20 and 230. The shift of -20 centres the tabs in the free space of the 1264-wide
  // frame: Back ends at -430 and the gem panel begins at 390, which leaves 42 units on either
  // side.
  return (static_cast<float>(t) - 1) * 250 - 20;
}

// Makes an object fill its parent by putting the anchors on opposite corners with no size added,
// replacing whatever Place it was created with. The object must already have a RectTransform.
void Stretch(GameObject& object) {
  engine::RectTransform& rect = *object.rectTransform();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.anchoredPosition = {};
  rect.sizeDelta = {};
}

// A sliced, touch-catching picture that takes exactly the size in `place`, for cards, panels and
// button faces.
engine::Image& Plate(GameObject& parent, std::string name, std::string sprite, const Place& place) {
  engine::Image& plate = ui::Picture(parent, std::move(name), std::move(sprite), place, true);
  plate.preserveAspect = false;
  return plate;
}

template <class Handler>
void Bind(engine::Button& button, SceneShopController& shop, Handler handler) {
  engine::AddClickListener(button, shop, handler);
}

// A tower kind's card on the towers page: its picture and name, the five
// star marks over five gold stars, and at its foot the buy buttons of the
// five stars in one place with the price over them, or the full mark.
void BuildKindCard(GameObject& page, SceneShopController& shop, int kind, bool slows) {
  const int column = (kind - 1) % 5, line = (kind - 1) / 5;
  const float x = (static_cast<float>(column) - 2) * (kCard.x + kCardGap);
  const float y = (line == 0 ? 1 : -1) * (kCard.y + kCardGap) / 2;
  engine::Image& face = Plate(page, "Card" + std::to_string(kind), "ui/panel/dark",
                              {kCentre, kCentre, {x, y}, kCard});
  GameObject& card = face.gameObject();
  GameObject& picture = ui::Node(card, "Picture", {kCentre, kCentre, {0, 82}, {144, 165}});
  TowerKindPicture(picture, kind, 144, 0);
  ui::Label(card, "Name", vornhold::TowerKindName(kind), 26,
            {kCentre, kCentre, {0, -4}, {210, 32}});
  auto& factors = card.AddComponent<vornhold::ShopFactorLabel>();
  factors.kind = kind;
  factors.slows = slows;
  factors.label =
      &ui::Label(card, "Factors", {}, 17, {kCentre, kCentre, {0, -30}, {kCard.x - 36, 24}});
  factors.label->shrinkToFit = true;
  factors.label->color = {0.6f, 1, 0.6f, 1};

  SceneShopController::KindMarks& marks = shop.kinds[static_cast<size_t>(kind - 1)];
  for (int i = 0; i < 5; ++i) {
    const Place place{
        kCentre, kCentre, {(static_cast<float>(i) - 2) * 36, -58}, {kStarSize, kStarSize}};
    ui::Picture(card, "Star" + std::to_string(i + 1), "ui/star", place);
    marks.star[static_cast<size_t>(i)] =
        &ui::Picture(card, "Empty" + std::to_string(i + 1), "ui/star/empty", place).gameObject();
  }

  const Place foot{kBottom, kBottom, {0, 10}, {200, 60}};
  const SceneShopController::Handler buy = SceneShopController::BuyHandler(kind);
  for (int k = 0; k < 5; ++k) {
    engine::Image& buttonFace =
        Plate(card, "Upgrade" + std::to_string(k + 1), "ui/button/green", foot);
    auto& button = buttonFace.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = engine::Ref<engine::Graphic>(&buttonFace);
    Bind(button, shop, buy);
    buttonFace.gameObject().SetActive(false);
    // Short of gems, the shown button is greyed and the price red.
    auto& look = buttonFace.gameObject().AddComponent<engine::PriceLook>();
    look.face = &buttonFace;
    look.storeKey = std::string(vornhold::keys::kGems);
    marks.upgrade[static_cast<size_t>(k)] = &buttonFace.gameObject();
  }
  // The price sits over whichever buy button is shown; labels and icons take
  // no touches, so the press reaches the button beneath.
  GameObject& price = ui::Node(card, "Price", foot);
  ui::Picture(price, "Gem", "ui/gem", {kLeft, kLeft, {40, 3}, {42, 42}});
  marks.coinPays =
      &ui::Label(price, "coinPays", {}, 34, {kLeft, kLeft, {88, 3}, {100, 50}}, Align::MiddleLeft);
  for (const engine::Ref<GameObject>& button : marks.upgrade)
    button->GetComponent<engine::PriceLook>()->price = marks.coinPays;

  engine::Image& full = Plate(card, "Full", "ui/button", foot);
  full.raycastTarget = false;
  ui::Label(full.gameObject(), "Caption", engine::Tr("MAXED"), 32,
            {kCentre, kCentre, {0, 3}, foot.size});
  full.gameObject().SetActive(false);
  marks.full = &full.gameObject();
}

void BuildGemsPage(GameObject& page, SceneShopController& shop) {
  ui::Label(page, "Heading", engine::Tr("FREE GEMS"), 48, {kCentre, kCentre, {0, 236}, {900, 64}})
      .color = ui::kGold;
  // One bonus is shared by every offer of the game (gems here, coins in the
  // coin shop, a strike in battle), and its button says when the next is due.
  const int32_t gems = vornhold::VideoAdManager::GemsPerFreeGemsOffer(page.engine());
  ui::Label(page, "Hint",
            engine::Tr("The bonus pays {0} gems here, or coins in the coin shop.", gems), 28,
            {kCentre, kCentre, {0, 186}, {1000, 40}});
  engine::Ref<engine::Button>* buttons[] = {&shop.FreeGemBtn1, &shop.FreeGemBtn2,
                                            &shop.FreeGemsBtn3};
  const char* names[] = {"FreeGemBtn1", "FreeGemBtn2", "FreeGemsBtn3"};
  for (int offer = 0; offer < 3; ++offer) {
    const float x = (static_cast<float>(offer) - 1) * 360;
    engine::Image& card = Plate(page, "Offer" + std::to_string(offer + 1), "ui/panel/dark",
                                {kCentre, kCentre, {x, -60}, {320, 380}});
    // Every offer pays the same gems, and every card shows just that.
    ui::Picture(card.gameObject(), "Gem", "ui/gem", {kCentre, kCentre, {0, 96}, {110, 110}});
    ui::Label(card.gameObject(), "Amount", engine::Compose("+{0}", gems), 64,
              {kCentre, kCentre, {0, -18}, {280, 80}})
        .color = ui::kGold;
    engine::Button& watch =
        ui::TextButton(card.gameObject(), names[offer], "ui/button/green", engine::Tr("CLAIM"), 34,
                       {kBottom, kBottom, {0, 24}, {250, 92}});
    ui::Picture(watch.gameObject(), "Icon", "ui/gem", {kLeft, kLeft, {22, 3}, {46, 46}});
    engine::GameObject& caption = *watch.gameObject().FindChild("Caption");
    caption.rectTransform()->anchoredPosition = {24, 4};
    caption.rectTransform()->sizeDelta.x = 250 - 2 * (ui::kButtonRim + 24);
    auto& countdown = caption.AddComponent<vornhold::BonusCountdown>();
    countdown.label = caption.GetComponent<engine::Text>();
    countdown.ready = engine::Tr("CLAIM");
    // TRANSLATORS: on a gem offer's button while the bonus is not ready: the time left, "IN 9:59".
    countdown.wait = engine::Tr("IN {0}");
    Bind(watch, shop, &SceneShopController::VideoAds);
    *buttons[offer] = &watch;
  }
}

// The header: Back at the left, the three tabs, the gem balance at the right.
void BuildHeader(GameObject& frame, SceneShopController& shop) {
  engine::Button& back = ui::TextButton(frame, "btn_Back", "ui/button/red", engine::Tr("BACK"), 32,
                                        {{0, 1}, {0, 1}, {22, -16}, {180, 88}});
  Bind(back, shop, &SceneShopController::BackClick);
  shop.btn_Back = &back;

  struct TabSpec {
    const char* name;
    engine::Message caption;
    void (SceneShopController::*handler)();
    engine::Ref<engine::Button>* field;
  };
  const TabSpec tabs[] = {
      {"btn_Tower", engine::Tr("TOWERS"), &SceneShopController::ClickTower, &shop.btn_Tower},
      {"btn_Archive", engine::Tr("ARCHIVE"), &SceneShopController::ClickArchive, &shop.btn_Archive},
      {"btn_Shop", engine::Tr("GEMS"), &SceneShopController::ClickShop, &shop.btn_Shop}};
  for (int t = 0; t < 3; ++t) {
    engine::Button& tab = ui::TextButton(frame, tabs[t].name, "ui/tab", tabs[t].caption, 34,
                                         {{0.5f, 1}, {0.5f, 1}, {TabX(t), -16}, {236, 88}});
    Bind(tab, shop, tabs[t].handler);
    *tabs[t].field = &tab;
    shop.textButtonChoose[static_cast<size_t>(t)] =
        tab.gameObject().FindChild("Caption")->GetComponent<engine::Text>();
  }

  engine::Image& gems =
      Plate(frame, "Gems", "ui/panel/dark", {{1, 1}, {1, 1}, {-22, -22}, {220, 76}});
  ui::Picture(gems.gameObject(), "Icon", "ui/gem", {kLeft, kLeft, {12, 0}, {52, 52}});
  shop.yourgems = &ui::Label(gems.gameObject(), "yourgems", engine::Message::Verbatim("0"), 36,
                             {kLeft, kLeft, {74, 2}, {136, 60}}, Align::MiddleLeft);
  shop.yourgems->color = ui::kGold;
}

}  // namespace

void BuildUpgradeScene(engine::Scene& scene, const EnemyTable& enemies) {
  const SceneFrame frame = BuildFrame(scene);
  frame.camera->AddComponent<vornhold::AspectCam>();
  BuildMenuBackdrop(scene, *frame.camera);
  BuildSoundManager(scene);
  AddServiceObjects(scene);

  // The controller stays on while the information panel covers its screen,
  // so a video that finishes then still finds it.
  GameObject& root = ui::Node(*frame.canvas, "Shop", {});
  Stretch(root);
  auto& shop = root.AddComponent<SceneShopController>();
  GameObject& screen = ui::Node(root, "Screen", {});
  Stretch(screen);
  engine::Image& shade = ui::Picture(screen, "Shade", "", {}, true);
  Stretch(shade.gameObject());
  shade.color = {0.03f, 0.04f, 0.08f, 0.55f};
  engine::Image& box = Plate(screen, "Frame", "ui/panel", {kCentre, kCentre, {}, {1264, 708}});
  // Its own 8 units of edge are margin enough on the reference screen.
  box.gameObject().AddComponent<engine::FitInParent>().margin = {};
  BuildHeader(box.gameObject(), shop);

  const char* pageNames[] = {"PageTowers", "PageArchive", "PageGems"};
  for (int p = 0; p < SceneShopController::kPages; ++p) {
    GameObject& page =
        ui::Node(box.gameObject(), pageNames[p], {kCentre, kCentre, kPagePosition, kPageSize});
    shop.pagesUpgrade[static_cast<size_t>(p)] = &page;
    // A gold bar under the page's own tab, shown and hidden with the page.
    engine::Image& bar =
        ui::Picture(page, "TabMark", "", {{0.5f, 1}, {0.5f, 0.5f}, {TabX(p), 2}, {196, 8}});
    bar.color = ui::kGold;
  }
  static const vornhold::TowerCatalog kNoTowers;
  const auto* catalog = scene.engine().service<vornhold::TowerCatalog>();
  const vornhold::TowerCatalog& towers = catalog ? *catalog : kNoTowers;
  for (int kind = 1; kind <= 10; ++kind) {
    const vornhold::TowerSpec* tower = towers.FindKind(kind);
    BuildKindCard(*shop.pagesUpgrade[0], shop, kind, tower && tower->attack == "SlowEnemies");
  }
  vornhold::Infor& infor = BuildInformationPanel(*frame.canvas, screen, enemies, towers);
  BuildArchivePage(*shop.pagesUpgrade[1], infor, enemies, towers);
  BuildGemsPage(*shop.pagesUpgrade[2], shop);

  // The shop plays the map's music, as the menu does.
  auto& gm = scene.CreateObject("GameManager").AddComponent<vornhold::GameManagerBehavior>();
  gm.scenesValue = 0;
  gm.SoundMap = Assets::Clip("music/map");
  gm.SoundLevel = Assets::Clip("music/battle");

  auto& escape = scene.CreateObject("EscapeEvent").AddComponent<vornhold::EscapeEvent>();
  escape.sceneName = "GameMenu";
  BuildGateCanvas(scene);
}

}  // namespace content
