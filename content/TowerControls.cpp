#include "content/TowerControls.h"

#include <algorithm>
#include <map>
#include <string>

#include "battle/GameManagerBehavior.h"
#include "content/GameData.h"
#include "content/LevelScene.h"
#include "content/ShopArchive.h"
#include "content/TowerCatalogLoader.h"
#include "content/TowerTemplates.h"
#include "content/UiFactory.h"
#include "core/StoreKeys.h"
#include "engine/input/ActionTarget.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/KeepClear.h"
#include "engine/ui/PriceLook.h"
#include "engine/ui/ShowWhileAnyActive.h"
#include "engine/ui/SpriteWhileText.h"
#include "engine/ui/WorldAnchor.h"
#include "towers/Control.h"
#include "towers/Control_PlayGame.h"
#include "towers/DelPrefab.h"
#include "towers/DragHandeler.h"
#include "towers/EditorGrid.h"
#include "towers/PlaceTower.h"
#include "towers/SellPointerDown.h"
#include "towers/Slot.h"
#include "towers/TowerPanelInfo.h"
#include "towers/UpLevelPointerDown.h"
#include "towers/UpdateGun.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;

// The palette lists the loadout's towers left to right in loadout order.
// It sits at the bottom centre and slides down out of the way while a tower
// is dragged, leaving a sliver in sight.
constexpr int kPaletteSlots = 5;
constexpr float kEntrySize = 80;
constexpr float kEntryGap = 8;
constexpr float kPaletteHeight = 100;
// Anchored positions of the control panel: parked just above the screen's
// top edge, which is also where a drag puts it (the palette's rest position
// doubles as the panel's during a drag). Opened, it stands over the spot, its
// buttons above the spot so that the spot itself stays free for taps.
constexpr Vec2 kParked{0, 0};
// A tower the money does not reach yet: its icon in grey, half seen.
constexpr engine::Color kUnaffordable{0.35f, 0.35f, 0.38f, 0.75f};

struct Built {
  vornhold::Control* control = nullptr;
  GameObject* panelGun = nullptr;
  std::vector<GameObject*> entries;  // kind k at k - 1
};

void BuildSlots(LevelObjects& level, vornhold::Control& control) {
  // Each slot follows its spot as the camera sees it: the camera's size is
  // fitted to the screen's shape only when the level starts.
  GameObject& slots = ui::Node(*level.canvas, "Slots", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {0, 0}});
  for (size_t i = 0; i < control.tower.size(); ++i) {
    engine::Image& face = ui::Picture(slots, "Slot" + std::to_string(i), "",
                                      {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {0, 0}});
    face.color = {1, 1, 1, 0};
    face.raycastTarget = false;  // only while a tower is dragged, see DragHandeler
    face.gameObject().AddComponent<vornhold::Slot>().value = static_cast<int32_t>(i);
    auto& anchor = face.gameObject().AddComponent<engine::WorldAnchor>();
    anchor.target = control.tower[i];
    anchor.Follow();
    control.towerUI.emplace_back(&face.gameObject());
  }
}

