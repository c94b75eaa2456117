#include "frontend/StartGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/SceneShopController.h"
#include "frontend/SelectLevel.h"
#include "frontend/TitleParade.h"
#include "tests/frontend/GameWorld.h"

namespace {

using vornhold::StartGame;

class TitleScreen : public frontend_test::GameWorld {
 protected:
  // Loading here means each test begins with the title still above the screen and its drop-in
  // ahead of it.
  TitleScreen() { Load("GameMenu"); }
  StartGame& title() { return Get<StartGame>(); }
  engine::Vec2 position() { return title().panelStart->rectTransform()->anchoredPosition; }
};

TEST_F(TitleScreen, TheTitleDropsInAndStartOpensTheMapOnceItHasLeft) {
  EXPECT_GT(position().y, 700) << "it starts above the screen";
  Run(title().duration + 0.05);
  EXPECT_EQ(position(), title().posIn);
  engine::AudioSource* sound = title().btn_Start->GetComponent<engine::AudioSource>();
  ASSERT_NE(sound, nullptr);
  Click(title().btn_Start);
  EXPECT_EQ(sound->oneShotCount, 1) << "the button's own clip";
  // The map must still be closed 0.9 seconds after the click and open by 1.05, which ties its
  // opening to the end of the title's exit.
  Run(0.9);
  EXPECT_FALSE(title().panelMap->activeSelf());
  Run(0.15);
  EXPECT_TRUE(title().panelMap->activeSelf());
  EXPECT_EQ(position(), title().posOut);
}

TEST_F(TitleScreen, StartPressedWhileTheTitleDropsInStillLeavesAndOpensTheMap) {
  // The press comes during the drop-in, so the final check on posOut shows that the entrance does
  // not pull the title back to posIn.
  Run(0.3);
  Click(title().btn_Start);
  Run(1.05);
  EXPECT_TRUE(title().panelMap->activeSelf());
  EXPECT_EQ(position(), title().posOut);
}

TEST_F(TitleScreen, MorePlaysItsClipAndNothingElse) {
  Run(1.05);
  Click(title().btn_More);
  EXPECT_EQ(title().btn_More->GetComponent<engine::AudioSource>()->oneShotCount, 1);
  // Longer than the 1.05 seconds Start needs to open the map, so a late opening would be seen too.
  Run(1.1);
  EXPECT_FALSE(title().panelMap->activeSelf());
  EXPECT_EQ(position(), title().posIn);
}

}  // namespace

namespace {

// The menu asks for the leaderboard sign-in once per run: a refusal is not
// asked again each time the player leaves the title.
TEST_F(TitleScreen, StartAsksForTheSignInOncePerRun) {
  auto& boards = platform.leaderboards();
  Run(1);
  Click(title().btn_Start);
  ASSERT_EQ(boards.signIns().size(), 1u);
  boards.Answer(false);
  Run(1.1);
  // To the shop and back: the title comes in again.
  Click(Get<vornhold::SelectLevel>().btn_Upgrade);
  Run(2.1);
  ASSERT_EQ(Scene(), "Upgrade");
  Click(Get<vornhold::SceneShopController>().btn_Back);
  Run(1.2);
  ASSERT_EQ(Scene(), "GameMenu");
  Run(1);
  Click(title().btn_Start);
  // The count stays at 1 although the menu was left and entered again, so the record of having
  // asked must outlast one visit to the scene.
  EXPECT_EQ(boards.signIns().size(), 1u);
  EXPECT_FALSE(vornhold::LeaderboardController::isSignInLB);
}

}  // namespace

