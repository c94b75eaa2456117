/*
 * Builds a small battle scene in memory so that tests can drive the level code frame by frame. A
 * test changes the public settings and the store first, then calls Load(), which has the engine
 * run Build(); that creates the objects, wires them to each other and fills the Ref fields, so
 * those are of use only after a load. Enemies come from recipes: EnemyTemplate() registers one,
 * SpawnEnemy() instantiates it and gives it a path from MakePath(), and Frames() advances the
 * engine. Tests then read the labels, panels and manager through the Ref fields.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/CameraShake.h"
#include "battle/EnemyDestructionDelegate.h"
#include "battle/GameManagerBehavior.h"
#include "battle/HealthBar.h"
#include "battle/MoveEnemy.h"
#include "battle/OnDesTroyOtoBoom.h"
#include "battle/PathCode.h"
#include "battle/SpawnEnemy.h"
#include "battle/WaveSpawner.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace battle_test {

using engine::GameObject;
using engine::Ref;
using engine::Text;
using engine::Vec2;
using engine::Vec3;

// Gives a clip little more than a name to be recognised by: the other members are a fixed 0.4 and
// null, and tests compare only the name of the playing clip.
inline engine::AudioClipRef NamedClip(std::string name) {
  return std::make_shared<const engine::AudioClip>(
      engine::AudioClip{std::move(name), 0.4f, nullptr});
}

// A small battle scene built the way a level is: camera with its shake, the
// sound service, the level state with every label, the end panels, plus
// whatever a test adds. Components wake once the whole scene exists, as in
// a real scene load.
class BattleWorld {
 public:
  // Declared before the engine, which is handed this store in the constructor; members are
  // destroyed in reverse order, so the store outlives the engine.
  engine::ProgressStore store;
  engine::Engine engine;

  // Scene settings, read by Load().
  int32_t scenesValue = 1;
  // When false, Build() leaves the manager's KilledText unset, as in a level without that label.
  bool withKilledText = true;
  // One entry per grade, easy first: grade 1 starts with 200 money and 20 health, grade 3 with 160
  // and 10.
  std::vector<int32_t> money{200, 180, 160};
  std::vector<int32_t> health{20, 15, 10};
  // Runs last in Build(), when gm and the other references are set, so a test can create objects
  // and hang them on the manager. It runs again on each load while it is set.
  std::function<void(engine::Scene&)> extra;

  Ref<GameObject> camera;
  Ref<vornhold::CameraShake> shake;
  Ref<vornhold::SoundManager> sound;
  Ref<vornhold::GameManagerBehavior> gm;
  Ref<GameObject> defeatPanel, victoryPanel, grid;
  Ref<Text> moneyLabel, scoreLabel, waveLabel, waveMax, finalwave, caption, killed, healthLabel;

  // The store starts with sound and music on and grade 1, so a plain Load() gives an easy level
  // with music. A test overrides a key before loading.
  BattleWorld() {
    engine.SetStore(store);
    store.SetInt("Sound", 1);
    store.SetInt("Music", 1);
    store.SetInt("Grade", 1);
  }

  // Loads the scene anew each time, with the settings as they are then.
  void Load() {
    // The builder is registered once per world and reads the settings when it runs, so a later
    // Load() needs no new registration. It captures `this`, so the world must stay at the same
    // address from here on.
    if (!registered_)
      engine.sceneManager().AddToBuild("Battle", [this](engine::Scene& scene) { Build(scene); });
    registered_ = true;
    engine.LoadSceneNow("Battle");
  }

  // An enemy recipe shaped like the game's: eight direction children, the
  // health bar and its background, the movement, the destruction notice and,
  // when `splitInto` is given, the split.
  engine::TemplateRef EnemyTemplate(const std::string& name, float hp = 100, float speed = 1,
                                    int32_t value = 5, int32_t score = 10,
                                    engine::TemplateRef splitInto = nullptr) {
    // The parameters are captured by value and outlive this call, but deathEffect and moneySign
    // are read through `this` whenever the recipe runs.
    return &engine.templates().Add(name, [=, this](GameObject& root) {
      root.SetTag("Enemy");
      root.transform().localPosition = {0, -50, 0};
      // These eight are created first, so children()[k] is direction k, and only child 0 starts
      // active. Adding another child before them would shift the indices tests use.
      for (int k = 0; k < 8; ++k) root.CreateChild("Dir" + std::to_string(k)).SetActive(k == 0);
      GameObject& bar = root.CreateChild("HealthBar");
      auto& hb = bar.AddComponent<vornhold::HealthBar>();
      hb.maxHealth = hp;
      hb.currentHealth = hp;
      bar.SetActive(false);
      root.CreateChild("HealthBarBackground").SetActive(false);
      root.AddComponent<engine::AudioSource>().playOnAwake = false;
      auto& move = root.AddComponent<vornhold::MoveEnemy>();
      move.speed = move.speedDefault = speed;
      move.value = value;
      move.scoreBonus = score;
      move.indexSound = 0;
      move.Prefab_EnemyDestroy = deathEffect;
      move.MONEYBonus = moneySign;
      root.AddComponent<vornhold::EnemyDestructionDelegate>();
      if (splitInto) root.AddComponent<vornhold::OnDesTroyOtoBoom>().enemy = splitInto;
    });
  }

  // Waypoint objects at the given points, made in the loaded scene.
  vornhold::Path MakePath(const std::vector<Vec2>& points) {
    // The waypoints are children of one holder, so moving, turning or scaling that holder changes
    // the whole path at once. The path refers to objects in the scene, so it is no use after the
    // next load.
    vornhold::Path path;
    GameObject& holder = engine.CreateObject("Path");
    for (Vec2 p : points) {
      GameObject& w = holder.CreateChild("W");
      w.transform().localPosition = {p.x, p.y, 0};
      path.emplace_back(&w);
    }
    return path;
  }

  // Wires a spawner as a level would: paths 1..5 run east from x = -8 at
  // heights 1..5, `length` units long; the banner and pill labels, the
  // next-wave button, the victory panel and per-group arrays sized to the
  // largest wave.
  void WireSpawner(vornhold::WaveSpawner& s, engine::Scene& scene,
                   std::vector<vornhold::Wave> waves, float length) {
    // Pointers to the five separate fields let one loop fill them. With a length of 16, the third
    // path runs from (-8, 3) to (8, 3).
    vornhold::Path* paths[] = {&s.waypoints, &s.waypoints2, &s.waypoints3, &s.waypoints4,
                               &s.waypoints5};
    for (int p = 0; p < 5; ++p)
      *paths[p] = MakePath({{-8, float(p + 1)}, {-8 + length, float(p + 1)}});
    s.FinalWave = &SceneLabel(scene, "FinalWave");
    s.CurrentWave = &SceneLabel(scene, "CurrentWave");
    s.LengthWave = &SceneLabel(scene, "LengthWave");
    s.timeBetween2Turn = &SceneLabel(scene, "TimeBetween2Turn");
    s.timeBetween2Turn->gameObject().SetActive(false);
    GameObject& button = scene.CreateObject("NextWave");
    button.AddRectTransform();
    s.btn_NextWave = &button.AddComponent<engine::Button>();
    // victoryPanel is empty until Build() has set it, so a spawner wired before that would get no
    // panel.
    s.panel_Victory = victoryPanel;
    // The longest prefab list decides the size: waves with 2, 5 and 3 prefabs give arrays of five
    // zeros, and no waves give empty ones. This is worked out before `waves` is moved away below.
    size_t groups = 0;
    for (const vornhold::Wave& w : waves) groups = std::max(groups, w.enemyPrefab.size());
    s.waves = std::move(waves);
    s.lastSpawnTime.assign(groups, 0);
    s.timeInterval.assign(groups, 0);
    s.spawnInterval.assign(groups, 0);
    s.enemiesSpawned.assign(groups, 0);
  }

  // Puts the label at the root of the scene, whereas Label() hangs it under the canvas.
  static Text& SceneLabel(engine::Scene& scene, const char* name) {
    GameObject& o = scene.CreateObject(name);
    o.AddRectTransform();
    return o.AddComponent<Text>();
  }

  // The recipe leaves the enemy at y = -50. The path has to be assigned before the next frame,
  // because the first update is what puts the enemy on it.
  GameObject& SpawnEnemy(engine::TemplateRef tpl, const vornhold::Path& path) {
    GameObject& e = engine.Instantiate(*tpl);
    e.GetComponent<vornhold::MoveEnemy>()->waypoints = path;
    return e;
  }

  // Tests count 60 frames to a second, for example 90 for a slide of 1.5 s.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Tick();
  }

  // Empty templates, enough to show that one was instantiated; a test that reads the amount puts
  // its own in moneySign. Their initialisers use `engine`, so they must stay declared after it.
  engine::TemplateRef deathEffect = &engine.templates().Add("EnemyDestroy", nullptr);
  engine::TemplateRef moneySign = &engine.templates().Add("MONEYBonus", nullptr);

 private:
  bool registered_ = false;

  static Text& Label(GameObject& canvas, const std::string& name) {
    GameObject& o = canvas.CreateChild(name);
    o.AddRectTransform();
    return o.AddComponent<Text>();
  }

  // Runs on each load and points the Ref fields at the new objects. The panels and the grid are
  // created before the manager because it is handed references to them.
  void Build(engine::Scene& scene) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().localPosition = {0, 0, -10};
    cam.AddComponent<engine::Camera>();
    shake = &cam.AddComponent<vornhold::CameraShake>();
    camera = &cam;

    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddRectTransform();
    canvas.AddComponent<engine::Canvas>();

    GameObject& soundObject = scene.CreateObject("SoundManager");
    auto& sm = soundObject.AddComponent<vornhold::SoundManager>();
    // Each source sits on its own child, and playOnAwake is off so that a playing source means
    // some code started it.
    auto source = [&](const char* n) {
      auto& s = soundObject.CreateChild(n).AddComponent<engine::AudioSource>();
      s.playOnAwake = false;
      return Ref<engine::AudioSource>(&s);
    };
    sm.efxSource = source("Efx");
    sm.enemySource = source("Enemy");
    sm.musicSource = source("Music");
    sm.ButtonClick = source("ButtonClick");
    // A single entry, matching the indexSound of 0 in the enemy recipe.
    sm.enemySound.push_back({{NamedClip("death/1/0")}});
    sm.Sound_BeforeEnemy = NamedClip("wave_warning");
    sound = &sm;

    GameObject& defeat = canvas.CreateChild("DefeatPanel");
    // Starts hidden and 900 away from its resting place; the defeat test expects it at (0, 0) once
    // its slide is over.
    defeat.AddRectTransform().anchoredPosition = {0, 900};
    defeat.SetActive(false);
    defeatPanel = &defeat;
    GameObject& victory = canvas.CreateChild("VictoryPanel");
    victory.AddRectTransform().anchoredPosition = {0, 900};
    victory.SetActive(false);
    victoryPanel = &victory;
    GameObject& gridObject = scene.CreateObject("GridMap");
    gridObject.SetActive(false);
    grid = &gridObject;

    GameObject& manager = scene.CreateObject("GameManager");
    auto& g = manager.AddComponent<vornhold::GameManagerBehavior>();
    g.scenesValue = scenesValue;
    g.levels.MONEYLevel = money;
    g.levels.HeathLevel = health;
    g.SoundMap = NamedClip("music/map");
    g.SoundLevel = NamedClip("music/battle");
    g.MONEYLabel = moneyLabel = &Label(canvas, "Money");
    g.scoreIngame = scoreLabel = &Label(canvas, "Score");
    g.waveLabel = waveLabel = &Label(canvas, "Wave");
    g.waveMax = waveMax = &Label(canvas, "WaveMax");
    g.finalwave = finalwave = &Label(canvas, "FinalWave");
    g.Level_Infor = caption = &Label(canvas, "Caption");
    if (withKilledText) g.KilledText = killed = &Label(canvas, "Killed");
    g.healthLabel = healthLabel = &Label(canvas, "Health");
    g.panel_GameOver = defeatPanel;
    g.GridMap = grid;
    gm = &g;
    if (extra) extra(scene);
  }
};

}  // namespace battle_test
