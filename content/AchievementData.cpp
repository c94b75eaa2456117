/*
 * Turns the achievements file into a vector of goals. LoadAchievements checks the top level first,
 * then walks the list once, filling one record per entry and testing each field as it is read. A
 * broken rule goes to the reader's Fail with the field's path. The vector is returned after the
 * last entry has been checked, so the caller works with the complete list.
 */
#include "content/AchievementData.h"

#include <limits>
#include <string_view>

#include "content/JsonReader.h"
#include "core/StoreKeys.h"

namespace content {

namespace {

constexpr int32_t kMaxCoins = 100000;
constexpr size_t kMaxAchievements = 500;

// The int keys a goal can count: the statistics the battle and the level
// flow raise, the unlocked levels and the stars.
bool IsCounter(std::string_view key) {
  namespace k = vornhold::keys;
  // The key has to match a listed one whole and in the same case. A counter added to the store is
  // refused here until it joins this list.
  for (std::string_view counter :
       {k::kWinEasy, k::kWinMedium, k::kWinHard, k::kVictoryTimes, k::kDefeatTimes, k::kWavesPass,
        k::kCountAllEnemiesIsKilled, k::kKillGolem, k::kKillMystic, k::kCountLevelPass,
        k::kStarCount})
    if (key == counter) return true;
  return false;
}

}  // namespace

std::vector<vornhold::Achievement> LoadAchievements(const std::filesystem::path& file,
                                                    const std::string& label) {
  const JsonReader r(label);
  const nlohmann::json root = r.Load(file);
  r.OnlyKnown(root, "", {"achievements"});
  const nlohmann::json& list = r.Require(root, "", "achievements");
  r.RequireArray(list, "achievements");
  // 500 entries pass and 501 do not; the test comes before any entry is read.
  if (list.size() > kMaxAchievements)
    r.Fail("achievements", "has " + std::to_string(list.size()) + " entries, at most " +
                               std::to_string(kMaxAchievements) + " are read");
  std::vector<vornhold::Achievement> out;
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string path = JsonReader::At("achievements", i);
    const nlohmann::json& v = list[i];
    r.RequireObject(v, path);
    r.OnlyKnown(v, path, {"name", "infor1", "infor2", "key", "totalProgress", "money"});
    vornhold::Achievement a;
    // The one optional field: without it the goal keeps the name a new Achievement starts with.
    if (v.contains("name")) a.name = r.String(v["name"], JsonReader::At(path, "name"));
    a.infor1 = r.String(r.Require(v, path, "infor1"), JsonReader::At(path, "infor1"));
    a.infor2 = r.String(r.Require(v, path, "infor2"), JsonReader::At(path, "infor2"));
    a.key = r.String(r.Require(v, path, "key"), JsonReader::At(path, "key"));
    if (!IsCounter(a.key))
      r.Fail(JsonReader::At(path, "key"),
             "names \"" + a.key + "\", which is not one of the store's counters");
    // A total of 0 is refused, as such a goal would be reached before anything was counted.
    a.totalProgress =
        r.Int(r.Require(v, path, "totalProgress"), JsonReader::At(path, "totalProgress"), 1,
              std::numeric_limits<int32_t>::max());
    a.money = r.Int(r.Require(v, path, "money"), JsonReader::At(path, "money"), 0, kMaxCoins);
    // No entry is skipped or sorted, so out[i] comes from list[i].
    out.push_back(std::move(a));
  }
  return out;
}

}  // namespace content
