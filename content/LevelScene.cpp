/*
 * Turns one level's data into a battle scene. BuildLevel runs the steps in order and passes a
 * single LevelObjects through them: each step reads the pointers earlier steps left there and adds
 * its own. The order therefore matters: the spawner copies the waypoint lists made with the
 * battlefield, and both the level state and the spawner take labels from the HUD. Levels with and
 * without a clock use different spawner types, filled by one shared template.
 */
#include "content/LevelScene.h"

#include <string>

#include <spdlog/spdlog.h>

#include "battle/CameraShake.h"
#include "battle/GameManagerBehavior.h"
#include "battle/SpawnEnemy.h"
#include "battle/SpawnEnemyInTime.h"
#include "content/Assets.h"
#include "content/FlowContent.h"
#include "content/GameData.h"
#include "content/HoverContent.h"
#include "content/Presentation.h"
#include "content/RoadSigns.h"
#include "content/SceneFrame.h"
#include "content/SpecialWeaponContent.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

// Back to front: ground -100, decorations -90 (the ground's order plus 10), spots -50, grid cells
// -40, castle 5. Anything new must keep clear of these to stay in its layer.
constexpr int kGroundOrder = -100;
constexpr int kSpotOrder = -50;
constexpr int kGridOrder = -40;
constexpr int kBaseOrder = 5;

// Returns the renderer so that a caller can go on to set further fields, as the ground does with
// its size.
engine::SpriteRenderer& Sprite(engine::GameObject& object, std::string sprite, int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.sortingOrder = order;
  return renderer;
}

// The position is local, so it equals the level's coordinates only while the parent stands at the
// origin; no parent built here is moved.
void PutAt(engine::GameObject& object, engine::Vec2 at) {
  object.transform().localPosition = {at.x, at.y, 0};
}

}  // namespace

void BuildBattlefield(engine::Scene& scene, LevelObjects& out) {
  const LevelData& level = *out.level;
  // The ground is painted from the level's paths under this name.
  engine::GameObject& field = scene.CreateObject("Battlefield");
  // An empty name falls back to the one derived from the level's number; a name given by the
  // caller wins.
  Sprite(field, out.groundSprite.empty() ? GroundSpriteOf(level) : out.groundSprite, kGroundOrder)
      .size = kGroundSize;
  for (const DecoData& deco : level.deco) {
    engine::GameObject& item = field.CreateChild("Deco");
    PutAt(item, deco.at);
    Sprite(item, deco.sprite, kGroundOrder + 10);
  }
  engine::GameObject& paths = scene.CreateObject("Paths");
  for (size_t p = 0; p < level.paths.size(); ++p) {
    engine::GameObject& path = paths.CreateChild("Path" + std::to_string(p + 1));
    for (size_t i = 0; i < level.paths[p].size(); ++i) {
      engine::GameObject& waypoint = path.CreateChild("W" + std::to_string(i));
      PutAt(waypoint, level.paths[p][i]);
      // out.paths is a fixed array of five lists, so a level must not have more than five paths.
      out.paths[p].emplace_back(&waypoint);
    }
  }
}

// Leaves the castle in out.base, where BuildHud looks for it to attach the health cue.
void BuildBase(engine::Scene& scene, LevelObjects& out) {
  engine::GameObject& base = scene.CreateObject("Base");
  PutAt(base, out.level->base);
  Sprite(base, out.level->castle, kBaseOrder);
  out.base = &base;
}

