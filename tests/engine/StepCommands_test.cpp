/*
 * Runs short scripts through ScenarioRunner on a small UI scene and checks the exit code, the
 * printed text, the frames used and the pointer events. The fixture builds a tile and a slot that
 * log into one shared vector, and a Board that holds references to both for the scripts to aim at.
 * Each Run() uses a new runner on the same engine, so frames and the event log carry over from
 * script to script, while the output starts empty.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/runner/ScenarioRunner.h"
#include "tests/engine/UiTestSupport.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::testing_ui::DropLog;
using engine::testing_ui::EventLog;
using engine::testing_ui::UiScene;

// Where a script presses and drops: a draggable tile and a slot.
class Board : public engine::Component {
  VH_COMPONENT(Board)
 public:
  Ref<GameObject> tile, slot;
  // These are the names that follow the dot in the scripts, as in Board.tile.
  void Inspect(engine::Inspector& in) override {
    in("tile", tile);
    in("slot", slot);
  }
};

class StepCommands : public ::testing::Test {
 protected:
  StepCommands() {
    GameObject& tile = ui.Box("Tile", {100, 100}, {100, 100});
    tile.AddComponent<EventLog>(log);
    GameObject& slot = ui.Box("Slot", {800, 400}, {120, 120});
    slot.AddComponent<DropLog>(log);
    auto& board = ui.engine.CreateObject("Board").AddComponent<Board>();
    board.tile = tile.ref();
    board.slot = slot.ref();
    ui.engine.Tick();
  }

  int Run(const std::string& script) {
    out.str("");
    err.str("");
    engine::ScenarioRunner runner(ui.engine, out, err);
    // The name given here opens the error messages, followed by the line in the script, as in
    // t.vhs:3.
    return runner.RunText(script, "t.vhs");
  }

  // Declared before ui and so destroyed after it, because components in the scene write into this
  // vector.
  std::vector<std::string> log;
  UiScene ui;
  std::ostringstream out, err;
};

TEST_F(StepCommands, ADragTakenApartIsTheDragAScriptMakesInOneLine) {
  ASSERT_EQ(Run("drag Board.tile Board.slot"), 0) << err.str();
  // A copy, since the log is cleared before the second drag fills it again.
  const std::vector<std::string> whole = log;
  log.clear();
  const long long before = ui.engine.time().frameCount;
  ASSERT_EQ(Run("press Board.tile\nmove Board.slot 8\nrelease"), 0) << err.str();
  EXPECT_EQ(log, whole);
  EXPECT_EQ(whole.back(), "Tile.EndDrag");
  // Ten frames cover the press, the move in 8 steps and the release.
  EXPECT_EQ(ui.engine.time().frameCount - before, 10);
}

TEST_F(StepCommands, ADumpWaitsForItsFrameAndTheClockCanBeWaitedFor) {
  const long long frame = ui.engine.time().frameCount + 45;
  // The dump is booked for an absolute frame, 45 ahead, and does not hold up the script: the first
  // echo prints at once, and the dump falls within the one-second wait.
  ASSERT_EQ(Run("dump at " + std::to_string(frame) + "\necho before\nwait 1\necho after"), 0)
      << err.str();
  const std::string text = out.str();
  const size_t before = text.find("before"),
               dump = text.find("\"frameCount\": " + std::to_string(frame));
  const size_t after = text.find("after");
  EXPECT_LT(before, dump);
  // A dump that never came would be npos and fail here.
  EXPECT_LT(dump, after);
  EXPECT_EQ(text.find("\"frameCount\"", dump + 1), std::string::npos) << "one dump only";

  const double at = ui.engine.time().unscaledTime + 2.5;
  ASSERT_EQ(Run("wait until " + std::to_string(at)), 0) << err.str();
  // The clock moves in whole steps, so it can only land within half a step of the time asked for.
  EXPECT_NEAR(ui.engine.time().unscaledTime, at, ui.engine.time().stepSeconds / 2);
  const long long frames = ui.engine.time().frameCount;
  // At least 2.5 seconds have passed by now, so 1 is already behind the clock.
  ASSERT_EQ(Run("wait until 1"), 0) << "a time gone by waits for nothing";
  EXPECT_EQ(ui.engine.time().frameCount, frames);
}

TEST_F(StepCommands, StepsThatCannotBeTakenSayWhy) {
  struct Case {
    const char* script;
    int exitCode;
    const char* message;
  };
  // Exit code 1 is for a step that reads well but cannot be done, 2 for one whose words are wrong.
  // The cases share one engine and run in order, so the two that expect no pressed pointer come
  // before any press.
  const Case cases[] = {
      {"move Board.slot", 1, "no pointer is pressed"},
      {"release", 1, "no pointer is pressed"},
      {"press Board.tile\nrelease\nrelease", 1, "t.vhs:3: release: no pointer is pressed"},
      {"press Board.tile\nmove Board.slot many", 2, "the step count must be a whole number"},
      {"dump at soon", 2, "the frame must be a whole number"},
      {"dump now", 2, "usage: dump | dump at FRAME"},
      {"sleep -1", 2, "the sleep must be a whole number"},
      {"wait until later", 2, "the time must be a finite number"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.script), c.exitCode) << c.script << "\n" << err.str();
    EXPECT_NE(err.str().find(c.message), std::string::npos) << c.script << "\n" << err.str();
  }
}

}  // namespace
