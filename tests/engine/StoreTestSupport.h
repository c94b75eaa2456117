/*
 * Gives store tests a scratch directory, whole-file reading and writing, a capture of log output
 * and an exact comparison of entries. The directory and the log capture work by lifetime: the
 * constructor sets up and the destructor puts things back, and neither can be copied, since a copy
 * would undo the same thing twice. The capture swaps the logger of the whole process, so captures
 * that overlap must end in reverse order of their start.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include "engine/store/ProgressStore.h"

namespace store_test {

namespace fs = std::filesystem;

// A fresh directory per test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, and the counter does the same
    // for directories within one process.
    path_ = fs::temp_directory_path() /
            ("vh_store_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // Process ids are reused, so a directory left by an earlier run could bear this name.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    // With an error code the removal reports failure instead of throwing, which in a destructor
    // would end the program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    // The iterator gives entries in no set order and does not go into subdirectories, so sort
    // before comparing several names.
    for (const auto& entry : fs::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
  // Names() without the lock file an open store keeps beside its file.
  std::vector<std::string> NamesButTheLock() const {
    std::vector<std::string> names = Names();
    std::erase_if(names, [](const std::string& name) { return name.ends_with(".lock"); });
    return names;
  }

 private:
  fs::path path_;
};

inline std::string ReadFile(const fs::path& file) {
  // A file that cannot be opened reads as an empty string, just like an empty file.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

inline void WriteFile(const fs::path& file, const std::string& content) {
  // The stream is a temporary that closes at the end of this statement, so the content is written
  // out before the function returns.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

// Routes spdlog's default logger into a string for the lifetime of the object.
class LogCapture {
 public:
  LogCapture() : previous_(spdlog::default_logger()) {
    auto logger = std::make_shared<spdlog::logger>(
        "capture", std::make_shared<spdlog::sinks::ostream_sink_mt>(out_));
    // A new spdlog logger starts at info and would drop debug and trace messages.
    logger->set_level(spdlog::level::trace);
    spdlog::set_default_logger(std::move(logger));
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  // The old logger goes back before out_ is destroyed, because the capturing sink writes into out_
  // by reference.
  ~LogCapture() { spdlog::set_default_logger(previous_); }
  std::string text() const { return out_.str(); }

 private:
  std::ostringstream out_;
  std::shared_ptr<spdlog::logger> previous_;
};

// Equality that tells 0.0 from -0.0 and compares NaNs by their bits.
inline ::testing::AssertionResult SameEntries(const engine::ProgressStore::EntryMap& expected,
                                              const engine::ProgressStore::EntryMap& actual) {
  using Kind = engine::ProgressStore::Kind;
  // With equal sizes, finding each expected key also proves that actual has no extra ones, so one
  // pass is enough.
  if (expected.size() != actual.size()) {
    return ::testing::AssertionFailure()
           << "expected " << expected.size() << " keys, got " << actual.size();
  }
  for (const auto& [key, want] : expected) {
    const auto found = actual.find(key);
    if (found == actual.end()) return ::testing::AssertionFailure() << "missing key " << key;
    const auto& got = found->second;
    // The kind is compared first, so an Int 1 and a Float 1 differ. After that only the field
    // belonging to that kind counts.
    const bool same = want.kind == got.kind &&
                      (want.kind == Kind::Int ? want.i == got.i
                       : want.kind == Kind::Float
                           ? std::bit_cast<uint32_t>(want.f) == std::bit_cast<uint32_t>(got.f)
                           : want.s == got.s);
    if (!same) return ::testing::AssertionFailure() << "key " << key << " differs";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace store_test
