/*
 * Keeps each board sorted from highest to lowest, without equal scores and with at most kKept
 * entries. Report is the only way in, for FromJson too, so loaded boards obey the same rules
 * whatever order they were stored in. Top and ToJson rely on that order and do no sorting.
 */
#include "platform/LeaderboardTable.h"

#include <algorithm>

namespace vornhold::platform {

bool LeaderboardTable::Report(const std::string& boardId, int64_t score, const std::string& date) {
  std::vector<Entry>& board = boards_[boardId];
  // Finds the first entry not above the score, which is both the place to insert and the only
  // place an equal score can be. With 90, 70, 50 on the board, 70 is refused and 60 goes in before
  // 50.
  auto at =
      std::find_if(board.begin(), board.end(), [&](const Entry& e) { return e.score <= score; });
  if (at != board.end() && at->score == score) return false;
  // A full board with only higher scores stays as it is; inserting and trimming again would
  // wrongly count as a change.
  if (at == board.end() && board.size() >= kKept) return false;
  board.insert(at, Entry{score, date});
  if (board.size() > kKept) board.resize(kKept);
  return true;
}

const std::vector<LeaderboardTable::Entry>& LeaderboardTable::Top(
    const std::string& boardId) const {
  // Static, so the reference returned for an unknown board stays valid after the call.
  static const std::vector<Entry> kNone;
  auto it = boards_.find(boardId);
  return it == boards_.end() ? kNone : it->second;
}

std::vector<std::string> LeaderboardTable::BoardIds() const {
  std::vector<std::string> ids;
  for (const auto& [id, entries] : boards_)
    if (!entries.empty()) ids.push_back(id);
  return ids;
}

nlohmann::json LeaderboardTable::ToJson() const {
  // Made an object explicitly, so an empty table is written as {} and not null, which FromJson
  // would refuse.
  nlohmann::json boards = nlohmann::json::object();
  for (const auto& [id, entries] : boards_) {
    if (entries.empty()) continue;
    nlohmann::json list = nlohmann::json::array();
    for (const Entry& e : entries) list.push_back({{"score", e.score}, {"date", e.date}});
    boards[id] = std::move(list);
  }
  return {{"boards", std::move(boards)}};
}

std::optional<LeaderboardTable> LeaderboardTable::FromJson(const nlohmann::json& json,
                                                           std::string& error) {
  if (!json.is_object() || !json.contains("boards") || !json["boards"].is_object()) {
    error = "expected an object with a \"boards\" object";
    return std::nullopt;
  }
  LeaderboardTable table;
  for (const auto& [id, list] : json["boards"].items()) {
    if (!list.is_array()) {
      error = "boards." + id + ": expected a list";
      return std::nullopt;
    }
    for (const auto& e : list) {
      if (!e.is_object() || !e.contains("score") || !e["score"].is_number_integer() ||
          !e.contains("date") || !e["date"].is_string()) {
        error = "boards." + id + ": expected entries {\"score\": integer, \"date\": text}";
        return std::nullopt;
      }
      // Equal or surplus scores drop out silently; of two equal ones the first date stays.
      table.Report(id, e["score"].get<int64_t>(), e["date"].get<std::string>());
    }
  }
  return table;
}

}  // namespace vornhold::platform