void BuildPalette(LevelObjects& level, Built& built) {
  const auto* catalog = level.canvas->engine().service<vornhold::TowerCatalog>();
  // Entries of the loadout take the palette's places in loadout order; the
  // rest are parked after them, hidden by the toolbar.
  const std::string loadout = level.canvas->engine().store().GetString(vornhold::keys::kNumberGun);
  std::vector<int> order;
  for (char c : loadout)
    if (int k = vornhold::Control_PlayGame::LoadoutNumber(c); k >= 1 && k <= 10) order.push_back(k);
  // The bar is as wide as the towers taken along, one place at the least.
  const size_t taken = std::clamp<size_t>(order.size(), 1, kPaletteSlots);
  const float width = static_cast<float>(taken) * (kEntrySize + kEntryGap) + kEntryGap;
  engine::Image& panel = ui::Picture(*level.canvas, "panel_Gun", "ui/panel/dark",
                                     {{0.5f, 0}, {0.5f, 0}, {0, 0}, {width, kPaletteHeight}}, true);
  panel.preserveAspect = false;
  panel.gameObject().SetTag(kHudTag);
  built.panelGun = &panel.gameObject();
  for (int k = 1; k <= 10; ++k)
    if (std::find(order.begin(), order.end(), k) == order.end()) order.push_back(k);
  built.entries.assign(10, nullptr);
  for (size_t place = 0; place < order.size(); ++place) {
    const int kind = order[place];
    const float x =
        kEntryGap + (kEntrySize + kEntryGap) * static_cast<float>(place % kPaletteSlots);
    engine::Image& entry =
        ui::Picture(panel.gameObject(), "Gun" + std::to_string(kind), "ui/button/disabled",
                    {{0, 0}, {0, 0}, {x, 12}, {kEntrySize, kEntrySize}}, true);
    GameObject& node = entry.gameObject();
    // The tower is always there to see, greyed while the money falls short;
    // the coloured one over it shows once it is affordable.
    const std::string icon = "icon/tower/" + std::to_string(kind);
    const Place iconPlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 8}, {kEntrySize - 16, kEntrySize - 16}};
    ui::Picture(node, "IconGrey", icon, iconPlace).color = kUnaffordable;
    ui::Picture(node, "Icon", icon, iconPlace);
    const vornhold::TowerSpec* spec = catalog ? catalog->FindKind(kind) : nullptr;
    const int32_t cost = spec ? spec->levels[0].cost : 0;
    engine::Text& price = ui::Label(node, "Price", vornhold::Control::Price(cost), 24,
                                    {{0.5f, 0}, {0.5f, 0}, {0, 0}, {kEntrySize - 4, 28}});
    price.color = ui::kGold;
    price.shrinkToFit = true;
    ui::ForAction(node, "tower");
    auto& drag = node.AddComponent<vornhold::DragHandeler>();
    drag.prefabItem = node.engine().templates().Find(DragCopyName(kind));
    drag.panel_Gun = &panel.gameObject();
    drag.GridMap = level.gridMap;
    auto& afford = node.AddComponent<vornhold::UpdateGun>();
    afford.tower = node.FindChild("Icon");
    afford.valueGun = cost;
    // Short of money, the price turns red beside the grey tower.
    auto& look = node.AddComponent<engine::PriceLook>();
    look.price = &price;
    look.affordableWhile = afford.tower;
    node.SetActive(false);
    built.entries[static_cast<size_t>(kind - 1)] = &node;
  }
}

// The control panel stands over the spot it was opened on, its pivot at the
// spot's centre: the two buttons at the tower's sides and, over the tower,
// the card with its name, its level and what the upgrade changes. The middle
// of the bottom row stays open so the tower shows and the spot takes taps.
constexpr float kPanelWidth = 360, kPanelHeight = 140;
constexpr float kButtonWidth = 100, kButtonHeight = 64;
constexpr float kCardHeight = 72;
constexpr float kStatHeight = 32;

engine::Button& PanelButton(GameObject& panel, const char* name, const char* sprite,
                            const char* icon, float anchorX) {
  engine::Button& b =
      ui::TextButton(panel, name, sprite, vornhold::Control::Price(0), 24,
                     {{anchorX, 0}, {anchorX, 0}, {0, 0}, {kButtonWidth, kButtonHeight}});
  // The caption (the price the scripts and Control read) goes under the icon.
  if (auto* caption = b.gameObject().GetComponentInChildren<engine::Text>()) {
    caption->gameObject().rectTransform()->anchoredPosition = {0, -13};
    caption->gameObject().rectTransform()->sizeDelta = {kButtonWidth - 8, 30};
    caption->shrinkToFit = true;
  }
  ui::Picture(b.gameObject(), "Icon", icon, {{0.5f, 1}, {0.5f, 1}, {0, -4}, {30, 30}});
  return b;
}

