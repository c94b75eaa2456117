/*
 * Runs the game binary as a judge of level files and checks what comes back through Start and
 * Take. Start names a file; Take hands an outcome over once and is empty until there is one. An
 * outcome holds a verdict or, when the file is refused, the error text. A judge built with true as
 * its third argument waits inside Start instead.
 */
#include "content/editor/SimulatorVerdicts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "content/editor/CustomLevels.h"
#include "tests/engine/StoreTestSupport.h"

namespace content {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(VH_SOURCE_DIR) / "data";

// Looks every 20 ms and returns only when an outcome comes, so Start must have been called first.
VerdictRunner::Outcome WaitFor(VerdictRunner& runner) {
  for (;;) {
    if (std::optional<VerdictRunner::Outcome> outcome = runner.Take()) return *outcome;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// The game asks, goes on with its frames, and takes the verdict when it is in.
TEST(SimulatorVerdicts, TheVerdictOfTheFileComesWhileTheGameGoesOn) {
  SimulatorVerdicts judge(VH_BINARY, kData);
  const fs::path file = kData / "levels" / "level03.json";
  judge.Start(file);
  const VerdictRunner::Outcome outcome = WaitFor(judge);
  ASSERT_TRUE(outcome.verdict) << outcome.error;
  EXPECT_EQ(outcome.verdict->file, "level03.json");
  EXPECT_EQ(outcome.verdict->hash, ContentHash(store_test::ReadFile(file)))
      << "the verdict names the bytes it judged";
  for (const Verdict::Battle& b : outcome.verdict->withoutTowers) EXPECT_FALSE(b.won);
  EXPECT_FALSE(judge.running());
}

TEST(SimulatorVerdicts, ARefusedFileBringsTheLoadersWords) {
  store_test::TempDir dir;
  // The temporary stream is closed at the end of this statement, so the whole text is in the file
  // before Start reads it.
  std::ofstream(dir.path() / "odd.json") << R"({"name": "Odd", "land": "moon"})";
  SimulatorVerdicts judge(VH_BINARY, kData, true);
  judge.Start(dir.path() / "odd.json");
  const std::optional<VerdictRunner::Outcome> outcome = judge.Take();
  ASSERT_TRUE(outcome) << "a headless run's verdict is in when Start returns";
  EXPECT_FALSE(outcome->verdict);
  EXPECT_NE(outcome->error.find("odd.json: land should be one of"), std::string::npos)
      << outcome->error;
}

TEST(SimulatorVerdicts, ANewFileTakesThePlaceOfTheOneBeingJudged) {
  SimulatorVerdicts judge(VH_BINARY, kData);
  judge.Start(kData / "levels" / "level20.json");
  judge.Start(kData / "levels" / "level01.json");
  // The first outcome must already be that of level01; the empty Take at the end shows that none
  // for level20 follows.
  const VerdictRunner::Outcome outcome = WaitFor(judge);
  ASSERT_TRUE(outcome.verdict) << outcome.error;
  EXPECT_EQ(outcome.verdict->file, "level01.json");
  EXPECT_FALSE(judge.Take());
}

}  // namespace
}  // namespace content
