#pragma once

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace testing_support {

// A scenario script played by the game binary, headless, on a fresh store in
// a folder of its own: what a player's input gets, as exit code and messages.
struct ScriptOutcome {
  int exitCode = -1;
  std::string errors;  // what the runner printed on failure
};

inline ScriptOutcome RunGameScript(const std::string& script, const std::string& args = {}) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  static int runs = 0;
  const auto dir = std::filesystem::temp_directory_path() /
                   ("vh-script-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                    std::to_string(getpid()) + "-" + std::to_string(++runs));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "script.vhs") << script;
  const std::string command = "XDG_DATA_HOME=" + dir.string() + " SDL_AUDIODRIVER=dummy " +
                              VH_BINARY + " --headless --script " + (dir / "script.vhs").string() +
                              " --store " + (dir / "progress.json").string() + " " + args +
                              " > /dev/null 2> " + (dir / "errors.txt").string();
  const int status = std::system(command.c_str());
  ScriptOutcome outcome;
  outcome.exitCode = WEXITSTATUS(status);
  std::ifstream in(dir / "errors.txt");
  std::stringstream text;
  text << in.rdbuf();
  outcome.errors = text.str();
  std::filesystem::remove_all(dir);
  return outcome;
}

}  // namespace testing_support
