#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vornhold::platform {

// The local boards: for each board id, the best distinct scores ever
// reported, highest first, each with the day it was first reached. Scores are
// reported again and again with the same value (every opening of the screen
// posts them all), so a value already on the board changes nothing.
class LeaderboardTable {
 public:
  struct Entry {
    int64_t score = 0;
    std::string date;  // YYYY-MM-DD
    bool operator==(const Entry&) const = default;
  };
  static constexpr size_t kKept = 10;

  // True when the board changed.
  bool Report(const std::string& boardId, int64_t score, const std::string& date);
  // Empty for a board that has no score yet.
  const std::vector<Entry>& Top(const std::string& boardId) const;
  std::vector<std::string> BoardIds() const;

  nlohmann::json ToJson() const;
  // Nullopt with `error` naming what is wrong.
  static std::optional<LeaderboardTable> FromJson(const nlohmann::json& json, std::string& error);

 private:
  std::map<std::string, std::vector<Entry>> boards_;
};

}  // namespace vornhold::platform
