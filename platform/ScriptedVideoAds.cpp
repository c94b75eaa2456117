/*
 * Pairs videos with results first in, first out. Show and Answer each take from the other's queue
 * before adding to their own, so open_ and answers_ are never both filled.
 */
#include "platform/ScriptedVideoAds.h"

#include "platform/ServiceQueue.h"

namespace vornhold::platform {

const std::string& ScriptedVideoAds::Resolve(const std::string& placementId) const {
  return placementId.empty() ? defaultPlacement_ : placementId;
}

void ScriptedVideoAds::Initialize(const std::string& gameId, bool testMode) {
  initializations_.push_back({gameId, testMode});
}

bool ScriptedVideoAds::IsReady(const std::string& placementId) const {
  auto it = ready_.find(Resolve(placementId));
  return it == ready_.end() || it->second;
}

void ScriptedVideoAds::SetReady(const std::string& placementId, bool ready) {
  ready_[Resolve(placementId)] = ready;
}

void ScriptedVideoAds::Show(const std::string& placementId, ResultCallback onResult) {
  // A video opens even when its placement is not ready; the record just notes it.
  shown_.push_back({placementId, Resolve(placementId), IsReady(placementId), std::nullopt});
  // An index stays valid when shown_ grows and reallocates, where a pointer would not.
  Open open{shown_.size() - 1, std::move(onResult)};
  if (answers_.empty()) {
    open_.push_back(std::move(open));
    return;
  }
  const ShowResult result = answers_.front();
  answers_.pop_front();
  Deliver(std::move(open), result);
}

void ScriptedVideoAds::Answer(ShowResult result) {
  if (open_.empty()) {
    answers_.push_back(result);
    return;
  }
  Open open = std::move(open_.front());
  open_.pop_front();
  Deliver(std::move(open), result);
}

void ScriptedVideoAds::Deliver(Open open, ShowResult result) {
  // The record settles at once, while the callback waits for the queue.
  shown_[open.index].result = result;
  if (open.onResult) queue_->Post([call = std::move(open.onResult), result] { call(result); });
}

}  // namespace vornhold::platform
