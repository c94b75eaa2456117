/*
 * Checks the game objects that are built from the game data: menu and level scenes, spawners, HUD
 * texts, enemy and tower templates, and the pictures they name. Each test registers the game with
 * a new engine, loads scenes by their index and compares what stands there with the data it came
 * from. Tests that read HUD texts or follow an effect also run ticks first, since these change as
 * the engine runs. Further tests go to the art itself and check that painted enemies fit their
 * roads and that the sprite names in use are known.
 */
#include "content/LevelScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "battle/GameManagerBehavior.h"
#include "battle/HealthBar.h"
#include "battle/MoveEnemy.h"
#include "battle/OnDesTroyOtoBoom.h"
#include "battle/SpawnEnemy.h"
#include "battle/SpawnEnemyInTime.h"
#include "content/Game.h"
#include "content/GameData.h"
#include "content/Presentation.h"
#include "content/art/ArtLibrary.h"
#include "content/art/Battlefield.h"
#include "core/SoundManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "towers/TowerCatalog.h"

namespace content {
namespace {

using engine::GameObject;

class Scenes : public ::testing::Test {
 protected:
  // The store and its grade are in place before the game is registered; grade 2 is Medium, which
  // the HUD test relies on.
  void SetUp() override {
    data = std::make_shared<const GameData>(
        LoadGameData(std::filesystem::path(VH_SOURCE_DIR) / "data"));
    engine.SetStore(store);
    store.SetInt("Grade", 2);
    RegisterGame(engine, data);
  }
  template <class T>
  T& Only() {
    // The reference points into the scene loaded at the time, so tests fetch it again after each
    // LoadSceneNow.
    T* found = engine.FindObjectOfType<T>();
    EXPECT_NE(found, nullptr);
    return *found;
  }
  // Declared before the engine and so destroyed after it, which matters because scenes write
  // through the engine into this store.
  engine::ProgressStore store;
  engine::Engine engine;
  std::shared_ptr<const GameData> data;
};

// What both spawners take from the level file.
template <class Spawner>
void CheckSpawner(const LevelData& level, vornhold::GameManagerBehavior& gm, Spawner& spawner) {
  // A template serves here because the two spawner types share the field names used below; a field
  // renamed in one of them stops the test from compiling.
  EXPECT_FALSE(spawner.panel_Victory->activeSelf());
  for (GameObject* panel : {gm.panel_GameOver.get(), spawner.panel_Victory.get()})
    EXPECT_GT(panel->rectTransform()->anchoredPosition.y, 720) << "parked above the screen";
  ASSERT_EQ(spawner.waves.size(), level.waves.size());
  for (size_t w = 0; w < level.waves.size(); ++w)
    for (size_t g = 0; g < level.waves[w].enemyPrefab.size(); ++g)
      EXPECT_EQ(spawner.waves[w].enemyPrefab[g]->name(), level.waves[w].enemyPrefab[g]);
  // Both lists have one slot for each group of the largest wave: 3 for a level whose waves have
  // one and three groups.
  EXPECT_EQ(spawner.enemiesSpawned.size(), level.maxGroups());
  EXPECT_EQ(spawner.lastSpawnTime, std::vector<float>(level.maxGroups(), 0.0f));
  const vornhold::Path* paths[] = {&spawner.waypoints, &spawner.waypoints2, &spawner.waypoints3,
                                   &spawner.waypoints4, &spawner.waypoints5};
  for (size_t p = 0; p < 5; ++p) {
    // A level may have fewer than five paths; the remaining lists must then be empty.
    const size_t expected = p < level.paths.size() ? level.paths[p].size() : 0;
    ASSERT_EQ(paths[p]->size(), expected);
    for (size_t i = 0; i < expected; ++i)
      EXPECT_EQ((*paths[p])[i]->transform().position().xy(), level.paths[p][i]);
  }
  // Comes last because the click changes the spawner's state.
  spawner.btn_NextWave->onClick.Invoke();
  EXPECT_TRUE(spawner.check_NextWave) << "the next-wave button is wired";
}

TEST_F(Scenes, BuildListIsTheMenuThenEveryLevel) {
  engine::SceneManager& scenes = engine.sceneManager();
  // One scene for the menu and one for each level, so a level's number is also its scene index.
  ASSERT_EQ(scenes.sceneCountInBuildSettings(), 1 + static_cast<int>(data->levels.size()));
  EXPECT_EQ(scenes.NameOf(0), "GameMenu");
  EXPECT_EQ(scenes.NameOf(1), "Level01");
  EXPECT_EQ(scenes.NameOf(3), "Level03");
  engine.LoadSceneNow(0);
  EXPECT_EQ(Only<vornhold::GameManagerBehavior>().scenesValue, 0);
  EXPECT_EQ(vornhold::SoundManager::instance.get(), &Only<vornhold::SoundManager>());
  EXPECT_EQ(store.GetInt("FirstOnApp"), 1) << "the menu's first-run values";
}

TEST_F(Scenes, ALevelHoldsItsSpotsPathsStateAndSpawnerFromItsFile) {
  for (const LevelData& level : data->levels) {
    SCOPED_TRACE(level.file);
    engine.LoadSceneNow(level.number);
    GameObject* spots = engine.Find("Spots");
    ASSERT_NE(spots, nullptr);
    // The spots are compared by their place in the list, in the order of the file, so their number
    // has to be right first.
    ASSERT_EQ(spots->children().size(), level.spots.size());
    for (size_t i = 0; i < level.spots.size(); ++i) {
      GameObject& spot = *spots->children()[i];
      EXPECT_EQ(spot.name(), "Spot");
      EXPECT_EQ(spot.transform().position().xy(), level.spots[i]);
      auto* area = spot.GetComponent<engine::BoxCollider2D>();
      ASSERT_NE(area, nullptr);
      EXPECT_TRUE(area->isTrigger);
      EXPECT_EQ(area->size, (engine::Vec2{1, 1}));
      EXPECT_EQ(spot.GetComponent<engine::SpriteRenderer>()->sprite, "spot");
    }
    auto& gm = Only<vornhold::GameManagerBehavior>();
    EXPECT_EQ(gm.scenesValue, level.number);
    // The level keeps its grades in another container than the component, so a vector is built for
    // the comparison.
    EXPECT_EQ(gm.levels.MONEYLevel, std::vector<int32_t>(level.money.begin(), level.money.end()));
    EXPECT_EQ(gm.levels.HeathLevel, std::vector<int32_t>(level.health.begin(), level.health.end()));
    EXPECT_FALSE(gm.GridMap->activeSelf());
    EXPECT_FALSE(gm.panel_GameOver->activeSelf());
    // A level has one of the two spawners, chosen by its clock, and the other type must be absent.
    if (level.timed()) {
      EXPECT_EQ(engine.FindObjectOfType<vornhold::SpawnEnemy>(), nullptr);
      auto& timed = Only<vornhold::SpawnEnemyInTime>();
      EXPECT_EQ(timed.timeUp, level.timeUp);
      ASSERT_TRUE(timed.timeCount);
      EXPECT_FALSE(timed.timeCount->gameObject().activeSelf()) << "hidden until the first wave";
      CheckSpawner(level, gm, timed);
    } else {
      EXPECT_EQ(engine.FindObjectOfType<vornhold::SpawnEnemyInTime>(), nullptr);
      CheckSpawner(level, gm, Only<vornhold::SpawnEnemy>());
    }
  }
}

TEST_F(Scenes, TheHudShowsTheLevelOnceItStarts) {
  // Scene 2 is levels[1], and Medium is index 1 of its money. The labels are read after two ticks,
  // once the level has begun to run.
  engine.LoadSceneNow(2);
  engine.RunTicks(2);
  auto& gm = Only<vornhold::GameManagerBehavior>();
  EXPECT_EQ(gm.Level_Infor->text, "LEVEL 2 - MEDIUM");
  EXPECT_EQ(gm.MONEYLabel->text, "$ " + std::to_string(data->levels[1].money[1]));
  // The space at the end belongs to the text; the number of waves stands in a separate label.
  EXPECT_EQ(gm.waveLabel->text, "WAVE 1 ");
  EXPECT_EQ(gm.waveMax->text, "/ " + std::to_string(data->levels[1].waves.size()));
  auto& spawner = Only<vornhold::SpawnEnemy>();
  EXPECT_EQ(spawner.FinalWave->text, "ENEMIES COMING...6");
  EXPECT_TRUE(spawner.FinalWave->gameObject().activeInHierarchy());
  EXPECT_FALSE(spawner.CurrentWave->gameObject().activeInHierarchy());
}

// A timed level's MaxWave is its kill target: it reads after the kill count,
// and the wave pill says which wave it is and nothing more.
TEST_F(Scenes, ATimedLevelShowsItsKillTargetBesideTheKills) {
  for (const LevelData& level : data->levels) {
    if (!level.timed()) continue;
    SCOPED_TRACE(level.file);
    // Set before the scene is loaded, in place of the 2 from SetUp, so that the target shown is
    // the one for Hard.
    store.SetInt("Grade", 3);
    engine.LoadSceneNow(level.number);
    engine.RunTicks(2);
    auto& gm = Only<vornhold::GameManagerBehavior>();
    const int32_t target = vornhold::GameManagerBehavior::KillTarget(level.number, 3);
    ASSERT_GT(target, 0);
    EXPECT_EQ(gm.waveMax->text, "/ " + std::to_string(target));
    EXPECT_EQ(gm.waveMax->gameObject().parent(), gm.KilledText->gameObject().parent())
        << "in the kills' row";
    EXPECT_TRUE(gm.waveMax->gameObject().activeInHierarchy());
    EXPECT_EQ(gm.KilledText->text, "KILL 0 ");
  }
}

TEST_F(Scenes, EnemyTemplatesCarryWhatTheBattleLooksFor) {
  engine.LoadSceneNow(1);
  for (const EnemyKind& kind : data->enemies.kinds) {
    SCOPED_TRACE(kind.name);
    GameObject& e = engine.Instantiate(*engine.templates().Find(kind.name));
    EXPECT_EQ(e.name(), kind.name + "(Clone)");
    EXPECT_EQ(e.tag(), "Enemy");
    // Eight pictures, one for each direction, plus the health bar and its background.
    ASSERT_GE(e.children().size(), 10u);
    for (int k = 0; k < 8; ++k) {
      // The children run through the art the opposite way round: child 0 shows picture 0, child 1
      // picture 7, child 2 picture 6 and child 7 picture 1. Only child 0 is switched on at the
      // start.
      const std::string art = std::to_string((8 - k) % 8);
      EXPECT_EQ(e.children()[k]->GetComponent<engine::SpriteRenderer>()->sprite,
                "enemy/" + kind.art + "/" + art);
      EXPECT_EQ(e.children()[k]->activeSelf(), k == 0);
    }
    auto* bar = e.FindChild("HealthBar")->GetComponent<vornhold::HealthBar>();
    EXPECT_EQ(bar->maxHealth, kind.health);
    EXPECT_NE(e.FindChild("HealthBarBackground"), nullptr);
    auto* move = e.GetComponent<vornhold::MoveEnemy>();
    EXPECT_EQ(move->speedDefault, kind.speed);
    EXPECT_EQ(move->value, kind.value);
    EXPECT_NE(move->Prefab_EnemyDestroy, nullptr);
    EXPECT_NE(move->MONEYBonus, nullptr);
    EXPECT_NE(e.GetComponent<engine::CircleCollider2D>(), nullptr);
    // The splitting component belongs to 9Enemy alone. What it releases is instantiated as well,
    // to show that it carries no such component and the splitting ends there.
    auto* split = e.GetComponent<vornhold::OnDesTroyOtoBoom>();
    EXPECT_EQ(split != nullptr, kind.name == "9Enemy");
    if (split) {
      ASSERT_NE(split->enemy, nullptr);
      GameObject& child = engine.Instantiate(*split->enemy);
      EXPECT_EQ(child.GetComponent<vornhold::OnDesTroyOtoBoom>(), nullptr) << "it does not split";
    }
  }
}

// Where a painted picture's opaque pixels reach, in world units from its pivot:
// its top, and its extent across a walk in art direction `direction`.
struct Reach {
  // The top starts far below any picture, so that the first opaque pixel replaces it.
  double top = -1e9, across = 0;
};
Reach Measure(const Sprite& s, int direction) {
  constexpr double kPi = 3.14159265358979323846;
  // A direction is a step of 45 degrees, and (nx, ny) is the unit vector at right angles to the
  // walk. Direction 0 gives (0, 1), so the height of the picture is measured; direction 2 gives
  // (-1, 0), so its width is.
  const double a = direction * kPi / 4, nx = -std::sin(a), ny = std::cos(a);
  // The pivot is stored as a fraction of the image and is turned into pixels here.
  const double px = s.pivotX * s.image.width, py = s.pivotY * s.image.height;
  Reach r;
  double lo = 1e9, hi = -1e9;
  for (int y = 0; y < s.image.height; ++y)
    for (int x = 0; x < s.image.width; ++x) {
      // Pixels less than about half opaque do not count, which leaves out faint edges.
      if (s.image.Pixel(x, y)[3] < 128) continue;
      // All four corners of a pixel are projected, not its origin alone, so a single pixel at 100
      // pixels per unit measures 0.01 across in direction 0 and not 0.
      for (const int cx : {0, 1})
        for (const int cy : {0, 1}) {
          // Image rows run downwards and world y upwards, hence the pivot's row minus the pixel's.
          const double wx = (x + cx - px) / s.pixelsPerUnit, wy = (py - y - cy) / s.pixelsPerUnit;
          r.top = std::max(r.top, wy);
          lo = std::min(lo, wx * nx + wy * ny);
          hi = std::max(hi, wx * nx + wy * ny);
        }
    }
  r.across = hi - lo;
  return r;
}

// In a crowd each enemy reads as one: none is wider than its road (the golem
// included), its health bar hangs just over its own picture in
// every direction it walks, and the enemy is drawn by its height on screen
// with its bar as one piece.
TEST_F(Scenes, EveryEnemyFitsItsRoadAndHangsItsBarJustOverItsPicture) {
  std::map<std::string, std::function<Sprite()>> painters;
  // Keeps the paint functions by name, so a picture is painted only when it is asked for.
  for (ArtLibrary::Recipe& recipe : ArtLibrary::Recipes(100))
    painters[recipe.name] = std::move(recipe.paint);
  const Sprite bar = painters.at("healthbar/fill")();
  // Half the bar's height in world units, used below to get from the bar's position to its bottom
  // edge.
  const double barHalf = 0.5 * bar.image.height / bar.pixelsPerUnit;
  engine.LoadSceneNow(1);
  for (const EnemyKind& kind : data->enemies.kinds) {
    SCOPED_TRACE(kind.name);
    double top = -1e9;
    // The template has one place for the bar, whatever the direction, so it has to clear the
    // tallest of the eight pictures.
    for (int d = 0; d < 8; ++d) {
      const Reach r = Measure(painters.at("enemy/" + kind.art + "/" + std::to_string(d))(), d);
      EXPECT_LE(r.across, kRoadWidth) << "walking in direction " << d;
      top = std::max(top, r.top);
    }
    GameObject& e = engine.Instantiate(*engine.templates().Find(kind.name));
    for (const char* name : {"HealthBar", "HealthBarBackground"}) {
      // With a picture that reaches up to 0.5 and a half bar of 0.03, the bar's position would
      // have to lie between 0.53 and 0.63.
      const double barBottom = e.FindChild(name)->transform().localPosition.y - barHalf;
      EXPECT_GT(barBottom, top) << name << " clear of the picture";
      EXPECT_LT(barBottom, top + 0.1) << name << " close over it";
    }
    auto* group = e.GetComponent<engine::SortingGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->byHeight);
  }
}

// An aura tower shows how far it reaches, in its own colour, exactly while
// it acts (its effect plays while something is in range); the Toxic tower's
// cloud lies on the ground under the towers, thin enough to see them through.
TEST_F(Scenes, AuraTowersShowTheirReachWhileTheyActAndTheToxicCloudLiesLow) {
  engine.LoadSceneNow(1);
  const auto* catalog = engine.service<vornhold::TowerCatalog>();
  ASSERT_NE(catalog, nullptr);
  int bodyOrder = 0;
  for (const int kind : {2, 4, 6, 9}) {
    SCOPED_TRACE(kind);
    const vornhold::TowerSpec* spec = catalog->FindKind(kind);
    ASSERT_NE(spec, nullptr);
    GameObject& tower = engine.Instantiate(*engine.templates().Find(spec->templateName));
    // Kept after the loop for the clouds below, which must be drawn beneath the towers too.
    bodyOrder = tower.FindChild("Level1")->GetComponent<engine::SpriteRenderer>()->sortingOrder;
    GameObject* reach = tower.FindChild("Reach");
    ASSERT_NE(reach, nullptr);
    // A range of 2.3, for example, takes a ring 5 wide: 5 * 0.92 / 2 = 2.3.
    const auto* ring = reach->GetComponent<engine::SpriteRenderer>();
    // The ring art reaches 0.92 of its half width.
    EXPECT_NEAR(ring->size.x * 0.92f / 2, spec->range, 1e-4f);
    EXPECT_LT(ring->sortingOrder, bodyOrder) << "on the ground, under the tower";
    auto* effect = tower.FindChild("Effect")->GetComponent<engine::ParticleSystem>();
    // The ring is switched during a tick, so each change of the effect is followed by one before
    // it is checked.
    engine.Tick();
    EXPECT_FALSE(reach->activeSelf()) << "nothing in range";
    // Looping keeps the effect from ending by itself before the check.
    effect->loop = true;
    effect->Play();
    engine.Tick();
    EXPECT_TRUE(reach->activeSelf()) << "acting";
    effect->Stop();
    engine.Tick();
    EXPECT_FALSE(reach->activeSelf()) << "done";
    engine.Destroy(tower);
  }
  const std::unique_ptr<Presentation> look = Presentation::Build();
  for (const char* cloud : {"pulse/6", "pulse/6/wave"}) {
    SCOPED_TRACE(cloud);
    const engine::ParticleEffectDef* def = look->effects.Find(cloud);
    ASSERT_NE(def, nullptr);
    EXPECT_LT(def->sortingOrder, bodyOrder) << "under the towers";
    EXPECT_LE(def->startColor.a, 0.6f) << "the tower inside shows through";
  }
}

// Every picture a menu or level asks for is one the presentation draws: the
// art's, each level's ground and the level map's.
TEST_F(Scenes, EverySpriteNamedExistsInTheArt) {
  // Built with the game data, unlike the call in the test above, because the grounds and the map
  // depend on the levels.
  const std::unique_ptr<Presentation> presentation = Presentation::Build(*data);
  const std::vector<std::string> names = presentation->sprites.Names();
  const std::set<std::string> known(names.begin(), names.end());
  std::set<std::string> missing;
  // An empty name means no picture is asked for. Missing names are gathered in a set, so the
  // failure lists each once, however many objects use it.
  auto check = [&](const std::string& name) {
    if (!name.empty() && !known.contains(name)) missing.insert(name);
  };
  // A std::function can call itself through the captured reference, which a plain auto lambda
  // could not. Children that are switched off are visited too, so hidden panels count.
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (auto* s = o.GetComponent<engine::SpriteRenderer>()) check(s->sprite);
    if (auto* i = o.GetComponent<engine::Image>()) check(i->sprite);
    for (auto& c : o.children()) walk(*c);
  };
  for (int scene = 0; scene < engine.sceneManager().sceneCountInBuildSettings(); ++scene) {
    engine.LoadSceneNow(scene);
    for (const auto& root : engine.activeScene().roots()) walk(*root);
  }
  engine.LoadSceneNow(1);
  // Enemies come from templates and not from the scene roots walked above, so each kind is
  // instantiated and walked by itself.
  for (const EnemyKind& kind : data->enemies.kinds)
    walk(engine.Instantiate(*engine.templates().Find(kind.name)));
  EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing);
}

}  // namespace
}  // namespace content
