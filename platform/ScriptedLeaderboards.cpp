/*
 * Pairs sign-ins with scripted answers in order, whichever comes first, so at most one of the two
 * queues holds anything. Deliver notes the outcome at once but changes the signed-in state only in
 * the posted step.
 */
#include "platform/ScriptedLeaderboards.h"

#include "platform/ServiceQueue.h"

namespace vornhold::platform {

void ScriptedLeaderboards::Authenticate(std::function<void(bool)> onDone) {
  signIns_.push_back(std::nullopt);
  Waiting waiting{signIns_.size() - 1, std::move(onDone)};
  if (answers_.empty()) {
    waiting_.push_back(std::move(waiting));
    return;
  }
  const bool success = answers_.front();
  answers_.pop_front();
  Deliver(std::move(waiting), success);
}

void ScriptedLeaderboards::Answer(bool success) {
  if (waiting_.empty()) {
    answers_.push_back(success);
    return;
  }
  Waiting waiting = std::move(waiting_.front());
  waiting_.pop_front();
  Deliver(std::move(waiting), success);
}

void ScriptedLeaderboards::Deliver(Waiting waiting, bool success) {
  signIns_[waiting.index] = success;
  // The state changes just before the callback, so IsAuthenticated already agrees inside it. The
  // object must outlive the posted step.
  queue_->Post([this, success, onDone = std::move(waiting.onDone)] {
    authenticated_ = success;
    if (onDone) onDone(success);
  });
}

void ScriptedLeaderboards::ReportScore(int64_t score, const std::string& boardId,
                                       std::function<void(bool)> onDone) {
  // Fixed at the time of the call, so a later sign-in or sign-out does not alter this answer.
  const bool accepted = authenticated_;
  posted_.push_back({boardId, score, accepted});
  if (onDone) queue_->Post([onDone, accepted] { onDone(accepted); });
}

void ScriptedLeaderboards::SignOut() {
  ++signOuts_;
  authenticated_ = false;
}

}  // namespace vornhold::platform