// Makes a spot and its grid cell in the same pass, so the nth child of "Spots" and the nth child
// of "GridMap" share a position.
void BuildSpots(engine::Scene& scene, LevelObjects& out) {
  engine::GameObject& spots = scene.CreateObject("Spots");
  engine::GameObject& grid = scene.CreateObject("GridMap");
  for (engine::Vec2 at : out.level->spots) {
    engine::GameObject& spot = spots.CreateChild("Spot");
    PutAt(spot, at);
    auto& area = spot.AddComponent<engine::BoxCollider2D>();
    area.isTrigger = true;
    area.size = {1, 1};
    Sprite(spot, "spot", kSpotOrder);
    engine::GameObject& cell = grid.CreateChild("Cell");
    PutAt(cell, at);
    Sprite(cell, "grid/cell", kGridOrder);
  }
  // Hidden only as a whole: the cells stay active themselves, so switching this one parent on
  // shows them all.
  grid.SetActive(false);
  out.spots = &spots;
  out.gridMap = &grid;
}

// Needs out.canvas set. The clock is built under the same timed() test by which BuildSpawner later
// decides to read hud.timeCount, so the two must stay in step.
void BuildHud(LevelObjects& out) {
  engine::GameObject& canvas = *out.canvas;
  BuildHudLabels(canvas, out.hud);
  BuildBanners(canvas, out.hud);
  BuildNextWaveButton(canvas, out.hud);
  if (out.level->timed()) BuildClock(canvas, out.hud);
  BuildSpecialWeapon(canvas);
  BuildPanels(canvas, out.hud);
  // out.base is null until BuildBase has run; the rest of the HUD can be built without it.
  if (out.base) BuildHealthCue(canvas, out.hud, *out.base);
}

// Needs BuildSpots and BuildHud to have run: the grid and the label pointers are copied as they
// stand now, and a later change to out.hud would not reach the manager.
void BuildLevelState(engine::Scene& scene, LevelObjects& out) {
  const LevelData& level = *out.level;
  const Hud& hud = out.hud;
  engine::GameObject& object = scene.CreateObject("GameManager");
  auto& gm = object.AddComponent<vornhold::GameManagerBehavior>();
  gm.fileName = level.file;
  gm.scenesValue = level.number;
  // Copies the values for the three grades, so the manager holds no reference into the level data.
  gm.levels.MONEYLevel.assign(level.money.begin(), level.money.end());
  gm.levels.HeathLevel.assign(level.health.begin(), level.health.end());
  gm.SoundMap = Assets::Clip("music/map");
  gm.SoundLevel = Assets::Clip("music/battle");
  gm.GridMap = out.gridMap;
  gm.MONEYLabel = hud.MONEYLabel;
  gm.scoreIngame = hud.scoreIngame;
  gm.waveLabel = hud.waveLabel;
  gm.waveMax = hud.waveMax;
  gm.finalwave = hud.finalwave;
  gm.Level_Infor = hud.Level_Infor;
  gm.KilledText = hud.KilledText;
  gm.healthLabel = hud.healthLabel;
  gm.panel_GameOver = hud.panel_GameOver;
  out.gameManager = &gm;
}