// One number of the card, `width` units in the card's row: its icon and its
// label, both children of the stat's own node.
engine::Text& CardStat(GameObject& row, const char* name, const char* icon, float width,
                       engine::Image** iconOut = nullptr) {
  GameObject& stat = ui::Node(row, std::string(name) + "Stat",
                              {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {width, kStatHeight}});
  engine::Image& picture =
      ui::Picture(stat, std::string(name) + "Icon", icon, {{0, 0.5f}, {0, 0.5f}, {0, 0}, {22, 22}});
  if (iconOut) *iconOut = &picture;
  engine::Text& label =
      ui::Label(stat, name, {}, 18, {{0, 0.5f}, {0, 0.5f}, {24, 0}, {width - 24, 30}},
                engine::Text::Alignment::MiddleLeft);
  label.shrinkToFit = true;
  return label;
}

void BuildControlPanel(LevelObjects& level, vornhold::Control& control) {
  GameObject& panel = ui::Node(*level.canvas, "panel_control",
                               {{0.5f, 1}, {0.5f, 0}, kParked, {kPanelWidth, kPanelHeight}});
  engine::Button& up = PanelButton(panel, "btn_Uplevel", "ui/button/green", "ui/upgrade", 0);
  up.gameObject().AddComponent<vornhold::UpLevelPointerDown>();
  engine::Button& sell = PanelButton(panel, "btn_Sell", "ui/button/red", "ui/sell", 1);
  sell.gameObject().AddComponent<vornhold::SellPointerDown>();
  up.gameObject().SetTag(kHudTag);
  sell.gameObject().SetTag(kHudTag);
  ui::ForAction(up.gameObject(), "upgrade");
  ui::ForAction(sell.gameObject(), "sell");
  // At the last level the upgrade button says "Max" and its arrow looks
  // spent; the button itself is greyed then and whenever the money falls
  // short of the upgrade, the price in red (PriceLook, below).
  engine::Text* upLabel = up.gameObject().GetComponentInChildren<engine::Text>();
  auto& spentIcon = panel.AddComponent<engine::SpriteWhileText>();
  spentIcon.watched = upLabel;
  spentIcon.target = up.gameObject().FindChild("Icon")->GetComponent<engine::Image>();
  spentIcon.text = "Max";
  spentIcon.sprite = "ui/upgrade/spent";

  // The card: the tower's name, then its damage (or slow), the Toxic tower's
  // slow, its interval and its range in a row that closes up over a number
  // the tower does not have. It takes no touches, so a tap on it reaches
  // what lies under it.
  engine::Image& card =
      ui::Picture(panel, "Info", "ui/panel/dark",
                  {{0.5f, 1}, {0.5f, 1}, {0, 0}, {kPanelWidth, kCardHeight}}, true);
  card.preserveAspect = false;
  card.raycastTarget = false;
  card.gameObject().SetTag(kHudTag);
  auto& info = panel.AddComponent<vornhold::TowerPanelInfo>();
  info.text_Name = &ui::Label(card.gameObject(), "Name", {}, 20,
                              {{0.5f, 1}, {0.5f, 1}, {0, -3}, {kPanelWidth - 16, 28}});
  info.text_Name->color = ui::kGold;
  info.text_Name->shrinkToFit = true;
  GameObject& row = ui::Node(card.gameObject(), "Stats",
                             {{0.5f, 0}, {0.5f, 0}, {0, 4}, {kPanelWidth - 16, kStatHeight}});
  engine::Image* effectIcon = nullptr;
  info.text_Effect = &CardStat(row, "Damage", "ui/damage", 100, &effectIcon);
  info.icon_Effect = effectIcon;
  info.text_Slow = &CardStat(row, "Slow", "ui/slow", 100);
  info.stat_Slow = info.text_Slow->gameObject().parent();
  info.stat_Slow->SetActive(false);
  info.text_Rate = &CardStat(row, "Rate", "ui/clock", 70);
  info.text_Range = &CardStat(row, "Range", "ui/range", 58);
  for (const engine::Text* label :
       {info.text_Effect.get(), info.text_Slow.get(), info.text_Rate.get(), info.text_Range.get()})
    info.stats.emplace_back(label->gameObject().parent());
  // The pips hang under the card, over the tower they count the levels of.
  for (size_t i = 0; i < info.pips.size(); ++i)
    info.pips[i] = &ui::Picture(
        panel, "Pip" + std::to_string(i + 1), info.pipOff,
        {{0.5f, 1}, {0.5f, 1}, {17 * (static_cast<float>(i) - 1), -kCardHeight - 1}, {16, 16}});

  // Opened over a spot near an edge or under the HUD, the panel slides the
  // shortest way to where all of it shows and nothing covers its buttons.
  auto& clear = panel.AddComponent<engine::KeepClear>();
  clear.area = level.hud.safeArea;
  clear.avoidTag = kHudTag;
  // A glow over the upgrade button while the upgrade is affordable; it takes
  // no touches, the button under it does.
  engine::Image& glow = ui::Picture(up.gameObject(), "btn_DoneUp", "ui/badge",
                                    {{1, 1}, {0.5f, 0.5f}, {-8, -8}, {26, 26}});
  auto& done = glow.gameObject().AddComponent<engine::Button>();
  done.interactable = false;
  auto& upLook = up.gameObject().AddComponent<engine::PriceLook>();
  upLook.face = up.gameObject().GetComponent<engine::Image>();
  upLook.price = upLabel;
  upLook.affordableWhile = &glow.gameObject();
  control.btn_Uplevel = &up;
  control.btn_Sell = &sell;
  control.btn_DoneUp = &done;
  control.panel_control = &panel;
  control.posIn = kParked;
  control.posOut = kParked;
}

