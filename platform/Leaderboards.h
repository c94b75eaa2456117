#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vornhold::platform {

// A game-services leaderboard platform. Answers arrive later, on the main
// thread, never inside the call that asked.
class Leaderboards {
 public:
  virtual ~Leaderboards() = default;

  virtual void Authenticate(std::function<void(bool success)> onDone) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual void ReportScore(int64_t score, const std::string& boardId,
                           std::function<void(bool success)> onDone) = 0;
  // The platform's own screen with every board.
  virtual void ShowLeaderboardUI() = 0;
  virtual void SignOut() = 0;
};

}  // namespace vornhold::platform
