#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace testing_support {

// The variables a launched game reads its language from, for a shell command: English (the
// words the tests expect) whatever the developer's locale, or `language` ("de", "pt_BR").
inline std::string LanguageEnvironment(const std::string& language = {}) {
  return "LANGUAGE=" + language + " LC_ALL= LC_MESSAGES= LANG=C.UTF-8 ";
}

// What a scenario script got from the game: its exit code, the runner's
// messages and what the script printed (a `dump`, say).
struct ScriptOutcome {
  int exitCode = -1;
  std::string errors;
  std::string output;
};

// The game binary run headless on scripts, with its store and data in a
// folder of its own that outlives each run: every Run is one launch of the
// game by the same player.
class ScriptedGame {
 public:
  ScriptedGame() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    static int games = 0;
    // Parameterised suites and cases have a slash in their names ("Screens/BattleLayout"):
    // one folder, not one inside another that outlives the test.
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = std::filesystem::temp_directory_path() /
           ("vh-script-" + name + "-" + std::to_string(getpid()) + "-" + std::to_string(++games));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~ScriptedGame() { std::filesystem::remove_all(dir_); }
  // The progress file every Run plays on; a test may write one before the first launch.
  std::filesystem::path store() const { return dir_ / "progress.json"; }
  const std::filesystem::path& dir() const { return dir_; }
  ScriptedGame(const ScriptedGame&) = delete;
  ScriptedGame& operator=(const ScriptedGame&) = delete;

  // `language` as LanguageEnvironment takes it.
  ScriptOutcome Run(const std::string& script, const std::string& args = {},
                    const std::string& language = {}) const {
    std::ofstream(dir_ / "script.vhs") << script;
    const std::string command =
        LanguageEnvironment(language) + "XDG_DATA_HOME=" + dir_.string() +
        " XDG_CONFIG_HOME=" + (dir_ / "config").string() +
        " XDG_CACHE_HOME=" + (dir_ / "cache").string() + " SDL_AUDIODRIVER=dummy " + VH_BINARY +
        " --headless --script " + (dir_ / "script.vhs").string() + " --store " +
        (dir_ / "progress.json").string() + " " + args + " > " + (dir_ / "output.txt").string() +
        " 2> " + (dir_ / "errors.txt").string();
    const int status = std::system(command.c_str());
    ScriptOutcome outcome;
    outcome.exitCode = WEXITSTATUS(status);
    outcome.errors = ReadFile(dir_ / "errors.txt");
    outcome.output = ReadFile(dir_ / "output.txt");
    return outcome;
  }

 private:
  static std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path dir_;
};

// One launch on a fresh store.
inline ScriptOutcome RunGameScript(const std::string& script, const std::string& args = {},
                                   const std::string& language = {}) {
  return ScriptedGame().Run(script, args, language);
}

// Script lines of a player's road from the title to level `level`'s loadout
// (levels count from 1), by clicks: Start, the level's node on the map and
// Easy. The loadout is left as the player has it.
inline std::string TitleToLoadout(int level) {
  return "click StartGame.btn_Start\nwait 1.1\nclick SelectLevel.btn_Level[" +
         std::to_string(level - 1) + "]\nwait 0.6\nclick SelectLevel.btn_Easy\nwait 0.6\n";
}

// Play pressed on the loadout, the gate passed and the level's first frames run.
inline const std::string kPlayLevel = "click PickGun.btn_Play\nwait 2.1\nframes 2\n";

}  // namespace testing_support