void BuildToolbar(LevelObjects& level, const Built& built) {
  // Top right under the score: speed at the edge, then pause and settings;
  // the in-level menu's button joins the row at its left.
  GameObject& area = level.hud.safeArea ? *level.hud.safeArea : *level.canvas;
  GameObject& bar =
      ui::Node(area, "Control_PlayGame",
               {{1, 1}, {1, 1}, {0, -hud::kToolbarTop}, {hud::kToolbarWidth, hud::kToolButton}});
  const auto button = [&bar](const char* name, const char* icon, int place) -> engine::Button& {
    const float x = -static_cast<float>(place) * (hud::kToolButton + hud::kToolGap);
    engine::Button& b =
        ui::TextButton(bar, name, "ui/button", {}, 1,
                       {{1, 1}, {1, 1}, {x, 0}, {hud::kToolButton, hud::kToolButton}});
    ui::Picture(b.gameObject(), "Icon", icon, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 2}, {46, 46}});
    return b;
  };
  auto& toolbar = bar.AddComponent<vornhold::Control_PlayGame>();
  toolbar.btn_x2 = &button("btn_x2", "ui/x2", 0);
  toolbar.btn_x1 = &button("btn_x1", "ui/x1", 0);
  toolbar.btn_pause = &button("btn_pause", "ui/pause", 1);
  toolbar.btn_play = &button("btn_play", "ui/play", 1);
  toolbar.btn_Setting = &button("btn_Setting", "ui/gear", 2);
  toolbar.btn_x1->gameObject().SetActive(false);
  toolbar.btn_play->gameObject().SetActive(false);
  // One key each for the two places: whichever of the pair is shown takes it.
  ui::ForAction(toolbar.btn_x2->gameObject(), "speed");
  ui::ForAction(toolbar.btn_x1->gameObject(), "speed");
  ui::ForAction(toolbar.btn_pause->gameObject(), "pause");
  ui::ForAction(toolbar.btn_play->gameObject(), "pause");
  // The play and normal-speed buttons show over the pause and double-speed
  // ones, in their places, so only the three places count as HUD items.
  for (engine::Button* b :
       {toolbar.btn_x2.get(), toolbar.btn_pause.get(), toolbar.btn_Setting.get()})
    b->gameObject().SetTag(kHudTag);
  // The settings page itself comes with the front end; until then the
  // button opens an empty page.
  engine::Image& page = ui::Picture(*level.canvas, "panel_Setting", "ui/panel",
                                    {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {640, 420}}, true);
  page.gameObject().SetActive(false);
  toolbar.panel_Setting = &page.gameObject();
  for (GameObject* entry : built.entries) toolbar.Gun_play.emplace_back(entry);
  // The play button stands in for pause exactly while the battle is paused.
  if (GameObject* shade = level.hud.pauseShade) {
    auto& pause = bar.AddComponent<engine::ShowWhileAnyActive>();
    pause.sources = {toolbar.btn_play->gameObject().ref()};
    pause.target = shade->ref();
  }
}

