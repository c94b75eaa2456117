/*
 * Pins down TriggerWorld's rules with hand-placed colliders: which shapes overlap, which pairs are
 * reported, in what order, and how destroyed, disabled or extreme input behaves. Most tests create
 * colliders, call Step to take a first reading, change something and compare the next Step's
 * events with an exact list. Contacts are compared only at a Step, while point queries see changes
 * at once. Table-driven tests assign a fresh world for each row, so that contacts and slots from
 * one row do not reach the next.
 */
#include "engine/physics/TriggerWorld.h"

#include "tests/engine/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

using Type = TriggerEvent::Type;

// Without flags the collider is a static solid, which forms no pair with another static solid.
ColliderDef Circle(float radius, bool trigger = false, bool dynamic = false) {
  ColliderDef def = DefaultColliderDef();
  def.radius = radius;
  def.isTrigger = trigger;
  def.isDynamic = dynamic;
  return def;
}

ColliderDef Box(Vec2 halfExtents, bool trigger = false, bool dynamic = false) {
  ColliderDef def = Circle(0, trigger, dynamic);
  def.shape = ColliderShape::Box;
  def.halfExtents = halfExtents;
  return def;
}

ColliderDef WithOffset(ColliderDef def, Vec2 offset) {
  def.offset = offset;
  return def;
}

// Replaces both roles, so one shape from the table can serve as the trigger in one run and as the
// moving side in the other.
ColliderDef AsRole(ColliderDef def, bool trigger, bool dynamic) {
  def.isTrigger = trigger;
  def.isDynamic = dynamic;
  return def;
}

// The arguments must be in creation order, because events name the earlier-created collider first.
TriggerEvent Enter(ColliderId a, ColliderId b) {
  return {Type::Enter, a, b};
}
TriggerEvent Exit(ColliderId a, ColliderId b) {
  return {Type::Exit, a, b};
}

using Events = std::vector<TriggerEvent>;

// Out of reach of the shapes it is used to park: the overlap table stays within a few units of the
// origin.
constexpr Vec2 kFar{500, 500};
constexpr Vec2 kOne{1, 1};

class TriggerWorldTest : public ::testing::Test {
 protected:
  // Starts with an empty list, so the result holds just this step's events.
  Events Step() {
    Events events;
    world.Step(events);
    return events;
  }
  std::vector<ColliderId> Query(Vec2 p) {
    std::vector<ColliderId> out{ColliderId{99, 99}};  // must be replaced, not appended to
    world.QueryPoint(p, out);
    return out;
  }

  TriggerWorld world;
};

// Collider a stays at posA while b is moved from kFar to posB and back. The flag states whether
// the two overlap at those poses, with touching counted as overlap.
struct OverlapCase {
  const char* name;
  ColliderDef a;
  Vec2 posA, scaleA;
  ColliderDef b;
  Vec2 posB, scaleB;
  bool overlap;
};

// Values are exact in float, so "touching" below is touching to the last bit.
const OverlapCase kOverlapCases[] = {
    {"circles touching along x", Circle(1), {0, 0}, kOne, Circle(1), {2, 0}, kOne, true},
    {"circles touching on a 3-4-5 diagonal",
     Circle(2),
     {0, 0},
     kOne,
     Circle(3),
     {3, 4},
     kOne,
     true},
    {"circles a hair apart", Circle(1), {0, 0}, kOne, Circle(1), {2.0001f, 0}, kOne, false},
    // Overlapping by the exact test, yet the rounded bounds end on either side of the cell
    // border at x = 2: 1.99999988 and 2.
    {"circles overlapping across a cell border",
     Circle(1.49123907f),
     {0.50876081f, 0},
     kOne,
     Circle(0.928197265f),
     {2.92819738f, 0},
     kOne,
     true},
    {"circle radius takes the larger scale",
     Circle(1),
     {0, 0},
     {0.5f, -3},
     Circle(1),
     {4, 0},
     kOne,
     true},
    {"circle radius ignores the smaller scale",
     Circle(1),
     {0, 0},
     {0.5f, -3},
     Circle(1),
     {4.01f, 0},
     kOne,
     false},
    {"circle touching a box face",
     Box({1, 1}),
     {0, 0},
     kOne,
     Circle(0.5f),
     {1.5f, 0.25f},
     kOne,
     true},
    {"circle touching a box corner", Box({1, 1}), {0, 0}, kOne, Circle(5), {4, 5}, kOne, true},
    {"circle beside a box corner, bounds overlapping",
     Box({1, 1}),
     {0, 0},
     kOne,
     Circle(1),
     {1.75f, 1.75f},
     kOne,
     false},
    {"small circle inside a box",
     Box({2, 1}),
     {0, 0},
     kOne,
     Circle(0.125f),
     {0.5f, 0.25f},
     kOne,
     true},
    {"boxes sharing an edge", Box({1, 1}), {0, 0}, kOne, Box({0.5f, 2}), {1.5f, 0}, kOne, true},
    {"boxes sharing a corner", Box({1, 1}), {0, 0}, kOne, Box({1, 1}), {2, 2}, kOne, true},
    {"boxes a hair apart", Box({1, 1}), {0, 0}, kOne, Box({1, 1}), {2.0001f, 0}, kOne, false},
    {"box extents scale per axis, touching in x",
     Box({1, 1}),
     {0, 0},
     {-2, 0.5f},
     Box({0.25f, 0.25f}),
     {2.25f, 0},
     kOne,
     true},
    {"box extents scale per axis, apart in y",
     Box({1, 1}),
     {0, 0},
     {-2, 0.5f},
     Box({0.25f, 0.25f}),
     {0, 0.875f},
     kOne,
     false},
    {"offset scales with the pose",
     WithOffset(Circle(0.5f), {1, 0}),
     {0, 0},
     {2, 2},
     Circle(0.5f),
     {3.5f, 0},
     kOne,
     true},
    {"negative scale mirrors the offset",
     WithOffset(Box({0.5f, 0.5f}), {1, 0}),
     {0, 0},
     {-1, 1},
     Circle(0.5f),
     {-2, 0},
     kOne,
     true},
};

