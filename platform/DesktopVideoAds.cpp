/*
 * Plays a video as an ad card and keeps one ready time for all placements, set by Initialize and
 * pushed on when a card ends. IsReady combines that time with the card reference, and Show relies
 * on it to refuse a second video. Results are posted to the queue, so a callback never runs inside
 * Show.
 */
#include "platform/DesktopVideoAds.h"

#include <spdlog/spdlog.h>

#include "engine/loop/Engine.h"
#include "platform/AdCard.h"
#include "platform/ServiceQueue.h"

namespace vornhold::platform {

DesktopVideoAds::DesktopVideoAds(ServiceQueue& queue, Def def)
    : queue_(&queue), def_(std::move(def)) {}

// Unscaled, so slowing or pausing game time does not delay loading.
double DesktopVideoAds::now() const {
  return queue_->engine().time().unscaledTime;
}

void DesktopVideoAds::Initialize(const std::string& /*gameId*/, bool /*testMode*/) {
  // A repeated call must not push the ready time back.
  if (initialized_) return;
  initialized_ = true;
  readyAt_ = now() + def_.loadSeconds;
  spdlog::debug("Desktop video ads initialised");
}

bool DesktopVideoAds::IsReady(const std::string& placementId) const {
  // An empty id means the default placement.
  const std::string& placement = placementId.empty() ? def_.defaultPlacement : placementId;
  return initialized_ && !card_ && def_.placements.contains(placement) && now() >= readyAt_;
}

void DesktopVideoAds::Show(const std::string& placementId, ResultCallback onResult) {
  if (!IsReady(placementId)) {
    queue_->Post([onResult] {
      if (onResult) onResult(ShowResult::Failed);
    });
    return;
  }
  AdCard& card = AdCard::Open(queue_->engine(), AdCardDef::RewardedVideo(def_.videoSeconds),
                              [this, onResult](AdCard::End end) {
                                // Loading counts from the end of the card: one that ends at 20.0
                                // with loadSeconds 1 makes placements ready at 21.0.
                                readyAt_ = now() + def_.loadSeconds;
                                const ShowResult result = end == AdCard::End::Completed
                                                              ? ShowResult::Finished
                                                              : ShowResult::Skipped;
                                queue_->Post([onResult, result] {
                                  if (onResult) onResult(result);
                                });
                              });
  // While this refers to a live card, IsReady is false for every placement.
  card_ = engine::Ref<AdCard>(&card);
}

}  // namespace vornhold::platform
