// The game binary meets hostile files at start-up: each stops it with exit code 2 and a message
// naming the file, and nothing of the player's is moved.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tests/support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

struct Launch {
  int code;
  std::string output;
};

// Runs the game through the shell and collects its exit code and everything it prints.
// XDG_DATA_HOME points into the test's directory, to keep the run away from the user's own data,
// and both output streams go to out.txt, which the next launch in the same directory overwrites.
Launch Start(const fs::path& dir, const std::string& args) {
  const fs::path out = dir / "out.txt";
  const std::string command = "XDG_DATA_HOME=" + dir.string() + " SDL_AUDIODRIVER=dummy " +
                              VH_BINARY + " --headless " + args + " > " + out.string() + " 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(out);
  std::ostringstream text;
  text << in.rdbuf();
  return {WEXITSTATUS(status), text.str()};
}

TEST(HostileLaunch, ABadDataFileStopsTheGameNamingIt) {
  const testing_support::ScratchDir scratch("vh-hostile");
  const fs::path& dir = scratch.path();
  const fs::path data = dir / "data";
  fs::copy(fs::path(VH_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
  std::ofstream(data / "levels" / "level02.json")
      << std::string(65000, '[') << std::string(65000, ']');
  const Launch nested =
      Start(dir, "--data " + data.string() + " --store " + (dir / "p.json").string());
  EXPECT_EQ(nested.code, 2);
  EXPECT_NE(nested.output.find("level02.json: line 1, column 65: nested deeper than 64 levels"),
            std::string::npos)
      << nested.output;

  fs::copy_file(fs::path(VH_SOURCE_DIR) / "data" / "levels" / "level02.json",
                data / "levels" / "level02.json", fs::copy_options::overwrite_existing);
  fs::remove(data / "enemies.json");
  fs::create_directory(data / "enemies.json");
  const Launch directory =
      Start(dir, "--data " + data.string() + " --store " + (dir / "p.json").string());
  EXPECT_EQ(directory.code, 2);
  EXPECT_NE(directory.output.find("enemies.json: is not a regular file"), std::string::npos)
      << directory.output;
}

TEST(HostileLaunch, ASettingsNumberOutOfRangeStopsTheGameNamingIt) {
  const testing_support::ScratchDir scratch("vh-hostile");
  const fs::path& dir = scratch.path();
  std::ofstream(dir / "settings.json") << R"({"shareLink": 1e309})";
  const Launch launch = Start(dir, "--settings " + (dir / "settings.json").string() + " --store " +
                                       (dir / "p.json").string());
  EXPECT_EQ(launch.code, 2);
  EXPECT_NE(launch.output.find("settings.json: (file): not valid JSON"), std::string::npos)
      << launch.output;
}

// The certificate file the settings name is checked at start: a FIFO there held the game's main
// thread for good inside the TLS library.
TEST(HostileLaunch, ASettingsPathThatIsNotARegularFileStopsTheGameNamingIt) {
  const testing_support::ScratchDir scratch("vh-hostile");
  const fs::path& dir = scratch.path();
  ASSERT_EQ(::mkfifo((dir / "time.pem").c_str(), 0644), 0);
  std::ofstream(dir / "settings.json") << R"({"timeServerCaFile": "time.pem"})";
  const Launch launch = Start(dir, "--settings " + (dir / "settings.json").string() +
                                       " --services desktop --store " + (dir / "p.json").string());
  EXPECT_EQ(launch.code, 2);
  EXPECT_NE(launch.output.find("settings.json: timeServerCaFile: " + (dir / "time.pem").string() +
                               " is not a regular file"),
            std::string::npos)
      << launch.output;
}

TEST(HostileLaunch, AStorePathThatIsNotAStoreFileIsRefusedAndNothingIsMoved) {
  const testing_support::ScratchDir scratch("vh-hostile");
  const fs::path& dir = scratch.path();
  const fs::path folder = dir / "Documents";
  fs::create_directory(folder);
  std::ofstream(folder / "letter.txt") << "Dear";
  const fs::path notes = dir / "notes.txt";
  std::ofstream(notes) << "milk, bread\n";
  const fs::path fifo = dir / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // JSON, even an object, is not a progress file for that.
  const fs::path package = dir / "package.json";
  const std::string packageText = R"({"name": "site", "version": "1.0.0", "scripts": {}})";
  std::ofstream(package) << packageText;
  for (const fs::path& store : {folder, notes, fifo, package}) {
    SCOPED_TRACE(store.string());
    const Launch launch = Start(dir, "--store " + store.string());
    EXPECT_EQ(launch.code, 2);
    EXPECT_NE(launch.output.find("Progress store: " + store.string()), std::string::npos)
        << launch.output;
  }
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(dir))
    entries += entry.path().filename() != "out.txt" && entry.path().filename() != "vornhold";
  EXPECT_EQ(entries, 4) << "nothing moved aside or added";
  std::ifstream kept(package);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), packageText);
  std::ifstream letter(folder / "letter.txt");
  std::string word;
  letter >> word;
  EXPECT_EQ(word, "Dear");
}

