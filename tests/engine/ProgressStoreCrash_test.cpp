#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/store/ProgressStore.h"
#include "tests/engine/StoreTestSupport.h"

namespace {

using engine::ProgressStore;
using store_test::LogCapture;
using store_test::ReadFile;
using store_test::SameEntries;
using store_test::TempDir;

// Two full contents that share most keys but differ in every value and in some keys, so a file
// mixing them, cut short or left empty cannot pass for either.
void Fill(ProgressStore& store, bool first) {
  store.DeleteAll();
  for (int i = 0; i < 300; ++i) {
    const std::string key = "key" + std::to_string(i);
    switch (i % 3) {
      case 0:
        store.SetInt(key, first ? i : -7 * i - 1);
        break;
      case 1:
        store.SetFloat(key, first ? static_cast<float>(i) * 0.1f : static_cast<float>(i) + 0.5f);
        break;
      default:
        store.SetString(key, (first ? "first " : "second ✓ ") + std::string(i % 40, 'x'));
        break;
    }
  }
  const int extra = first ? 10 : 60;
  for (int i = 0; i < extra; ++i) {
    store.SetInt((first ? "onlyFirst" : "onlySecond") + std::to_string(i), i);
  }
}

// Runs in the forked child until killed: saves the two contents in turn and reports each
// completed save through the pipe.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int progressFd) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  ProgressStore store = ProgressStore::Open(file);
  for (bool first = true;; first = !first) {
    Fill(store, first);
    if (!store.Save()) ::_exit(3);
    const char done = first ? 'A' : 'B';
    if (::write(progressFd, &done, 1) != 1) ::_exit(4);
  }
}

bool ReadSaves(int fd, int count) {
  char buffer[16];
  while (count > 0) {
    const ssize_t got = ::read(fd, buffer, std::min<size_t>(sizeof buffer, count));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    count -= static_cast<int>(got);
  }
  return true;
}

// A stopped child has finished its current system call, so the file then holds exactly what a
// kill at that moment would leave. Stopping it often probes far more moments than kills alone,
// including the few microseconds in which a store writing in place leaves a cut file.
int CountTornSamples(pid_t child, const std::filesystem::path& file, const std::string& first,
                     const std::string& second) {
  int torn = 0;
  for (int sample = 0; sample < 50; ++sample) {
    ::kill(child, SIGSTOP);
    int status = 0;
    ::waitpid(child, &status, WUNTRACED);
    const std::string text = ReadFile(file);
    torn += text != first && text != second;
    ::kill(child, SIGCONT);
  }
  return torn;
}

std::string SaveAndRead(const std::filesystem::path& file, bool first) {
  ProgressStore store = ProgressStore::Open(file);
  Fill(store, first);
  EXPECT_TRUE(store.Save());
  return ReadFile(file);
}

TEST(ProgressStoreCrashTest, KilledWhileSavingLeavesOneCompleteContent) {
  TempDir dir;
  TempDir elsewhere;
  const std::filesystem::path file = dir.path() / "progress.json";
  ProgressStore first;
  ProgressStore second;
  Fill(first, true);
  Fill(second, false);
  const std::string secondText = SaveAndRead(elsewhere.path() / "progress.json", false);
  const std::string firstText = SaveAndRead(file, true);

  std::mt19937 random(20261223);
  int sawFirst = 0;
  int sawSecond = 0;
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      SaveForever(file, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    // Waiting for a random number of completed saves puts the kill in either content's save.
    const bool saving = ReadSaves(pipeFds[0], std::uniform_int_distribution<int>(1, 6)(random));
    const int torn = saving ? CountTornSamples(child, file, firstText, secondText) : 0;
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 1500)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    ASSERT_TRUE(saving) << "the saving child stopped by itself, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    EXPECT_EQ(torn, 0) << "the file was neither complete content while the child was stopped";

    LogCapture log;
    ProgressStore loaded = ProgressStore::Open(file);
    const bool isFirst = SameEntries(first.Entries(), loaded.Entries());
    const bool isSecond = SameEntries(second.Entries(), loaded.Entries());
    ASSERT_TRUE(isFirst || isSecond) << loaded.Entries().size() << " keys; log: " << log.text();
    sawFirst += isFirst;
    sawSecond += isSecond;
    for (const std::string& name : dir.Names()) {
      ASSERT_EQ(name.find(".corrupt-"), std::string::npos) << name;
    }
  }
  // Both outcomes showing up proves the kills landed in the saves of either content.
  EXPECT_GT(sawFirst, 0);
  EXPECT_GT(sawSecond, 0);
}

}  // namespace
