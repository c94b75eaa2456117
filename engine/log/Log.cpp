#include "engine/log/Log.h"

#include <algorithm>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/store/DataDir.h"

namespace engine {

void InitLogging(const std::filesystem::path& logFile, spdlog::level::level_enum consoleLevel) {
  auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  console->set_level(consoleLevel);
  std::vector<spdlog::sink_ptr> sinks{console};

  std::string fileProblem;
  if (!logFile.parent_path().empty()) {
    std::error_code ignored;  // the sink reports the failure that matters
    std::filesystem::create_directories(logFile.parent_path(), ignored);
  }
  try {
    auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(logFile.string(), false);
    file->set_level(spdlog::level::debug);
    sinks.push_back(std::move(file));
  } catch (const spdlog::spdlog_ex& e) {
    fileProblem = e.what();
  }

  auto logger = std::make_shared<spdlog::logger>("vornhold", sinks.begin(), sinks.end());
  // The logger filters before its sinks do, so it must pass the most detailed sink's level.
  logger->set_level(std::min(consoleLevel, spdlog::level::debug));
  // Warnings and progress lines must survive a crash; debug chatter can wait for the next flush.
  logger->flush_on(spdlog::level::info);
  spdlog::set_default_logger(std::move(logger));

  if (!fileProblem.empty()) {
    spdlog::warn("cannot open log file {} ({}); logging to the console only", logFile.string(),
                 fileProblem);
  }
}

void InitLogging() {
  InitLogging(DataDirectory() / "vornhold.log", spdlog::level::info);
}

}  // namespace engine
