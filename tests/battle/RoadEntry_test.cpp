#include "battle/RoadEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/SpawnEnemy.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "tests/battle/BattleWorld.h"

namespace {

using battle_test::BattleWorld;
using engine::GameObject;
using engine::ScreenRect;
using engine::Vec2;
using vornhold::RoadEntry;
using vornhold::Wave;

// Every road's forecast of one wave: kinds merged, in the order they first
// come; a group drawn between two roads counted half (rounded up) on each.
TEST(RoadEntry, AWaveIsForecastRoadByRoad) {
  engine::TemplateLibrary templates;
  const engine::TemplateRef scout = &templates.Add("1Enemy", nullptr);
  const engine::TemplateRef soldier = &templates.Add("2Enemy", nullptr);
  const engine::TemplateRef brute = &templates.Add("3Enemy", nullptr);
  const engine::TemplateRef splitter = &templates.Add("9Enemy", nullptr);
  const Wave wave{{scout, soldier, scout, brute, splitter, soldier},
                  {1, 1, 1, 1, 1, 1},
                  {6, 5, 3, 0, 4, 2},
                  {1, 5, 7, 1, 6, 9}};
  struct Case {
    int32_t road;
    std::vector<std::string> shown;  // "kind count"
  };
  const Case cases[] = {
      {1, {"1Enemy ~\u00d78"}},  // its own six and two of the three it shares with road 2
      {2, {"1Enemy ~\u00d72"}},
      {3, {"2Enemy ~\u00d73"}},  // five shared with road 4
      {4, {"2Enemy ~\u00d73"}},
      {5, {"9Enemy \u00d74"}},  // an empty group and an unknown code send nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.road);
    std::vector<std::string> shown;
    for (const RoadEntry::Kind& k : RoadEntry::Coming(wave, c.road))
      shown.push_back(k.enemy + " " + RoadEntry::CountText(k));
    EXPECT_EQ(shown, c.shown);
  }
}

class Entry : public ::testing::Test {
 protected:
  // A level with two waves on road 1, whose sign stands on `road`, built as
  // the game builds it: the sign, its arrow, its forecast with two kinds.
  void Load() {
    world.extra = [this](engine::Scene& scene) {
      auto& s = scene.CreateObject("Spawner").AddComponent<vornhold::SpawnEnemy>();
      world.WireSpawner(
          s, scene,
          {Wave{{fast, slow}, {0.1f, 0.1f}, {3, 1}, {1, 2}}, Wave{{slow}, {0.1f}, {2}, {1}}}, 4);
      GameObject* canvasObject = nullptr;
      for (const auto& root : scene.roots())
        if (root->name() == "Canvas") canvasObject = root.get();
      GameObject& canvas = *canvasObject;
      GameObject& sign = canvas.CreateChild("Sign");
      sign.AddRectTransform().sizeDelta = {52, 52};
      sign.SetTag("RoadSign");
      auto& entry = sign.AddComponent<RoadEntry>();
      entry.waypoints = road.empty() ? s.waypoints : world.MakePath(road);
      entry.spawner = &s;
      GameObject& arrow = sign.CreateChild("Arrow");
      arrow.AddRectTransform().sizeDelta = {52, 52};
      entry.arrow = &arrow;
      GameObject& forecast = sign.CreateChild("Forecast");
      forecast.AddRectTransform().sizeDelta = {80, 52};
      entry.forecast = &forecast;
      for (int k = 0; k < 2; ++k) {
        GameObject& slot = forecast.CreateChild("Kind");
        slot.AddRectTransform().sizeDelta = {80, 52};
        GameObject& icon = slot.CreateChild("Icon");
        icon.AddRectTransform();
        entry.kindIcons.emplace_back(&icon.AddComponent<engine::Image>());
        GameObject& count = slot.CreateChild("Count");
        count.AddRectTransform();
        entry.kindCounts.emplace_back(&count.AddComponent<engine::Text>());
      }
      entry.iconFor = [](const std::string& enemy) { return "icon of " + enemy; };
      for (const ScreenRect& r : hud) {
        GameObject& box = canvas.CreateChild("Hud");
        engine::RectTransform& rt = box.AddRectTransform();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 1};
        rt.anchoredPosition = {r.x, -r.y};
        rt.sizeDelta = {r.width, r.height};
        box.SetTag("HUD");
      }
      spawner = &s;
      sign_ = &entry;
    };
    world.Load();
  }
  RoadEntry& sign() { return *sign_; }
  GameObject& forecast() { return *sign().forecast; }
  std::string Count(size_t i) { return sign().kindCounts[i]->text; }

