#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "frontend/SceneShopController.h"
#include "platform/RewardedVideoAds.h"
#include "tests/support/GameScript.h"

// What the menus say, read off the screen a new player reaches by clicks
// from an empty store: each line must be true of the game.

namespace {

using nlohmann::json;

// The runner's `dump` is the last thing the script prints.
json LastDump(const std::string& output) {
  const size_t start = output.rfind("\n{");
  return json::parse(start == std::string::npos ? output : output.substr(start + 1));
}

void Walk(const json& object, const std::function<void(const json&)>& visit) {
  visit(object);
  for (const json& child : object.value("children", json::array())) Walk(child, visit);
}

// Every object of that name in the loaded scenes.
std::vector<json> Named(const json& dump, const std::string& name) {
  std::vector<json> found;
  for (const json& scene : dump["scenes"])
    for (const json& root : scene["objects"])
      Walk(root, [&](const json& o) {
        if (o.value("name", "") == name) found.push_back(o);
      });
  return found;
}

const json* Child(const json& object, const std::string& name) {
  const auto children = object.find("children");
  if (children == object.end()) return nullptr;
  for (const json& child : *children)
    if (child.value("name", "") == name) return &child;
  return nullptr;
}

std::string TextOf(const json& object) {
  for (const json& c : object.value("components", json::array()))
    if (c.value("type", "") == "Text") return c["fields"].value("text", "");
  return "";
}

json DumpAfter(const std::string& road) {
  const testing_support::ScriptOutcome run = testing_support::RunGameScript(road + "dump\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  return run.exitCode == 0 ? LastDump(run.output) : json::object();
}

const std::string kToMap = "wait 1\nclick StartGame.btn_Start\nwait 1.1\n";
const std::string kToShop = kToMap + "click SelectLevel.btn_Upgrade\nwait 3.5\n";

// Each row names its goal once and then says what to do; Road Opener counts
// the levels opened beyond the first, which is what its counter holds (on a
// fresh store one level is open and none has been opened yet).
TEST(HonestLabels, EachAchievementSaysWhatToDoAndCountsWhatItSays) {
  const json dump = DumpAfter(kToMap + "click SelectLevel.btn_Achievement\nwait 0.6\n");
  const std::vector<json> rows = Named(dump, "AchievementItem(Clone)");
  ASSERT_GE(rows.size(), 18u);
  std::string roadOpener;
  for (const json& row : rows) {
    const std::string name = TextOf(*Child(row, "text_Name"));
    const std::string line = TextOf(*Child(row, "text_infor"));
    SCOPED_TRACE(name + ": " + line);
    EXPECT_FALSE(name.empty());
    EXPECT_NE(line.rfind(name, 0), 0u) << "the line repeats the title";
    if (name == "Road Opener") roadOpener = line;
  }
  EXPECT_EQ(roadOpener, "Unlock <color=yellow>0/3</color> new levels");
  int open = 0;
  for (const json& level : Named(dump, "Open")) open += level.value("active", false) ? 1 : 0;
  EXPECT_EQ(open, 1);
}

// The tower book tells the kinds apart: no two say the same about what they
// do, and the Laser's words are not the Machine's.
TEST(HonestLabels, EveryTowerKindHasItsOwnWordsInTheTowerBook) {
  const json dump = DumpAfter(kToShop +
                              "click SceneShopController.btn_Archive\nframes 2\n"
                              "click /Canvas/Shop/Screen/Frame/PageArchive/Towers/btn_Towers\n"
                              "wait 2\n");
  std::set<std::string> seen;
  std::string machine, laser;
  for (int kind = 1; kind <= 10; ++kind) {
    const std::vector<json> rows = Named(dump, "Tower" + std::to_string(kind));
    std::string role;
    for (const json& row : rows)
      if (const json* words = Child(row, "Role")) role = TextOf(*words);
    SCOPED_TRACE("kind " + std::to_string(kind) + ": " + role);
    ASSERT_FALSE(role.empty());
    EXPECT_TRUE(seen.insert(role).second) << "said of another kind too";
    if (kind == 1) machine = role;
    if (kind == 3) laser = role;
  }
  EXPECT_NE(laser, machine);
}

// Each free-gems card shows the one amount that every finished video pays.
TEST(HonestLabels, EachFreeGemsOfferShowsWhatItPays) {
  std::string road = kToShop + "click SceneShopController.btn_Shop\nframes 2\n";
  for (const char* offer : {"FreeGemBtn1", "FreeGemBtn2", "FreeGemsBtn3"})
    road += std::string("click SceneShopController.") + offer + "\nads next finished\nframes 2\n";
  const json dump = DumpAfter(road);
  const int gems = vornhold::platform::RewardedVideoAds::kGemsPerVideo;
  EXPECT_EQ(dump["store"]["Gems"], 3 * gems);
  for (const char* card : {"Offer1", "Offer2", "Offer3"}) {
    SCOPED_TRACE(card);
    const std::vector<json> found = Named(dump, card);
    ASSERT_EQ(found.size(), 1u);
    int drawn = 0;
    for (const json& child : found[0]["children"])
      drawn += child.value("name", "").rfind("Gem", 0) == 0 ? 1 : 0;
    EXPECT_EQ(drawn, 1) << "gems drawn";
    EXPECT_EQ(TextOf(*Child(found[0], "Amount")), "+" + std::to_string(gems));
  }
}

}  // namespace
