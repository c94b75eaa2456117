/*
 * Checks the warnings drawn from a verdict and the verdict's way through text and back. Judged
 * builds a verdict of three grades, fought with and without towers, from two sets of wins. The
 * other battle values are fixed, so the tests can recognise them after reading.
 */
#include "content/editor/Verdict.h"

#include <gtest/gtest.h>

namespace content {
namespace {

Verdict Judged(std::array<bool, 3> won, std::array<bool, 3> wonWithoutTowers) {
  Verdict v;
  v.file = "mine.json";
  v.hash = "0123456789abcdef";
  for (int g = 0; g < 3; ++g) {
    // Grades count from 1 and the arrays from 0, so index 1 is grade 2, Medium. After the grade
    // come won, finished, health and money: 7 health and 120 money with towers, 0 and 200 without.
    v.withTowers[static_cast<size_t>(g)] = {g + 1, won[static_cast<size_t>(g)], true, 7, 120, 40,
                                            900};
    v.withoutTowers[static_cast<size_t>(g)] = {
        g + 1, wonWithoutTowers[static_cast<size_t>(g)], true, 0, 200, 0, 0};
  }
  return v;
}

TEST(Verdict, ItWarnsOfGradesWonWithoutTowersAndOfGradesLost) {
  struct Case {
    std::array<bool, 3> won, free;
    std::vector<std::string> warnings;
  };
  const Case cases[] = {
      {{true, true, true}, {false, false, false}, {}},
      {{true, true, true},
       {true, false, true},
       {"Won without a single tower at Easy, Hard: the towers are not needed there."}},
      {{true, false, false},
       {false, false, false},
       {"Medium is lost by the built-in player: it may be too hard.",
        "Hard is lost by the built-in player: it may be too hard."}},
  };
  for (const Case& c : cases) EXPECT_EQ(VerdictWarnings(Judged(c.won, c.free)), c.warnings);
  Verdict endless = Judged({true, true, true}, {false, false, false});
  // The battle still counts as won here, yet being unfinished is enough to bring the one warning.
  endless.withTowers[1].finished = false;
  EXPECT_EQ(VerdictWarnings(endless),
            std::vector<std::string>{"Medium never ends: the battle was given up after an hour."});
}

TEST(Verdict, ItIsReadBackFromTheSimulatorsLastLine) {
  Verdict v = Judged({true, false, true}, {false, false, true});
  v.warnings = VerdictWarnings(v);
  // The verdict stands behind a JSON line of another kind and a line that is no JSON, so the
  // parser has to get past both.
  const std::string output =
      "{\"level\":\"mine.json\",\"grade\":1}\nnot json at all\n" + VerdictJson(v).dump() + "\n";
  const std::optional<Verdict> read = ParseVerdict(output);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->file, "mine.json");
  EXPECT_EQ(read->hash, v.hash);
  EXPECT_FALSE(read->withTowers[1].won);
  EXPECT_EQ(read->withTowers[2].health, 7);
  EXPECT_EQ(read->withoutTowers[0].money, 200);
  EXPECT_TRUE(read->withoutTowers[2].won);
  EXPECT_EQ(read->warnings, v.warnings);
  for (const char* broken :
       {"", "{\"verdict\": 3}", "{\"verdict\": {\"grades\": [], \"noTowers\": []}}",
        "{\"verdict\": {\"grades\": [1, 2, 3], \"noTowers\": [1, 2, 3]}}"})
    EXPECT_FALSE(ParseVerdict(broken)) << broken;
}

}  // namespace
}  // namespace content
