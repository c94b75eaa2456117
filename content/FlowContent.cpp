#include "content/FlowContent.h"

#include <algorithm>

#include "battle/GameManagerBehavior.h"
#include "content/LevelScene.h"
#include "content/ServicesContent.h"
#include "engine/anim/Animator.h"
#include "engine/locale/Languages.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FitInParent.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ShowWhileAnyActive.h"
#include "flow/EscapeEvent.h"
#include "flow/GameOver.h"
#include "flow/Menu_Ingame.h"
#include "flow/NextSceneAnimation.h"
#include "flow/Victory.h"
#include "frontend/ColumnLayout.h"
#include "frontend/LanguageSetting.h"
#include "frontend/MainSetting.h"
#include "frontend/ResetGame.h"
#include "frontend/StoreNotice.h"
#include "platform/LanguageChoice.h"
#include "services/AspectCam.h"
#include "towers/Control_PlayGame.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
// Above every game canvas, below the ad card.
constexpr int32_t kGateSortingOrder = 900;
constexpr float kGateCloseSeconds = 0.7f;
constexpr float kGateOpenSeconds = 0.8f;
constexpr engine::Color kShade{0.02f, 0.03f, 0.08f, 0.62f};
constexpr engine::Color kOffIcon{1, 1, 1, 0.55f};
// Room left at the screen's edges around a fitted popup: its close button
// hangs 22 units over the box's top right corner, which at the sides a 4:3
// screen must leave room for; the tallest box with one leaves that room
// above it on every screen.
constexpr Vec2 kPopupMargin{36, 12};

// Ties the rectangle to a part of its parent, given as fractions from `min` to `max`. Position and
// sizeDelta are zeroed, so no margin is left and it follows the parent's size; {0, 0} to {0.5, 1}
// is the left half.
void Stretch(engine::RectTransform& rect, Vec2 min = {0, 0}, Vec2 max = {1, 1}) {
  rect.anchorMin = min;
  rect.anchorMax = max;
  rect.pivot = kCentre;
  rect.anchoredPosition = {};
  rect.sizeDelta = {};
}

// A caption under a settings button.
void Caption(GameObject& box, std::string name, engine::Message words, Vec2 at) {
  ui::Label(box, std::move(name), std::move(words), 24, {kCentre, kCentre, at, {200, 34}});
}

// Carries the two buttons of one setting from TogglePair to the settings component. The buttons
// belong to their game objects, not to this struct.
struct Toggle {
  engine::Button* on;
  engine::Button* off;
};

// An On button drawn over its Off button, in one place.
Toggle TogglePair(GameObject& box, const std::string& name, const char* onIcon, const char* offIcon,
                  Vec2 at) {
  const Place place{kCentre, kCentre, at, {116, 96}};
  engine::Button& off = IconButton(box, name + "Off", "ui/button/disabled", offIcon, place);
  // Fading the icon helps to tell the states apart where a setting passes the same icon for both,
  // as vibration and grid do.
  off.gameObject().FindChild("Icon")->GetComponent<engine::Image>()->color = kOffIcon;
  engine::Button& on = IconButton(box, name + "On", "ui/button/green", onIcon, place);
  return {&on, &off};
}

// An end panel's title breathes once the result is in.
engine::Animator& PanelAnimator(GameObject& panel) {
  // A panel without a Title child is animated as a whole. Unscaled time keeps the animation
  // running when the game's time is stopped, and the trigger "Running" leads from any state to the
  // looping PanelRunning.
  GameObject* title = panel.FindChild("Title");
  auto& animator = (title ? *title : panel).AddComponent<engine::Animator>();
  animator.unscaledTime = true;
  animator.states = {State("Idle", 1, true), State("PanelRunning", 1.6f, true)};
  animator.anyStateTransitions = {engine::AnimatorTransition::OnTrigger("Running", "PanelRunning")};
  return animator;
}

