#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Leaderboards.h"

namespace vornhold::platform {

class ServiceQueue;

// A leaderboard platform for tests. A sign-in waits until the test answers it
// (Answer); an answer given while none is waiting settles the next one. Every
// report and every opening of the screen is recorded.
class ScriptedLeaderboards : public Leaderboards {
 public:
  struct Posted {
    std::string boardId;
    int64_t score = 0;
    bool accepted = false;  // a report while signed out is refused
  };

  explicit ScriptedLeaderboards(ServiceQueue& queue) : queue_(&queue) {}

  void Authenticate(std::function<void(bool success)> onDone) override;
  bool IsAuthenticated() const override { return authenticated_; }
  void ReportScore(int64_t score, const std::string& boardId,
                   std::function<void(bool success)> onDone) override;
  void ShowLeaderboardUI() override { ++screensShown_; }
  void SignOut() override;

  void Answer(bool success);

  const std::vector<Posted>& posted() const { return posted_; }
  // The sign-in answers in order; empty while that sign-in waits.
  const std::vector<std::optional<bool>>& signIns() const { return signIns_; }
  int screensShown() const { return screensShown_; }
  int signOuts() const { return signOuts_; }

 private:
  struct Waiting {
    size_t index;
    std::function<void(bool)> onDone;
  };
  void Deliver(Waiting waiting, bool success);

  ServiceQueue* queue_;
  bool authenticated_ = false;
  std::vector<Posted> posted_;
  std::vector<std::optional<bool>> signIns_;
  std::deque<Waiting> waiting_;
  std::deque<bool> answers_;
  int screensShown_ = 0;
  int signOuts_ = 0;
};

}  // namespace vornhold::platform