void BuildDismissArea(engine::Scene& scene, vornhold::Control& control) {
  GameObject& area = scene.CreateObject("DelPrefab");
  area.SetTag("Ignore Raycast");
  auto& box = area.AddComponent<engine::BoxCollider2D>();
  box.isTrigger = true;
  box.size = {40, 24};
  area.AddComponent<vornhold::DelPrefab>().posOut = control.posOut;
}

}  // namespace

void EnsureTowerTemplates(engine::Engine& engine, const std::filesystem::path& dataDirectory) {
  if (engine.service<vornhold::TowerCatalog>()) return;
  // Read once per data directory and kept for the process: the templates of
  // every engine refer into it.
  static std::map<std::filesystem::path, vornhold::TowerCatalog> catalogs;
  auto it = catalogs.find(dataDirectory);
  if (it == catalogs.end())
    it = catalogs.emplace(dataDirectory, LoadTowerCatalog(dataDirectory / "towers.json")).first;
  RegisterTowerTemplates(engine, it->second);
}

void BuildTowerControls(engine::Scene& scene, LevelObjects& level) {
  engine::Engine& engine = scene.engine();
  if (level.data) EnsureTowerTemplates(engine, level.data->directory);
  const auto* catalog = engine.service<vornhold::TowerCatalog>();
  // The dismiss surface lies under everything; the spots are raised above it
  // when Control starts.
  GameObject& object = scene.CreateObject("Control");
  auto& control = object.AddComponent<vornhold::Control>();
  BuildDismissArea(scene, control);
  if (catalog) {
    for (int kind = 1; kind <= 10; ++kind) {
      const vornhold::TowerSpec* spec = catalog->FindKind(kind);
      control.prefab_Tower.push_back(spec ? engine.templates().Find(spec->templateName) : nullptr);
    }
    if (const vornhold::TowerSpec* electric = catalog->FindKind(0))
      control.prefab_Tower.push_back(engine.templates().Find(electric->templateName));
  }
  if (level.spots)
    for (const auto& spot : level.spots->children()) control.tower.emplace_back(spot.get());
  control.tower_gun.resize(control.tower.size());
  BuildSlots(level, control);
  Built built;
  built.control = &control;
  BuildPalette(level, built);
  BuildControlPanel(level, control);
  for (size_t i = 0; i < control.tower.size(); ++i) {
    auto& place = control.tower[i]->AddComponent<vornhold::PlaceTower>();
    place.index = static_cast<int32_t>(i);
    place.posIn = kParked;
    place.btn_Uplevel = control.btn_Uplevel;
    place.btn_Sell = control.btn_Sell;
    place.panel_control = control.panel_control;
    place.prefab_ChooseGun = engine.templates().Find(kRangeIndicator);
    // A controller's cursor snaps to the spots.
    control.tower[i]->AddComponent<engine::ActionTarget>().action = "spot";
  }
  BuildToolbar(level, built);
  if (level.gridMap) level.gridMap->AddComponent<vornhold::EditorGrid>();
}

}  // namespace content
