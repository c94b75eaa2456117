/*
 * Assembles the whole menu scene in code, then wires its panels together. BuildMenuScene runs the
 * helpers in a fixed order and passes a local Menu along, in which the title, the map and the gift
 * control are recorded for later steps to connect. Each popup or page is built on the one canvas
 * and then handed as a pointer to the component that opens it, mostly the level map's SelectLevel.
 * Click listeners outlive the building, so they capture checked references by value and never the
 * Menu itself. BuildMenuBackdrop stands apart: it adds only a world sprite and the camera's
 * parallax.
 */
#include "content/MenuScene.h"

#include <string>

#include "battle/GameManagerBehavior.h"
#include "content/AchievementsPage.h"
#include "content/Assets.h"
#include "content/CoinShopPage.h"
#include "content/FlowContent.h"
#include "content/GameData.h"
#include "content/HoverContent.h"
#include "content/LevelHud.h"
#include "content/MapGround.h"
#include "content/MenuLoadout.h"
#include "content/Presentation.h"
#include "content/ReplayContent.h"
#include "content/RewardContent.h"
#include "content/SceneFrame.h"
#include "content/ServicesContent.h"
#include "content/TitleShow.h"
#include "content/UiFactory.h"
#include "content/editor/CustomLevelsPage.h"
#include "content/editor/CustomPageContent.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "flow/EscapeEvent.h"
#include "flow/PopIn.h"
#include "flow/Quitgame.h"
#include "frontend/InitMachineInfo.h"
#include "frontend/ScrollMain.h"
#include "frontend/SelectLevel.h"
#include "frontend/StarLevel.h"
#include "frontend/StartGame.h"
#include "services/AspectCam.h"
#include "services/BackgroundParallax.h"
#include "services/LeaderboardController.h"
#include "services/ShareScreenShot.h"
#include "services/ShopCoins.h"
#include "towers/PickGun.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;

// Fractions of a rectangle, with y counted from the bottom: this is the middle, and kLeft below is
// the middle of the left edge.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kLeft{0, 0.5f};
// The title panel drops in from above the screen and leaves the same way.
constexpr Vec2 kTitleParked{0, 760};

// Makes the object cover its parent at any size: the anchors sit on opposite corners and no offset
// or extra size remains. The object must have a rect transform, since the pointer is used
// unchecked.
void Stretch(GameObject& object) {
  engine::RectTransform& rect = *object.rectTransform();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.anchoredPosition = {};
  rect.sizeDelta = {};
}

// Gives a button a sound source of its own. With playOnAwake off, it stays silent when the scene
// starts and waits to be played.
engine::AudioSource& OwnSound(engine::Button& button, const char* clip) {
  auto& source = button.gameObject().AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  source.volume = 0.9f;
  source.clip = Assets::Clip(clip);
  return source;
}

// Plays the shared button sound, or does nothing while no sound manager exists.
void Click() {
  if (vornhold::SoundManager* sound = vornhold::SoundManager::instance.get())
    sound->ButtonOnclick();
}

// What the build steps leave for one another. The pointers do not own their objects, and each is
// null until its step has run: BuildTitle sets title, BuildMap sets map, select, achievements and
// gift. custom stays null when there is no session.
struct Menu {
  std::shared_ptr<CustomSession> session;
  const GameData* data = nullptr;
  CustomLevelsPage* custom = nullptr;
  GameObject* canvas = nullptr;
  GameObject* map = nullptr;
  vornhold::SelectLevel* select = nullptr;
  vornhold::StartGame* title = nullptr;
  engine::Button* achievements = nullptr;
  DailyGiftControl gift;
};

