/*
 * Builds the popup in which the player puts a team of towers together: a two-page catalogue of ten
 * cards, a bar with the team, and a row of buttons. BuildLoadout puts a PickGun on the popup's
 * root and passes it to the helpers, which append their widgets to its lists. A widget's place in
 * a list is what ties it to a tower, so the loops must run in order of kind. Two lists need care:
 * btn_Buy has no entry for the first tower, and gun_War holds the empty places after the tower
 * icons.
 */
#include "content/MenuLoadout.h"

#include <string>

#include "content/Assets.h"
#include "content/FlowContent.h"
#include "content/ShopArchive.h"
#include "content/UiFactory.h"
#include "core/StoreKeys.h"
#include "engine/loop/Engine.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PriceLook.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "frontend/RowLayout.h"
#include "frontend/ScrollRectSnap.h"
#include "towers/ChooseGun.h"
#include "towers/PickGun.h"
#include "towers/PickGunSelect.h"
#include "towers/TowerNames.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;

// Passed as both anchor and pivot: with kLeft, an offset runs from the parent's left edge to the
// element's own left edge, at mid height.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kLeft{0, 0.5f};
// Two pages of five cards.
constexpr int kCardsPerPage = 5;
// Also the width of the scroll view, so that one page fills it exactly.
constexpr float kPageWidth = 1080;
constexpr float kCatalogueHeight = 290;
constexpr Vec2 kCard{190, 272};
constexpr float kCardGap = 20;
constexpr float kIconSize = 96;
// A tower's picture, as the palette shows it: the aiming kinds with their gun.
void TowerPicture(GameObject& parent, int kind, const Place& place) {
  // The kind, counted from 1, is part of the sprite's name.
  ui::Picture(parent, "Tower", "icon/tower/" + std::to_string(kind), place);
}

