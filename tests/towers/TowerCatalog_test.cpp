/*
 * Checks the tower catalogue loader from both sides: the shipped towers.json must load with the
 * values sampled here, and copies of it with one edit each must be refused. A broken case parses
 * the shipped file, applies its edit to the JSON, writes the result to a temporary file and
 * expects a DataError that names that file and the fault. Since the cases start from shipped data,
 * their indices and messages depend on the order and values in it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include "content/DataError.h"
#include "content/TowerCatalogLoader.h"

namespace {

using nlohmann::json;

const std::filesystem::path kShipped = VH_SOURCE_DIR "/data/towers.json";

// Parses the file anew on each call, so one case's edit cannot reach the next.
json Shipped() {
  std::ifstream in(kShipped);
  return json::parse(in);
}

TEST(TowerCatalog, TheShippedFileHoldsTenKindsAndTheElectricTower) {
  const vornhold::TowerCatalog catalog = content::LoadTowerCatalog(kShipped);
  for (int kind = 0; kind <= 10; ++kind) EXPECT_NE(catalog.FindKind(kind), nullptr) << kind;
  EXPECT_EQ(catalog.FindKind(7)->templateName, "Tower7_Canon");
  // The damage bases the shop's factors multiply.
  EXPECT_EQ(catalog.FindProjectile("Bullet3_level2")->damage, 35);
  EXPECT_EQ(catalog.FindProjectile("Bullet10_level3")->damage, 150);
}

// `what` becomes both the test's name and part of its file name, so it must be unique and hold
// only letters, digits or underscores.
struct Broken {
  const char* what;
  std::function<void(json&)> edit;
  const char* message;  // expected within the error, after the file name
};

class BrokenCatalog : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenCatalog, StopsWithTheFileTheFieldAndWhatWasExpected) {
  json data = Shipped();
  GetParam().edit(data);
  // One file per case: the cases may run side by side in separate processes.
  const auto file =
      std::filesystem::temp_directory_path() /
      ("vh-towers-" + std::string(GetParam().what) + "-" + std::to_string(::getpid()) + ".json");
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // loader opens the file.
  std::ofstream(file) << data.dump(1);
  try {
    content::LoadTowerCatalog(file);
    FAIL() << "accepted";
  } catch (const content::DataError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
  }
  std::filesystem::remove(file);
}

// Searches by kind and returns a reference into `d`, so assigning through it edits the document.
json& Tower(json& d, int kind) {
  for (json& tower : d["towers"])
    if (tower["kind"] == kind) return tower;
  throw std::logic_error("no such kind");
}

// Tower() takes a kind while the messages count positions from 0, so kind 7 appears as towers[6].
// SlowHomingBullet edits a projectile, yet the error is expected at the tower level that fires it.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenCatalog,
    ::testing::Values(
        Broken{"MissingKind",
               [](json& d) {
                 auto& towers = d["towers"];
                 // Index 4 holds kind 5, as the list starts with kind 1.
                 towers.erase(towers.begin() + 4);
               },
               "towers has no tower of kind 5"},
        Broken{"WrongAttack", [](json& d) { Tower(d, 2)["attack"] = "ShootEnemies"; },
               "towers[1].attack should be \"SlowEnemies\""},
        Broken{"TwoLevels", [](json& d) { Tower(d, 1)["levels"].erase(2); },
               "towers[0].levels should hold exactly 3 levels"},
        Broken{"SlowHomingBullet", [](json& d) { d["projectiles"][0]["speed"] = 20; },
               "towers[0].levels[0].projectile names \"Bullet1_Level1\", too slow"},
        Broken{"UnknownProjectile",
               [](json& d) { Tower(d, 3)["levels"][1]["projectile"] = "Nope"; },
               "towers[2].levels[1].projectile names \"Nope\""},
        Broken{"AuraWithProjectile",
               [](json& d) { Tower(d, 4)["levels"][0]["projectile"] = "Bullet1_Level1"; },
               "towers[3].levels[0].projectile should be \"\""},
        Broken{"CanonRenamed", [](json& d) { Tower(d, 7)["template"] = "Tower7"; },
               "towers[6].template should be \"Tower7_Canon\""},
        Broken{"MisspeltField", [](json& d) { Tower(d, 1)["levels"][0]["firerate"] = 1; },
               "towers[0].levels[0]"}),
    [](const ::testing::TestParamInfo<Broken>& p) { return std::string(p.param.what); });

}  // namespace
