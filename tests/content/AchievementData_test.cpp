/*
 * Checks the loader of the achievements file from both sides: spoiled copies of a small valid file
 * must be refused with a message that names the exact field, and the shipped file must load and
 * hold sensible goals. The spoiled copies go through LoadError, which writes the JSON to a
 * temporary directory and turns the thrown DataError into text.
 */
#include "content/AchievementData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/DataError.h"
#include "core/AchievementList.h"
#include "engine/store/ProgressStore.h"
#include "tests/engine/StoreTestSupport.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kShipped = fs::path(VH_SOURCE_DIR) / "data" / "achievements.json";

// Has no name field, so its clean load also shows that name may be left out.
json Valid() {
  return json::parse(R"({"achievements": [
    {"infor1": "Kill", "infor2": "enemies", "key": "CountAllEnemiesIsKilled",
     "totalProgress": 50, "money": 100}]})");
}

// Gives the loader's message, or an empty string when the file loads. The text is copied out
// before the exception and the temporary directory are gone.
std::string LoadError(const json& file) {
  store_test::TempDir dir;
  const fs::path path = dir.path() / "achievements.json";
  store_test::WriteFile(path, file.dump());
  try {
    LoadAchievements(path, "achievements.json");
  } catch (const DataError& e) {
    return e.what();
  }
  return "";
}

TEST(AchievementData, EachMistakeNamesTheField) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*spoil)(json&);
    const char* message;
  };
  const Case cases[] = {
      {"unknown counter", [](json& j) { j["achievements"][0]["key"] = "Money"; },
       "achievements[0].key names \"Money\", which is not one of the store's counters"},
      {"target", [](json& j) { j["achievements"][0]["totalProgress"] = 0; },
       "achievements[0].totalProgress should be a whole number of at least 1, got 0"},
      {"coins", [](json& j) { j["achievements"][0]["money"] = -5; },
       "achievements[0].money should be a whole number from 0 to 100000, got -5"},
      {"missing text", [](json& j) { j["achievements"][0].erase("infor2"); },
       "achievements[0].infor2 is missing"},
      {"misspelt field", [](json& j) { j["achievements"][0]["coins"] = 5; },
       "achievements[0].coins is not a known field"},
      {"name not a text", [](json& j) { j["achievements"][0]["name"] = 5; },
       "achievements[0].name should be a non-empty text, got 5"},
  };
  // The unspoiled file must load, or the errors below could come from something other than the
  // spoiled field.
  EXPECT_EQ(LoadError(Valid()), "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new copy for each case, so that one mistake never carries over into the next.
    json file = Valid();
    c.spoil(file);
    const std::string error = LoadError(file);
    EXPECT_NE(error.find("achievements.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

// The shipped goals: about twenty, each reachable, none claimable on a fresh
// store, and paying coins in the range of a few wins.
TEST(AchievementData, ShippedGoalsAreSaneForAFreshPlayer) {
  const auto goals = LoadAchievements(kShipped, kShipped.string());
  EXPECT_GE(goals.size(), 18u);
  engine::ProgressStore fresh;
  // A goal already met by a store with no progress would be given away at the first start.
  EXPECT_EQ(vornhold::AchievementList::CountClaimable(goals, fresh), 0);
  for (const auto& a : goals) {
    EXPECT_GE(a.money, 20) << a.infor1;
    EXPECT_LE(a.money, 1000) << a.infor1;
    // The progress line opens with what to do, not with the title again.
    EXPECT_FALSE(a.name.empty()) << a.infor1;
    EXPECT_NE(a.infor1, a.name);
  }
}

}  // namespace
}  // namespace content
