/*
 * Sends enemies along waypoint paths and checks where they stand, which direction child shows,
 * what they cost at the base and what a kill leaves behind. SetUp() loads a battle through
 * BattleWorld and registers two templates of speed 3, which is 0.05 units a frame at 60 frames a
 * second; most frame counts below follow from that. Setting gameOver stops the walk, and several
 * tests use it to hold an enemy where it is struck. Kills go through Hit() or Kill(), and their
 * money, death effect and sign are looked up one frame later.
 */
#include "battle/MoveEnemy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "battle/Damage.h"
#include "battle/MONEYBonus.h"
#include "engine/render/WorldText.h"
#include "platform/RecordingVibration.h"
#include "tests/battle/BattleWorld.h"

namespace {

using battle_test::BattleWorld;
using battle_test::Ref;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using vornhold::MoveEnemy;

class Walk : public ::testing::Test {
 protected:
  // The frame after Load() lets the level set its money and health, which tests take as their
  // starting point. The engine gets a pointer to `motor`, so vibrations can be counted there.
  void SetUp() override {
    world.Load();
    world.Frames(1);
    world.engine.SetService<vornhold::platform::Vibration>(&motor);
    // The two templates differ only in name, and the name decides the cost at the base: one health
    // for "1Enemy", three for "9Enemy".
    walker = world.EnemyTemplate("1Enemy", 100, 3);
    splitter = world.EnemyTemplate("9Enemy", 100, 3);
  }
  MoveEnemy& Move(GameObject& e) { return *e.GetComponent<MoveEnemy>(); }
  // Returns the index of the active direction child, -1 if none is active and -2 if more than one
  // is, so a comparison with an index also proves that the others are hidden.
  int ActiveDirection(GameObject& e) {
    int shown = -1;
    for (int k = 0; k < 8; ++k)
      if (e.children()[k]->activeSelf()) shown = shown == -1 ? k : -2;
    return shown;
  }