GameObject& BuildInLevelMenu(GameObject& canvas) {
  const Popup popup = BuildPopup(canvas, "panel_menu", {520, 500}, engine::Tr("PAUSED"));
  auto& menu = popup.root->AddComponent<vornhold::Menu_Ingame>();
  menu.panel_menu = popup.root;
  menu.panel_Dialog = popup.box;
  const auto button = [&popup](const char* name, const char* sprite, engine::Message caption,
                               float y) -> engine::Button& {
    return ui::TextButton(*popup.box, name, sprite, caption, 34,
                          {kCentre, kCentre, {0, y}, {340, 80}});
  };
  menu.btn_Resume = &button("btn_Resume", "ui/button/green", engine::Tr("RESUME"), 95);
  menu.btn_Setting = &button("btn_Setting", "ui/button", engine::Tr("SETTINGS"), 5);
  menu.btn_Replay = &button("btn_Replay", "ui/button", engine::Tr("REPLAY"), -85);
  menu.btn_Exit = &button("btn_Exit", "ui/button/red", engine::Tr("EXIT"), -175);
  return *popup.root;
}

}  // namespace

engine::AnimatorState State(std::string name, float seconds, bool loop, std::string next) {
  engine::AnimatorState state;
  state.name = std::move(name);
  state.lengthSeconds = seconds;
  state.loop = loop;
  state.next = std::move(next);
  return state;
}

void WireEndPanels(const Hud& hud) {
  GameObject* victory = hud.panel_Victory;
  GameObject* defeat = hud.panel_GameOver;
  if (!victory || !defeat) return;
  // Drawn over the toolbar and the menu button, which stay on screen but
  // sink under a shade that dims the field and takes their touches.
  GameObject* canvas = victory->parent();
  if (canvas) {
    GameObject& shade = ui::Node(*canvas, "EndShade", {});
    Stretch(*shade.rectTransform());
    shade.AddComponent<engine::Image>().color = kShade;
    shade.SetActive(false);
    auto& dim = canvas->AddComponent<engine::ShowWhileAnyActive>();
    dim.sources = {victory->ref(), defeat->ref()};
    dim.target = shade.ref();
  }
  for (GameObject* panel : {victory, defeat}) {
    GameObject* parent = panel->parent();
    panel->SetParent(nullptr);
    panel->SetParent(parent);
  }
  auto& won = victory->AddComponent<vornhold::Victory>();
  won.btn_Finish = victory->FindChild("Finish")->GetComponent<engine::Button>();
  won.panel_Defeat = defeat;
  won.WinAnimator = &PanelAnimator(*victory);
  won.score = victory->FindChild("Score")->GetComponent<engine::Text>();
  won.money = victory->FindChild("Money/Value")->GetComponent<engine::Text>();
  auto& lost = defeat->AddComponent<vornhold::GameOver>();
  lost.btn_Finish = defeat->FindChild("Finish")->GetComponent<engine::Button>();
  lost.panel_victory = victory;
  lost.LoseAnimator = &PanelAnimator(*defeat);
  ui::ForAction(won.btn_Finish->gameObject(), "confirm");
  ui::ForAction(lost.btn_Finish->gameObject(), "confirm");
}

Popup BuildPopup(GameObject& canvas, std::string name, Vec2 boxSize, engine::Message title) {
  GameObject& root = ui::Node(canvas, std::move(name), {});
  Stretch(*root.rectTransform());
  auto& shade = root.AddComponent<engine::Image>();
  shade.color = kShade;
  // The box is laid out on the reference screen and shrunk to fit a narrower
  // one; it pops in by its own scale, inside the fitted place.
  GameObject& fit = ui::Node(root, "Fit", {kCentre, kCentre, {}, boxSize});
  fit.AddComponent<engine::FitInParent>().margin = kPopupMargin;
  engine::Image& box = ui::Picture(fit, "Box", "ui/panel", {kCentre, kCentre, {}, boxSize}, true);
  engine::Text& heading = ui::Label(box.gameObject(), "Title", std::move(title), 46,
                                    {{0.5f, 1}, {0.5f, 1}, {0, -22}, {boxSize.x - 80, 64}});
  heading.color = ui::kGold;
  // One line: a longer language's title is drawn smaller, never over the words below it.
  heading.shrinkToFit = true;
  root.SetActive(false);
  return {&root, &box.gameObject()};
}

ScrollList BuildScrollList(GameObject& parent, Vec2 position, Vec2 size, float rim) {
  // The rows scroll inside the view's frame (its panel's rim is 19 wide), so none is drawn over
  // the frame as it scrolls by.
  const float kViewRim = rim;
  engine::Image& view = ui::Picture(parent, "panel_Scroll", "ui/panel/dark",
                                    {kCentre, kCentre, position, size}, true);
  view.type = engine::Image::Type::Sliced;
  view.preserveAspect = false;
  view.color = {1, 1, 1, 0.45f};
  GameObject& scrollObject = view.gameObject();
  const Vec2 inside = size - Vec2{2 * kViewRim, 2 * kViewRim};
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
  return {&scrollObject, &content};
}

