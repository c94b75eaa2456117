/*
 * Rolls a random number for a scene change and turns it into at most one ad. The roll is logged
 * first and then handed to a separate step, which can also act on a known r without a new draw.
 * The manager that shows the ad is looked up in the loaded scenes only at that moment.
 */
#include "flow/AdDraw.h"

#include <spdlog/spdlog.h>

#include "engine/loop/Engine.h"
#include "services/BannerAdController.h"
#include "services/VideoAdManager.h"

namespace vornhold {

int32_t AdDraw(engine::Engine& engine, int32_t n) {
  // With n = 3 the results 1, 2 and 3 are equally likely, so one draw in three shows nothing; with
  // n = 1, r is always 1.
  const int32_t r = engine.random().RangeInclusive(1, n);
  // Where the services show no ads the draw still runs, so the log is where
  // it can be seen.
  const char* outcome = r == 2   ? "a video"
                        : r == 1 ? (VideoAdManager::IsReady(engine, VideoAdManager::kRewardedVideo)
                                        ? "a video"
                                        : "the interstitial")
                                 : "no ad";
  spdlog::info("Ad draw over {}: {}, {}", n, r, outcome);
  ShowDrawnAd(engine, r);
  return r;
}

void ShowDrawnAd(engine::Engine& engine, int32_t r) {
  if (r == 2) {
    ShowVideoAd(engine);
  } else if (r == 1) {
    if (VideoAdManager::IsReady(engine, VideoAdManager::kRewardedVideo)) {
      ShowVideoAd(engine);
    } else {
      ShowInterstitialAd(engine);
    }
  }
}

void ShowVideoAd(engine::Engine& engine) {
  if (auto* manager = engine.FindObjectOfType<VideoAdManager>())
    manager->ShowAd(VideoAdManager::kVideo);
}

void ShowInterstitialAd(engine::Engine& engine) {
  if (auto* controller = engine.FindObjectOfType<BannerAdController>())
    controller->ShowInterstitial();
}

}  // namespace vornhold