// Runs `command` through the shell with the permission checks on when the tests run as root,
// for whom no permission would stop a read: the child gives up, for itself and all it runs, the
// two capabilities that skip them. It stays root, so a build in /root (mode 700, as on a fresh
// machine) is still its own to run. The exit code, or -1.
int RunUnprivileged(const std::string& command) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::getuid() == 0 && (::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) != 0 ||
                            ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) != 0))
      ::_exit(126);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A levels folder the game cannot walk stops the game and every run of the simulator with exit
// code 2 and a message naming the file, never with an uncaught error (which aborted the
// simulator, exit 134).
TEST(HostileLaunch, ALevelsFolderThatCannotBeReadStopsTheGameAndTheSimulatorNamingIt) {
  const testing_support::ScratchDir scratch("vh-hostile");
  const fs::path& dir = scratch.path();
  fs::permissions(dir, fs::perms::all);
  const fs::path data = dir / "data";
  fs::copy(fs::path(VH_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
  const fs::path looped = data / "levels" / "level02.json";
  fs::remove(looped);
  fs::create_symlink("level02.json", looped);
  const std::string bin = std::string(VH_BINARY);
  const std::string out = (dir / "out.txt").string();
  for (const std::string& run :
       {"--headless --store " + (dir / "p.json").string(), std::string("sim --level 1"),
        std::string("sim --all"), std::string("sim --campaign")}) {
    SCOPED_TRACE(run);
    const int code = std::system(("XDG_DATA_HOME=" + dir.string() + " " + bin + " " + run +
                                  " --data " + data.string() + " > " + out + " 2>&1")
                                     .c_str());
    EXPECT_EQ(WEXITSTATUS(code), 2) << ReadText(out);
    EXPECT_NE(ReadText(out).find(looped.string() + ": cannot be read (Too many levels of symbolic"),
              std::string::npos)
        << ReadText(out);
  }

  fs::remove(looped);
  fs::copy_file(fs::path(VH_SOURCE_DIR) / "data" / "levels" / "level02.json", looped);
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    fs::permissions(entry.path(), fs::perms::all);
  fs::permissions(data / "levels", fs::perms::none);
  for (const std::string& run :
       {"--headless --store " + (dir / "p.json").string(), std::string("sim --level 1")}) {
    SCOPED_TRACE(run);
    const int code = RunUnprivileged("HOME=" + dir.string() + " XDG_CONFIG_HOME=" + dir.string() +
                                     " XDG_DATA_HOME=" + dir.string() + " " + bin + " " + run +
                                     " --data " + data.string() + " > " + out + " 2>&1");
    EXPECT_EQ(code, 2) << ReadText(out);
    EXPECT_NE(ReadText(out).find("level01.json: cannot be read (Permission denied)"),
              std::string::npos)
        << ReadText(out);
  }
  fs::permissions(data / "levels", fs::perms::all);
  fs::remove_all(dir);
}

}  // namespace