// One catalogue card: glow, face, tower, name, and at its foot the Add
// button, the chosen marker over it and, for towers to buy, the buy button
// over both.
void BuildCard(GameObject& content, vornhold::PickGun& pick, vornhold::PickGunSelect& select,
               int kind) {
  // Kinds count from 1, pages and slots from 0: kind 7 is on page 1 in slot 1.
  const int page = (kind - 1) / kCardsPerPage, slot = (kind - 1) % kCardsPerPage;
  // Centres the row of cards on its page. Five cards of 190 and four gaps of 20 take 1030 of 1080,
  // leaving 25 at each side, so page 1 starts its cards at 1105.
  const float left = static_cast<float>(page) * kPageWidth +
                     (kPageWidth - kCardsPerPage * kCard.x - (kCardsPerPage - 1) * kCardGap) / 2;
  // Each slot steps by 210, which puts kind 7 at 1105 + 210 = 1315.
  const float x = left + static_cast<float>(slot) * (kCard.x + kCardGap);
  GameObject& card =
      ui::Node(content, "Card" + std::to_string(kind), {kLeft, kLeft, {x, 0}, kCard});
  // Decides the card's first look: the chosen tower shows its glow and marker and hides Add, the
  // others the reverse.
  const bool inDefault = kind == 1;  // the default loadout "10000"

  // Made before the face and 16 larger each way, so it shows as a rim of 8 around the card.
  engine::Image& glow =
      ui::Picture(card, "Glow", "ui/button", {kCentre, kCentre, {}, kCard + Vec2{16, 16}});
  // Slicing keeps the corners' shape while the middle stretches; keeping the aspect would stop the
  // image from filling the card.
  glow.type = engine::Image::Type::Sliced;
  glow.preserveAspect = false;
  glow.gameObject().SetActive(inDefault);
  engine::Image& face = ui::Picture(card, "Face", "ui/panel/dark", {kCentre, kCentre, {}, kCard});
  face.type = engine::Image::Type::Sliced;
  face.preserveAspect = false;
  // Picture, name and foot leave a band of about 22 units between the name
  // and the foot: what the tower does, in a line.
  TowerPicture(card, kind, {kCentre, kCentre, {0, 58}, {140, 160}});
  ui::Label(card, "Name", vornhold::TowerKindName(kind), 24,
            {kCentre, kCentre, {0, -30}, {180, 30}});
  engine::Text& does = ui::Label(card, "Does", vornhold::TowerKindDoes(kind), 16,
                                 {kCentre, kCentre, {0, -56}, {kCard.x - 28, 22}});
  does.color = {0.82f, 0.9f, 1, 1};
  does.shrinkToFit = true;

  // One place shared by the Add button, the marker and the buy button, so that they cover each
  // other exactly.
  const Place foot{{0.5f, 0}, {0.5f, 0}, {0, 12}, {160, 56}};
  engine::Button& add = ui::TextButton(card, "Add", "ui/button/green", engine::Tr("ADD"), 28, foot);
  add.gameObject().SetActive(!inDefault);
  engine::Text& marker = ui::Label(card, "Selected", engine::Tr("IN TEAM"), 26, foot);
  marker.color = ui::kGold;
  marker.gameObject().SetActive(inDefault);
  // Each of these lists gets one entry per card, so kind k is at index k - 1.
  pick.gun_Main.emplace_back(&add);
  pick.growLight.emplace_back(&glow.gameObject());
  pick.selected.emplace_back(&marker.gameObject());
  select.Machine.emplace_back(&card);
  // The same marker is given to both components, so either one's change to it shows on the card.
  select.selected.emplace_back(&marker.gameObject());
  // The first tower has no buy button, which shifts btn_Buy by one: kind k is at index k - 2, so
  // kind 2 is at 0 and kind 10 at 8.
  if (kind == 1) return;

  // The price is read back from the button's second child.
  engine::Image& buyFace = ui::Picture(card, "Buy", "ui/button", foot, true);
  auto& buy = buyFace.gameObject().AddComponent<engine::Button>();
  buy.targetGraphic = engine::Ref<engine::Graphic>(&buyFace);
  // The coin must stay the only child made before the price, or the price would no longer be the
  // second child.
  ui::Picture(buyFace.gameObject(), "Coin", "ui/coin", {kLeft, kLeft, {14, 2}, {40, 40}});
  engine::Text& price =
      ui::Label(buyFace.gameObject(), "Price",
                engine::Message::Verbatim(std::to_string(kTowerPrices[kind - 1])), 28,
                {kLeft, kLeft, {60, 2}, {90, 50}}, engine::Text::Alignment::MiddleLeft);
  pick.btn_Buy.emplace_back(&buy);
  // Short of coins, the button is greyed and the price red.
  auto& look = buyFace.gameObject().AddComponent<engine::PriceLook>();
  look.face = &buyFace;
  look.price = &price;
  look.storeKey = std::string(vornhold::keys::kMoney);
}

