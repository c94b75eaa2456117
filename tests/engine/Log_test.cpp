#include "engine/log/Log.h"

#include <string>

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include "tests/engine/StoreTestSupport.h"

namespace {

using store_test::ReadFile;
using store_test::TempDir;

class LogTest : public ::testing::Test {
 protected:
  void TearDown() override { spdlog::set_default_logger(previous_); }

  std::shared_ptr<spdlog::logger> previous_ = spdlog::default_logger();
  TempDir dir_;
};

TEST_F(LogTest, FileKeepsDebugLinesTheConsoleHidesAndAppendsAcrossInits) {
  const auto file = dir_.path() / "logs" / "vornhold.log";
  engine::InitLogging(file, spdlog::level::warn);
  spdlog::debug("first debug line");
  engine::InitLogging(file, spdlog::level::warn);
  spdlog::info("second info line");
  spdlog::default_logger()->flush();

  const std::string text = ReadFile(file);
  EXPECT_NE(text.find("first debug line"), std::string::npos) << text;
  EXPECT_NE(text.find("second info line"), std::string::npos) << text;
}

TEST_F(LogTest, UnopenableFileLeavesTheConsoleWorking) {
  ::testing::internal::CaptureStderr();
  engine::InitLogging(dir_.path(), spdlog::level::info);  // a directory cannot be a log file
  spdlog::info("still heard");
  spdlog::default_logger()->flush();
  const std::string console = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(console.find("cannot open log file"), std::string::npos) << console;
  EXPECT_NE(console.find("still heard"), std::string::npos) << console;
}

}  // namespace