// Each row runs a full visit: apart, together, unchanged, apart again. In the row where the offset
// scales with the pose, offset 1 and radius 0.5 at scale 2 put the right rim at 2 + 1 = 3, just
// where the second circle begins at 3.5 - 0.5.
TEST_F(TriggerWorldTest, EntersAndLeavesExactlyWhenShapesOverlap) {
  for (const OverlapCase& c : kOverlapCases) {
    // Either side may be the trigger; `a` is always the one created first.
    for (bool aIsTrigger : {true, false}) {
      SCOPED_TRACE(std::string(c.name) +
                   (aIsTrigger ? ", a is the trigger" : ", b is the trigger"));
      world = TriggerWorld();
      // Exactly one side is the trigger and the other is dynamic, so the pair always qualifies and
      // geometry alone decides.
      ColliderId a = world.Create(AsRole(c.a, aIsTrigger, !aIsTrigger), c.posA, c.scaleA);
      ColliderId b = world.Create(AsRole(c.b, !aIsTrigger, aIsTrigger), kFar, c.scaleB);
      EXPECT_EQ(Step(), Events{});

      world.SetPose(b, c.posB, c.scaleB);
      EXPECT_EQ(Step(), c.overlap ? Events{Enter(a, b)} : Events{});
      // Nothing moved, so a lasting contact must not be reported a second time.
      EXPECT_EQ(Step(), Events{});

      world.SetPose(b, kFar, c.scaleB);
      // A row without overlap expects no Exit either, since an Exit needs an earlier Enter.
      EXPECT_EQ(Step(), c.overlap ? Events{Exit(a, b)} : Events{});
    }
  }
}

struct PairRuleCase {
  const char* name;
  bool triggerA, dynamicA, triggerB, dynamicB;
  bool reported;
};

// A pair is reported when at least one side is a trigger and at least one side is dynamic. The two
// conditions may be met by the same collider, as in the dynamic trigger against a static solid.
const PairRuleCase kPairRules[] = {
    {"two static triggers", true, false, true, false, false},
    {"static trigger and static solid", true, false, false, false, false},
    {"two dynamic solids", false, true, false, true, false},
    {"dynamic solid and static solid", false, true, false, false, false},
    {"static trigger and dynamic solid", true, false, false, true, true},
    {"dynamic trigger and static solid", true, true, false, false, true},
    {"two dynamic triggers, reported once", true, true, true, true, true},
};

TEST_F(TriggerWorldTest, PairsNeedATriggerAndADynamicSide) {
  for (const PairRuleCase& c : kPairRules) {
    SCOPED_TRACE(c.name);
    world = TriggerWorld();
    ColliderId a = world.Create(Circle(1, c.triggerA, c.dynamicA), {0, 0});
    // The box spans x from -0.5 to 1.5 and covers the circle's centre, so the shapes overlap in
    // every row and only the roles matter.
    ColliderId b = world.Create(Box({1, 1}, c.triggerB, c.dynamicB), {0.5f, 0});
    EXPECT_EQ(Step(), c.reported ? Events{Enter(a, b)} : Events{});
    world.SetEnabled(b, false);
    // Disabling ends the contact with an Exit only for pairs that had been reported.
    EXPECT_EQ(Step(), c.reported ? Events{Exit(a, b)} : Events{});
  }
}

