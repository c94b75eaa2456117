/*
 * Checks the text, subject and image file that a press of the share button hands to the share
 * sheet. The Share fixture builds a bare scene around the component, with a capture that writes
 * readable shades and a scripted sheet that records the calls. The last test walks through the
 * real menu and map. XDG_CACHE_HOME points at a temporary folder in the fixture, so the image
 * lands where the test can read it and stays out of the user's own cache.
 */
#include "services/ShareScreenShot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/gfx/ScreenCapture.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "frontend/StartGame.h"
#include "platform/ScriptedShareSheet.h"
#include "tests/engine/StoreTestSupport.h"
#include "tests/frontend/GameWorld.h"

namespace {

using vornhold::ShareScreenShot;

// A screen whose every capture is one flat grey, a shade lighter each time,
// and whose "PNG" is that shade written out, so a test can tell the files of
// two captures apart.
class FlatScreen : public engine::ScreenCapture {
 public:
  bool Capture(engine::RgbImage& out) override {
    out = engine::RgbImage(4, 2);
    // The shade is raised before it is used: the first capture is filled with 1, the second with
    // 2.
    std::fill(out.rgb.begin(), out.rgb.end(), static_cast<uint8_t>(++shade));
    return true;
  }
  bool WritePng(const engine::RgbImage& image, const std::filesystem::path& file) override {
    // Truncating leaves one shade in the file, so a second capture written to the same path reads
    // 2 and not 12.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << static_cast<int>(image.rgb[0]);
    return true;
  }
  int shade = 0;
};

class Share : public ::testing::Test {
 protected:
  Share() {
    ::setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
    // The store and both services are in place before the scene loads, so the component can find
    // them from its first frame.
    engine.SetStore(store);
    engine.SetService<engine::ScreenCapture>(&screen);
    engine.SetService<vornhold::platform::ShareSheet>(&sheet);
    engine.sceneManager().AddToBuild("Menu", [this](engine::Scene& scene) {
      share = &scene.CreateObject("Share").AddComponent<ShareScreenShot>();
    });
    // The scene's builder runs during this load and fills share, which is empty until then.
    engine.LoadSceneNow("Menu");
    engine.Tick();
  }
  // Later tests in the same process would otherwise write to a folder that has been deleted.
  ~Share() override { ::unsetenv("XDG_CACHE_HOME"); }
  void Press() {
    share->ButtonShare();
    engine.Tick();
  }

  store_test::TempDir cache;
  engine::ProgressStore store;
  engine::Engine engine;
  FlatScreen screen;
  vornhold::platform::ScriptedShareSheet sheet;
  engine::Ref<ShareScreenShot> share;
};

TEST_F(Share, TheTextCarriesTheThreeStatisticsAndTheLink) {
  struct Case {
    int32_t levels, victories, coins;
    const char* link;
    const char* text;
  };
  // The zeros and the empty link show that a part without a value still appears in the text. The
  // second row gives each statistic a different number, so two swapped figures would fail.
  const Case cases[] = {
      {0, 0, 0, "",
       "Vornhold -Survival war between humans and monsters  |Total Level Unlock: 0 |Victory "
       "Times: 0|My Total Coins|0 Link Download:"},
      {7, 12, 1530, "https://vornhold.example/get",
       "Vornhold -Survival war between humans and monsters  |Total Level Unlock: 7 |Victory "
       "Times: 12|My Total Coins|1530 Link Download:https://vornhold.example/get"},
  };
  for (const Case& c : cases) {
    store.SetInt("CountLevelPass", c.levels);
    store.SetInt("VictoryTimes", c.victories);
    store.SetInt("Money", c.coins);
    // The same component is pressed again with new figures and a new link, so the text must be
    // built anew at the press.
    share->URLShare = c.link;
    Press();
    // Stops the test here if nothing was shared, since back() on an empty list is undefined.
    ASSERT_FALSE(sheet.shares().empty());
    EXPECT_EQ(sheet.shares().back().text, c.text);
    EXPECT_EQ(sheet.shares().back().subject, "Vornhold");
  }
}

TEST_F(Share, EachShareIsOneCallAndTheFileHoldsTheLatestCapture) {
  Press();
  Press();
  ASSERT_EQ(sheet.shares().size(), 2u);
  const std::filesystem::path file = cache.path() / "vornhold" / "shared img.png";
  EXPECT_EQ(sheet.shares().back().file, file);
  EXPECT_EQ(store_test::ReadFile(file), "2") << "the second capture replaced the first";
  // Nothing else may be left beside the game's own folder in the cache.
  EXPECT_EQ(cache.Names(), std::vector<std::string>{"vornhold"});
}

// A new player's road: the title, the map, the Share button.
class NewPlayerShare : public frontend_test::GameWorld {};

TEST_F(NewPlayerShare, TheMapsShareButtonSharesAFreshStoresFigures) {
  Load("GameMenu");
  Run(1);
  Click(Get<vornhold::StartGame>().btn_Start);
  Run(1.1);
  engine::GameObject* button = engine.FindByPath("/Canvas/panelMap/btn_Share");
  ASSERT_NE(button, nullptr);
  Click(*button);
  engine.Tick();
  const auto& shares = platform.shareSheet().shares();
  ASSERT_EQ(shares.size(), 1u);
  // No level has been played, yet the coins are not 0: a new store starts with 500.
  EXPECT_EQ(shares[0].text,
            "Vornhold -Survival war between humans and monsters  |Total Level Unlock: 0 |Victory "
            "Times: 0|My Total Coins|500 Link Download:");
}

}  // namespace
