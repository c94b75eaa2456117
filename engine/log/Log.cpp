#include "engine/log/Log.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/store/DataDir.h"

namespace engine {
namespace {

// Cuts long messages once, before they fan out to the console and the file.
class BoundedSink final : public spdlog::sinks::dist_sink<std::mutex> {
 public:
  explicit BoundedSink(std::size_t maxBytes) : maxBytes_(maxBytes) {}

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    if (msg.payload.size() <= maxBytes_) {
      dist_sink::sink_it_(msg);
      return;
    }
    const std::string cut =
        TruncatedMessage(std::string_view(msg.payload.data(), msg.payload.size()), maxBytes_);
    spdlog::details::log_msg shorter = msg;
    shorter.payload = spdlog::string_view_t(cut.data(), cut.size());
    dist_sink::sink_it_(shorter);
  }

 private:
  std::size_t maxBytes_;
};

}  // namespace

std::string TruncatedMessage(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  std::size_t end = maxBytes;
  // Back off continuation bytes (10xxxxxx) so a multi-byte character is never split.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "... [" + std::to_string(text.size() - end) +
         " more bytes not shown]";
}

void InitLogging(const LogOptions& options) {
  const spdlog::level::level_enum fileLevel =
      options.debug ? spdlog::level::debug : spdlog::level::info;
  const spdlog::level::level_enum consoleLevel =
      options.debug ? options.consoleLevel : std::max(options.consoleLevel, spdlog::level::info);

  auto bounded = std::make_shared<BoundedSink>(options.maxMessageBytes);
  auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  console->set_level(consoleLevel);
  bounded->add_sink(console);

  std::string fileProblem;
  const std::filesystem::path& logFile = options.file;
  if (!logFile.parent_path().empty()) {
    std::error_code ignored;  // the sink reports the failure that matters
    std::filesystem::create_directories(logFile.parent_path(), ignored);
  }
  try {
    auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
        logFile.string(), std::max<std::size_t>(options.maxFileBytes, 1), options.keptFiles);
    file->set_level(fileLevel);
    bounded->add_sink(std::move(file));
  } catch (const spdlog::spdlog_ex& e) {
    fileProblem = e.what();
  }

  auto logger = std::make_shared<spdlog::logger>("vornhold", bounded);
  // The logger filters before its sinks do, so it must pass the most detailed sink's level.
  logger->set_level(std::min(consoleLevel, fileLevel));
  // Warnings and progress lines must survive a crash; debug chatter can wait for the next flush.
  logger->flush_on(spdlog::level::info);
  spdlog::set_default_logger(std::move(logger));

  if (!fileProblem.empty()) {
    spdlog::warn("cannot open log file {} ({}); logging to the console only", logFile.string(),
                 fileProblem);
  }
}

void InitLogging(const std::filesystem::path& logFile, spdlog::level::level_enum consoleLevel) {
  LogOptions options;
  options.file = logFile;
  options.consoleLevel = consoleLevel;
  options.debug = consoleLevel <= spdlog::level::debug;
  InitLogging(options);
}

void InitLogging() {
  InitLogging(DataDirectory() / "vornhold.log", spdlog::level::info);
}

}  // namespace engine
