// The player's own keys, from settings.json, at work in a run of the game, and
// a file that puts two actions on one key stopping the game with a message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/GameScript.h"

namespace {

namespace fs = std::filesystem;

// Holds the JSON in a temporary file for as long as the object lives, so it must stay in scope
// until the game run that is given its path has returned.
struct SettingsFile {
  explicit SettingsFile(const std::string& json) {
    // There is a current test only while one runs, so build this inside a test body; its name and
    // the process id keep parallel runs off each other's file.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path = fs::temp_directory_path() /
           ("vh-keys-" + std::string(info->name()) + "-" + std::to_string(::getpid()) + ".json");
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // the game starts.
    std::ofstream(path) << json;
  }
  ~SettingsFile() { fs::remove(path); }
  fs::path path;
};

TEST(KeySettingsLaunch, ARebindingMovesAnActionToTheNewKeyAndOffTheOldOne) {
  const SettingsFile settings(R"({"keys": {"pause": "k", "speed": ["x", "f"]}})");
  // The old key p must leave btn_play inactive; x then takes timeScale to 2 and f back to 1, so
  // both listed keys drive the one action.
  const testing_support::ScriptOutcome outcome = testing_support::RunGameScript(
      "frames 2\n"
      "key p\n"
      "expect active Control_PlayGame.btn_play false\n"
      "key k\n"
      "expect active Control_PlayGame.btn_play true\n"
      "key k\n"
      "key x\n"
      "expect dump time.timeScale == 2\n"
      "key f\n"
      "expect dump time.timeScale == 1\n",
      "--level 1 --grade 1 --settings " + settings.path.string());
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
}

TEST(KeySettingsLaunch, TwoActionsOnOneKeyStopTheStartNamingBoth) {
  // Only "sell" is set here, so the clash is with the key "upgrade" has without the file naming
  // it.
  const SettingsFile settings(R"({"keys": {"sell": "u"}})");
  const testing_support::ScriptOutcome outcome =
      testing_support::RunGameScript("frames 1\n", "--settings " + settings.path.string());
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_NE(
      outcome.errors.find(settings.path.string() + R"(: keys: "upgrade" and "sell" both use "u")"),
      std::string::npos)
      << outcome.errors;
}

}  // namespace
