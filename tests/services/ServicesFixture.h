/*
 * Gives the service tests an engine with scripted platform services, a few small scenes and three
 * paying screens whose effects can be read back. A test loads a scene, asks for a video through
 * ads(), scripts the result through video() and ticks the engine. The payment then reaches a
 * screen through the receiver registered for its reward. Flags, receivers and listeners are static
 * and shared by the tests of one process, so the constructor resets them before anything is
 * loaded.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/ServicesContent.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "platform/ScriptedPlatform.h"
#include "services/DataManager.h"
#include "services/LeaderboardController.h"
#include "services/VideoAdManager.h"

namespace services_test {

// Stand-ins for the three screens a video can pay. Each owns its static flag
// and pays as its real counterpart does: it clears its own flag.
class FakeGemShop : public engine::Component {
  VH_COMPONENT(FakeGemShop)
 public:
  // Static, so it keeps its value while no scene with this screen is loaded.
  static inline int32_t isWatchVideoAds = 0;
  void VideoAdsCallBack() {
    engine().store().SetInt("Gems", engine().store().GetInt("Gems") + 5);
    isWatchVideoAds = 0;
  }
};

class FakeCoinShop : public engine::Component {
  VH_COMPONENT(FakeCoinShop)
 public:
  static inline int32_t isClickFreeCoins = 0;
  void onClickFreeCoinCallBack() {
    isClickFreeCoins = 0;
    engine().store().SetInt("Money", engine().store().GetInt("Money") + 100);
  }
};

class FakeWeapon : public engine::Component {
  VH_COMPONENT(FakeWeapon)
 public:
  static inline int32_t isClickVideoAds = 0;
  // Counts payments, since this screen changes nothing in the store.
  static inline int strikes = 0;
  void VideoAdCallBack() {
    ++strikes;
    isClickVideoAds = 0;
  }
};

// An engine with the scripted services and scenes that hold the service
// objects: "Shop", "Menu" and "Level" also hold one paying screen each,
// "Everything" all three.
class ServicesFixture : public ::testing::Test {
 protected:
  ServicesFixture() {
    // A flag left at 1 by an earlier test would make the next finished video try to pay one screen
    // too many.
    FakeGemShop::isWatchVideoAds = 0;
    FakeCoinShop::isClickFreeCoins = 0;
    FakeWeapon::isClickVideoAds = 0;
    FakeWeapon::strikes = 0;
    vornhold::LeaderboardController::isSignInLB = false;
    vornhold::LeaderboardController::signInAsked = false;
    vornhold::DataManager::CheckTutorialUpdated.RemoveAllListeners();
    vornhold::DataManager::CheckAdsUpdated.RemoveAllListeners();
    using vornhold::VideoAdManager;
    using vornhold::VideoReward;
    // Ties a reward to the flag that asks for it and the method that pays it. A test may set
    // another receiver for the same reward, which takes this one's place.
    VideoAdManager::SetReceiver(VideoReward::FreeGems,
                                VideoAdManager::Receiver<FakeGemShop>(
                                    FakeGemShop::isWatchVideoAds, &FakeGemShop::VideoAdsCallBack));
    VideoAdManager::SetReceiver(
        VideoReward::FreeCoins,
        VideoAdManager::Receiver<FakeCoinShop>(FakeCoinShop::isClickFreeCoins,
                                               &FakeCoinShop::onClickFreeCoinCallBack));
    VideoAdManager::SetReceiver(VideoReward::SpecialWeapon,
                                VideoAdManager::Receiver<FakeWeapon>(FakeWeapon::isClickVideoAds,
                                                                     &FakeWeapon::VideoAdCallBack));
    auto& scenes = engine.sceneManager();
    scenes.AddToBuild("Menu", [](engine::Scene& s) { Build<FakeCoinShop>(s, "CoinShop"); });
    scenes.AddToBuild("Level", [](engine::Scene& s) { Build<FakeWeapon>(s, "ZeusBtn"); });
    scenes.AddNamed("Shop", [](engine::Scene& s) { Build<FakeGemShop>(s, "Shop"); });
    scenes.AddNamed("Everything", [](engine::Scene& s) {
      Build<FakeGemShop>(s, "Shop");
      // Added directly and not through Build, which would add the service objects to the scene a
      // second time.
      s.CreateObject("CoinShop").AddComponent<FakeCoinShop>();
      s.CreateObject("ZeusBtn").AddComponent<FakeWeapon>();
    });
  }
  ~ServicesFixture() override { vornhold::VideoAdManager::ClearReceivers(); }

  template <class Screen>
  static void Build(engine::Scene& scene, const char* name) {
    // Each scene brings its own set of service objects, so loading a second scene also tests how
    // an existing manager deals with a copy.
    content::AddServiceObjects(scene);
    scene.CreateObject(name).AddComponent<Screen>();
  }

  void Load(const char* scene) {
    engine.LoadSceneNow(scene);
    // One frame lets the start hooks run, so the service has been initialised once before the test
    // acts.
    engine.Tick();
  }
  // Needs a scene loaded first, since the manager comes with the service objects.
  vornhold::VideoAdManager& ads() { return *vornhold::VideoAdManager::Instance(); }
  vornhold::platform::ScriptedVideoAds& video() { return platform.videoAds(); }
  engine::ProgressStore& store() { return engine.store(); }

  engine::Engine engine;
  // Declared after the engine it is built on, so it is also destroyed before it.
  vornhold::platform::ScriptedPlatform platform{engine};
};

}  // namespace services_test