  BattleWorld world;
  vornhold::platform::RecordingVibration motor;
  engine::TemplateRef walker = nullptr;
  engine::TemplateRef splitter = nullptr;
};

// The recipe spawns at y = -50. The first update moves the enemy to its first waypoint and walks
// on in the same frame, so x ends at -4 + 3/60 = -3.95.
TEST_F(Walk, FirstFramePlacesTheEnemyOnItsPathWhereverItWasSpawned) {
  GameObject& e = world.SpawnEnemy(walker, world.MakePath({{-4, 1}, {4, 1}}));
  EXPECT_EQ(e.transform().position().y, -50);
  world.Frames(1);
  EXPECT_NEAR(e.transform().position().x, -4 + 3.0f / 60, 1e-5);
  EXPECT_EQ(e.transform().position().y, 1);
  EXPECT_EQ(Move(e).beginMove, 1);
}

// The children go clockwise from east in steps of 45 degrees: 0 is east, 2 down, 4 west and 6 up,
// with the odd numbers for the diagonals between them.
TEST_F(Walk, DirectionChildFollowsTheSegment) {
  struct Case {
    Vec2 to;
    int child;
  };
  const Case cases[] = {{{0, 1}, 6},  {{0, -1}, 2},  {{1, 0}, 0},  {{-1, 0}, 4},
                        {{1, -1}, 1}, {{-1, -1}, 3}, {{-1, 1}, 5}, {{1, 1}, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(MoveEnemy::DirectionIndex({0, 0, 0}, {c.to.x, c.to.y, 0}), c.child)
        << c.to.x << "," << c.to.y;
    GameObject& e = world.SpawnEnemy(walker, world.MakePath({{0, 0}, c.to, {0, 0}}));
    // The turn is made by hand with no frame run, so the segment from waypoint 0 to 1, the case's
    // own direction, decides which child shows.
    Move(e).currentWaypoint = 0;
    Move(e).RotateIntoMoveDirection();
    EXPECT_EQ(ActiveDirection(e), c.child);
    EXPECT_EQ(Move(e).lastStype, c.child);
  }
}

TEST_F(Walk, TurnsAtEachWaypointAndTakesOneHealthAtTheBase) {
  world.store.SetInt("Vibrate", 1);
  GameObject& e = world.SpawnEnemy(walker, world.MakePath({{0, 0}, {1, 0}, {1, -1}}));
  // The handle becomes empty when the object is recycled, so it can still be asked after `e`
  // itself may no longer be used.
  Ref<GameObject> handle = e.ref();
  const int32_t health = world.gm->Health();
  // Each leg is 1 unit, or 20 frames. After 22 frames the corner is passed, and 20 more bring the
  // total to 42, past the 40 the whole path takes.
  world.Frames(1 + 21);
  EXPECT_EQ(Move(e).currentWaypoint, 1);
  EXPECT_EQ(ActiveDirection(e), 2) << "now walking down";
  world.Frames(20);
  EXPECT_FALSE(handle) << "recycled at the base";
  EXPECT_EQ(world.gm->Health(), health - 1);
  EXPECT_EQ(motor.count(), 1);
}

TEST_F(Walk, TheSplitterCostsThreeAtTheBaseAndDoesNotSplit) {
  world.store.SetInt("Vibrate", 0);
  GameObject& e = world.SpawnEnemy(splitter, world.MakePath({{0, 0}, {0.5f, 0}}));
  // Instantiating appends "(Clone)", so this is the name the enemy carries when it reaches the
  // base.
  EXPECT_EQ(e.name(), "9Enemy(Clone)");
  const int32_t health = world.gm->Health();
  // Half a unit takes 10 frames, so 12 are enough to reach the base.
  world.Frames(12);
  EXPECT_EQ(world.gm->Health(), health - 3);
  EXPECT_EQ(world.engine.FindWithTag("Enemy"), nullptr) << "no split without a kill";
  EXPECT_EQ(motor.count(), 0);
}

// The path takes 20 frames, so the enemy is there after 19 and gone after 21. It walks up, which
// would be child 6, yet child 0 stays because no waypoint is passed on the way.
TEST_F(Walk, TwoWaypointsAreOneSegmentWithNoTurn) {
  GameObject& e = world.SpawnEnemy(walker, world.MakePath({{0, 0}, {0, 1}}));
  const Ref<GameObject> handle = e.ref();
  world.Frames(19);
  ASSERT_TRUE(handle);
  EXPECT_EQ(ActiveDirection(e), 0) << "the template's child until a waypoint is passed";
  world.Frames(2);
  EXPECT_FALSE(handle);
}

TEST_F(Walk, StandsStillAfterGameOverWhileTheBarStillHides) {
  GameObject& e = world.SpawnEnemy(walker, world.MakePath({{0, 0}, {5, 0}}));
  world.Frames(10);
  // A tenth of a second is 6 frames, so the bar is up after 3 frames and down after 13, although
  // the enemy no longer moves.
  Move(e).timeUnhideHealth = 0.1f;
  world.gm->gameOver = true;
  const Vec3 at = e.transform().position();
  world.Frames(3);
  EXPECT_TRUE(e.FindChild("HealthBar")->activeSelf());
  world.Frames(10);
  EXPECT_EQ(e.transform().position(), at);
  EXPECT_FALSE(e.FindChild("HealthBar")->activeSelf());
  EXPECT_FALSE(e.FindChild("HealthBarBackground")->activeSelf());
}

// 0.8 s is 48 frames, with one frame either way allowed for rounding. The path is 50 units long so
// that the enemy is still walking when the 120 counted frames end.
TEST_F(Walk, AHitShowsTheBarForItsTime) {
  GameObject& e = world.SpawnEnemy(walker, world.MakePath({{0, 0}, {50, 0}}));
  world.Frames(2);
  Move(e).timeUnhideHealth = 0.8f;
  int shown = 0;
  for (int i = 0; i < 120; ++i) {
    world.Frames(1);
    shown += e.FindChild("HealthBar")->activeSelf();
  }
  EXPECT_NEAR(shown, 48, 1);
}

// Here an enemy going up is expected at z = 2, one going down at z = -2, and one on a level path
// at 0.
TEST_F(Walk, DepthFollowsTheLastWaypointPassed) {
  GameObject& up = world.SpawnEnemy(walker, world.MakePath({{0, 0}, {0, 5}}));
  GameObject& down = world.SpawnEnemy(walker, world.MakePath({{0, 0}, {0, -5}}));
  GameObject& level = world.SpawnEnemy(walker, world.MakePath({{0, 0}, {5, 0}}));
  // Set off the plane on purpose, to show that the walk writes z itself and does not keep what was
  // there.
  level.transform().localPosition.z = 7;
  world.Frames(3);
  EXPECT_EQ(up.transform().position().z, 2);
  EXPECT_EQ(down.transform().position().z, -2);
  EXPECT_EQ(level.transform().position().z, 0) << "the walk itself is in the z = 0 plane";
}

// The result is the straight line to the next waypoint plus the legs after it. With
// currentWaypoint at 2 the enemy heads for the fourth waypoint, so from (4, 4) only 2 is left. No
// frame is run, because the first one would put the enemy back at the start of its path.
TEST_F(Walk, DistanceToGoalIsThePathStillAhead) {
  GameObject& e = world.SpawnEnemy(walker, world.MakePath({{0, 0}, {3, 0}, {3, 4}, {6, 4}}));
  e.transform().localPosition = {1, 0, 0};
  EXPECT_FLOAT_EQ(Move(e).distanceToGoal(), 2 + 4 + 3);
  Move(e).currentWaypoint = 2;
  e.transform().localPosition = {4, 4, 0};
  EXPECT_FLOAT_EQ(Move(e).distanceToGoal(), 2);
}

// The distance left follows every change to the path made after it was first asked, whatever
// moves: a waypoint, the path's holder, a holder above it (moved, turned or scaled), a
// waypoint hung elsewhere, or a path handed over whole. Each answer must be the one an enemy
// asking for the first time gives, to the bit.
TEST_F(Walk, DistanceToGoalFollowsEveryChangeOfThePath) {
  struct Case {
    const char* name;
    std::function<void(GameObject& e, vornhold::Path& path)> change;
    float expected;  // 0: only compared with the first-time answer
  };
  // The path (0,0) (3,0) (3,4) (6,4) under "Path", which hangs under "Field"; the enemy at
  // (1,0), heading for the second waypoint: 2 + 4 + 3 left.
  const Case cases[] = {
      {"nothing", [](GameObject&, vornhold::Path&) {}, 9},
      {"the last waypoint moved",
       [](GameObject&, vornhold::Path& path) {
         // Only the last leg changes: from (3, 4) to (3, 10) it is 6 long instead of 3.
         path[3]->transform().localPosition = {3, 10, 0};
       },
       2 + 4 + 6},
      {"the holder moved",
       [](GameObject&, vornhold::Path& path) {
         // The path rises by 1 while the enemy stays at (1, 0). The next waypoint is now at (3,
         // 1), 2 across and 1 up, and the later legs keep their lengths.
         path[0]->parent()->transform().localPosition = {0, 1, 0};
       },
       std::sqrt(4.0f + 1.0f) + 4 + 3},
      {"the field above scaled",
       [](GameObject&, vornhold::Path& path) {
         // The path doubles to (0,0) (6,0) (6,8) (12,8) while the enemy stays at (1, 0), so 5 + 8
         // + 6 is left.
         path[0]->parent()->parent()->transform().localScale = {2, 2, 1};
       },
       5 + 8 + 6},
      {"the field above turned a quarter",
       [](GameObject&, vornhold::Path& path) {
         path[0]->parent()->parent()->transform().localRotation = engine::Quat::FromEulerZ(90);
       },
       0},
      {"a waypoint hung at the root",
       [](GameObject&, vornhold::Path& path) { path[2]->SetParent(nullptr); }, 0},
      {"another path handed over",
       [this](GameObject& e, vornhold::Path&) {
         // Replaces the enemy's own list, not the objects in the old one: 2 to (3, 0), then 1 up.
         Move(e).waypoints = world.MakePath({{0, 0}, {3, 0}, {3, 1}});
       },
       2 + 1},
  };
  for (const Case& c : cases) {
    GameObject& field = world.engine.CreateObject("Field");
    vornhold::Path path = world.MakePath({{0, 0}, {3, 0}, {3, 4}, {6, 4}});
    // Puts a second level above the waypoints, so that a change to a holder's own parent can be
    // tested too.
    path[0]->parent()->SetParent(&field);
    GameObject& e = world.SpawnEnemy(walker, path);
    e.transform().localPosition = {1, 0, 0};
    // Asking before the change is essential: only an enemy that has already worked out its
    // distance could go on giving an outdated one.
    ASSERT_FLOAT_EQ(Move(e).distanceToGoal(), 9) << c.name;
    c.change(e, path);
    // Uses the enemy's current list instead of `path`, because the last case replaces it. This
    // enemy has not been asked before, so its answer cannot rest on an earlier one.
    GameObject& fresh = world.SpawnEnemy(walker, Move(e).waypoints);
    fresh.transform().localPosition = {1, 0, 0};
    const float now = Move(e).distanceToGoal();
    EXPECT_EQ(now, Move(fresh).distanceToGoal()) << c.name;
    if (c.expected != 0) {
      EXPECT_FLOAT_EQ(now, c.expected) << c.name;
    }
    // Clears the case away, and the frame after it lets the removal finish before the next case
    // builds its own field and enemy.
    world.engine.Destroy(fresh);
    world.engine.Destroy(e);
    world.engine.Destroy(field);
    world.Frames(1);
  }
}

// The sign as the game builds it: a "$" with the amount in front of it, drawn
// by a child of the rising object.
engine::TemplateRef AmountSign(BattleWorld& world) {
  // `look` is a child of its own, so a sign can be drawn away from its root; ShownPlaces()
  // measures that child.
  return &world.engine.templates().Add("MONEYBonus", [](GameObject& root) {
    GameObject& look = root.CreateChild("Look");
    look.CreateChild("Amount").AddComponent<engine::WorldText>();
    root.AddComponent<vornhold::MONEYBonus>().look = &look;
  });
}

// Returns null when there is no sign, so callers assert first. The pointer reads into the sign
// itself and is valid only as long as the sign is.
const std::string* SignText(BattleWorld& world) {
  GameObject* sign = world.engine.Find("MONEYBonus(Clone)");
  if (!sign) return nullptr;
  return &sign->GetComponentInChildren<engine::WorldText>()->text;
}

TEST_F(Walk, AKillLeavesTheDeathEffectAndASignOfWhatItPaidThatRisesAndGoes) {
  world.moneySign = AmountSign(world);
  walker = world.EnemyTemplate("1Enemy", 100, 3, /*value=*/7);
  GameObject& e = world.SpawnEnemy(walker, world.MakePath({{2, 1}, {9, 1}}));
  world.Frames(2);
  world.gm->gameOver = true;  // holds it where it is destroyed
  const Vec3 at = e.transform().position();
  const int32_t before = world.gm->MONEY();
  // Far more than the enemy's 100 health, so a single hit kills.
  vornhold::Hit(e, 1000, vornhold::kHomingBullet);
  world.Frames(1);
  EXPECT_EQ(world.gm->MONEY(), before + 7);
  GameObject* effect = world.engine.Find("EnemyDestroy(Clone)");
  GameObject* money = world.engine.Find("MONEYBonus(Clone)");
  ASSERT_NE(effect, nullptr);
  ASSERT_NE(money, nullptr);
  EXPECT_EQ(effect->transform().position(), at);
  EXPECT_EQ(money->transform().position(), at);
  EXPECT_EQ(*SignText(world), "+7");
  const Ref<GameObject> moneyRef = money->ref();
  // The sign rises 3.5 units a second, so 17 frames lift it by about 0.99. The next frame is the
  // 18th, which completes its 0.3 s.
  world.Frames(17);
  ASSERT_TRUE(moneyRef);
  EXPECT_NEAR(money->transform().position().y - at.y, 3.5f * 17 / 60, 1e-3);
  world.Frames(1);
  EXPECT_FALSE(moneyRef) << "gone 0.3 s after it appeared";
}

// Money stands 20 below the largest 32-bit value and the kill is worth 50. The total must stop at
// that limit without wrapping, and the sign must show the 20 really added.
TEST_F(Walk, TheSignShowsWhatTheMoneyCouldStillTake) {
  world.moneySign = AmountSign(world);
  walker = world.EnemyTemplate("1Enemy", 100, 3, /*value=*/50);
  GameObject& e = world.SpawnEnemy(walker, world.MakePath({{2, 1}, {9, 1}}));
  world.Frames(2);
  world.gm->MONEY(INT32_MAX - 20);
  vornhold::Hit(e, 1000, vornhold::kHomingBullet);
  world.Frames(1);
  EXPECT_EQ(world.gm->MONEY(), INT32_MAX);
  ASSERT_NE(SignText(world), nullptr);
  EXPECT_EQ(*SignText(world), "+20");
}

// Signs of what the kills paid, as the player reads them: one per sign still
// drawn, by what it says.
std::vector<std::string> ShownSigns(BattleWorld& world) {
  // Signs with empty text are left out because they show nothing. Sorting makes the result
  // independent of the order of the roots; as text, "+21" comes before "+7".
  std::vector<std::string> shown;
  for (const auto& root : world.engine.activeScene().roots())
    if (root->name() == "MONEYBonus(Clone)")
      if (const std::string& text = root->GetComponentInChildren<engine::WorldText>(true)->text;
          !text.empty())
        shown.push_back(text);
  std::sort(shown.begin(), shown.end());
  return shown;
}

// Where each sign still drawn is drawn, as a box of one sign's room.
std::vector<Vec2> ShownPlaces(BattleWorld& world) {
  // Reads the Look child and not the root, because a sign may be drawn beside the spot where its
  // root is.
  std::vector<Vec2> places;
  for (const auto& root : world.engine.activeScene().roots())
    if (root->name() == "MONEYBonus(Clone)" &&
        !root->GetComponentInChildren<engine::WorldText>(true)->text.empty())
      places.push_back(root->FindChild("Look")->transform().position().xy());
  return places;
}

// A blast that kills a cluster shows one sign with what they paid together,
// not a stack of signs over one another; a kill elsewhere, or a moment later,
// keeps its own.
TEST_F(Walk, KillsTogetherShowOneSignOfTheirSumAndKillsApartTheirOwn) {
  world.moneySign = AmountSign(world);
  walker = world.EnemyTemplate("1Enemy", 100, 3, /*value=*/7);
  // The three starting points lie within one unit of each other, near enough to share a sign. Each
  // enemy has its own path so that the first frame keeps it at its own point.
  std::vector<GameObject*> cluster;
  for (const Vec2 at : {Vec2{2, 1}, Vec2{2.5f, 1.2f}, Vec2{2.9f, 0.7f}})
    cluster.push_back(&world.SpawnEnemy(walker, world.MakePath({at, {9, at.y}})));
  GameObject& far = world.SpawnEnemy(walker, world.MakePath({{-6, -3}, {9, -3}}));
  // Up the road, where the sum will have risen to when it falls.
  GameObject& later = world.SpawnEnemy(walker, world.MakePath({{2.2f, 1.75f}, {9, 1.75f}}));
  world.Frames(2);
  world.gm->gameOver = true;  // everyone stands where they are struck
  const int32_t before = world.gm->MONEY();
  for (GameObject* e : cluster) vornhold::Hit(*e, 1000, vornhold::kHomingBullet);
  vornhold::Hit(far, 1000, vornhold::kHomingBullet);
  world.Frames(1);
  // Four kills at 7 each pay 28: the three in the cluster share "+21" and the distant one shows
  // its own "+7".
  EXPECT_EQ(world.gm->MONEY(), before + 4 * 7) << "every kill paid";
  EXPECT_EQ(ShownSigns(world), (std::vector<std::string>{"+21", "+7"}));
  world.Frames(12);  // 0.2 s on: the sum has risen 0.7 and still shows
  // The first signs have used about 0.2 s of their 0.3 s and are still up. This kill must get its
  // own "+7" and must not turn the sum into "+28".
  vornhold::Hit(later, 1000, vornhold::kHomingBullet);
  world.Frames(1);
  EXPECT_EQ(ShownSigns(world), (std::vector<std::string>{"+21", "+7", "+7"}));
  // It is drawn beside the sum it would have covered.
  const std::vector<Vec2> places = ShownPlaces(world);
  // Two boxes of equal size overlap only when they are closer than a width in x and also closer
  // than a height in y, so being near in one direction alone is allowed.
  for (size_t i = 0; i < places.size(); ++i)
    for (size_t j = i + 1; j < places.size(); ++j)
      EXPECT_FALSE(std::fabs(places[i].x - places[j].x) < vornhold::MONEYBonus::kSignWidth &&
                   std::fabs(places[i].y - places[j].y) < vornhold::MONEYBonus::kSignHeight)
          << "two signs drawn over each other";
}

// A leak is answered at the base (the health pill's "−1"), never with a
// reward sign where the enemy went.
TEST_F(Walk, AnEnemyThatReachesTheBaseLeavesNoMoneySign) {
  world.moneySign = AmountSign(world);
  for (engine::TemplateRef kind : {walker, splitter}) {
    // The path is shorter than the 0.05 walked in one frame, so the enemy is at the base almost at
    // once.
    world.SpawnEnemy(kind, world.MakePath({{0, 0}, {0.02f, 0}}));
    const int32_t money = world.gm->MONEY();
    world.Frames(3);
    EXPECT_EQ(world.engine.FindWithTag("Enemy"), nullptr) << kind->name() << " reached the base";
    // A leak still leaves the death effect; only the reward is withheld, so there is no sign and
    // the money does not change.
    EXPECT_NE(world.engine.Find("EnemyDestroy(Clone)"), nullptr) << kind->name();
    EXPECT_EQ(world.engine.Find("MONEYBonus(Clone)"), nullptr) << kind->name();
    EXPECT_EQ(world.gm->MONEY(), money);
  }
}

TEST_F(Walk, TheSpecialWeaponsKillLeavesItsStrikeAndOneSignOfWhatItPaid) {
  world.moneySign = AmountSign(world);
  engine::TemplateRef strike = &world.engine.templates().Add("ZeusEffect", nullptr);
  walker = world.EnemyTemplate("1Enemy", 100, 3, /*value=*/11);
  GameObject& e = world.SpawnEnemy(walker, world.MakePath({{2, 1}, {9, 1}}));
  Move(e).ZeusEffect = strike;
  world.Frames(2);
  // The strike effect comes from this call and the death from the Kill() after it; between them
  // they must leave a single sign.
  Move(e).OnDestroyZeus();
  vornhold::Kill(e, vornhold::kBomb);
  world.Frames(1);
  EXPECT_NE(world.engine.Find("ZeusEffect(Clone)"), nullptr);
  // Counted over the roots because Find() could not tell one sign from two.
  int signs = 0;
  for (const auto& root : world.engine.activeScene().roots())
    signs += root->name() == "MONEYBonus(Clone)";
  EXPECT_EQ(signs, 1);
  ASSERT_NE(SignText(world), nullptr);
  EXPECT_EQ(*SignText(world), "+11");
}

// Loading again discards three living enemies. Being dropped with the scene must not count as
// being killed, so no effect or sign may turn up, and the two frames give a late one time to
// appear.
TEST_F(Walk, LeavingTheSceneLeavesNothingBehind) {
  for (int i = 0; i < 3; ++i) world.SpawnEnemy(walker, world.MakePath({{0, 0}, {9, 0}}));
  world.Frames(3);
  world.engine.LoadSceneNow("Battle");
  world.Frames(2);
  EXPECT_EQ(world.engine.Find("EnemyDestroy(Clone)"), nullptr);
  EXPECT_EQ(world.engine.Find("MONEYBonus(Clone)"), nullptr);
  EXPECT_EQ(world.engine.FindWithTag("Enemy"), nullptr);
}

}  // namespace
