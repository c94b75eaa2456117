// Values a script hands to the game are checked before they reach it, and whatever the game
// throws back ends the run with the line named, never an abort.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/runner/ScenarioRunner.h"
#include "engine/store/ProgressStore.h"

namespace {

// Offers scripts one float and one 32-bit integer field, so that the limits of both kinds can be
// tried through set.
class Gauge : public engine::Component {
  VH_COMPONENT(Gauge)
 public:
  float level = 1;
  int32_t count = 0;
  void Inspect(engine::Inspector& in) override {
    in("level", level);
    in("count", count);
  }
};

class RunnerValues : public ::testing::Test {
 protected:
  RunnerValues() {
    engine.SetStore(store);
    // The scene has to be registered under its name before LoadSceneNow can ask for it.
    engine.sceneManager().AddToBuild("Field", [](engine::Scene& s) {
      engine::GameObject& box = s.CreateObject("Box");
      box.AddComponent<engine::BoxCollider2D>().isTrigger = true;
      box.AddComponent<engine::Rigidbody2D>();
      s.CreateObject("Gauge").AddComponent<Gauge>();
    });
    engine.LoadSceneNow("Field");
    engine.Tick();
  }
  // Clears only the error text; the engine and the store carry over from one script to the next.
  // The name passed here is the prefix of the "v.vhs:line" messages.
  int Run(const std::string& script) {
    err.str("");
    std::ostringstream out;
    engine::ScenarioRunner runner(engine, out, err);
    return runner.RunText(script, "v.vhs");
  }

  // Declared before the engine that uses it, so it is destroyed after it.
  engine::ProgressStore store;
  engine::Engine engine;
  std::ostringstream err;
};

TEST_F(RunnerValues, OutOfRangeValuesExitTwoNamingTheLine) {
  struct Case {
    const char* script;
    const char* message;
  };
  // The integers lie just past the 32-bit limits, except 4294967296, which is 2^32 and would wrap
  // to 0. 1e39 fits a double but not a float, whose largest value is about 3.4e38, while 1e400
  // overflows even a double and is therefore reported as not finite.
  const Case cases[] = {
      {"frames 1\nstore set Money int 4294967296", "v.vhs:2: the value must be a whole number"},
      {"store set Money int -2147483649", "v.vhs:1: the value must be a whole number"},
      {"store set Rate float 1e39", "out of range for a 32-bit float"},
      {"store set Rate float nan", "must be a finite number"},
      {"store set Rate float inf", "must be a finite number"},
      {"store set Rate float 1e400", "must be a finite number"},
      {"wait 1e300", "the wait must be at most 86400 seconds"},
      {"wait nan", "must be a finite number"},
      {"frames 99999999999", "the frame count must be a whole number"},
      {"set Gauge.level nan", "v.vhs:1: Gauge.level: expected a finite number"},
      {"set Gauge.level 1e39", "expected a finite number the field can hold"},
      {"set Gauge.count 2147483648", "expected a finite number"},
      {"set BoxCollider2D.size.x nan", "expected a finite number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(Run(c.script), 2) << err.str();
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
  // A refused value must not leave its key behind in the store.
  EXPECT_EQ(store.Find("Money"), nullptr);
  EXPECT_EQ(store.Find("Rate"), nullptr);
}

// The physics refuses the shape when the next frame rebuilds it: the run ends at that line.
TEST_F(RunnerValues, WhatTheGameThrowsEndsTheRunAtItsLine) {
  EXPECT_EQ(Run("frames 1\nset BoxCollider2D.size.x -2147483648\nframes 1\nframes 1"), 2);
  EXPECT_NE(err.str().find("v.vhs:3: the game failed: ColliderDef.halfExtents.x"),
            std::string::npos)
      << err.str();
}

TEST_F(RunnerValues, ValuesInRangeStillPass) {
  // Both ends of the 32-bit integer range are themselves allowed, and 3.4e38 is just below the
  // float limit.
  EXPECT_EQ(Run("store set Money int 2147483647\nstore set Low int -2147483648\n"
                "store set Rate float 3.4e38\nset Gauge.level 0.5\nwait 0.1"),
            0)
      << err.str();
  EXPECT_EQ(store.GetInt("Money"), 2147483647);
  EXPECT_EQ(store.GetInt("Low"), -2147483648);
}

}  // namespace
