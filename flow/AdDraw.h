#pragma once

#include <cstdint>

namespace engine {
class Engine;
}

namespace vornhold {

// The ad draw over N made with some scene changes: r is drawn uniformly from
// 1..N; r = 2 shows a video on placement "video"; r = 1 does the same when
// placement "rewardedVideo" is ready and shows the interstitial otherwise;
// any other r shows nothing. Returns r.
int32_t AdDraw(engine::Engine& engine, int32_t n);

// What the draw does once r is known.
void ShowDrawnAd(engine::Engine& engine, int32_t r);

// A video on placement "video" through the running VideoAdManager, and the
// interstitial through the running BannerAdController; each does nothing
// when its manager is not in the loaded scenes.
void ShowVideoAd(engine::Engine& engine);
void ShowInterstitialAd(engine::Engine& engine);

}  // namespace vornhold