// The catalogue: a paged scroll view with its page buttons and highlights.
GameObject& BuildCatalogue(GameObject& box, vornhold::PickGun& pick) {
  engine::Image& view =
      ui::Picture(box, "panel_Scroll", "ui/panel/dark",
                  {kCentre, kCentre, {0, 112}, {kPageWidth, kCatalogueHeight}}, true);
  view.color = {1, 1, 1, 0.45f};
  GameObject& scrollObject = view.gameObject();
  // The content is twice as wide as the view; the mask cuts off whatever lies outside it.
  scrollObject.AddComponent<engine::RectMask2D>();
  GameObject& content =
      ui::Node(scrollObject, "Content", {kLeft, kLeft, {}, {2 * kPageWidth, kCatalogueHeight}});
  auto& scroll = scrollObject.AddComponent<engine::ScrollRect>();
  scroll.content = &content;
  scroll.horizontal = true;
  scroll.vertical = false;
  auto& select = content.AddComponent<vornhold::PickGunSelect>();
  // Ten kinds fill the two pages of five. More would need a wider content, more screens in the
  // snap and longer price data.
  for (int kind = 1; kind <= 10; ++kind) BuildCard(content, pick, select, kind);

  auto& snap = scrollObject.AddComponent<vornhold::ScrollRectSnap>();
  // Must agree with the content's width of two pages.
  snap.screens = 2;
  snap.snapInV = false;
  for (int page = 0; page < snap.screens; ++page) {
    // Puts the two buttons at -35 and 35 from the middle; at 52 wide they leave a gap of 18.
    const Place place{kCentre, kCentre, {-35.0f + 70.0f * static_cast<float>(page), -55}, {52, 52}};
    const std::string number = std::to_string(page + 1);
    engine::Button& off = ui::TextButton(box, "Page" + number, "ui/button/disabled",
                                         engine::Message::Verbatim(number), 26, place);
    // Lies over the plain button at the same place, so showing or hiding this image alone marks
    // the page.
    engine::Image& on = ui::Picture(box, "Page" + number + "On", "ui/button", place);
    on.type = engine::Image::Type::Sliced;
    on.preserveAspect = false;
    ui::Label(on.gameObject(), "Caption", engine::Message::Verbatim(number), 26,
              {kCentre, kCentre, {0, 4}, place.size});
    // The first page is the one marked when the popup is built.
    on.gameObject().SetActive(page == 0);
    snap.buttonRectOff.emplace_back(&off);
    snap.buttonRectOn.emplace_back(&on.gameObject());
  }
  auto& drag = scrollObject.AddComponent<engine::EventTrigger>();
  // Both listeners below capture this Ref and test it, so a drag event that comes after the snap
  // is gone is ignored.
  const engine::Ref<vornhold::ScrollRectSnap> ref(&snap);
  drag.onDrag.AddListener([ref](engine::PointerEventData&) {
    if (ref) ref->OnDrag();
  });
  drag.onEndDrag.AddListener([ref](engine::PointerEventData&) {
    if (ref) ref->DragEnd();
  });
  return scrollObject;
}

// The loadout bar: an icon per catalogue tower and four empty places, packed
// into a row as they are shown and hidden.
void BuildTeam(GameObject& box, vornhold::PickGun& pick) {
  ui::Label(box, "TeamCaption", engine::Tr("YOUR TEAM  (tap a tower to take it out)"), 24,
            {kCentre, kCentre, {0, -95}, {700, 32}});
  engine::Image& bar =
      ui::Picture(box, "Team", "ui/panel/dark", {kCentre, kCentre, {0, -168}, {600, 116}}, true);
  bar.preserveAspect = false;
  // The row spaces its tiles by 12: five tiles of 96 with four gaps take 528 of the bar's 600.
  bar.gameObject().AddComponent<vornhold::RowLayout>().spacing = 12;
  for (int kind = 1; kind <= 10; ++kind) {
    engine::Image& tile = ui::Picture(bar.gameObject(), "Gun" + std::to_string(kind), "ui/button",
                                      {kCentre, kCentre, {}, {kIconSize, kIconSize}}, true);
    GameObject& icon = tile.gameObject();
    TowerPicture(icon, kind, {kCentre, kCentre, {0, 6}, {92, 105}});
    ui::Picture(icon, "Remove", "ui/close", {{1, 1}, {0.5f, 0.5f}, {-10, -10}, {34, 34}});
    auto& button = icon.AddComponent<engine::Button>();
    button.targetGraphic = engine::Ref<engine::Graphic>(&tile);
    auto& choose = icon.AddComponent<vornhold::ChooseGun>();
    choose.Gun = &button;
    choose.panel_Gun = &icon;
    // Counts from 0 where kind counts from 1, matching the tile's index in gun_War.
    choose.valueGun = kind - 1;
    button.onClick.AddListener([ref = engine::Ref<vornhold::ChooseGun>(&choose)] {
      if (ref) ref->OnclickGun();
    });
    // Every tile starts hidden, even that of tower 1, whose card is already marked as chosen.
    icon.SetActive(false);
    pick.gun_War.emplace_back(&icon);
  }
  for (int empty = 0; empty < 4; ++empty) {
    engine::Image& place =
        ui::Picture(bar.gameObject(), "Empty" + std::to_string(empty), "ui/button/disabled",
                    {kCentre, kCentre, {}, {kIconSize, kIconSize}});
    place.type = engine::Image::Type::Sliced;
    place.preserveAspect = false;
    place.color = {1, 1, 1, 0.45f};
    ui::Label(place.gameObject(), "Plus", engine::Message::Verbatim("+"), 54,
              {kCentre, kCentre, {0, 4}, {80, 80}})
        .color = {1, 1, 1, 0.6f};
    place.gameObject().SetActive(false);
    // Follows the ten tower icons, so the empty places are at indices 10 to 13. Building them
    // earlier would shift every icon's index.
    pick.gun_War.emplace_back(&place.gameObject());
  }
}

}  // namespace

