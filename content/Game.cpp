/*
 * Connects the game's content to an engine: templates first, then a build function for each scene,
 * then the receivers of video rewards. The shorter overloads only supply what is missing, data or
 * session, and end in the one that does the work. The scene functions hold shared pointers to the
 * data, so it lives as long as they do and is read again at each build.
 */
#include "content/Game.h"

#include <cstdio>
#include <string>

#include "battle/ZeusWeapon.h"
#include "content/AchievementsPage.h"
#include "content/EnemyTemplates.h"
#include "content/GameData.h"
#include "content/LevelScene.h"
#include "content/MenuScene.h"
#include "content/ReplayContent.h"
#include "content/TowerControls.h"
#include "content/UpgradeScene.h"
#include "content/editor/CustomLevelScene.h"
#include "content/editor/CustomSession.h"
#include "content/editor/EditorScene.h"
#include "engine/loop/Engine.h"
#include "frontend/SceneShopController.h"
#include "services/ShopCoins.h"
#include "services/VideoAdManager.h"

namespace content {

void RegisterGame(engine::Engine& engine, std::shared_ptr<const GameData> data) {
  RegisterGame(engine, std::move(data), std::make_shared<CustomSession>());
}

// `data` is read at once and must not be null, while `session` is first dereferenced when a scene
// needs it. The templates come before the scenes, so a data error there leaves no scene
// registered.
void RegisterGame(engine::Engine& engine, std::shared_ptr<const GameData> data,
                  std::shared_ptr<CustomSession> session) {
  // Tower data is checked here too, so a broken file stops start-up rather than a level load.
  EnsureTowerTemplates(engine, data->directory);
  RegisterEnemyTemplates(engine.templates(), data->enemies);
  engine::SceneManager& scenes = engine.sceneManager();
  RegisterAchievementTemplates(engine.templates());
  RegisterReplayTemplates(engine.templates());
  // The order of the AddToBuild calls sets the build indexes: the menu must stay first and the
  // levels follow directly, or level n no longer sits at index n.
  scenes.AddToBuild(
      "GameMenu", [data, session](engine::Scene& scene) { BuildMenuScene(scene, *data, session); });
  for (size_t i = 0; i < data->levels.size(); ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "Level%02d", data->levels[i].number);
    scenes.AddToBuild(
        name, [data, i](engine::Scene& scene) { BuildLevelScene(scene, *data, data->levels[i]); });
  }
  scenes.AddNamed("Upgrade",
                  [data](engine::Scene& scene) { BuildUpgradeScene(scene, data->enemies); });
  // Menu, custom level and editor capture the same session, so all three work on one shared state.
  scenes.AddNamed(kCustomLevelScene, [data, session](engine::Scene& scene) {
    BuildCustomLevelScene(scene, *data, *session);
  });
  scenes.AddNamed(kEditorScene, [data, session](engine::Scene& scene) {
    BuildEditorScene(scene, *data, session);
  });
  // A finished video pays the screens that asked for one.
  using vornhold::VideoAdManager;
  // Each receiver joins a screen type's flag to the member function that pays out. No screen
  // object is passed, so this can be set up before any such screen exists.
  VideoAdManager::SetReceiver(vornhold::VideoReward::FreeGems,
                              VideoAdManager::Receiver<vornhold::SceneShopController>(
                                  vornhold::SceneShopController::isWatchVideoAds,
                                  &vornhold::SceneShopController::VideoAdsCallBack));
  VideoAdManager::SetReceiver(
      vornhold::VideoReward::FreeCoins,
      VideoAdManager::Receiver<vornhold::ShopCoins>(vornhold::ShopCoins::isClickFreeCoins,
                                                    &vornhold::ShopCoins::onClickFreeCoinCallBack));
  VideoAdManager::SetReceiver(
      vornhold::VideoReward::SpecialWeapon,
      VideoAdManager::Receiver<vornhold::ZeusWeapon>(vornhold::ZeusWeapon::isClickVideoAds,
                                                     &vornhold::ZeusWeapon::VideoAdCallBack));
}

// The empty path skips the search around the executable and yields the source tree's data. Loading
// finishes before the engine is touched, so a DataError from it leaves nothing registered.
void RegisterGame(engine::Engine& engine) {
  RegisterGame(engine, std::make_shared<const GameData>(LoadGameData(FindDataDirectory({}))));
}

}  // namespace content
