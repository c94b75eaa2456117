#pragma once

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace content {

// The level's screen-space objects, for wiring while the scene is built.
struct Hud {
  // The canvas less the screen's unsafe edges; the HUD hangs off its corners.
  engine::GameObject* safeArea = nullptr;
  // Dims the field while the battle is paused; drawn under the HUD, whose
  // play button ends the pause. A banner in the level caption's place says so.
  engine::GameObject* pauseShade = nullptr;
  // The level state's labels.
  engine::Text* MONEYLabel = nullptr;
  engine::Text* healthLabel = nullptr;
  engine::Text* scoreIngame = nullptr;
  engine::Text* waveLabel = nullptr;
  engine::Text* waveMax = nullptr;
  engine::Text* finalwave = nullptr;
  engine::Text* Level_Infor = nullptr;
  engine::Text* KilledText = nullptr;
  // The spawner's: the groups holding the wave labels, shown once the first
  // wave starts, and the two countdown banners.
  engine::Text* CurrentWave = nullptr;
  engine::Text* LengthWave = nullptr;
  engine::Text* FinalWave = nullptr;
  engine::Text* timeBetween2Turn = nullptr;
  // The clock of a timed level, hidden until its first wave.
  engine::Text* timeCount = nullptr;
  engine::Button* btn_NextWave = nullptr;
  // The end panels: inactive, parked above the screen so that sliding their
  // anchored position to (0, 0) brings them in.
  engine::GameObject* panel_Victory = nullptr;
  engine::GameObject* panel_GameOver = nullptr;
};

// Anchored position of a parked end panel.
inline constexpr float kPanelParkedY = 900;

// Every control and readout of the battle HUD carries this tag, so that a
// panel opened over the field can keep clear of them and a layout check can
// find them.
inline constexpr const char* kHudTag = "HUD";

// The HUD's rows, in canvas units from the top of the safe area: the pills,
// then a row with the kills at the left, the level caption in the middle and
// the toolbar at the right. Bases often stand at the right edge, so nothing
// hangs lower there.
namespace hud {
inline constexpr float kPillHeight = 56;
inline constexpr float kCaptionTop = 60;
inline constexpr float kCaptionHeight = 32;
inline constexpr float kToolbarTop = 60;
inline constexpr float kToolButton = 68;
inline constexpr float kToolGap = 8;
inline constexpr int kToolButtons = 3;  // speed, pause, settings
inline constexpr float kToolbarWidth = kToolButtons * kToolButton + (kToolButtons - 1) * kToolGap;
inline constexpr float kMenuWidth = 92;
}  // namespace hud

// The pause shade and the safe area, then the top bar in the safe area:
// money, base health, wave, score, kills and the level caption.
void BuildHudLabels(engine::GameObject& canvas, Hud& hud);
// The opening countdown and the between-waves countdown, centre screen.
void BuildBanners(engine::GameObject& canvas, Hud& hud);
// The clock of a timed level, after the kill count; hidden.
void BuildClock(engine::GameObject& canvas, Hud& hud);
void BuildNextWaveButton(engine::GameObject& canvas, Hud& hud);
// "VictoryPanel" (Title, Score, Money/Value, Finish) and "DefeatPanel"
// (Title, Finish), both inactive.
void BuildPanels(engine::GameObject& canvas, Hud& hud);
// A loss of base health flashes the health pill red and shows the loss
// rising over the base.
void BuildHealthCue(engine::GameObject& canvas, Hud& hud, engine::GameObject& base);

}  // namespace content
