/*
 * Checks which of an entry's three stars show for a stored count. The entry starts inactive, so a
 * test can load the scene and store a count before activating it, which is when the stars are set.
 */
#include "frontend/StarLevel.h"

#include <gtest/gtest.h>

#include "tests/flow/FlowWorld.h"

namespace {

class StarLevelTest : public flow_test::FlowWorld {
 protected:
  StarLevelTest() {
    AddScene("Map", [](engine::Scene& scene, engine::GameObject&) {
      engine::GameObject& entry = scene.CreateObject("Entry");
      entry.SetActive(false);
      auto& stars = entry.AddComponent<vornhold::StarLevel>();
      // The level number is part of the store key the tests write, StarLevel_7.
      stars.level = 7;
      engine::Ref<engine::GameObject>* slots[] = {&stars.obj1, &stars.obj2, &stars.obj3};
      for (int i = 0; i < 3; ++i) {
        engine::GameObject& star = entry.CreateChild("Star" + std::to_string(i + 1));
        star.SetActive(false);
        *slots[i] = &star;
      }
    });
  }
  std::vector<bool> Shown() {
    const engine::GameObject& entry = *engine.FindByPath("/Entry");
    std::vector<bool> out;
    for (const auto& star : entry.children()) out.push_back(star->activeSelf());
    return out;
  }
};

TEST_F(StarLevelTest, TheStoredStarsShowFromTheFirstAndOddValuesShowNone) {
  // Counts outside 0 to 3 are not clamped: 4 shows no stars rather than three.
  const std::pair<int32_t, std::vector<bool>> cases[] = {
      {0, {false, false, false}}, {1, {true, false, false}},  {2, {true, true, false}},
      {3, {true, true, true}},    {4, {false, false, false}}, {-1, {false, false, false}}};
  for (const auto& [value, shown] : cases) {
    SCOPED_TRACE(value);
    store.SetInt("StarLevel_7", value);
    // Loading again builds a new entry, so stars lit in one round do not carry into the next.
    Load("Map");
    engine.FindByPath("/Entry")->SetActive(true);
    engine.Tick();
    EXPECT_EQ(Shown(), shown);
  }
}

TEST_F(StarLevelTest, StarsAreOnlyEverTurnedOn) {
  store.SetInt("StarLevel_7", 3);
  Load("Map");
  engine::GameObject& entry = *engine.FindByPath("/Entry");
  entry.SetActive(true);
  // No tick runs in between, so the three stars must already have been lit inside the first
  // SetActive(true).
  entry.SetActive(false);
  store.SetInt("StarLevel_7", 1);
  entry.SetActive(true);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
}

}  // namespace