engine::Button& IconButton(GameObject& parent, std::string name, std::string sprite,
                           std::string icon, const Place& place) {
  engine::Button& button = ui::TextButton(parent, std::move(name), std::move(sprite), {}, 1, place);
  const float side = std::min(place.size.x, place.size.y) * 0.62f;
  ui::Picture(button.gameObject(), "Icon", std::move(icon),
              {kCentre, kCentre, {0, 3}, {side, side}});
  return button;
}

// Above the gates, so the player reads it even during a transition; it takes no touches.
void BuildStoreNotice(GameObject& canvas) {
  GameObject& panel = ui::Node(canvas, "StoreNotice", {{0.5f, 1}, {0.5f, 1}, {0, -12}, {1160, 60}});
  panel.rectTransform()->pivot = {0.5f, 1};
  panel.AddComponent<engine::FitInParent>();
  auto& strip = panel.AddComponent<engine::Image>();
  strip.color = {0.42f, 0.06f, 0.06f, 0.92f};
  strip.raycastTarget = false;
  engine::Text& message = ui::Label(panel, "Message", {}, 24, {kCentre, kCentre, {}, {1130, 56}});
  auto& notice = canvas.AddComponent<vornhold::StoreNotice>();
  notice.panel = &panel;
  notice.message = &message;
  panel.SetActive(false);
}

void BuildGateCanvas(engine::Scene& scene) {
  GameObject& root = scene.CreateObject("NextSceneCanvas");
  root.AddRectTransform();
  root.AddComponent<engine::Canvas>().sortingOrder = kGateSortingOrder;
  root.AddComponent<vornhold::NextSceneAnimation>();
  GameObject& gate = ui::Node(root, "Gate", {});
  Stretch(*gate.rectTransform());
  auto& animator = gate.AddComponent<engine::Animator>();
  // The gates open over the new scene even when an ad card pauses it.
  animator.unscaledTime = true;
  // "In" starts GateIn, which after 0.7 seconds goes on to GateClosed by itself. That state loops,
  // so the gates can stay shut for as long as needed, until "Out" starts GateOut, which returns to
  // GateIdle after 0.8 seconds.
  animator.states = {
      State("GateIdle", 1, true), State("GateIn", kGateCloseSeconds, false, "GateClosed"),
      State("GateClosed", 1, true), State("GateOut", kGateOpenSeconds, false, "GateIdle")};
  animator.defaultState = "GateIdle";
  animator.anyStateTransitions = {engine::AnimatorTransition::OnTrigger("In", "GateIn"),
                                  engine::AnimatorTransition::OnTrigger("Out", "GateOut")};
  struct Half {
    const char* name;
    const char* sprite;
    Vec2 min, max;
  };
  // The halves meet at the middle of the screen, 0.5 of its width. Picture gets an empty place
  // because Stretch sets the whole rectangle right after it.
  for (const Half& half : {Half{"Left", "ui/gate/left", {0, 0}, {0.5f, 1}},
                           Half{"Right", "ui/gate/right", {0.5f, 0}, {1, 1}}}) {
    engine::Image& image = ui::Picture(gate, half.name, half.sprite, {});
    Stretch(*image.gameObject().rectTransform(), half.min, half.max);
    // Each half has to fill its side of the screen whatever the screen's shape; keeping the art's
    // proportions could leave gaps around the gate.
    image.preserveAspect = false;
  }
  // Unseen; it takes every touch while a transition runs.
  GameObject& shield = ui::Node(root, "InputShield", {});
  Stretch(*shield.rectTransform());
  // Zero alpha makes the image invisible, yet it is still a graphic that touches can hit. It
  // starts inactive, or it would block the scene from the beginning.
  shield.AddComponent<engine::Image>().color = {0, 0, 0, 0};
  shield.SetActive(false);
  root.GetComponent<vornhold::NextSceneAnimation>()->inputShield = &shield;
  // Comes last, so the notice is the canvas's last child and lies over both the gate and the
  // shield.
  BuildStoreNotice(root);
}

