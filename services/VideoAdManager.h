#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Component.h"
#include "platform/RewardedVideoAds.h"

namespace vornhold {

// The screens a finished video can pay, in the order the dispatcher tries them.
enum class VideoReward { FreeGems, FreeCoins, SpecialWeapon };

// How a finished video reaches a screen that asked for one: the screen's own
// static flag, and a call that finds the screen in the loaded scenes and pays
// it, answering false when the screen is not there.
struct VideoRewardReceiver {
  const int32_t* flag = nullptr;
  std::function<bool(engine::Engine&)> payIfPresent;
};

// Shows the rewarded-video service's videos and routes every finished one to
// the screens whose reward flag is set. One instance lives for the whole run;
// copies in later scenes destroy themselves.
class VideoAdManager : public engine::Component {
  VH_COMPONENT(VideoAdManager)
 public:
  static constexpr const char* kVideo = "video";
  static constexpr const char* kRewardedVideo = "rewardedVideo";

  std::string gameID;

  static VideoAdManager* Instance() { return instance_.get(); }

  void ShowAd(std::string zone);
  void AdCallbackhandler(platform::ShowResult result);

  // Whether the service reports `placement` ready; false without a service.
  static bool IsReady(const engine::Engine& engine, const std::string& placement);
  // How long until `placement` is ready, where the service can tell.
  static std::optional<double> SecondsUntilReady(const engine::Engine& engine,
                                                 const std::string& placement);
  // The gems one finished free-gems offer pays: a video's, or what the service says its offers
  // pay; a video's without a service.
  static int32_t GemsPerFreeGemsOffer(const engine::Engine& engine);

  // Wires a screen to its reward, once, when the game is set up:
  //   VideoAdManager::SetReceiver(VideoReward::FreeGems,
  //       VideoAdManager::Receiver<SceneShopController>(
  //           SceneShopController::isWatchVideoAds, &SceneShopController::VideoAdsCallBack));
  static void SetReceiver(VideoReward reward, VideoRewardReceiver receiver);
  static void ClearReceivers();
  template <class T>
  static VideoRewardReceiver Receiver(const int32_t& flag, void (T::*callBack)()) {
    return {&flag, [callBack](engine::Engine& engine) {
              T* screen = engine.FindObjectOfType<T>();
              if (!screen) return false;
              (screen->*callBack)();
              return true;
            }};
  }

  void Inspect(engine::Inspector& in) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  platform::RewardedVideoAds* service() const;

  static inline engine::Ref<VideoAdManager> instance_;
  static inline std::array<VideoRewardReceiver, 3> receivers_{};
};

}  // namespace vornhold