  BattleWorld world;
  engine::TemplateRef slow = world.EnemyTemplate("2Enemy", 100, 0.5f);
  engine::TemplateRef fast = world.EnemyTemplate("1Enemy", 100, 30);
  std::vector<Vec2> road;  // the sign's road, when not the first
  std::vector<ScreenRect> hud;
  engine::Ref<vornhold::SpawnEnemy> spawner;
  engine::Ref<RoadEntry> sign_;
};

// The forecast says what is coming while a wave waits to be released: the
// opening countdown, and each countdown between waves; not while a wave is
// out (the next-wave call included, which pays nothing), nor after the last.
TEST_F(Entry, TheForecastShowsTheWaitingWaveDuringEveryCountdown) {
  Load();
  world.Frames(2);
  EXPECT_EQ(sign().shownWave, 0);
  EXPECT_EQ(sign().shownKinds, (std::vector<std::string>{"1Enemy"}));
  EXPECT_TRUE(forecast().activeSelf());
  EXPECT_EQ(Count(0), "\u00d73");
  EXPECT_EQ(sign().kindIcons[0]->sprite, "icon of 1Enemy");
  EXPECT_FALSE(sign().kindIcons[1]->gameObject().parent()->activeSelf()) << "one kind on road 1";
  const int32_t money = world.gm->MONEY();
  spawner->NextWave();
  world.Frames(1);
  EXPECT_EQ(world.gm->MONEY(), money) << "calling the wave early pays nothing";
  EXPECT_EQ(sign().shownWave, -1);
  EXPECT_FALSE(forecast().activeSelf());
  // The fast ones reach the base at once; the slow one on road 2 takes
  // eight seconds, and then the countdown before wave 1 begins.
  int frames = 0;
  while (world.gm->Wave() == 0 && ++frames < 2000) world.Frames(1);
  world.Frames(1);
  EXPECT_EQ(world.gm->Wave(), 1);
  EXPECT_EQ(sign().shownWave, 1);
  EXPECT_EQ(sign().shownKinds, (std::vector<std::string>{"2Enemy"}));
  EXPECT_EQ(Count(0), "\u00d72");
  while (!spawner->check_NextWave && ++frames < 4000) world.Frames(1);
  world.Frames(1);
  EXPECT_EQ(sign().shownWave, -1);
  while (world.gm->Wave() == 1 && ++frames < 6000) world.Frames(1);
  world.Frames(1);
  EXPECT_EQ(sign().shownWave, -1) << "after the last wave nothing more is coming";
  EXPECT_FALSE(forecast().activeSelf());
}

// The sign stands where its road comes onto the screen, as far in as it
// takes to be wholly seen and clear of the HUD, turned along the road; its
// forecast beside it on the side of the middle of the screen.
TEST_F(Entry, TheSignStandsWhereTheRoadComesInClearOfTheHud) {
  road = {{-20, 1}, {6, 1}, {6, -4}};
  hud = {{0, 250, 150, 120}};  // a button over the road's first screen-width
  Load();
  world.Frames(2);
  const ScreenRect screen{0, 0, 1280, 720};
  const ScreenRect mine = engine::ScreenRectOf(sign().gameObject());
  const ScreenRect its = engine::ScreenRectOf(forecast());
  for (const ScreenRect& r : {mine, its}) {
    EXPECT_EQ(r.Intersect(screen), r) << "wholly on the screen";
    EXPECT_TRUE(r.Intersect(hud[0]).empty()) << "clear of the HUD";
    EXPECT_TRUE(r.Intersect(r == mine ? its : mine).empty()) << "the sign and its forecast apart";
  }
  EXPECT_LT(mine.x, 150 + 2 * 52) << "just past the button, not further in";
  EXPECT_NEAR(mine.center().y, 360 - 72, 1) << "on the road, a unit above the middle";
  EXPECT_GT(its.x, mine.x) << "towards the middle";
  EXPECT_NEAR(sign().arrow->transform().localRotation.EulerZ(), 0, 1e-3f) << "the road runs east";
}

}  // namespace