// The language's button on the settings page, captioned with the language shown, and the
// chooser it opens over the page: a button per language there is a catalogue for, each named
// in its own language, a gold rim round the one shown.
void BuildLanguageChooser(GameObject& canvas, GameObject& page, GameObject& box) {
  auto& setting = page.AddComponent<vornhold::LanguageSetting>();
  setting.btn_Language = &IconButton(box, "btn_Language", "ui/button", "ui/globe",
                                     {kCentre, kCentre, {210, -40}, {116, 96}});
  engine::Text& caption =
      ui::Label(box, "LanguageCaption", {}, 24, {kCentre, kCentre, {210, -108}, {200, 34}});
  caption.shrinkToFit = true;
  setting.text_Language = &caption;

  const auto* choice = canvas.engine().service<vornhold::platform::LanguageChoice>();
  const std::vector<std::string> codes =
      choice ? choice->codes() : std::vector<std::string>{std::string(engine::Languages::kSource)};
  constexpr int kColumns = 2;
  constexpr Vec2 kChoice{300, 76};
  const int rows = (static_cast<int>(codes.size()) + kColumns - 1) / kColumns;
  const Vec2 size{700, 230 + 92.0f * static_cast<float>(rows)};
  const Popup chooser = BuildPopup(canvas, "panel_Language", size, engine::Tr("LANGUAGE"));
  setting.panel_Language = chooser.root;
  setting.panel_Box = chooser.box;
  setting.codes = codes;
  for (size_t i = 0; i < codes.size(); ++i) {
    const float x = (static_cast<float>(i % kColumns) - 0.5f) * (kChoice.x + 24);
    const float y = size.y / 2 - 120 - 92.0f * static_cast<float>(i / kColumns);
    const Place place{kCentre, kCentre, {x, y}, kChoice};
    engine::Image& mark = ui::Picture(*chooser.box, "Chosen" + codes[i], "ui/button",
                                      {kCentre, kCentre, {x, y}, kChoice + Vec2{14, 14}});
    mark.type = engine::Image::Type::Sliced;
    mark.preserveAspect = false;
    mark.color = ui::kGold;
    mark.gameObject().SetActive(false);
    engine::Button& button =
        ui::TextButton(*chooser.box, "btn_" + codes[i], "ui/button/green",
                       engine::Message::Name(engine::Languages::NameOf(codes[i])), 28, place);
    button.gameObject().FindChild("Caption")->GetComponent<engine::Text>()->shrinkToFit = true;
    setting.btn_Choices.emplace_back(&button);
    setting.chosenMarks.emplace_back(&mark.gameObject());
  }
  setting.btn_Back = &ui::TextButton(*chooser.box, "btn_Back", "ui/button", engine::Tr("BACK"), 32,
                                     {{0.5f, 0}, {0.5f, 0}, {0, 30}, {240, 80}});
}

