/*
 * Holds the placement rules for levels to account in both directions: the shipped levels must give
 * no findings, and a small made-up level must give the right finding for each fault put into it.
 * The rules need to know where the HUD lies on each screen, so the suite measures it once, and one
 * test confirms that this single map matches the HUD measured for each level. The last test fixes
 * the wording of a finding.
 */
#include "content/LevelRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "content/GameData.h"

namespace content::rules {
namespace {

namespace fs = std::filesystem;
using Part = Finding::Part;

const fs::path kShipped = fs::path(VH_SOURCE_DIR) / "data";

class ShippedRules : public ::testing::Test {
 protected:
  // Loading and measuring happen once for the suite. MeasureHud takes the loaded data, so the data
  // comes first.
  static void SetUpTestSuite() {
    data = new GameData(LoadGameData(kShipped));
    hud = new HudMap(MeasureHud(*data));
  }
  static void TearDownTestSuite() {
    delete hud;
    delete data;
  }
  static GameData* data;
  static HudMap* hud;
};
GameData* ShippedRules::data = nullptr;
HudMap* ShippedRules::hud = nullptr;

// Builds the text for failures, one finding on each line. The leg is added as the raw index
// counted from 0, while Describe counts pieces from 1; a leg of -1 means there is none and is left
// out.
std::string Listed(const std::vector<Finding>& findings) {
  std::string text;
  for (const Finding& f : findings)
    text += "\n  " + f.Describe() + (f.leg >= 0 ? " (leg " + std::to_string(f.leg) + ")" : "");
  return text;
}

TEST_F(ShippedRules, EveryLevelKeepsEveryRuleOnEveryScreen) {
  for (const LevelData& level : data->levels) {
    const std::vector<Finding> findings = CheckLevel(level, hud);
    EXPECT_TRUE(findings.empty()) << level.file << ":" << Listed(findings);
  }
}

// The rules check every level against one measured HUD: it must be the HUD
// each level really shows, on every screen.
TEST_F(ShippedRules, TheMeasuredHudIsTheHudOfEveryLevel) {
  ASSERT_EQ(hud->plain.size(), Screens().size());
  for (const LevelData& level : data->levels) {
    for (size_t s = 0; s < Screens().size(); ++s) {
      const std::vector<Box> own = MeasureHudOf(*data, level, Screens()[s]);
      const std::vector<Box>& map = hud->For(s, level.timed());
      SCOPED_TRACE(level.file + " at " + std::to_string(Screens()[s].width) + "x" +
                   std::to_string(Screens()[s].height));
      // Two empty lists would match each other, so a minimum number of boxes is demanded first.
      EXPECT_GE(own.size(), 10u) << "the HUD was found";
      ASSERT_EQ(own.size(), map.size());
      for (size_t i = 0; i < own.size(); ++i) {
        EXPECT_NEAR(own[i].x0, map[i].x0, 1e-3f);
        EXPECT_NEAR(own[i].y0, map[i].y0, 1e-3f);
        EXPECT_NEAR(own[i].x1, map[i].x1, 1e-3f);
        EXPECT_NEAR(own[i].y1, map[i].y1, 1e-3f);
      }
    }
  }
}

// A small level that keeps every rule: one road along the middle to the
// castle on the right, three spots beside it, a rock and a tree.
LevelData Fixture() {
  LevelData level;
  level.file = "fixture.json";
  level.name = "Fixture";
  // Three legs: east along y = 0, down at x = -2, and east again along y = -1.5, ending 0.4 short
  // of the castle's position. The faults below move single pieces of this layout, so a change here
  // can break their expected indices.
  level.paths = {{{-10, 0}, {-2, 0}, {-2, -1.5f}, {6, -1.5f}}};
  level.base = {6.4f, -1.5f};
  level.spots = {{-4, 1.4f}, {0, 0.2f}, {4, -3.0f}};
  level.deco = {{"deco/rock/0", {-6, 2.0f}}, {"deco/tree/1", {2.5f, 1.0f}}};
  return level;
}

struct Fault {
  const char* what;
  std::function<void(LevelData&)> spoil;
  Part part;
  // Counted from 0, as is leg, where -1 stands for a finding that is not about a leg.
  int index;
  int leg;
  std::string problem;  // how the finding's words begin
};

TEST_F(ShippedRules, EachRuleNamesThePieceThatBreaksIt) {
  // If the fixture itself broke a rule, a finding below could come from it and not from the fault,
  // so the test stops here.
  ASSERT_TRUE(CheckLevel(Fixture(), hud).empty()) << Listed(CheckLevel(Fixture(), hud));
  const Fault faults[] = {
      {"spot on the road",
       [](LevelData& l) {
         l.spots[1] = {-2.5f, -0.5f};
       },
       Part::Spot, 1, -1, "stands on road 1"},
      {"spot beside another",
       [](LevelData& l) {
         // The new spot differs from the first by 0.6 and 0.5, a distance of 0.78. The finding
         // belongs to the earlier spot, index 0, and names the new one as spot 4, counted from 1.
         l.spots.push_back({-4.6f, 1.9f});
       },
       Part::Spot, 0, -1, "is 0.78 from spot 4"},
      {"panel under the toolbar",
       [](LevelData& l) {
         l.spots[0] = {6, 1.8f};
       },
       Part::Spot, 0, -1, "would open its upgrade panel under the toolbar"},
      {"spot too low",
       [](LevelData& l) {
         l.spots[2] = {4, -3.8f};
       },
       Part::Spot, 2, -1, "sits too low to be reached"},
      {"spot under the palette on a wide phone",
       [](LevelData& l) {
         l.spots[2] = {0, -2.9f};
       },
       Part::Spot, 2, -1, "lies under the palette at 2220x1080"},
      {"spot off the side",
       [](LevelData& l) {
         l.spots[0] = {8.7f, 1.4f};
       },
       Part::Spot, 0, -1, "is not wholly in sight"},
      {"spot under the pills",
       [](LevelData& l) {
         l.spots[0] = {-4, 3.5f};
       },
       Part::Spot, 0, -1, "lies under the HUD at"},
      {"rock on the road",
       [](LevelData& l) {
         l.deco[0].at = {-6, 0.9f};
       },
       Part::Decoration, 0, -1, "stands on road 1"},
      {"crown over the road",
       [](LevelData& l) {
         l.deco[1].at = {-4.5f, -1.9f};
       },
       Part::Decoration, 1, -1, "hangs its crown over road 1"},
      {"tree under the top bar",
       [](LevelData& l) {
         l.deco[1].at = {0, 3.0f};
       },
       Part::Decoration, 1, -1, "stands under the top bar"},
      {"castle under the toolbar",
       [](LevelData& l) {
         l.base = {6.4f, 1.0f};
       },
       Part::Base, 0, -1, "stands under the toolbar"},
      {"road starting on the screen",
       [](LevelData& l) {
         l.paths[0][0] = {-8, 0};
       },
       Part::Road, 0, 0, "should start off the left edge"},
      {"road coming in uphill",
       [](LevelData& l) {
         l.paths[0][0] = {-10, -1};
       },
       Part::Road, 0, 0, "should come in heading east"},
      {"road short of the castle",
       [](LevelData& l) {
         l.paths[0].back() = {4, -1.5f};
       },
       Part::Road, 0, 2, "should end at the castle"},
      {"road under the HUD",
       [](LevelData& l) {
         // Leg 2 is the stretch from (-2, 3.2) to (6, 3.2).
         l.paths[0] = {{-10, 0}, {-2, 0}, {-2, 3.2f}, {6, 3.2f}, {6, -1.5f}};
       },
       Part::Road, 0, 2, "runs under the HUD at 2880x1920"},
      {"spot in the water",
       [](LevelData& l) {
         // The water runs down x = 0 and so through the spot at (0, 0.2).
         l.water.push_back({{{0, 5}, {0, -5}}});
       },
       Part::Spot, 1, -1, "stands in the water"},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.what);
    LevelData level = Fixture();
    f.spoil(level);
    const std::vector<Finding> findings = CheckLevel(level, hud);
    bool named = false;
    // A fault may break more than one rule, so it is enough that one finding has the right part,
    // index, leg and opening words.
    for (const Finding& found : findings)
      named = named || (found.part == f.part && found.index == f.index && found.leg == f.leg &&
                        found.problem.starts_with(f.problem));
    EXPECT_TRUE(named) << Listed(findings);
  }
}

TEST(LevelRules, AFindingSaysWhichPieceCountingFromOne) {
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  // A leg is not put into words.
  EXPECT_EQ((Finding{Part::Spot, 2, -1, "stands on road 1"}.Describe()), "spot 3 stands on road 1");
  EXPECT_EQ((Finding{Part::Base, 0, -1, "stands under the toolbar"}.Describe()),
            "the castle stands under the toolbar");
  EXPECT_EQ((Finding{Part::Road, 1, 3, "runs under the HUD at 2340x1080"}.Describe()),
            "road 2 runs under the HUD at 2340x1080");
}

}  // namespace
}  // namespace content::rules
