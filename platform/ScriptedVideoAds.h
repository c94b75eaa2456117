#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/RewardedVideoAds.h"

namespace vornhold::platform {

class ServiceQueue;

// A rewarded-video service for tests: a test sets which placements are ready
// and how the videos end, and reads back every call. A video stays open until
// a result is given for it (Answer); a result given while no video is open
// ends the next one shown. Results reach the game in the frame after they are
// given, or after the show when given in advance.
class ScriptedVideoAds : public RewardedVideoAds {
 public:
  struct Shown {
    std::string requested;  // as asked for; "" is the default placement
    std::string placement;  // the placement it resolved to
    bool wasReady = false;
    std::optional<ShowResult> result;  // empty while the video is open
  };
  struct Initialization {
    std::string gameId;
    bool testMode = false;
  };

  explicit ScriptedVideoAds(ServiceQueue& queue, std::string defaultPlacement = "video")
      : queue_(&queue), defaultPlacement_(std::move(defaultPlacement)) {}

  void Initialize(const std::string& gameId, bool testMode) override;
  bool IsReady(const std::string& placementId) const override;
  void Show(const std::string& placementId, ResultCallback onResult) override;

  // Placements are ready until a test says otherwise.
  void SetReady(const std::string& placementId, bool ready);
  void Answer(ShowResult result);

  const std::vector<Shown>& shown() const { return shown_; }
  const std::vector<Initialization>& initializations() const { return initializations_; }
  size_t openCount() const { return open_.size(); }
  const std::deque<ShowResult>& answersWaiting() const { return answers_; }
  const std::map<std::string, bool>& readiness() const { return ready_; }

 private:
  struct Open {
    size_t index;
    ResultCallback onResult;
  };
  const std::string& Resolve(const std::string& placementId) const;
  void Deliver(Open open, ShowResult result);

  ServiceQueue* queue_;
  std::string defaultPlacement_;
  std::map<std::string, bool> ready_;
  std::vector<Shown> shown_;
  std::vector<Initialization> initializations_;
  std::deque<Open> open_;
  std::deque<ShowResult> answers_;
};

}  // namespace vornhold::platform