// The panel starts parked. At 760 above the centre and 720 high, its lower edge is at 760 - 360 =
// 400, just past the 360 where a 720-high screen ends. The children's names matter: BuildMenuScene
// looks up the logo and the three buttons by name for the title show, and a name it can't find is
// skipped silently.
void BuildTitle(Menu& menu) {
  GameObject& panel =
      ui::Node(*menu.canvas, "panelStart", {kCentre, kCentre, kTitleParked, {1280, 720}});
  auto& title = panel.AddComponent<vornhold::StartGame>();
  title.panelStart = &panel;
  title.posIn = {0, 0};
  title.posOut = kTitleParked;
  ui::Picture(panel, "Logo", "ui/title", {kCentre, kCentre, {0, 150}, {760, 230}});
  title.btn_Start = &ui::TextButton(panel, "btn_Start", "ui/button/green", engine::Tr("PLAY"), 56,
                                    {kCentre, kCentre, {0, -60}, {360, 120}});
  title.btn_More = &ui::TextButton(panel, "btn_More", "ui/button", engine::Tr("MORE GAMES"), 30,
                                   {kCentre, kCentre, {-165, -210}, {290, 84}});
  title.btn_Setting = &ui::TextButton(panel, "btn_Setting", "ui/button", engine::Tr("SETTINGS"), 30,
                                      {kCentre, kCentre, {165, -210}, {290, 84}});
  OwnSound(*title.btn_Start, "gate_open");
  ui::ForAction(title.btn_Start->gameObject(), "confirm");
  OwnSound(*title.btn_More, "click");
  BuildContinueOffer(panel);
  menu.title = &title;
}

// A level on the map: the locked look, and over it the object that shows the
// level as open, holding its button and its stars.
void BuildLevelEntry(GameObject& content, vornhold::SelectLevel& select, int index, bool playable) {
  const auto [x, y] = levelmap::LevelSpot(index);
  // index counts from 0 but names and captions count from 1, so index 0 becomes "Level1" with the
  // caption "1".
  GameObject& entry =
      ui::Node(content, "Level" + std::to_string(index + 1), {kLeft, kCentre, {x, y}, {150, 180}});
  ui::Picture(entry, "Locked", "ui/levelbutton/locked", {kCentre, kCentre, {0, 20}, {124, 124}});
  if (!playable)
    ui::Label(entry, "Soon", engine::Tr("SOON"), 26, {kCentre, kCentre, {0, -62}, {140, 34}})
        .color = ui::kGold;

  GameObject& open = ui::Node(entry, "Open", {kCentre, kCentre, {}, {150, 180}});
  engine::Button& button = ui::TextButton(open, "Button", "ui/levelbutton",
                                          engine::Message::Verbatim(std::to_string(index + 1)), 50,
                                          {kCentre, kCentre, {0, 20}, {124, 124}});
  button.gameObject().GetComponent<engine::Image>()->preserveAspect = true;
  auto& stars = open.AddComponent<vornhold::StarLevel>();
  // The star component takes the index counted from 0, unlike the caption on the button.
  stars.level = index;
  for (int s = 0; s < 3; ++s) {
    // The three stars stand at x = -40, 0 and 40. Each gets an empty star first and the earned one
    // over it at the same place, so hiding the earned star uncovers the empty one.
    const Place place{kCentre, kCentre, {-40.0f + 40.0f * static_cast<float>(s), -62}, {38, 38}};
    ui::Picture(open, "Empty" + std::to_string(s + 1), "ui/star/empty", place);
    GameObject& star =
        ui::Picture(open, "Star" + std::to_string(s + 1), "ui/star", place).gameObject();
    star.SetActive(false);
    (s == 0 ? stars.obj1 : s == 1 ? stars.obj2 : stars.obj3) = &star;
  }
  // Every entry starts out locked; the open look lies over the locked one and has to be activated
  // to show.
  open.SetActive(false);
  // btn_Level receives every level, panel_Level only the playable ones. As the playable levels
  // come first on the map, an index into the shorter list still means the same level in both.
  select.btn_Level.emplace_back(&button);
  // Only levels with a scene can be opened; the others stay locked.
  if (!playable) return;
  select.panel_Level.emplace_back(&open);
  // The level's ground is painted while the player chooses a grade and
  // towers, so that its gate opens on it without a wait.
  button.onClick.AddListener([ref = engine::Ref(&button), ground = GroundSpriteName(index + 1)] {
    // The sprite name was worked out at build time and is held by value, so the listener needs
    // only the button, which is checked before its engine is asked for the service.
    if (!ref) return;
    if (auto* presentation = ref->engine().service<Presentation>())
      presentation->PaintAhead(ground);
  });
}

