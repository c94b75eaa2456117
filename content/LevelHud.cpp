#include "content/LevelHud.h"

#include <string>

#include "content/UiFactory.h"
#include "engine/loop/Engine.h"
#include "engine/ui/DropCue.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ShowWhileAnyActive.h"
#include "engine/ui/StoreCountReveal.h"
#include "engine/ui/TaggedRects.h"
#include "engine/ui/WorldAnchor.h"

namespace content {

namespace {

using Align = engine::Text::Alignment;
using engine::Vec2;

constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kFill{0.5f, 0.5f};
constexpr Vec2 kLeft{0, 0.5f};
constexpr int32_t kHudFont = 28;
constexpr int32_t kCaptionFont = 22;
constexpr int32_t kWaveFont = 26;
constexpr float kIcon = 40;
constexpr float kIconLeft = 8;
constexpr float kTextLeft = kIconLeft + kIcon + 8;
// Wider than the screen plus the panel's parked offset, either way.
constexpr float kCatcherSide = 4 * (1280 + kPanelParkedY);

// Widths of the top bar. The narrowest screen (4:3, 960 canvas units) must
// hold money and health at the left, the wave in the middle and the score at
// the right with a gap between each: 190 + 8 + 120 + 8 < 480 - 12 - 140.
constexpr float kMoneyWidth = 190;
constexpr float kHealthWidth = 120;
constexpr float kWaveWidth = 280;
constexpr float kScoreWidth = 190;
constexpr float kGap = 8;
constexpr float kCountdownWidth = 112;
// The level caption between the kills and the toolbar: on a 4:3 screen
// (a safe area 936 wide) it spans 468 +- 140 and the toolbar with the menu
// button starts at 936 - 320.
constexpr float kCaptionWidth = 280;
// Left of it, "KILL 999" and a timed level's clock ("00:00" and its icon):
// 8 + 120 + 8 + 128 < 468 - 140. A timed level's kill row also holds its
// kill target, "KILL 99 / 140", the seam between the two as in the wave pill:
// 8 + 184 + 8 + 128 = 468 - 140.
constexpr float kKillWidth = 120;
constexpr float kTimedKillWidth = 184;
constexpr float kTimedKillSeam = 104;
constexpr float kClockWidth = 128;

engine::Image& PillImage(engine::GameObject& node) {
  auto& box = node.AddComponent<engine::Image>();
  box.sprite = "ui/panel/dark";
  box.type = engine::Image::Type::Sliced;
  box.preserveAspect = false;
  box.raycastTarget = false;
  return box;
}

// A dark rounded pill at the top of the screen with an icon on its left.
engine::GameObject& IconBox(engine::GameObject& parent, const char* name, Vec2 anchor,
                            Vec2 position, float width, const char* icon) {
  engine::GameObject& box =
      ui::Node(parent, name, {anchor, anchor, position, {width, hud::kPillHeight}});
  PillImage(box);
  box.SetTag(kHudTag);
  if (icon) ui::Picture(box, "Icon", icon, {kLeft, kLeft, {kIconLeft, 0}, {kIcon, kIcon}});
  return box;
}

// A label filling a pill right of its icon.
engine::Text& BoxLabel(engine::GameObject& box, const char* name, engine::Message words,
                       float width) {
  engine::Text& label =
      ui::Label(box, name, std::move(words), kHudFont,
                {kLeft, kLeft, {kTextLeft, 0}, {width - kTextLeft - 10, hud::kPillHeight}},
                Align::MiddleLeft);
  label.shrinkToFit = true;
  return label;
}

// A pill whose own text is what the game writes: the pill is drawn first,
// then the text over it, and both show and hide together.
engine::Text& PillText(engine::GameObject& parent, const char* name, engine::Message words,
                       int32_t size, const Place& place, bool tagged = true) {
  engine::GameObject& node = ui::Node(parent, name, place);
  PillImage(node);
  if (tagged) node.SetTag(kHudTag);
  auto& label = node.AddComponent<engine::Text>();
  label.Say(std::move(words));
  label.fontSize = size;
  label.alignment = Align::MiddleCenter;
  label.bold = true;
  label.outline = true;
  label.outlineColor = ui::kInk;
  label.raycastTarget = false;
  label.shrinkToFit = true;
  return label;
}

engine::GameObject& Panel(engine::GameObject& canvas, const char* name, engine::Message title,
                          engine::Color titleColour, Vec2 size) {
  engine::Image& box =
      ui::Picture(canvas, name, "ui/panel", {kCentre, kCentre, {0, kPanelParkedY}, size},
                  /*blocksPointer=*/true);
  // Once the level has ended, nothing behind the panel takes a touch (the
  // toolbar, the menu button, the palette, the towers): Finish is the only way
  // on. The catcher is unseen and reaches past the screen's edges from
  // wherever the panel is on its way in.
  ui::Node(box.gameObject(), "Catcher", {kCentre, kCentre, {}, {kCatcherSide, kCatcherSide}})
      .AddComponent<engine::Image>()
      .color = {0, 0, 0, 0};
  engine::Text& heading = ui::Label(box.gameObject(), "Title", std::move(title), 64,
                                    {{0.5f, 1}, {0.5f, 1}, {0, -28}, {size.x - 60, 90}});
  heading.color = titleColour;
  box.gameObject().SetActive(false);
  return box.gameObject();
}

}  // namespace

void BuildHudLabels(engine::GameObject& canvas, Hud& hud) {
  engine::GameObject& shade = ui::Node(canvas, "PauseShade", {});
  engine::RectTransform& cover = *shade.rectTransform();
  cover.anchorMin = {0, 0};
  cover.anchorMax = {1, 1};
  cover.sizeDelta = {};
  auto& dim = shade.AddComponent<engine::Image>();
  dim.color = {0.02f, 0.03f, 0.08f, 0.45f};
  dim.raycastTarget = false;
  shade.SetActive(false);
  hud.pauseShade = &shade;

  engine::GameObject& area = ui::Node(canvas, "SafeArea", {});
  area.AddComponent<engine::SafeArea>().Fit();
  hud.safeArea = &area;
  // The reward signs of a frame's kills keep off the HUD by one look at it.
  canvas.AddComponent<engine::TaggedRects>();

  engine::GameObject& money = IconBox(area, "MoneyBox", kTopLeft, {0, 0}, kMoneyWidth, "ui/coin");
  hud.MONEYLabel = &BoxLabel(money, "MONEYLabel", engine::Message::Verbatim("$ 0"), kMoneyWidth);
  hud.MONEYLabel->color = ui::kGold;

  engine::GameObject& health =
      IconBox(area, "HealthBox", kTopLeft, {kMoneyWidth + kGap, 0}, kHealthWidth, "ui/heart");
  hud.healthLabel = &BoxLabel(health, "HealthLabel", engine::Message::Verbatim("0"), kHealthWidth);

  // The wave pill is two groups the spawner shows when the first wave starts
  // (the pill itself belongs to the first, so nothing shows before then), and
  // the final-wave pill that covers them for the last waves. The two labels
  // meet at a seam: "WAVE 4 " ends at it and "/ 6" starts at it, so the pair
  // reads as one text whatever the numbers.
  engine::GameObject& wave =
      ui::Node(area, "WaveBox", {kTop, kTop, {0, 0}, {kWaveWidth, hud::kPillHeight}});
  constexpr float kSeam = kWaveWidth - 80;
  hud.CurrentWave = &PillText(wave, "CurrentWave", {}, kHudFont,
                              {kFill, kFill, {}, {kWaveWidth, hud::kPillHeight}});
  engine::GameObject& current = hud.CurrentWave->gameObject();
  ui::Picture(current, "Icon", "ui/skull", {kLeft, kLeft, {kIconLeft, 0}, {kIcon, kIcon}});
  hud.waveLabel = &ui::Label(current, "WaveLabel", engine::Tr("WAVE {0} ", 1), kWaveFont,
                             {kLeft, kLeft, {kTextLeft, 0}, {kSeam - kTextLeft, hud::kPillHeight}},
                             Align::MiddleRight);
  hud.LengthWave = &ui::Label(wave, "LengthWave", {}, kHudFont,
                              {kFill, kFill, {}, {kWaveWidth, hud::kPillHeight}});
  // The renderer drops the trailing space of "WAVE 4 ", so the seam keeps one.
  constexpr float kSpace = 8;
  hud.waveMax = &ui::Label(
      hud.LengthWave->gameObject(), "WaveMax", engine::Message::Verbatim("/ 0"), kWaveFont,
      {kLeft, kLeft, {kSeam + kSpace, 0}, {kWaveWidth - kSeam - kSpace - 8, hud::kPillHeight}},
      Align::MiddleLeft);
  hud.waveLabel->shrinkToFit = true;
  hud.waveMax->shrinkToFit = true;
  // It covers the wave pill, in its place, so it is not one more HUD item.
  hud.finalwave = &PillText(wave, "FinalWaveLabel", engine::Tr("FINAL WAVE!"), kHudFont,
                            {kFill, kFill, {}, {kWaveWidth, hud::kPillHeight}}, false);
  hud.finalwave->color = {1.0f, 0.45f, 0.35f, 1};
  hud.finalwave->gameObject().SetActive(false);
  hud.Level_Infor =
      &ui::Label(area, "LevelInfor", engine::Tr("LEVEL"), kCaptionFont,
                 {kTop, kTop, {0, -hud::kCaptionTop}, {kCaptionWidth, hud::kCaptionHeight}});
  hud.Level_Infor->gameObject().SetTag(kHudTag);
  hud.Level_Infor->shrinkToFit = true;
  // While the field is dimmed, the level caption's place says why: the field
  // and a tower's panel stay in sight, and the panel keeps clear of it as it
  // does of the caption it covers (so it is not one more HUD item).
  engine::Text& paused = PillText(
      area, "PausedBanner", engine::Tr("PAUSED"), kHudFont,
      {kTop, kTop, {0, -hud::kCaptionTop + 4}, {kCaptionWidth, hud::kCaptionHeight + 8}}, false);
  paused.color = ui::kGold;
  paused.gameObject().SetActive(false);
  auto& banner = area.AddComponent<engine::ShowWhileAnyActive>();
  banner.sources = {shade.ref()};
  banner.target = paused.gameObject().ref();

  engine::GameObject& score = IconBox(area, "ScoreBox", kTopRight, {0, 0}, kScoreWidth, "ui/star");
  hud.scoreIngame = &BoxLabel(score, "ScoreIngame", engine::Message::Verbatim("0"), kScoreWidth);
  hud.KilledText =
      &ui::Label(area, "KilledText", engine::Tr("KILL {0} ", 0), kCaptionFont,
                 {kTopLeft, kTopLeft, {8, -hud::kCaptionTop}, {kKillWidth, hud::kCaptionHeight}},
                 Align::MiddleLeft);
  hud.KilledText->gameObject().SetTag(kHudTag);
  hud.KilledText->shrinkToFit = true;
}

void BuildBanners(engine::GameObject& canvas, Hud& hud) {
  engine::GameObject& area = hud.safeArea ? *hud.safeArea : canvas;
  // The opening countdown takes the wave pill's place until the first wave
  // shows it; the one between waves stands beside the wave pill. Neither
  // covers the field, its spots or a tower's panel.
  // Sized to stay inside the pill's frame (its inside is about 258 wide)
  // rather than shrink onto it.
  hud.FinalWave = &PillText(area, "FinalWave", engine::Tr("ENEMIES COMING...{0}", 6), 20,
                            {kTop, kTop, {0, 0}, {kWaveWidth, hud::kPillHeight}});
  hud.FinalWave->color = ui::kGold;
  hud.timeBetween2Turn =
      &PillText(area, "TimeBetween2Turn", engine::Message::Verbatim("5"), kHudFont,
                {kTop,
                 kTop,
                 {kWaveWidth / 2 + kGap + kCountdownWidth / 2, 0},
                 {kCountdownWidth, hud::kPillHeight}});
  hud.timeBetween2Turn->alignment = Align::MiddleRight;
  ui::Picture(hud.timeBetween2Turn->gameObject(), "Icon", "ui/clock",
              {kLeft, kLeft, {kIconLeft, 0}, {kIcon, kIcon}});
  hud.timeBetween2Turn->color = ui::kGold;
  hud.timeBetween2Turn->gameObject().SetActive(false);
}

void BuildClock(engine::GameObject& canvas, Hud& hud) {
  engine::GameObject& area = hud.safeArea ? *hud.safeArea : canvas;
  // A timed level's `MaxWave` is its kill target, so its "/ 140" reads after
  // the kill count ("KILL 12 / 140") rather than after the wave number, and
  // the wave pill says "WAVE 3" alone, in its middle.
  if (engine::RectTransform* kills = hud.KilledText->gameObject().rectTransform())
    kills->sizeDelta.x = kTimedKillSeam;
  hud.KilledText->alignment = Align::MiddleRight;
  hud.waveMax->gameObject().SetActive(false);
  constexpr float kSpace = 6;
  hud.waveMax = &ui::Label(area, "KillTarget", engine::Message::Verbatim("/ 0"), kCaptionFont,
                           {kTopLeft,
                            kTopLeft,
                            {8 + kTimedKillSeam + kSpace, -hud::kCaptionTop},
                            {kTimedKillWidth - kTimedKillSeam - kSpace, hud::kCaptionHeight}},
                           Align::MiddleLeft);
  hud.waveMax->shrinkToFit = true;
  hud.waveMax->gameObject().SetTag(kHudTag);
  if (engine::RectTransform* wave = hud.waveLabel->gameObject().rectTransform())
    wave->sizeDelta.x = kWaveWidth - 2 * kTextLeft;
  hud.waveLabel->alignment = Align::MiddleCenter;

  // In the kills' row, after the kill count it races, clear of the level
  // caption in the middle even on a 4:3 screen; its icon inside its box.
  hud.timeCount = &ui::Label(area, "timeCount", engine::Message::Verbatim("00:00"), kHudFont,
                             {kTopLeft,
                              kTopLeft,
                              {8 + kTimedKillWidth + kGap, -hud::kCaptionTop},
                              {kClockWidth, hud::kCaptionHeight}},
                             Align::MiddleRight);
  hud.timeCount->color = ui::kGold;
  hud.timeCount->shrinkToFit = true;
  hud.timeCount->gameObject().SetTag(kHudTag);
  ui::Picture(hud.timeCount->gameObject(), "Icon", "ui/clock",
              {kLeft, kLeft, {0, 0}, {hud::kCaptionHeight, hud::kCaptionHeight}});
  hud.timeCount->gameObject().SetActive(false);
}

void BuildNextWaveButton(engine::GameObject& canvas, Hud& hud) {
  // Bottom right, under the thumb, clear of the palette in the middle and of
  // the special weapon's corner at the bottom left.
  engine::GameObject& area = hud.safeArea ? *hud.safeArea : canvas;
  hud.btn_NextWave = &ui::TextButton(area, "NextWave", "ui/button/green", engine::Tr("NEXT WAVE"),
                                     24, {{1, 0}, {1, 0}, {0, 0}, {176, 80}});
  hud.btn_NextWave->gameObject().SetTag(kHudTag);
  // Two words that may take two lines in another language, rather than shrink.
  if (auto* caption = hud.btn_NextWave->gameObject().GetComponentInChildren<engine::Text>())
    caption->shrinkToFit = false;
  ui::ForAction(hud.btn_NextWave->gameObject(), "nextWave");
}

void BuildPanels(engine::GameObject& canvas, Hud& hud) {
  const Vec2 size{640, 470};
  engine::GameObject& victory =
      Panel(canvas, "VictoryPanel", engine::Tr("VICTORY"), ui::kGold, size);
  // The stars of the grade just won pop in one by one over their empty places.
  auto& stars = victory.AddComponent<engine::StoreCountReveal>();
  stars.key = "Grade";
  for (int i = 0; i < 3; ++i) {
    const Place place{kCentre, kCentre, {(i - 1) * 84.0f, 86}, {68, 68}};
    ui::Picture(victory, "StarSlot" + std::to_string(i), "ui/star/empty", place);
    engine::Image& star = ui::Picture(victory, "Star" + std::to_string(i), "ui/star", place);
    star.gameObject().SetActive(false);
    stars.items.emplace_back(&star.gameObject());
  }
  ui::Label(victory, "Score", engine::Tr("SCORE : {0}", 0), 38,
            {kCentre, kCentre, {0, 6}, {520, 60}});
  engine::GameObject& reward = ui::Node(victory, "Money", {kCentre, kCentre, {0, -62}, {260, 64}});
  ui::Picture(reward, "Icon", "ui/coin", {{0, 0.5f}, {0, 0.5f}, {0, 0}, {48, 48}});
  ui::Label(reward, "Value", engine::Message::Verbatim("0"), 40,
            {{0, 0.5f}, {0, 0.5f}, {48 + 16, 0}, {190, 64}}, Align::MiddleLeft)
      .color = ui::kGold;
  ui::TextButton(victory, "Finish", "ui/button", engine::Tr("FINISH"), 34,
                 {{0.5f, 0}, {0.5f, 0}, {0, 36}, {260, 88}});
  hud.panel_Victory = &victory;

  engine::GameObject& defeat =
      Panel(canvas, "DefeatPanel", engine::Tr("DEFEAT"), {1.0f, 0.4f, 0.35f, 1}, size);
  ui::Label(defeat, "Message", engine::Tr("THE BASE HAS FALLEN"), 34,
            {kCentre, kCentre, {0, 10}, {560, 60}});
  ui::TextButton(defeat, "Finish", "ui/button/red", engine::Tr("FINISH"), 34,
                 {{0.5f, 0}, {0.5f, 0}, {0, 36}, {260, 88}});
  hud.panel_GameOver = &defeat;
}

void BuildHealthCue(engine::GameObject& canvas, Hud& hud, engine::GameObject& base) {
  engine::GameObject& over = ui::Node(canvas, "BaseCue", {kCentre, kCentre, {}, {72, 72}});
  over.AddComponent<engine::WorldAnchor>().target = base.ref();
  engine::Text& loss = ui::Label(over, "Loss", {}, 44, {kCentre, kCentre, {0, 40}, {160, 60}});
  loss.color = {1.0f, 0.3f, 0.25f, 1};
  loss.gameObject().SetActive(false);
  auto& cue = canvas.AddComponent<engine::DropCue>();
  cue.watched = hud.healthLabel;
  if (engine::GameObject* box = hud.healthLabel ? hud.healthLabel->gameObject().parent() : nullptr)
    cue.flash = box->GetComponent<engine::Image>();
  cue.popup = &loss;
}

}  // namespace content
