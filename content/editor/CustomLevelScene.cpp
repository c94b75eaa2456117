/*
 * Builds the playable scene for the level held in the session, then adjusts what the common level
 * builder made: the ground, the caption and kill targets, and where the end panels and the in-game
 * menu lead. The builder runs first because the later steps work on the objects it returns or on
 * ones looked up in the engine.
 */
#include "content/editor/CustomLevelScene.h"

#include <cctype>

#include "battle/GameManagerBehavior.h"
#include "content/AssetCache.h"
#include "content/LevelScene.h"
#include "content/Presentation.h"
#include "content/editor/CustomLevelStart.h"
#include "content/editor/CustomSession.h"
#include "content/editor/EditorScene.h"
#include "content/editor/LevelGround.h"
#include "core/StoreKeys.h"
#include "engine/loop/Engine.h"
#include "flow/GameOver.h"
#include "flow/Menu_Ingame.h"
#include "flow/Victory.h"

namespace content {

namespace {

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes of non-ASCII letters can be.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void BuildCustomLevelScene(engine::Scene& scene, const GameData& data,
                           const CustomSession& session) {
  if (!session.play) return;
  const CustomSession::Play& play = *session.play;
  const LevelObjects level = BuildLevel(scene, data, play.level, kCustomGroundSprite);
  engine::Engine& engine = scene.engine();

  if (engine::GameObject* field = engine.Find("Battlefield")) {
    auto& ground = field->AddComponent<LevelGround>();
    ground.sprite = kCustomGroundSprite;
    ground.Show(GroundPlanOf(play.level), GroundSeed(play.level));
    ground.Prepare();
  }
  auto& start = scene.CreateObject("CustomLevelStart").AddComponent<CustomLevelStart>();
  // These fields must be set before the component's Start runs, which does nothing without a game
  // manager.
  start.gameManager = level.gameManager;
  start.name = Upper(play.level.name);
  start.timed = play.level.timed();
  start.killTarget = play.level.killTarget;

  // A trial returns to the editor and a normal game to the menu; all three exits below get the
  // same target.
  const std::string home = play.trial ? kEditorScene : "GameMenu";
  if (engine::GameObject* panel = level.hud.panel_Victory)
    if (auto* won = panel->GetComponent<vornhold::Victory>()) {
      won->trial = play.trial;
      if (!play.trial) {
        // Keyed by the hash and not the name, so renaming a file keeps its record while a changed
        // hash starts a new one.
        won->customStarsKey = vornhold::keys::CustomStarsKey(play.hash);
        won->customBestKey = vornhold::keys::CustomBestKey(play.hash);
      }
      won->homeScene = home;
    }
  if (engine::GameObject* panel = level.hud.panel_GameOver)
    if (auto* lost = panel->GetComponent<vornhold::GameOver>()) lost->homeScene = home;
  // The lookup is by type name, which is what justifies the static_cast; a null result stays null
  // and is skipped.
  if (auto* menu = static_cast<vornhold::Menu_Ingame*>(
          engine.FindComponentByTypeName(vornhold::Menu_Ingame::kTypeName, true)))
    menu->homeScene = home;
}

}  // namespace content