// Builds the popup with its three grade buttons, hands them to the level selection and attaches
// the replay list to the same popup. The map must already have a parent, because the replay list
// is built on it.
void BuildGradeChooser(GameObject& map, vornhold::SelectLevel& select) {
  const Popup chooser = BuildPopup(map, "panel_Grade", {760, 380}, engine::Tr("CHOOSE A GRADE"));
  // This popup is hidden by its scale, not by its active flag: it stays active at zero size, and
  // the close button shrinks it again with HideByScale. Only x and y are zero; z keeps its 1.
  chooser.root->SetActive(true);
  chooser.root->transform().localScale = {0, 0, 1};
  select.panelStart = chooser.root;
  struct Grade {
    const char* name;
    const char* sprite;
    engine::Message caption;
    int stars;
  };
  const Grade grades[] = {{"btn_Easy", "ui/button/green", engine::Tr("EASY"), 1},
                          {"btn_Medium", "ui/button", engine::Tr("MEDIUM"), 2},
                          {"btn_Hard", "ui/button/red", engine::Tr("HARD"), 3}};
  engine::Button* buttons[3];
  for (int g = 0; g < 3; ++g) {
    // The centres are at -235, 0 and 235. With buttons 210 wide that leaves gaps of 25, and the
    // outer edges at 340 stay inside the box's half width of 380.
    const float x = -235.0f + 235.0f * static_cast<float>(g);
    engine::Button& button =
        ui::TextButton(*chooser.box, grades[g].name, grades[g].sprite, grades[g].caption, 34,
                       {kCentre, kCentre, {x, -10}, {210, 150}});
    // Moves the caption below the middle to free the upper part for the stars at y = 30. The
    // button must have a child named "Caption", as the result is used unchecked.
    button.gameObject().FindChild("Caption")->rectTransform()->anchoredPosition = {0, -28};
    for (int s = 0; s < grades[g].stars; ++s) {
      // Centres the row for any number of stars: one stands at 0, two at -18 and 18, three at -36,
      // 0 and 36. Dividing by 2.0f keeps the half step that an integer division would drop.
      const float sx = 36.0f * (static_cast<float>(s) - (grades[g].stars - 1) / 2.0f);
      ui::Picture(button.gameObject(), "Star" + std::to_string(s + 1), "ui/star",
                  {kCentre, kCentre, {sx, 30}, {40, 40}});
    }
    buttons[g] = &button;
  }
  // The order follows the grades table above; reordering the table without these three lines would
  // swap the grades.
  select.btn_Easy = buttons[0];
  select.btn_Medium = buttons[1];
  select.btn_Hard = buttons[2];
  engine::Button& close = IconButton(*chooser.box, "btn_Close", "ui/button/red", "ui/close",
                                     {{1, 1}, {0.5f, 0.5f}, {-14, -14}, {72, 72}});
  // Holds a reference instead of the popup's pointer, so a click after the popup is gone still
  // sounds but touches nothing.
  close.onClick.AddListener([box = chooser.root->ref()] {
    Click();
    if (box) vornhold::HideByScale(*box);
  });
  BuildReplayList(*map.parent(), *chooser.root, *chooser.box);
}

