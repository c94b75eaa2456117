/*
 * Checks that a level survives being written as text and read again. LevelFileText makes the text,
 * ReadLevelText parses it against the shipped enemies, and the result is compared with the level
 * that went in. The shipped data is loaded once and shared read-only, so a test that changes a
 * level works on its own copy.
 */
#include "content/LevelWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/DataError.h"
#include "content/GameData.h"

namespace content {
namespace {

namespace fs = std::filesystem;

const fs::path kShipped = fs::path(VH_SOURCE_DIR) / "data";

const GameData& Shipped() {
  // Loaded on the first call and kept for the later ones.
  static const GameData data = LoadGameData(kShipped);
  return data;
}

LevelData ReadBack(const LevelData& level) {
  // The file name and number are handed over beside the text.
  return ReadLevelText(LevelFileText(level), level.file, level.number, Shipped().enemies);
}

// What the editor saves is what the game then plays: every shipped level,
// written out and read again, is the level it was.
TEST(LevelWriter, EveryShippedLevelReadsBackAsItWas) {
  for (const LevelData& level : Shipped().levels) {
    SCOPED_TRACE(level.file);
    EXPECT_TRUE(ReadBack(level) == level) << LevelFileText(level);
  }
}

TEST(LevelWriter, WhatAPlayerCanWriteReadsBackToo) {
  LevelData level = Shipped().levels.at(8);  // a marsh, with a clock
  level.name = "The \"Bog\" \u2014 Night";
  level.author = "Zo\u00eb \\ Ann";
  level.castle = "base/gate";
  level.land = Land::Snow;
  // One third has no exact decimal form, so it comes back equal only if enough digits are written.
  level.water.push_back({{{0.35f, 5}, {-0.1f, 0}, {1.0f / 3, -5}},
                         0.8f,
                         Water::Kind::Stream,
                         Water::Crossing::Broken});
  level.spots.back() = {0.1f, -1.23f};
  level.waves[0].spawnInterval[0] = 0.7f;
  const LevelData read = ReadBack(level);
  EXPECT_TRUE(read == level) << LevelFileText(level);
  EXPECT_EQ(read.name, level.name);
  EXPECT_EQ(read.water.back().course[2].x, 1.0f / 3);
}

TEST(LevelWriter, NumbersAreWrittenShortAndDefaultsLeftOut) {
  LevelData level;
  level.name = "Plain";
  // Whole floats are expected without a decimal point, and 1.6f as 1.6, not as the longer decimal
  // nearest to its stored value.
  level.paths = {{{-10, 1.6f}, {7, 1.6f}}};
  level.base = {7.4f, 1.6f};
  level.spots = {{-3.25f, 0}};
  level.money = {200, 180, 160};
  level.health = {20, 15, 10};
  level.waves = {{{"1Enemy"}, {1.5f}, {6}, {1}}};
  const std::string text = LevelFileText(level);
  EXPECT_NE(text.find("[[-10, 1.6], [7, 1.6]]"), std::string::npos) << text;
  EXPECT_NE(text.find("[-3.25, 0]"), std::string::npos) << text;
  // The search covers the whole text, so the values set above must not contain these words either.
  for (const char* absent : {"author", "castle", "timeUp", "killTarget", "deco", "water"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent << " in\n" << text;
  EXPECT_TRUE(ReadLevelText(text, "", 0, Shipped().enemies) == level) << text;
}

}  // namespace
}  // namespace content