namespace {

// The eight walking pictures count counter-clockwise from east.
TEST(TitleParade, AWalkerFacesTheWayItsLegGoes) {
  using vornhold::TitleParade;
  EXPECT_EQ(TitleParade::ArtDirection({1, 0}), 0);
  EXPECT_EQ(TitleParade::ArtDirection({1, 1}), 1);
  EXPECT_EQ(TitleParade::ArtDirection({0, 3}), 2);
  EXPECT_EQ(TitleParade::ArtDirection({-2, 0}), 4);
  EXPECT_EQ(TitleParade::ArtDirection({0, -1}), 6);
  EXPECT_EQ(TitleParade::ArtDirection({1, -1}), 7);
}

float DistanceToLeg(const std::vector<engine::Vec2>& road, size_t i, engine::Vec2 p) {
  const engine::Vec2 a = road[i], leg = road[i + 1] - road[i];
  const float length2 = leg.x * leg.x + leg.y * leg.y;
  const float t = std::clamp(((p - a).x * leg.x + (p - a).y * leg.y) / length2, 0.0f, 1.0f);
  return (a + leg * t - p).Length();
}

// The directions a walker standing at `p` on the road may face: those of the
// legs it stands on (two at a bend).
std::vector<std::string> Facings(const std::vector<engine::Vec2>& road, engine::Vec2 p) {
  std::vector<std::string> facings;
  for (size_t i = 0; i + 1 < road.size(); ++i)
    if (DistanceToLeg(road, i, p) < 1e-3f)
      facings.push_back(std::to_string(vornhold::TitleParade::ArtDirection(road[i + 1] - road[i])));
  return facings;
}

// Behind the title's buttons the game goes on: the first level's castle,
// towers out where the logo and buttons leave them in sight, and a file of
// enemies walking the road, apart from each other and turned the way they
// walk, on every screen shape from 4:3 to 21:9.
TEST_F(TitleScreen, TheTitleShowsTheGameBehindItsButtons) {
  for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    engine.SetScreenSize(w, h);
    Load("GameMenu");
    Run(title().duration + 0.1);
    auto& parade = Get<vornhold::TitleParade>();
    ASSERT_GE(parade.walkers.size(), 3u);
    const auto places = [&parade] {
      std::vector<engine::Vec2> at;
      for (const auto& walker : parade.walkers) at.push_back(walker->transform().position().xy());
      return at;
    };
    const std::vector<engine::Vec2> before = places();
    Run(1);
    const std::vector<engine::Vec2> after = places();
    for (size_t i = 0; i < after.size(); ++i) {
      SCOPED_TRACE("walker " + std::to_string(i));
      const std::vector<std::string> facings = Facings(parade.road, after[i]);
      ASSERT_FALSE(facings.empty()) << "on the road";
      const std::string& sprite = parade.walkers[i]->sprite;
      ASSERT_TRUE(sprite.starts_with(parade.looks[i]));
      EXPECT_NE(std::find(facings.begin(), facings.end(), sprite.substr(parade.looks[i].size())),
                facings.end())
          << sprite << " turned the way it walks";
      EXPECT_GT((after[i] - before[i]).Length(), 0.5f * parade.speed) << "it walks";
      if (i > 0) {
        EXPECT_GT((after[i] - after[i - 1]).Length(), 0.5f) << "apart";
      }
    }
    const engine::Camera* camera = engine::Camera::main(engine);
    ASSERT_NE(camera, nullptr);
    const engine::ScreenRect screen{0, 0, static_cast<float>(w), static_cast<float>(h)};
    std::vector<engine::ScreenRect> covers;
    for (const char* part : {"Logo", "btn_Start", "btn_More", "btn_Setting"})
      covers.push_back(engine::ScreenRectOf(*title().panelStart->FindChild(part)));
    int towers = 0;
    for (const auto& child : parade.gameObject().children()) {
      if (child->name() != "Tower" && child->name() != "Base") continue;
      towers += child->name() == "Tower";
      const engine::Vec2 at = camera->WorldToScreenPoint(child->transform().position());
      EXPECT_TRUE(screen.Contains(at)) << child->name() << " in sight";
      for (const engine::ScreenRect& r : covers)
        EXPECT_FALSE(r.Contains(at)) << child->name() << " behind the title";
    }
    EXPECT_EQ(towers, 3);
  }
}

}  // namespace