// Builds the map panel from back to front: the scrolling field with its levels, the fixed
// controls, then the pages that open over them. The controls are children of the panel and not of
// the scrolled content, so they stay in place while the map moves.
void BuildMap(Menu& menu, int playableLevels) {
  GameObject& map = ui::Node(*menu.canvas, "panelMap", {});
  Stretch(map);
  auto& select = map.AddComponent<vornhold::SelectLevel>();
  menu.map = &map;
  menu.select = &select;

  engine::Image& view = ui::Picture(map, "Scroll", "", {}, true);
  Stretch(view.gameObject());
  view.color = {0.16f, 0.32f, 0.14f, 1};
  GameObject& scrollObject = view.gameObject();
  scrollObject.AddComponent<engine::RectMask2D>();
  // One field under the whole map, its road running through every level and
  // ending at the last, where the map ends.
  const float width = levelmap::ContentWidth();
  // The content is as wide as the whole map and anchored by its left edge, so at offset 0 the map
  // shows its left end. Ground and level entries share this rectangle and therefore scroll
  // together.
  GameObject& content =
      ui::Node(scrollObject, "Content", {kLeft, kLeft, {}, {width, levelmap::kHeight}});
  engine::Image& ground = ui::Picture(content, "Ground", levelmap::kGroundSprite,
                                      {kLeft, kLeft, {}, {width, levelmap::kHeight}});
  ground.preserveAspect = false;
  auto& scroll = scrollObject.AddComponent<engine::ScrollRect>();
  scroll.content = &content;
  scroll.horizontal = true;
  scroll.vertical = false;
  // A wheel notch moves the map by a sixth of a 720-high screen's height.
  scroll.scrollSensitivity = 60;
  ui::ForAction(scrollObject, "scroll");
  scrollObject.AddComponent<vornhold::ScrollMain>();
  // Builds all the map's levels, whatever the number of scenes; a playableLevels of zero or less
  // leaves every one locked.
  for (int i = 0; i < levelmap::kLevels; ++i)
    BuildLevelEntry(content, select, i, i < playableLevels);

  // The heading spans the room between the star count at the left and the
  // trophy at the right: on a 4:3 screen that is still room for it whole.
  engine::Text& heading = ui::Label(map, "Heading", engine::Tr("CHOOSE A LEVEL"), 40,
                                    {{0.5f, 1}, {0.5f, 1}, {0, -26}, {560, 60}});
  heading.color = ui::kGold;
  heading.shrinkToFit = true;
  if (engine::RectTransform* rect = heading.gameObject().rectTransform()) {
    // The rooms come to 330 and 306. Anchored to both top corners, the heading is 636 narrower
    // than the map and shifted right by 12. On a map 1280 wide it is 644 wide around x = 652, so
    // it runs from 330 to 974, which is 306 short of the right edge.
    constexpr float kLeftRoom = 118 + 200 + 12, kRightRoom = 210 + 84 + 12;
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->sizeDelta.x = -(kLeftRoom + kRightRoom);
    rect->anchoredPosition.x = (kLeftRoom - kRightRoom) / 2;
  }
  select.btn_Exit = &IconButton(map, "btn_Exit", "ui/button/red", "ui/close",
                                {{0, 1}, {0, 1}, {16, -16}, {88, 88}});
  engine::Image& stars =
      ui::Picture(map, "StarTotal", "ui/panel/dark", {{0, 1}, {0, 1}, {118, -26}, {200, 68}}, true);
  stars.preserveAspect = false;
  ui::Picture(stars.gameObject(), "Icon", "ui/star", {kLeft, kLeft, {10, 0}, {48, 48}});
  select.text_TotalStar =
      &ui::Label(stars.gameObject(), "text_TotalStar", engine::Message::Name("X 0"), 32,
                 {kLeft, kLeft, {66, 0}, {124, 60}}, engine::Text::Alignment::MiddleLeft);
  select.btn_Setting = &IconButton(map, "btn_Setting", "ui/button", "ui/gear",
                                   {{1, 1}, {1, 1}, {-16, -16}, {88, 88}});
  // Kept in the Menu as well, because BuildMenuState later pins the badge to this button.
  menu.achievements = &IconButton(map, "btn_Achievement", "ui/button", "ui/trophy",
                                  {{1, 1}, {1, 1}, {-116, -16}, {88, 88}});
  select.btn_Achievement = menu.achievements;
  select.btn_Upgrade = &ui::TextButton(map, "btn_Upgrade", "ui/button/green", engine::Tr("UPGRADE"),
                                       34, {{1, 0}, {1, 0}, {-20, 20}, {260, 96}});
  // Beside Upgrade in the bottom row, where a 4:3 screen still has room for
  // it between the gift and Upgrade.
  select.btn_Ranking = &ui::TextButton(map, "btn_Ranking", "ui/button", engine::Tr("RANKING"), 28,
                                       {{1, 0}, {1, 0}, {-296, 24}, {190, 88}});
  engine::Button& share =
      IconButton(map, "btn_Share", "ui/button", "ui/share", {{0, 0}, {0, 0}, {16, 16}, {88, 88}});
  engine::AddClickListener(share, AddShareScreenShot(share.gameObject()),
                           &vornhold::ShareScreenShot::ButtonShare);
  menu.gift = BuildDailyGiftControl(map);
  // The top and bottom rows are the map's HUD: none may cover another at any
  // screen shape.
  for (GameObject* item :
       {&select.btn_Exit->gameObject(), &stars.gameObject(), &heading.gameObject(),
        &menu.achievements->gameObject(), &select.btn_Setting->gameObject(), &share.gameObject(),
        menu.gift.dailyRewardBtn, &select.btn_Ranking->gameObject(),
        &select.btn_Upgrade->gameObject()})
    item->SetTag(kHudTag);
  // Under the grade chooser, which opens over it for a level of its own.
  if (menu.session) menu.custom = &BuildCustomPage(map, select, menu.session, *menu.data);
  BuildGradeChooser(map, select);
  // Hidden until the title gives way to it; BuildMenuScene hands the panel to the title as
  // panelMap.
  map.SetActive(false);
}

