// make crashtest: kills a saving process with SIGKILL at random moments, N times, and checks
// that the progress file is always exactly the old or the new content, never anything else.
//
// The child is the game's own store code (ProgressStore::Save over the real file), saving two
// large contents in turn as fast as it can; the parent kills it after a random delay, reads what
// is on disk, and opens it as the game would at its next launch.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>

#include "engine/store/ProgressStore.h"

namespace {

namespace fs = std::filesystem;
using engine::ProgressStore;

// Two contents that differ in every value and in some keys, so a mix of them, a cut file or an
// empty one cannot pass for either.
void Fill(ProgressStore& store, bool first) {
  store.DeleteAll();
  for (int i = 0; i < 2000; ++i) {
    const std::string key = "key" + std::to_string(i);
    if (i % 3 == 0) store.SetInt(key, first ? i : -7 * i - 1);
    if (i % 3 == 1) store.SetFloat(key, first ? static_cast<float>(i) * 0.1f : i + 0.5f);
    if (i % 3 == 2) store.SetString(key, (first ? "first " : "second ") + std::string(i % 50, 'x'));
  }
  for (int i = 0; i < (first ? 10 : 60); ++i)
    store.SetInt((first ? "onlyFirst" : "onlySecond") + std::to_string(i), i);
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string SavedText(const fs::path& file, bool first) {
  fs::remove(file);
  ProgressStore store = ProgressStore::Open(file);
  Fill(store, first);
  if (!store.Save()) std::exit(3);
  return ReadFile(file);
}

[[noreturn]] void SaveForever(const fs::path& file, int readyFd) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  ProgressStore store = ProgressStore::Open(file);
  // The file holds the first content (or what the last killed child left); the child saves the
  // other one first, so a save that completes changes the file.
  bool first = store.Find("onlyFirst0") == nullptr;
  const char ready = 'r';
  if (::write(readyFd, &ready, 1) != 1) ::_exit(4);
  for (;; first = !first) {
    Fill(store, first);
    if (!store.Save()) ::_exit(3);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long kills = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000;
  if (kills <= 0) {
    std::fprintf(stderr, "usage: vornhold_crashtest [KILLS]\n");
    return 2;
  }
  spdlog::set_default_logger(std::make_shared<spdlog::logger>(
      "crashtest", std::make_shared<spdlog::sinks::null_sink_mt>()));
  const fs::path dir = fs::temp_directory_path() / ("vh_crashtest_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "progress.json";
  const std::string second = SavedText(file, false);
  const std::string first = SavedText(file, true);

  std::mt19937 random(std::random_device{}());
  // A save of this store takes a few milliseconds (the syncs); kills land anywhere in the first
  // few saves, including before the first write and inside the rename.
  std::uniform_int_distribution<int> delayMicros(0, 15000);
  long sawFirst = 0, sawSecond = 0, bad = 0, leftovers = 0;
  for (long kill = 0; kill < kills; ++kill) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return 3;
    const pid_t child = ::fork();
    if (child < 0) return 3;
    if (child == 0) {
      ::close(pipeFds[0]);
      SaveForever(file, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    char ready = 0;
    if (::read(pipeFds[0], &ready, 1) != 1) return 3;
    ::close(pipeFds[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFSIGNALED(status)) {
      std::fprintf(stderr, "kill %ld: the saver stopped by itself (status %d)\n", kill, status);
      return 1;
    }
    const std::string text = ReadFile(file);
    if (text == first) {
      ++sawFirst;
    } else if (text == second) {
      ++sawSecond;
    } else {
      ++bad;
      fs::copy_file(file, dir / ("bad-" + std::to_string(kill)),
                    fs::copy_options::overwrite_existing);
    }
    // The next launch takes the file as it is, and sweeps what the killed save left.
    for (const auto& entry : fs::directory_iterator(dir))
      leftovers += entry.path().filename().string().starts_with("progress.json.tmp-");
    ProgressStore reopened = ProgressStore::Open(file);
    if (!fs::exists(file) || reopened.Entries().empty()) ++bad;
    if ((kill + 1) % 1000 == 0) std::printf("%ld kills...\n", kill + 1), std::fflush(stdout);
  }
  std::printf(
      "crashtest: %ld kills, %ld found the old or new content (%ld first, %ld second), %ld bad "
      "files; %ld unfinished temporaries swept at the next open\n",
      kills, sawFirst + sawSecond, sawFirst, sawSecond, bad, leftovers);
  if (bad == 0)
    fs::remove_all(dir);
  else
    std::printf("bad files kept in %s\n", dir.c_str());
  return bad == 0 ? 0 : 1;
}
