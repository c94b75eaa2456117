/*
 * Tests the logging set-up by sending lines through spdlog's default logger and reading back what
 * arrives in the log file and on stderr. That logger is shared by the whole process and
 * InitLogging changes it, so the fixture remembers the earlier one and restores it after each
 * test. The tests flush before they read, since buffered lines may not have reached the file yet.
 * The cutting of long messages is also checked on its own, without a logger.
 */
#include "engine/log/Log.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include "tests/engine/StoreTestSupport.h"

namespace {

using store_test::ReadFile;
using store_test::TempDir;
namespace fs = std::filesystem;

class LogTest : public ::testing::Test {
 protected:
  // Runs before the members are destroyed, so the default logger no longer writes into dir_ when
  // dir_ goes away.
  void TearDown() override { spdlog::set_default_logger(previous_); }

  std::shared_ptr<spdlog::logger> previous_ = spdlog::default_logger();
  TempDir dir_;
};

TEST_F(LogTest, DebugLinesAreWrittenOnlyWhenAskedForAndTheFileAppendsAcrossInits) {
  const auto file = dir_.path() / "logs" / "vornhold.log";
  engine::LogOptions quiet;
  quiet.file = file;
  engine::InitLogging(quiet);
  spdlog::debug("hidden debug line");
  spdlog::info("first info line");
  // Same file as before: the first info line must survive this second set-up.
  engine::LogOptions verbose = quiet;
  verbose.debug = true;
  engine::InitLogging(verbose);
  spdlog::debug("shown debug line");
  spdlog::default_logger()->flush();

  const std::string text = ReadFile(file);
  EXPECT_EQ(text.find("hidden debug line"), std::string::npos) << text;
  EXPECT_NE(text.find("first info line"), std::string::npos) << text;
  EXPECT_NE(text.find("shown debug line"), std::string::npos) << text;
}

TEST_F(LogTest, TheFileIsRotatedAndOnlyAFewBoundedFilesAreKept) {
  const auto file = dir_.path() / "vornhold.log";
  engine::LogOptions options;
  options.file = file;
  // A message is at least 56 bytes, so 200 of them exceed 11,200 bytes per launch, which forces
  // several rotations each time.
  options.maxFileBytes = 4096;
  // Counts the rotated files only: two of them plus the live file make the three names expected
  // below.
  options.keptFiles = 2;
  // Several launches, each writing more than a file holds.
  for (int launch = 0; launch < 3; ++launch) {
    engine::InitLogging(options);
    for (int i = 0; i < 200; ++i)
      spdlog::info("launch {} line {} {}", launch, i, std::string(40, 'x'));
  }
  spdlog::info("the last line");
  spdlog::default_logger()->flush();
  spdlog::set_default_logger(previous_);  // closes the file

  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir_.path())) {
    names.push_back(entry.path().filename().string());
    EXPECT_LE(fs::file_size(entry.path()), options.maxFileBytes) << entry.path();
  }
  // Directory iteration has no fixed order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"vornhold.1.log", "vornhold.2.log", "vornhold.log"}));
  EXPECT_NE(ReadFile(file).find("the last line"), std::string::npos);
  EXPECT_NE(ReadFile(dir_.path() / "vornhold.1.log").find("launch 2"), std::string::npos)
      << "the newest old file is .1";
}

TEST_F(LogTest, AHugeMessageIsCutOnTheConsoleAndInTheFile) {
  const auto file = dir_.path() / "vornhold.log";
  engine::LogOptions options;
  options.file = file;
  options.maxMessageBytes = 100;
  ::testing::internal::CaptureStderr();
  engine::InitLogging(options);
  // The message is 10 + 1,000,000 bytes; keeping 100 leaves the 999,910 named in the marker.
  spdlog::warn("bad value {}", std::string(1'000'000, 'v'));
  spdlog::default_logger()->flush();
  const std::string console = ::testing::internal::GetCapturedStderr();
  const std::string text = ReadFile(file);
  for (const std::string* out : {&console, &text}) {
    // Leaves room for the 100 kept bytes, the marker and the line's prefix.
    EXPECT_LT(out->size(), 400u);
    EXPECT_NE(out->find("bad value vvv"), std::string::npos) << *out;
    EXPECT_NE(out->find("[999910 more bytes not shown]"), std::string::npos) << *out;
  }
}

TEST(LogTruncatedMessage, CutsOnlyWhatIsTooLongAndNeverInsideACharacter) {
  struct Case {
    std::string text;
    // Counted in bytes and applied to the kept text alone; the marker comes on top. In the "é"
    // case the text has 7 bytes, only "a" fits whole, and so 6 are reported.
    size_t max;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"short", 10, "short"},
      {"exactly10!", 10, "exactly10!"},
      {"0123456789abc", 10, "0123456789... [3 more bytes not shown]"},
      // "é" is two bytes; a cut at byte 2 would split it.
      {"a\xC3\xA9zzzz", 2, "a... [6 more bytes not shown]"},
      {"", 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::TruncatedMessage(c.text, c.max), c.expected) << c.text;
}

TEST_F(LogTest, UnopenableFileLeavesTheConsoleWorking) {
  ::testing::internal::CaptureStderr();
  // Opening fails here, which must cost only the file output and be reported on the console.
  engine::InitLogging(dir_.path(), spdlog::level::info);  // a directory cannot be a log file
  spdlog::info("still heard");
  spdlog::default_logger()->flush();
  const std::string console = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(console.find("cannot open log file"), std::string::npos) << console;
  EXPECT_NE(console.find("still heard"), std::string::npos) << console;
}

}  // namespace