// The exit dialog, and what is shown once the application is asked to quit.
GameObject& BuildExitDialog(GameObject& canvas) {
  const Popup popup = BuildPopup(canvas, "Panel_Exit", {600, 330}, engine::Tr("QUIT THE GAME?"));
  ui::Label(*popup.box, "Message", engine::Tr("Your progress is saved."), 28,
            {kCentre, kCentre, {0, 20}, {520, 60}});
  auto& quit = popup.root->AddComponent<vornhold::Quitgame>();
  quit.Panel_Quit = popup.root;
  quit.Panel_DialogQuit = popup.box;
  quit.Quit = &ui::TextButton(*popup.box, "Quit", "ui/button/red", engine::Tr("QUIT"), 32,
                              {{0.5f, 0}, {0.5f, 0}, {-130, 30}, {220, 80}});
  quit.Back = &ui::TextButton(*popup.box, "Back", "ui/button", engine::Tr("BACK"), 32,
                              {{0.5f, 0}, {0.5f, 0}, {130, 30}, {220, 80}});
  // A child of the canvas and not of the dialog, so it can cover the whole screen and be shown
  // while the dialog is hidden.
  engine::Image& bye = ui::Picture(canvas, "Panel_AfterQuit", "", {}, true);
  Stretch(bye.gameObject());
  bye.color = {0.02f, 0.02f, 0.04f, 1};
  ui::Label(bye.gameObject(), "Message", engine::Tr("SEE YOU SOON!"), 52,
            {kCentre, kCentre, {}, {800, 80}});
  bye.gameObject().SetActive(false);
  quit.Panel_AfterQuit = &bye.gameObject();
  return *popup.root;
}

// Runs after the title, the map and the achievements page are built: it uses the title and the
// trophy button unchecked and needs the page for the count.
void BuildMenuState(engine::Scene& scene, const Menu& menu, GameObject& achievementsPage) {
  engine::Image& badge = ui::Picture(menu.achievements->gameObject(), "RedCircle", "ui/badge",
                                     {{1, 1}, {0.5f, 0.5f}, {-10, -10}, {40, 40}});
  engine::Text& count =
      ui::Label(badge.gameObject(), "Text_Achi", {}, 24, {kCentre, kCentre, {}, {40, 40}});
  // The badge starts hidden; the manager receives both it and its text below.
  badge.gameObject().SetActive(false);

  GameObject& object = scene.CreateObject("GameManager");
  auto& gm = object.AddComponent<vornhold::GameManagerBehavior>();
  gm.scenesValue = 0;
  gm.SoundMap = Assets::Clip("music/map");
  gm.SoundLevel = Assets::Clip("music/battle");
  gm.RedCircle = &badge.gameObject();
  gm.Text_Achi = &count;
  // The badge counts the page's own list.
  gm.panel_Achi = &achievementsPage;
  auto& leaderboard = AddLeaderboardController(object);
  // Signing in is asked for once per run, when the player first leaves the
  // title; a refusal or a failure is not asked again at every Start.
  menu.title->btn_Start->onClick.AddListener([ref = engine::Ref(&leaderboard)] {
    using vornhold::LeaderboardController;
    // Both flags are static, so they hold for the class and not for one controller, and a rebuilt
    // menu with a new controller still sees them.
    if (ref && !LeaderboardController::isSignInLB && !LeaderboardController::signInAsked)
      ref->LogIn();
  });
}

}  // namespace

