/*
 * Tests reading, writing and dumping component fields by textual path. ParseFieldPath turns a path
 * into name and index steps, VisitField follows them through what the component's Inspect declares
 * and hands the value it reaches to a callback as a Leaf, and the callback converts that leaf to
 * JSON or assigns text to it. DumpFields needs no path and returns the declared fields as one JSON
 * object. The fixture keeps a live engine because object references are read and written as scene
 * paths.
 */
#include <gtest/gtest.h>

#include "engine/inspect/FieldPath.h"
#include "engine/loop/Engine.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Shaped like a wave spawner: a list of records with parallel arrays.
struct WaveRecord {
  std::vector<int32_t> maxEnemies;
  std::vector<float> spawnInterval;
  void Inspect(engine::Inspector& in) {
    in("maxEnemies", maxEnemies);
    in("spawnInterval", spawnInterval);
  }
};

class Spawner : public engine::Component {
  VH_COMPONENT(Spawner)
 public:
  // The records differ in length and values, so a wrong record or element index gives another
  // value or none.
  std::vector<WaveRecord> waves{{{3, 4}, {1.5f, 2}}, {{7}, {0.5f}}};
  Ref<GameObject> panel_Victory;
  std::vector<Ref<GameObject>> tower;
  bool gameOver = false;
  int32_t money = 0;
  // Tells a write that went through the property from one that changed money directly.
  int setterCalls = 0;
  void Inspect(engine::Inspector& in) override {
    in("waves", waves);
    in("panel_Victory", panel_Victory);
    in("tower", tower);
    in("gameOver", gameOver);
    in.Property<int32_t>(
        "MONEY", [this] { return money; },
        [this](int32_t v) {
          money = v;
          ++setterCalls;
        });
  }
};

TEST(FieldPath, ParsesNamesAndIndicesAndRejectsMalformedPaths) {
  auto p = engine::ParseFieldPath("waves[2].maxEnemies[0]");
  ASSERT_TRUE(p);
  // An index is a step of its own, so two names with one index each make four steps.
  ASSERT_EQ(p->size(), 4u);
  EXPECT_EQ((*p)[0].name, "waves");
  EXPECT_EQ((*p)[1].index, 2);
  EXPECT_EQ((*p)[2].name, "maxEnemies");
  EXPECT_EQ((*p)[3].index, 0);
  for (const char* bad : {"", "waves[", "waves[x]", "waves.", "a..b", "waves[-1]"})
    EXPECT_FALSE(engine::ParseFieldPath(bad)) << bad;
}

class Inspecting : public ::testing::Test {
 protected:
  // Binding the reference uses engine, so engine must stay declared before spawner.
  Inspecting() : spawner(engine.CreateObject("Spawner").AddComponent<Spawner>()) {
    spawner.panel_Victory = engine.CreateObject("Victory").ref();
    spawner.tower = {engine.CreateObject("T0").ref(), engine.CreateObject("T1").ref()};
  }
  nlohmann::json Read(const std::string& path) {
    // Stays in place when the path leads to no leaf, since the callback then does not run.
    nlohmann::json out = "<missing>";
    // The parse result is dereferenced unchecked, so callers must pass a well-formed path.
    engine::VisitField(spawner, *engine::ParseFieldPath(path),
                       [&](const engine::Leaf& leaf) { out = engine::LeafToJson(leaf); });
    return out;
  }
  std::string Write(const std::string& path, const std::string& value) {
    // An empty string means success, so the starting text must not be empty or an unreached field
    // would pass as written.
    std::string error = "<missing>";
    engine::VisitField(spawner, *engine::ParseFieldPath(path), [&](const engine::Leaf& leaf) {
      error = engine::AssignLeaf(leaf, value, engine);
    });
    return error;
  }
  engine::Engine engine;
  Spawner& spawner;
};

TEST_F(Inspecting, ReadsNestedValuesAndObjectsByPath) {
  EXPECT_EQ(Read("waves[1].maxEnemies[0]"), 7);
  EXPECT_EQ(Read("waves[0].spawnInterval[1]"), 2.0f);
  EXPECT_EQ(Read("panel_Victory"), "/Victory");
  EXPECT_EQ(Read("tower[1]"), "/T1");
  EXPECT_EQ(Read("waves[2].maxEnemies[0]"), "<missing>");
  EXPECT_EQ(Read("waves[0]"), "<missing>") << "a record is not a value";
  EXPECT_EQ(Read("nothing"), "<missing>");
}

TEST_F(Inspecting, WritesThroughFieldsAndPropertySetters) {
  EXPECT_EQ(Write("waves[0].maxEnemies[1]", "9"), "");
  EXPECT_EQ(spawner.waves[0].maxEnemies[1], 9);
  EXPECT_EQ(Write("gameOver", "true"), "");
  EXPECT_TRUE(spawner.gameOver);
  EXPECT_EQ(Write("MONEY", "200"), "");
  EXPECT_EQ(spawner.money, 200);
  EXPECT_EQ(spawner.setterCalls, 1);
  EXPECT_EQ(Write("panel_Victory", "/T0"), "");
  EXPECT_EQ(spawner.panel_Victory->name(), "T0");
  EXPECT_NE(Write("MONEY", "lots"), "");
  EXPECT_NE(Write("panel_Victory", "/Nowhere"), "");
}

TEST_F(Inspecting, DumpsEveryFieldAsJson) {
  const nlohmann::json dump = engine::DumpFields(spawner);
  EXPECT_EQ(dump["waves"][0]["maxEnemies"], nlohmann::json({3, 4}));
  EXPECT_EQ(dump["tower"], nlohmann::json({"/T0", "/T1"}));
  EXPECT_EQ(dump["MONEY"], 0);
  EXPECT_EQ(spawner.setterCalls, 0) << "dumping never writes";
}

}  // namespace