namespace {

// Both spawners share their scene data: the paths, the labels, the waves and
// the per-group arrays sized to the largest wave.
template <typename Spawner>
Spawner& AddSpawner(engine::Scene& scene, LevelObjects& out) {
  // Works for either spawner type because both have members of the same names; a field set here
  // must exist in both.
  const LevelData& level = *out.level;
  const Hud& hud = out.hud;
  engine::GameObject& object = scene.CreateObject("Spawner");
  auto& spawner = object.AddComponent<Spawner>();
  spawner.waypoints = out.paths[0];
  spawner.waypoints2 = out.paths[1];
  spawner.waypoints3 = out.paths[2];
  spawner.waypoints4 = out.paths[3];
  spawner.waypoints5 = out.paths[4];
  spawner.panel_Victory = hud.panel_Victory;
  spawner.FinalWave = hud.FinalWave;
  spawner.CurrentWave = hud.CurrentWave;
  spawner.LengthWave = hud.LengthWave;
  spawner.timeBetween2Turn = hud.timeBetween2Turn;
  spawner.timeBetweenWaves = level.timeBetweenWaves;
  spawner.btn_NextWave = hud.btn_NextWave;
  const engine::TemplateLibrary& templates = scene.engine().templates();
  for (const WaveData& data : level.waves) {
    vornhold::Wave wave;
    // Kind names are resolved to templates now, in the file's order, so entry g still lines up
    // with entry g of the wave's other lists.
    for (const std::string& kind : data.enemyPrefab)
      wave.enemyPrefab.push_back(templates.Find(kind));
    wave.spawnInterval = data.spawnInterval;
    wave.maxEnemies = data.maxEnemies;
    wave.numberWave = data.numberWave;
    spawner.waves.push_back(std::move(wave));
  }
  const size_t groups = level.maxGroups();
  // With waves of 2, 4 and 3 groups, each array gets 4 zeros, so a group's index is valid in every
  // wave.
  spawner.lastSpawnTime.assign(groups, 0.0f);
  spawner.timeInterval.assign(groups, 0.0f);
  spawner.spawnInterval.assign(groups, 0.0f);
  spawner.enemiesSpawned.assign(groups, 0);
  // The listener holds a Ref and tests it, so a click after the spawner is gone does nothing.
  hud.btn_NextWave->onClick.AddListener([target = engine::Ref<Spawner>(&spawner)] {
    if (target) target->NextWave();
  });
  // The wave is out: its pill replaces the opening countdown at once, though
  // the countdown still runs out unseen.
  hud.btn_NextWave->onClick.AddListener([banner = hud.FinalWave->gameObject().ref(),
                                         current = hud.CurrentWave->gameObject().ref(),
                                         length = hud.LengthWave->gameObject().ref()] {
    if (banner) banner->SetActive(false);
    if (current) current->SetActive(true);
    if (length) length->SetActive(true);
  });
  return spawner;
}

}  // namespace

// Sets exactly one of out.spawner and out.timedSpawner; the other stays null, so later steps must
// test before using either.
void BuildSpawner(engine::Scene& scene, LevelObjects& out) {
  if (!out.level->timed()) {
    out.spawner = &AddSpawner<vornhold::SpawnEnemy>(scene, out);
    return;
  }
  auto& spawner = AddSpawner<vornhold::SpawnEnemyInTime>(scene, out);
  spawner.timeCount = out.hud.timeCount;
  spawner.timeUp = out.level->timeUp;
  out.timedSpawner = &spawner;
}

std::string GroundSpriteOf(const LevelData& level) {
  return GroundSpriteName(level.number);
}

void BuildLevelScene(engine::Scene& scene, const GameData& data, const LevelData& level) {
  BuildLevel(scene, data, level, GroundSpriteOf(level));
}

// The result keeps plain pointers to data and level, so both must outlive any use of it.
LevelObjects BuildLevel(engine::Scene& scene, const GameData& data, const LevelData& level,
                        std::string groundSprite) {
  LevelObjects out;
  out.data = &data;
  out.level = &level;
  out.groundSprite = std::move(groundSprite);
  // The frame comes first because it supplies the camera and the canvas that the following steps
  // add to.
  const SceneFrame frame = BuildFrame(scene);
  out.camera = frame.camera;
  out.canvas = frame.canvas;
  out.camera->AddComponent<vornhold::CameraShake>();
  out.sound = &BuildSoundManager(scene);
  BuildBattlefield(scene, out);
  BuildBase(scene, out);
  BuildSpots(scene, out);
  BuildRoadSigns(scene, out);
  BuildHud(out);
  // The level state is created before the spawner so that its start runs
  // first and the spawner's wave count lands on the labels last.
  BuildLevelState(scene, out);
  BuildSpawner(scene, out);
  // Waits until here so that whichever spawner the level uses is already in out.
  ConnectRoadSigns(out);
  BuildTowerControls(scene, out);
  BuildFlowContent(scene, out);
  BuildBattleHover(out);
  return out;
}

}  // namespace content
