#pragma once

#include <string>

#include "content/UiFactory.h"
#include "engine/anim/Animator.h"
#include "engine/math/Vec.h"

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

namespace content {

struct Hud;
struct LevelObjects;

// A popup: a full-screen shade that takes every touch, and the box centred
// on it with its title. Popups are built inactive.
struct Popup {
  engine::GameObject* root = nullptr;
  engine::GameObject* box = nullptr;
};
Popup BuildPopup(engine::GameObject& canvas, std::string name, engine::Vec2 boxSize,
                 engine::Message title);

// A list that scrolls up and down inside a dark framed view on `parent`, centred at `position`:
// rows made children of `rows` stack from its top (ColumnLayout), clipped inside the view's rim
// (19, its panel's frame; less lets rows run over the frame's inner edge).
struct ScrollList {
  engine::GameObject* view = nullptr;
  engine::GameObject* rows = nullptr;
};
ScrollList BuildScrollList(engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size,
                           float rim = 19);

// An animator state played for `seconds`, looping or going on to `next`.
engine::AnimatorState State(std::string name, float seconds, bool loop, std::string next = {});

// A square button showing an icon instead of a caption.
engine::Button& IconButton(engine::GameObject& parent, std::string name, std::string sprite,
                           std::string icon, const Place& place);

// The transition canvas "NextSceneCanvas" with its gate: an animator whose
// triggers "In" and "Out" close and open the two halves "Left" and "Right".
// Every scene gets one; only the first survives.
void BuildGateCanvas(engine::Scene& scene);

// The settings page ("panel_Setting", with `MainSetting`) and its reset
// dialog ("panel_Reset", with `ResetGame`), both inactive, on `canvas`.
// `gridMap` is the level's grid overlay, null in the menu.
struct SettingsPage {
  engine::GameObject* page = nullptr;
  engine::GameObject* reset = nullptr;
};
SettingsPage BuildSettingsPage(engine::GameObject& canvas, engine::GameObject* gridMap);

// Puts `Victory` on the HUD's victory panel and `GameOver` on its defeat
// panel, wired to their Finish buttons, labels and animators, and draws both
// panels over everything built on the canvas so far.
void WireEndPanels(const Hud& hud);

// The level flow's share of a level scene, added once the battle and the
// towers are built: the service objects, the camera fit, the gate canvas,
// the end panels' components, the settings page behind the toolbar's
// settings button, and the in-level menu (opened by the HUD's menu button
// and by the back key).
void BuildFlowContent(engine::Scene& scene, LevelObjects& level);

}  // namespace content
