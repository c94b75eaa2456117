/*
 * Puts the victory and defeat panels into a small level scene beside a level state and a battle
 * toolbar, ready for tests to press. The constructor registers a menu and a level scene, then
 * loads the level, so a test body starts with the panels wired and one frame run. The accessors
 * look their object up on each call and dereference it unchecked, so the level's own objects can
 * be reached only while that scene is loaded.
 */
#pragma once

#include "battle/GameManagerBehavior.h"
#include "content/LevelHud.h"
#include "content/UiFactory.h"
#include "flow/GameOver.h"
#include "flow/Victory.h"
#include "tests/flow/FlowWorld.h"
#include "towers/Control_PlayGame.h"

namespace flow_test {

// A level scene with what the end panels meet there: the level state, the
// battle toolbar and the two panels as the level's HUD builds them; and the
// menu scene to go back to.
class EndPanelsWorld : public FlowWorld {
 protected:
  EndPanelsWorld() {
    // Written before Load below, so the scene's components find them in the store when they start.
    store.SetInt("Sound", 1);
    store.SetInt("Music", 1);
    store.SetInt("Grade", 1);
    AddScene("GameMenu");
    AddScene("Level", [](engine::Scene& scene, engine::GameObject& canvas) {
      auto& gm = scene.CreateObject("GameManager").AddComponent<vornhold::GameManagerBehavior>();
      gm.scenesValue = 1;
      gm.levels.MONEYLevel = {200, 180, 160};
      gm.levels.HeathLevel = {20, 15, 10};
      engine::GameObject& bar = content::ui::Node(canvas, "Toolbar", {});
      auto& toolbar = bar.AddComponent<vornhold::Control_PlayGame>();
      toolbar.btn_x2 = &content::ui::TextButton(bar, "x2", "ui/button", {}, 1, {});
      toolbar.btn_pause = &content::ui::TextButton(bar, "pause", "ui/button", {}, 1, {});
      content::Hud hud;
      content::BuildPanels(canvas, hud);
      content::WireEndPanels(hud);
      // Read after BuildPanels, which is given the hud to fill.
      gm.panel_GameOver = hud.panel_GameOver;
    });
    Load("Level");
  }

  vornhold::Victory& victory() { return *Find<vornhold::Victory>(); }
  vornhold::GameOver& defeat() { return *Find<vornhold::GameOver>(); }
  vornhold::GameManagerBehavior& level() { return *Find<vornhold::GameManagerBehavior>(); }
  engine::GameObject& victoryPanel() { return *engine.FindByPath("/Canvas/VictoryPanel"); }
  engine::GameObject& defeatPanel() { return *engine.FindByPath("/Canvas/DefeatPanel"); }
  vornhold::Control_PlayGame& toolbar() { return *Find<vornhold::Control_PlayGame>(); }
  engine::AudioSource& music() { return *vornhold::SoundManager::instance->musicSource; }

  template <class T>
  T* Find() {
    // The cast trusts kTypeName to name exactly T. Passing true includes inactive objects, so a
    // panel still hidden is found; null when there is none.
    return static_cast<T*>(engine.FindComponentByTypeName(T::kTypeName, true));
  }
};

}  // namespace flow_test
