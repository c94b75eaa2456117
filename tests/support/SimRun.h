#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace testing_support {

// One run of the game's simulator (`vornhold sim ARGS`): its JSON line, and
// what it said on the error stream and its exit code when `errors` and `exitCode` are given.
inline nlohmann::json Simulate(const std::string& args, std::string* errors = nullptr,
                               int* exitCode = nullptr) {
  const auto errorFile = std::filesystem::temp_directory_path() /
                         ("vh-sim-errors-" + std::to_string(getpid()) + ".txt");
  const std::string command = std::string(VH_BINARY) + " sim " + args + " 2>" + errorFile.string();
  FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  std::string out;
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
  const int status = pipe ? pclose(pipe) : -1;
  if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (errors) {
    std::stringstream text;
    text << std::ifstream(errorFile).rdbuf();
    *errors = text.str();
  }
  std::filesystem::remove(errorFile);
  return nlohmann::json::parse(out);
}

// The lines the simulator printed (`vornhold sim ARGS`), for its tables.
inline std::vector<std::string> SimulateLines(const std::string& args) {
  const std::string command = std::string(VH_BINARY) + " sim " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  std::string out;
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
  if (pipe) pclose(pipe);
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// The same, without the wall-clock time, which no two runs share.
inline nlohmann::json SimulateOutcome(const std::string& args) {
  nlohmann::json line = Simulate(args);
  line.erase("wallSeconds");
  return line;
}

}  // namespace testing_support