SettingsPage BuildSettingsPage(GameObject& canvas, GameObject* gridMap) {
  const Popup page = BuildPopup(canvas, "panel_Setting", {720, 540}, engine::Tr("SETTINGS"));
  GameObject& box = *page.box;
  auto& settings = page.root->AddComponent<vornhold::MainSetting>();
  settings.panel_Setting = page.root;
  settings.panel_Button = page.box;
  settings.GridMap = gridMap;
  const Toggle music = TogglePair(box, "btn_Music", "ui/music", "ui/music/off", {-210, 100});
  const Toggle sound = TogglePair(box, "btn_Sound", "ui/sound", "ui/sound/off", {0, 100});
  const Toggle vibrate = TogglePair(box, "btn_Vibrate", "ui/vibration", "ui/vibration", {210, 100});
  Caption(box, "MusicCaption", engine::Tr("MUSIC"), {-210, 35});
  Caption(box, "SoundCaption", engine::Tr("SOUND"), {0, 35});
  Caption(box, "VibrateCaption", engine::Tr("VIBRATE"), {210, 35});
  const Toggle grid = TogglePair(box, "btn_Grid", "ui/grid", "ui/grid", {-210, -40});
  const Toggle always = TogglePair(box, "btn_Alway", "ui/grid", "ui/grid", {0, -40});
  // TRANSLATORS: the build grid shown while a tower is dragged, and the grid shown always.
  Caption(box, "GridCaption", engine::Tr("GRID"), {-210, -108});
  Caption(box, "AlwayCaption", engine::Tr("ALWAYS"), {0, -108});
  settings.btn_MusicOn = music.on;
  settings.btn_MusicOff = music.off;
  settings.btn_SoundOn = sound.on;
  settings.btn_SoundOff = sound.off;
  settings.btn_VibrateOn = vibrate.on;
  settings.btn_VibrateOff = vibrate.off;
  settings.btn_GridOn = grid.on;
  settings.btn_GridOff = grid.off;
  settings.btn_AlwayOn = always.on;
  settings.btn_AlwayOff = always.off;
  settings.btn_Reset = &ui::TextButton(box, "btn_Reset", "ui/button/red", engine::Tr("RESET"), 32,
                                       {{0.5f, 0}, {0.5f, 0}, {-150, 30}, {240, 80}});
  settings.btn_Back = &ui::TextButton(box, "btn_Back", "ui/button", engine::Tr("BACK"), 32,
                                      {{0.5f, 0}, {0.5f, 0}, {150, 30}, {240, 80}});

  const Popup reset = BuildPopup(canvas, "panel_Reset", {600, 340}, engine::Tr("RESET THE GAME?"));
  ui::Label(*reset.box, "Message",
            engine::Tr("Stars, coins, towers and upgrades will all be lost."), 26,
            {kCentre, kCentre, {0, 20}, {520, 90}});
  auto& dialog = reset.root->AddComponent<vornhold::ResetGame>();
  dialog.Panel_Reset = reset.root;
  dialog.Panel_DialogReset = reset.box;
  dialog.Reset = &ui::TextButton(*reset.box, "Reset", "ui/button/red", engine::Tr("RESET"), 32,
                                 {{0.5f, 0}, {0.5f, 0}, {-130, 30}, {220, 80}});
  dialog.Back = &ui::TextButton(*reset.box, "Back", "ui/button", engine::Tr("BACK"), 32,
                                {{0.5f, 0}, {0.5f, 0}, {130, 30}, {220, 80}});
  settings.panel_Reset = reset.root;
  BuildLanguageChooser(canvas, *page.root, box);
  return {page.root, reset.root};
}

void BuildFlowContent(engine::Scene& scene, LevelObjects& level) {
  AddServiceObjects(scene);
  if (level.camera) level.camera->AddComponent<vornhold::AspectCam>();
  BuildGateCanvas(scene);
  if (!level.canvas) return WireEndPanels(level.hud);
  GameObject& canvas = *level.canvas;
  // Built in drawing order: the menu's button, the menu over it, the
  // settings page over the menu.
  // At the left end of the toolbar's row, inside the safe area like the rest
  // of the HUD, though it stays a child of the canvas.
  const Vec2 menuAt{-(hud::kToolbarWidth + hud::kToolGap), -hud::kToolbarTop};
  engine::Button& open =
      ui::TextButton(canvas, "btn_Menu", "ui/button", engine::Tr("MENU"), 26,
                     {{1, 1}, {1, 1}, menuAt, {hud::kMenuWidth, hud::kToolButton}});
  open.gameObject().SetTag(kHudTag);
  // Shrunk to fit inside the button's rim, not onto it.
  if (GameObject* caption = open.gameObject().FindChild("Caption")) {
    caption->GetComponent<engine::Text>()->shrinkToFit = true;
    caption->rectTransform()->sizeDelta.x = hud::kMenuWidth - 16;
  }
  auto& safe = open.gameObject().AddComponent<engine::SafeArea>();
  safe.fitSelf = false;
  safe.basePosition = menuAt;
  safe.Fit();
  WireEndPanels(level.hud);
  GameObject& menu = BuildInLevelMenu(canvas);
  open.onClick.AddListener([panel = menu.ref()] {
    if (panel) panel->SetActive(true);
  });
  const SettingsPage settings = BuildSettingsPage(canvas, level.gridMap);
  menu.GetComponent<vornhold::Menu_Ingame>()->panel_Setting = settings.page;
  // The toolbar comes with a stand-in page; the real one takes its place.
  if (GameObject* bar = canvas.FindChild("SafeArea/Control_PlayGame"))
    if (auto* toolbar = bar->GetComponent<vornhold::Control_PlayGame>()) {
      if (GameObject* standIn = toolbar->panel_Setting.get()) scene.engine().Destroy(*standIn);
      toolbar->panel_Setting = settings.page;
    }
  auto& back = scene.CreateObject("EscapeEvent").AddComponent<vornhold::EscapeEvent>();
  back.leaveTheApplication = true;
  back.dialog_load = &menu;
}

}  // namespace content