// Each side's category must be in the other's mask; point queries ignore the
// filter, so a filtered collider can still be tapped.
TEST_F(TriggerWorldTest, CategoriesAndMasksFilterPairsBothWays) {
  struct Case {
    const char* name;
    uint32_t categoryA, maskA, categoryB, maskB;
    bool reported;
  };
  // Both category & mask tests must be non-zero. In "a refuses b", b accepts a, but a's mask 1 &
  // b's category 4 is 0, and that one refusal is enough. In the last row 2 & 4 is 0 in both
  // directions.
  const Case cases[] = {
      {"defaults", 1, 0xFFFFFFFF, 1, 0xFFFFFFFF, true},
      {"each in the other's mask", 2, 4, 4, 2, true},
      {"a refuses b", 2, 1, 4, 0xFFFFFFFF, false},
      {"b refuses a", 2, 0xFFFFFFFF, 4, 1, false},
      {"same category, masked out", 2, 4, 2, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world = TriggerWorld();
    // A dynamic solid against a static trigger satisfies the role rule, which leaves the filter as
    // the only reason a pair can be missing.
    ColliderDef da = Circle(1, false, true);
    da.categoryBits = c.categoryA;
    da.maskBits = c.maskA;
    ColliderDef db = Circle(1, true, false);
    db.categoryBits = c.categoryB;
    db.maskBits = c.maskB;
    ColliderId a = world.Create(da, {0, 0});
    ColliderId b = world.Create(db, {0.5f, 0});
    EXPECT_EQ(Step(), c.reported ? Events{Enter(a, b)} : Events{});
    std::vector<ColliderId> under;
    world.QueryPoint({0.25f, 0}, under);
    EXPECT_EQ(under, (std::vector<ColliderId>{a, b}));
  }
}

// Destroying either side of a contact gives no Exit, and calls through the old id do nothing, even
// once its slot has a new owner.
TEST_F(TriggerWorldTest, DestroyEndsContactsSilentlyAndStaleIdsAreIgnored) {
  ColliderId tower = world.Create(Circle(2, true), {0, 0});
  ColliderId enemy = world.Create(Circle(0.5f, false, true), {1, 0});
  EXPECT_EQ(Step(), Events{Enter(tower, enemy)});

  world.Destroy(enemy);
  EXPECT_FALSE(world.Alive(enemy));
  // A dead id reads as user data 0 instead of failing.
  EXPECT_EQ(world.UserData(enemy), 0u);
  EXPECT_EQ(Step(), Events{});

  // The slot comes back with a new generation; the old id must not reach the newcomer.
  ColliderDef def = Circle(0.5f, false, true);
  def.userData = 7;
  ColliderId next = world.Create(def, {1, 0});
  // Confirms that the slot really was reused. Otherwise the stale calls below would not be aimed
  // at the newcomer.
  EXPECT_EQ(next.index, enemy.index);
  EXPECT_NE(next, enemy);
  world.SetPose(enemy, kFar, kOne);
  world.SetEnabled(enemy, false);
  world.Destroy(enemy);
  EXPECT_TRUE(world.Alive(next));
  EXPECT_EQ(world.UserData(next), 7u);
  // The newcomer stands where the old enemy stood, yet gets its own Enter: the contact belongs to
  // the id, not the slot. It also shows that the stale SetPose and SetEnabled left it in place and
  // enabled.
  EXPECT_EQ(Step(), Events{Enter(tower, next)});

  world.Destroy(tower);
  EXPECT_EQ(Step(), Events{});
  // The trigger is gone, so moving the surviving partner must not bring up a late Exit.
  world.SetPose(next, {5, 5}, kOne);
  EXPECT_EQ(Step(), Events{});
  // A default-constructed id converts to false and is not alive, so it can stand for "no
  // collider".
  EXPECT_FALSE(ColliderId{});
  EXPECT_FALSE(world.Alive(ColliderId{}));
}

TEST_F(TriggerWorldTest, DisablingEndsContactsWithExitAndEnablingStartsThem) {
  ColliderId tower = world.Create(Circle(2, true), {0, 0});
  ColliderId enemy = world.Create(Circle(0.5f, false, true), {1, 0});
  EXPECT_EQ(Step(), Events{Enter(tower, enemy)});

  world.SetEnabled(tower, false);
  EXPECT_EQ(Step(), Events{Exit(tower, enemy)});
  EXPECT_EQ(Step(), Events{});

  // A disabled collider still follows its pose, so it comes back where it was put.
  world.SetPose(tower, {10, 0}, kOne);
  world.SetEnabled(tower, true);
  // The tower is now at x = 10 and the enemy still at 1. Had the pose been dropped while disabled,
  // the tower would return at the origin and report an Enter.
  EXPECT_EQ(Step(), Events{});
  world.SetPose(enemy, {11, 0}, kOne);
  EXPECT_EQ(Step(), Events{Enter(tower, enemy)});

  // Off and on again between two steps changes nothing that was observed.
  world.SetEnabled(enemy, false);
  world.SetEnabled(enemy, true);
  EXPECT_EQ(Step(), Events{});
}

// Creation order is t, u, e1, e2, while e1 has the lowest slot, so sorting by slot index would
// give a different list.
TEST_F(TriggerWorldTest, EventsListExitsThenEntersInCreationOrderNotSlotOrder) {
  ColliderId placeholder = world.Create(Circle(1), kFar);
  ColliderId t = world.Create(Circle(2, true), {0, 0});
  ColliderId u = world.Create(Box({2, 2}, true), {10, 0});
  world.Destroy(placeholder);
  // e1 takes slot 0, below every tower, yet was created after them.
  ColliderId e1 = world.Create(Circle(0.5f, false, true), kFar);
  ColliderId e2 = world.Create(Circle(0.5f, false, true), kFar);
  ASSERT_EQ(e1.index, 0u);
  EXPECT_EQ(Step(), Events{});

  world.SetPose(e1, {10, 0}, kOne);
  world.SetPose(e2, {0, 0}, kOne);
  // Sorted by the earlier collider of each pair: t comes before u, although u's partner e1 was
  // created before e2.
  EXPECT_EQ(Step(), (Events{Enter(t, e2), Enter(u, e1)}));

  world.SetPose(e1, {0, 1}, kOne);
  world.SetPose(e2, {10, 1}, kOne);
  // The enemies swap towers. Both exits precede both enters, and each group is again ordered by
  // tower.
  EXPECT_EQ(Step(), (Events{Exit(t, e2), Exit(u, e1), Enter(t, e1), Enter(u, e2)}));
}

TEST_F(TriggerWorldTest, QueryPointFindsEnabledCollidersContainingThePoint) {
  ColliderId placeholder = world.Create(Circle(1), kFar);
  ColliderId circle = world.Create(Circle(2, true), {0, 0});
  ColliderId box = world.Create(Box({1, 1}), {1, 0});  // right edge at x = 2
  ColliderId hidden = world.Create(Circle(3, false, true), {0, 0});
  ColliderId huge = world.Create(Box({1000, 1000}, true), {0, 0});
  world.Destroy(placeholder);
  ColliderId late = world.Create(Circle(0.5f), {2, 0});  // reuses slot 0
  world.SetEnabled(hidden, false);

  // The point lies on the circle's rim and on the box's right edge, and both count. The disabled
  // circle is left out, and late comes last by creation although it sits in slot 0.
  EXPECT_EQ(Query({2, 0}), (std::vector<ColliderId>{circle, box, huge, late}));
  // The box begins at x = 0, so only the circle and the huge box contain this point.
  EXPECT_EQ(Query({-1.5f, 0}), (std::vector<ColliderId>{circle, huge}));
  EXPECT_EQ(Query({2000, 0}), std::vector<ColliderId>{});

  world.SetPose(box, {-5, -5}, kOne);  // seen at once, without a Step
  // The moved box spans -6 to -4 on both axes, so the point lies on its top edge.
  EXPECT_EQ(Query({-5.5f, -4}), (std::vector<ColliderId>{box, huge}));
}

// Moves three colliders through a large area in small steps and collects all events of the run. A
// contact dropped and found again at a cell border would add an extra Exit and Enter to the list.
TEST_F(TriggerWorldTest, ContactPersistsWhileCrossingCellBorders) {
  ColliderId area = world.Create(Box({10, 10}, true), {0, 0});
  ColliderId walker = world.Create(Circle(0.3f, false, true), {-20, -20});
  // Two dynamic triggers spanning several cells each, moving together against the walker's
  // direction without ever reaching it.
  ColliderId left = world.Create(Circle(1.5f, true, true), {-9, 0});
  ColliderId right = world.Create(Box({1.5f, 1.5f}, true, true), {-7, 0});

  Events all;
  for (int i = 0; i <= 400; ++i) {
    // Runs from -12 to 12. The walker goes up the diagonal while left and right travel towards
    // negative x, 2.5 apart and so in contact with each other throughout.
    float t = -12.0f + 0.06f * static_cast<float>(i);
    world.SetPose(walker, {t, t}, kOne);
    world.SetPose(left, {-t, 3}, kOne);
    world.SetPose(right, {-t - 2.5f, 3}, kOne);
    // Step appends, so this list gathers the whole run in the order things happened.
    world.Step(all);
  }
  // The right box starts with its left edge at 8, already inside the area's edge at 10. The left
  // circle starts at 12 - 1.5 = 10.5 and enters later. On the far side right leaves once t passes
  // 9, the walker just after 10.2 and left after 11.5.
  EXPECT_EQ(all,
            (Events{Enter(area, right), Enter(left, right), Enter(area, left), Enter(area, walker),
                    Exit(area, right), Exit(area, walker), Exit(area, left)}));
}

TEST_F(TriggerWorldTest, ManyCollidersInOneCell) {
  ColliderId area = world.Create(Box({1, 1}, true), {1, 1});
  std::vector<ColliderId> crowd;
  Events expected;
  for (int i = 0; i < 300; ++i) {
    // The centres run from (0.1, 1.9) to about (1.6, 0.4), all inside the area, which spans 0 to
    // 2. The crowd members are dynamic solids and form no pairs among themselves, so one Enter per
    // member is expected.
    Vec2 p{0.1f + 0.005f * static_cast<float>(i), 1.9f - 0.005f * static_cast<float>(i)};
    crowd.push_back(world.Create(Circle(0.01f, false, true), p));
    expected.push_back(Enter(area, crowd.back()));
  }
  EXPECT_EQ(Step(), expected);
  // Piling everyone onto one point changes positions but no contact, so the next step is silent.
  for (ColliderId id : crowd) world.SetPose(id, {1, 1}, kOne);
  EXPECT_EQ(Step(), Events{});
  // The one extra hit is the area itself.
  EXPECT_EQ(Query({1, 1}).size(), crowd.size() + 1);

  world.SetEnabled(area, false);
  expected.clear();
  for (ColliderId id : crowd) expected.push_back(Exit(area, id));
  // Disabling one collider ends all 300 contacts in a single step, still in creation order.
  EXPECT_EQ(Step(), expected);
}

TEST_F(TriggerWorldTest, LargeAndNonFiniteCoordinates) {
  // Floats near one million are 1/16 apart, so the distances 3 and 3.125 are exact. The radii add
  // up to 3: the first pose touches and the second is clear.
  ColliderId tower = world.Create(Circle(2, true), {1e6f, -1e6f});
  ColliderId enemy = world.Create(Circle(1, false, true), {1e6f + 3, -1e6f});
  EXPECT_EQ(Step(), Events{Enter(tower, enemy)});
  world.SetPose(enemy, {1e6f + 3.125f, -1e6f}, kOne);
  EXPECT_EQ(Step(), Events{Exit(tower, enemy)});

  // Far beyond the grid's range colliders share border cells but are still tested exactly.
  world.SetPose(tower, {3e38f, -3e38f}, kOne);
  world.SetPose(enemy, {3e38f, -3e38f}, kOne);
  // Both centres coincide, so this is an overlap even though the squares of such coordinates would
  // not fit in a float.
  EXPECT_EQ(Step(), Events{Enter(tower, enemy)});
  float inf = std::numeric_limits<float>::infinity();
  world.SetPose(enemy, {inf, -inf}, kOne);
  // An infinite position overlaps nothing and ends the contact with an ordinary Exit.
  EXPECT_EQ(Step(), Events{Exit(tower, enemy)});
  world.SetPose(enemy, {std::numeric_limits<float>::quiet_NaN(), 0}, kOne);
  // NaN coordinates are accepted and match nothing, so they produce no event, and the query below
  // finds only the tower.
  EXPECT_EQ(Step(), Events{});
  EXPECT_EQ(Query({3e38f, -3e38f}), std::vector<ColliderId>{tower});
}

// Bad sizes are refused with an exception at construction or creation, unlike bad positions, which
// are accepted. A cell size of zero or NaN, a negative radius and an infinite half extent all
// throw.
TEST(TriggerWorldInput, RejectsSizesThatCannotBeTested) {
  EXPECT_THROW(TriggerWorld{0.0f}, std::invalid_argument);
  EXPECT_THROW(TriggerWorld{std::numeric_limits<float>::quiet_NaN()}, std::invalid_argument);
  TriggerWorld world;
  EXPECT_THROW(world.Create(Circle(-1), {0, 0}), std::invalid_argument);
  EXPECT_THROW(world.Create(Box({1, std::numeric_limits<float>::infinity()}), {0, 0}),
               std::invalid_argument);
}

}  // namespace
}  // namespace engine
