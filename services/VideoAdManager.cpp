#include "services/VideoAdManager.h"

#include <spdlog/spdlog.h>

#include "engine/inspect/Inspector.h"
#include "platform/Settings.h"

namespace vornhold {

void VideoAdManager::Awake() {
  if (instance_ && instance_.get() != this) {
    engine().Destroy(gameObject());
    return;
  }
  instance_ = engine::Ref<VideoAdManager>(this);
  engine().DontDestroyOnLoad(gameObject());
}

void VideoAdManager::Start() {
  // A copy on its way out must not bring the service up again.
  if (gameObject().pendingDestroy()) return;
  if (auto* ads = service()) ads->Initialize(gameID, false);
}

platform::RewardedVideoAds* VideoAdManager::service() const {
  return engine().service<platform::RewardedVideoAds>();
}

bool VideoAdManager::IsReady(const engine::Engine& engine, const std::string& placement) {
  const auto* ads = engine.service<platform::RewardedVideoAds>();
  return ads && ads->IsReady(placement);
}

std::optional<double> VideoAdManager::SecondsUntilReady(const engine::Engine& engine,
                                                        const std::string& placement) {
  const auto* ads = engine.service<platform::RewardedVideoAds>();
  return ads ? ads->SecondsUntilReady(placement) : std::nullopt;
}

int32_t VideoAdManager::GemsPerFreeGemsOffer(const engine::Engine& engine) {
  const auto* ads = engine.service<platform::RewardedVideoAds>();
  return ads ? ads->GemsPerFreeGemsOffer() : platform::RewardedVideoAds::kGemsPerVideo;
}

void VideoAdManager::ShowAd(std::string zone) {
  platform::RewardedVideoAds* ads = service();
  if (!ads) {
    spdlog::warn("No rewarded-video service; video '{}' not shown", zone);
    return;
  }
  // The service treats an empty name as its default placement.
  if (!ads->IsReady(zone)) ads->Initialize(gameID, false);
  const engine::Ref<VideoAdManager> self(this);
  ads->Show(zone, [self](platform::ShowResult result) {
    if (VideoAdManager* manager = self.get()) manager->AdCallbackhandler(result);
  });
}

void VideoAdManager::AdCallbackhandler(platform::ShowResult result) {
  if (auto* ads = service()) ads->Initialize(gameID, false);
  switch (result) {
    case platform::ShowResult::Failed:
      spdlog::warn("I swear this has never happened to me before");
      return;
    case platform::ShowResult::Skipped:
      spdlog::warn("Ad skipped. Son, I am dissapointed in you");
      return;
    case platform::ShowResult::Finished:
      break;
  }
  // Each flag is tested on its own: one video pays every screen still waiting.
  // A screen that is not loaded keeps its flag for a later video.
  const auto receivers = receivers_;  // a receiver may rewire the table
  for (const VideoRewardReceiver& receiver : receivers)
    if (receiver.flag && *receiver.flag == 1 && receiver.payIfPresent)
      receiver.payIfPresent(engine());
}

void VideoAdManager::SetReceiver(VideoReward reward, VideoRewardReceiver receiver) {
  receivers_[static_cast<size_t>(reward)] = std::move(receiver);
}

void VideoAdManager::ClearReceivers() {
  receivers_ = {};
}

void VideoAdManager::Inspect(engine::Inspector& in) {
  // Account identifiers stay out of dumps in the clear.
  in.ReadOnly("gameID", platform::Redacted(gameID));
}

}  // namespace vornhold