GameObject& BuildMenuBackdrop(engine::Scene& scene, GameObject& camera) {
  GameObject& ground = scene.CreateObject("Backdrop");
  auto& sprite = ground.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = "battlefield/01";
  // As large as the first level paints it, so that it fills every screen
  // shape the camera fit gives a size, as it does in the level.
  sprite.size = kGroundSize;
  // Far below the other world sprites, so that whatever is drawn with an ordinary order appears in
  // front.
  sprite.sortingOrder = -100;
  auto& parallax = camera.AddComponent<vornhold::BackgroundParallax>();
  parallax.Backgrounds = {ground.ref()};
  parallax.ParallaxScale = 0.5f;
  parallax.ParallaxReductionFactor = 0.5f;
  parallax.Smoothing = 2;
  return ground;
}

// Builds everything, then connects it. A panel has to exist before its pointer is handed on, so
// the calls that build come before the assignments and Connect calls that use their results. An
// empty session leaves out the custom levels page and its connection.
void BuildMenuScene(engine::Scene& scene, const GameData& data,
                    std::shared_ptr<CustomSession> session) {
  const SceneFrame frame = BuildFrame(scene);
  frame.camera->AddComponent<vornhold::AspectCam>();
  GameObject& backdrop = BuildMenuBackdrop(scene, *frame.camera);
  BuildSoundManager(scene);
  AddServiceObjects(scene);
  // Ahead of the level map: its start raises the tutorial counter, after
  // which the shop's initial values are no longer written.
  scene.CreateObject("InitMachineInfo").AddComponent<vornhold::InitMachineInfo>();

  Menu menu;
  menu.session = std::move(session);
  menu.data = &data;
  menu.canvas = frame.canvas;
  GameObject& canvas = *frame.canvas;
  BuildTitle(menu);
  if (!data.levels.empty()) {
    // Positions and sizes of the title's pieces, measured from the panel's centre. The panel comes
    // to rest at {0, 0}, so they are also offsets from the middle of the screen, even though the
    // panel is still parked above it now.
    std::vector<TitlePiece> pieces;
    for (const char* name : {"Logo", "btn_Start", "btn_More", "btn_Setting"})
      if (GameObject* piece = menu.title->panelStart->FindChild(name))
        pieces.push_back(
            {piece->rectTransform()->anchoredPosition, piece->rectTransform()->sizeDelta});
    BuildTitleShow(backdrop, data.levels.front(), pieces);
  }
  // The menu itself takes one of the scenes in the build. With 11 scenes, 10 levels are playable,
  // and the entries from index 10 on stay locked.
  const int playable = scene.engine().sceneManager().sceneCountInBuildSettings() - 1;
  BuildMap(menu, playable);
  menu.title->panelMap = menu.map;

  // The loadout comes after the map, whose selection opens it, and before the custom page's
  // connection, which needs both.
  vornhold::PickGun& loadout = BuildLoadout(canvas);
  menu.select->panel_PickGun = loadout.panel_PickGun;
  if (menu.custom) ConnectCustomPage(*menu.custom, *menu.select, loadout);
  vornhold::ShopCoins& coinShop = BuildCoinShop(canvas);
  loadout.panel_ShopCoins = coinShop.ShopCoinsObj;
  GameObject& achievements = BuildAchievementsPage(canvas, data.achievements);
  menu.select->panel_Achievement = &achievements;

  const SettingsPage settings = BuildSettingsPage(canvas, nullptr);
  menu.select->panel_Setting = settings.page;
  // The title's own settings button has no handler of its own; it opens the
  // same page, without the map's ad draw.
  menu.title->btn_Setting->onClick.AddListener([page = settings.page->ref()] {
    Click();
    if (page) page->SetActive(true);
  });

  // One reward panel serves both the daily gift and the coin shop, so it is built ahead of the
  // two.
  const RewardPanel rewards = BuildRewardPanel(canvas);
  BuildDailyReward(canvas, menu.gift, rewards);
  ConnectCoinShop(coinShop, rewards);

  // The same dialog answers the map's exit button and the back key.
  GameObject& exit = BuildExitDialog(canvas);
  menu.select->Panel_Exit = &exit;
  auto& back = scene.CreateObject("EscapeEvent").AddComponent<vornhold::EscapeEvent>();
  back.leaveTheApplication = true;
  back.dialog_load = &exit;
  BuildLoadoutHover(loadout, BuildTooltip(canvas));

  // Left until here because the badge's manager needs the achievements page built above.
  BuildMenuState(scene, menu, achievements);
  BuildGateCanvas(scene);
}

}  // namespace content
