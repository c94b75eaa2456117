#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/LevelHud.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Scene;
}

namespace vornhold {
class GameManagerBehavior;
class RoadEntry;
class SoundManager;
class SpawnEnemy;
class SpawnEnemyInTime;
}  // namespace vornhold

namespace content {

struct GameData;
struct LevelData;

// What a level scene is made of, handed from one build step to the next.
// Plain pointers: they are used only while the scene is being built.
struct LevelObjects {
  const GameData* data = nullptr;
  const LevelData* level = nullptr;
  // The ground's sprite: "battlefield/NN" for a shipped level.
  std::string groundSprite;
  engine::GameObject* camera = nullptr;
  engine::GameObject* canvas = nullptr;  // the HUD canvas
  vornhold::SoundManager* sound = nullptr;
  // The level's paths as waypoint objects ("/Paths/Path1/W0", ...); unused
  // paths stay empty.
  std::array<std::vector<engine::Ref<engine::GameObject>>, 5> paths;
  engine::GameObject* base = nullptr;
  // "/Spots": one child "Spot" per build spot, in the level file's order,
  // each with a 1x1 trigger box and the "spot" sprite.
  engine::GameObject* spots = nullptr;
  engine::GameObject* gridMap = nullptr;  // "/GridMap", inactive
  Hud hud;
  vornhold::GameManagerBehavior* gameManager = nullptr;
  // One of the two: the ordinary spawner, or the timed one of a level with a clock.
  vornhold::SpawnEnemy* spawner = nullptr;
  vornhold::SpawnEnemyInTime* timedSpawner = nullptr;
  // The sign at each used road's entry (RoadSigns.h).
  std::vector<vornhold::RoadEntry*> roadEntries;
};

// Builds level `level.number` (build index level.number).
void BuildLevelScene(engine::Scene& scene, const GameData& data, const LevelData& level);
// The same with the ground drawn from `groundSprite`; what was built, for a
// caller that wires more (a player's own level).
LevelObjects BuildLevel(engine::Scene& scene, const GameData& data, const LevelData& level,
                        std::string groundSprite);
// The name a shipped level's ground is painted under.
std::string GroundSpriteOf(const LevelData& level);

// The steps, in the order BuildLevelScene runs them.
void BuildBattlefield(engine::Scene& scene, LevelObjects& out);
void BuildBase(engine::Scene& scene, LevelObjects& out);
void BuildSpots(engine::Scene& scene, LevelObjects& out);
void BuildHud(LevelObjects& out);
void BuildLevelState(engine::Scene& scene, LevelObjects& out);
void BuildSpawner(engine::Scene& scene, LevelObjects& out);

// The towers' part of a level: the palette, the drop slots over the spots,
// the control panel and the toolbar. Runs last, so everything above exists.
void BuildTowerControls(engine::Scene& scene, LevelObjects& level);

}  // namespace content
