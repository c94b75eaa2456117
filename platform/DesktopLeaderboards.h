#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/LeaderboardScreen.h"
#include "platform/LeaderboardTable.h"
#include "platform/Leaderboards.h"

namespace vornhold::platform {

class ServiceQueue;
struct Settings;

// Leaderboards kept on this computer, in a JSON file of the data directory,
// with their own screen (LeaderboardScreen). The local player signs in
// without being asked. A file that cannot be read is kept aside and the boards
// start empty, as the progress store does.
class DesktopLeaderboards : public Leaderboards {
 public:
  struct Def {
    std::filesystem::path file;
    std::vector<BoardInfo> boards;       // the screen's order and titles
    std::function<std::string()> today;  // YYYY-MM-DD; the local date when empty
  };
  // The game's six boards under the settings' identifiers, kept in `file`.
  static Def GameBoards(const Settings& settings, std::filesystem::path file);

  DesktopLeaderboards(ServiceQueue& queue, Def def);

  void Authenticate(std::function<void(bool success)> onDone) override;
  bool IsAuthenticated() const override { return authenticated_; }
  void ReportScore(int64_t score, const std::string& boardId,
                   std::function<void(bool success)> onDone) override;
  void ShowLeaderboardUI() override;
  void SignOut() override { authenticated_ = false; }

  const LeaderboardTable& table() const { return table_; }

 private:
  void Load();
  bool Save();
  std::string Today() const;

  ServiceQueue* queue_;
  Def def_;
  LeaderboardTable table_;
  bool authenticated_ = false;
};

}  // namespace vornhold::platform
