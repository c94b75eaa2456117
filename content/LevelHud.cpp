#include "content/LevelHud.h"

#include "content/UiFactory.h"
#include "engine/loop/Engine.h"

namespace content {

namespace {

using Align = engine::Text::Alignment;
using engine::Vec2;

constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kFill{0.5f, 0.5f};
constexpr int32_t kHudFont = 34;
constexpr float kBoxHeight = 64;
constexpr float kIcon = 48;
// Wider than the screen plus the panel's parked offset, either way.
constexpr float kCatcherSide = 4 * (1280 + kPanelParkedY);

// A dark rounded box at the top of the screen with an icon on its left.
engine::GameObject& IconBox(engine::GameObject& canvas, const char* name, Vec2 anchor,
                            Vec2 position, float width, const char* icon) {
  engine::Image& box =
      ui::Picture(canvas, name, "ui/panel/dark", {anchor, anchor, position, {width, kBoxHeight}});
  box.type = engine::Image::Type::Sliced;
  box.preserveAspect = false;
  if (icon)
    ui::Picture(box.gameObject(), "Icon", icon, {{0, 0.5f}, {0, 0.5f}, {10, 0}, {kIcon, kIcon}});
  return box.gameObject();
}

// A label filling a box right of its icon.
engine::Text& BoxLabel(engine::GameObject& box, const char* name, const char* text, float width) {
  return ui::Label(box, name, text, kHudFont,
                   {{0, 0.5f}, {0, 0.5f}, {kIcon + 20, 0}, {width - kIcon - 30, kBoxHeight}},
                   Align::MiddleLeft);
}

engine::GameObject& Panel(engine::GameObject& canvas, const char* name, const char* title,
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
  engine::Text& heading = ui::Label(box.gameObject(), "Title", title, 64,
                                    {{0.5f, 1}, {0.5f, 1}, {0, -28}, {size.x - 60, 90}});
  heading.color = titleColour;
  box.gameObject().SetActive(false);
  return box.gameObject();
}

}  // namespace

void BuildHudLabels(engine::GameObject& canvas, Hud& hud) {
  constexpr float kMoneyWidth = 240;
  engine::GameObject& money =
      IconBox(canvas, "MoneyBox", kTopLeft, {16, -12}, kMoneyWidth, "ui/coin");
  hud.MONEYLabel = &BoxLabel(money, "MONEYLabel", "$ 0", kMoneyWidth);
  hud.MONEYLabel->color = ui::kGold;

  constexpr float kHealthWidth = 170;
  engine::GameObject& health = IconBox(canvas, "HealthBox", kTopLeft, {16 + kMoneyWidth + 12, -12},
                                       kHealthWidth, "ui/heart");
  hud.healthLabel = &BoxLabel(health, "HealthLabel", "0", kHealthWidth);

  // The wave box holds two groups the spawner shows when the first wave
  // starts, and the final-wave banner that replaces them for the last wave.
  constexpr float kWaveWidth = 320;
  engine::GameObject& wave = IconBox(canvas, "WaveBox", kTop, {0, -12}, kWaveWidth, "ui/skull");
  hud.CurrentWave = &ui::Label(wave, "CurrentWave", "", kHudFont,
                               {{0, 0.5f}, {0, 0.5f}, {kIcon + 20, 0}, {160, kBoxHeight}});
  hud.waveLabel = &ui::Label(hud.CurrentWave->gameObject(), "WaveLabel", "WAVE 1 ", kHudFont,
                             {kFill, kFill, {}, {160, kBoxHeight}}, Align::MiddleLeft);
  hud.LengthWave = &ui::Label(wave, "LengthWave", "", kHudFont,
                              {{1, 0.5f}, {1, 0.5f}, {-12, 0}, {90, kBoxHeight}});
  hud.waveMax = &ui::Label(hud.LengthWave->gameObject(), "WaveMax", "/ 0", kHudFont,
                           {kFill, kFill, {}, {90, kBoxHeight}}, Align::MiddleRight);
  hud.finalwave =
      &ui::Label(wave, "FinalWaveLabel", "FINAL WAVE!", kHudFont,
                 {{0, 0.5f}, {0, 0.5f}, {kIcon + 20, 0}, {kWaveWidth - kIcon - 30, kBoxHeight}});
  hud.finalwave->color = {1.0f, 0.45f, 0.35f, 1};
  hud.finalwave->gameObject().SetActive(false);
  hud.Level_Infor =
      &ui::Label(canvas, "LevelInfor", "LEVEL", 26, {kTop, kTop, {0, -84}, {460, 36}});

  constexpr float kScoreWidth = 230;
  engine::GameObject& score =
      IconBox(canvas, "ScoreBox", kTopRight, {-16, -12}, kScoreWidth, "ui/star");
  hud.scoreIngame = &BoxLabel(score, "ScoreIngame", "0", kScoreWidth);
  hud.KilledText = &ui::Label(canvas, "KilledText", "KILL 0 ", 26,
                              {kTopRight, kTopRight, {-24, -84}, {230, 36}}, Align::MiddleRight);
}

void BuildBanners(engine::GameObject& canvas, Hud& hud) {
  hud.FinalWave = &ui::Label(canvas, "FinalWave", "ENEMIES COMING...6", 64,
                             {kCentre, kCentre, {0, 120}, {1000, 110}});
  hud.FinalWave->color = ui::kGold;
  hud.timeBetween2Turn =
      &ui::Label(canvas, "TimeBetween2Turn", "5", 120, {kCentre, kCentre, {0, 120}, {300, 160}});
  hud.timeBetween2Turn->gameObject().SetActive(false);
}

void BuildNextWaveButton(engine::GameObject& canvas, Hud& hud) {
  hud.btn_NextWave = &ui::TextButton(canvas, "NextWave", "ui/button/green", "NEXT WAVE", 24,
                                     {{1, 0.5f}, {1, 0.5f}, {-16, 40}, {170, 88}});
}

void BuildPanels(engine::GameObject& canvas, Hud& hud) {
  const Vec2 size{640, 470};
  engine::GameObject& victory = Panel(canvas, "VictoryPanel", "VICTORY", ui::kGold, size);
  ui::Label(victory, "Score", "SCORE : 0", 38, {kCentre, kCentre, {0, 40}, {520, 60}});
  engine::GameObject& reward = ui::Node(victory, "Money", {kCentre, kCentre, {0, -40}, {260, 64}});
  ui::Picture(reward, "Icon", "ui/coin", {{0, 0.5f}, {0, 0.5f}, {0, 0}, {kIcon, kIcon}});
  ui::Label(reward, "Value", "0", 40, {{0, 0.5f}, {0, 0.5f}, {kIcon + 16, 0}, {190, 64}},
            Align::MiddleLeft)
      .color = ui::kGold;
  ui::TextButton(victory, "Finish", "ui/button", "FINISH", 34,
                 {{0.5f, 0}, {0.5f, 0}, {0, 36}, {260, 88}});
  hud.panel_Victory = &victory;

  engine::GameObject& defeat = Panel(canvas, "DefeatPanel", "DEFEAT", {1.0f, 0.4f, 0.35f, 1}, size);
  ui::Label(defeat, "Message", "THE BASE HAS FALLEN", 34, {kCentre, kCentre, {0, 10}, {560, 60}});
  ui::TextButton(defeat, "Finish", "ui/button/red", "FINISH", 34,
                 {{0.5f, 0}, {0.5f, 0}, {0, 36}, {260, 88}});
  hud.panel_GameOver = &defeat;
}

}  // namespace content