// The returned component belongs to the popup's root object; the caller gets a reference to it and
// not ownership.
vornhold::PickGun& BuildLoadout(GameObject& canvas) {
  const Popup popup =
      BuildPopup(canvas, "panel_PickGun", {1200, 690}, engine::Tr("CHOOSE YOUR TOWERS"));
  GameObject& box = *popup.box;
  // Added before the catalogue and the team are built, since both fill its lists.
  auto& pick = popup.root->AddComponent<vornhold::PickGun>();
  pick.panel_PickGun = popup.root;
  pick.PickMONEYSound = Assets::Clip("coin_taken");
  pick.DontClick_sound = Assets::Clip("refused");

  engine::Image& coins =
      ui::Picture(box, "Coins", "ui/panel/dark", {{1, 1}, {1, 1}, {-34, -24}, {230, 66}}, true);
  coins.preserveAspect = false;
  ui::Picture(coins.gameObject(), "Icon", "ui/coin", {kLeft, kLeft, {10, 0}, {46, 46}});
  pick.money = &ui::Label(coins.gameObject(), "money", engine::Message::Verbatim("0"), 32,
                          {kLeft, kLeft, {66, 0}, {150, 60}}, engine::Text::Alignment::MiddleLeft);
  pick.money->color = ui::kGold;

  pick.panel_Scroll = &BuildCatalogue(box, pick);
  BuildTeam(box, pick);

  // Places a button 26 above the box's bottom edge, with x counted from the middle. The four below
  // span -540 to -340, -315 to -85, -60 to 180 and 230 to 530, so they don't overlap and stay
  // inside the box's 600 to each side.
  const auto button = [&box](const char* name, const char* sprite, engine::Message caption, float x,
                             Vec2 size) -> engine::Button& {
    return ui::TextButton(box, name, sprite, caption, 32, {{0.5f, 0}, {0.5f, 0}, {x, 26}, size});
  };
  pick.btn_Back = &button("btn_Back", "ui/button/red", engine::Tr("BACK"), -440, {200, 84});
  pick.btn_upgrade = &button("btn_upgrade", "ui/button", engine::Tr("UPGRADE"), -200, {230, 84});
  pick.btn_ShopCoins = &button("btn_ShopCoins", "ui/button", engine::Tr("COINS"), 60, {240, 84});
  ui::Picture(pick.btn_ShopCoins->gameObject(), "Icon", "ui/coin",
              {kLeft, kLeft, {14, 3}, {40, 40}});
  // The caption takes the room right of the coin, inside the button's rim.
  engine::RectTransform& coinsCaption =
      *pick.btn_ShopCoins->gameObject().FindChild("Caption")->rectTransform();
  // Relies on the button's label being a child named "Caption".
  coinsCaption.anchoredPosition = {22, 4};
  // 240 is the button's width given above and must change with it. Moving a centred caption 22 to
  // the right and narrowing it by 44 leaves its right edge at the rim and frees 44 on the left for
  // the coin.
  coinsCaption.sizeDelta.x = 240 - 2 * (ui::kButtonRim + 22);
  pick.btn_Play = &button("btn_Play", "ui/button/green", engine::Tr("PLAY"), 380, {300, 96});
  ui::ForAction(pick.btn_Play->gameObject(), "confirm");
  return pick;
}

}  // namespace content
