// `sim --all` plays runs in helper processes beside the campaign pass: whatever the number of
// helpers, and even when one of them dies, it writes the same lines in the same order.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Played {
  std::vector<std::string> lines;  // without the wall-clock time
  int exitCode = -1;
};

std::string WithoutWallTime(const std::string& line) {
  static const std::regex wall(",\"wallSeconds\":[^,}]*");
  return std::regex_replace(line, wall, "");
}

// The pids of a process's children, as the kernel lists them.
std::vector<pid_t> ChildrenOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  std::vector<pid_t> out;
  for (pid_t child; in >> child;) out.push_back(child);
  return out;
}

// `vornhold sim ARGS...` with VH_SIM_WORKERS=`helpers`; `afterFirstLine`, if given, is called
// with the game's pid once its first line is out.
Played Sim(const std::vector<std::string>& args, int helpers,
           const std::function<void(pid_t)>& afterFirstLine = {}) {
  int out[2];
  Played played;
  if (pipe(out) != 0) return played;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    close(out[0]);
    close(out[1]);
    setenv("VH_SIM_WORKERS", std::to_string(helpers).c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(VH_BINARY), const_cast<char*>("sim")};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(VH_BINARY, argv.data());
    _exit(127);
  }
  close(out[1]);
  std::string text;
  bool told = !afterFirstLine;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<size_t>(n));
    if (!told && text.find('\n') != std::string::npos) {
      afterFirstLine(pid);
      told = true;
    }
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  played.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) played.lines.push_back(WithoutWallTime(line));
  return played;
}

// A data directory of `levels` copies of the first level.
class Levels {
 public:
  explicit Levels(int levels) {
    const fs::path source = fs::path(VH_SOURCE_DIR) / "data";
    dir_ = fs::temp_directory_path() / ("vornhold-helpers-data-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "levels");
    for (const fs::directory_entry& file : fs::directory_iterator(source))
      if (file.is_regular_file()) fs::copy_file(file.path(), dir_ / file.path().filename());
    for (int n = 1; n <= levels; ++n) {
      char name[32];
      std::snprintf(name, sizeof name, "level%02d.json", n);
      fs::copy_file(source / "levels" / "level01.json", dir_ / "levels" / name);
    }
  }
  ~Levels() { fs::remove_all(dir_); }
  std::string path() const { return dir_.string(); }

 private:
  fs::path dir_;
};

std::vector<std::string> Recorded(const char* file) {
  std::ifstream in(fs::path(VH_SOURCE_DIR) / "tests" / "app" / file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

TEST(SimHelpers, AnyNumberOfHelpersWritesTheSameLinesInOrder) {
  const std::vector<std::string> noTowers = Recorded("sim_outcomes_no_towers.txt");
  for (int helpers : {0, 1, 3}) {
    SCOPED_TRACE(std::to_string(helpers) + " helpers");
    const Played played = Sim({"--all", "--plan", "none"}, helpers);
    EXPECT_EQ(played.exitCode, 0);
    EXPECT_EQ(played.lines, noTowers);
  }
}

// A helper killed while the campaign pass goes on leaves its run to be played by the game
// itself: every line still comes, the same as in one process.
TEST(SimHelpers, AHelperThatDiesLeavesItsRunToTheGame) {
  const Levels data(4);
  const Played alone = Sim({"--all", "--data", data.path()}, 0);
  ASSERT_EQ(alone.lines.size(), 12u);
  bool killed = false;
  // The first line is the helpers' first run; by then they have taken the next ones.
  const Played played = Sim({"--all", "--data", data.path()}, 2, [&killed](pid_t game) {
    const std::vector<pid_t> helpers = ChildrenOf(game);
    killed = !helpers.empty() && kill(helpers[0], SIGKILL) == 0;
  });
  EXPECT_TRUE(killed) << "no helper was found to stop";
  EXPECT_EQ(played.exitCode, 0);
  EXPECT_EQ(played.lines, alone.lines);
}

}  // namespace
