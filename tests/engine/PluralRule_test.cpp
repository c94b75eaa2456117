/*
 * Checks that a plural rule read from a catalogue header turns a count into the index of a form,
 * and that bad input is refused with a reason. Well-formed rules are run over tables of counts,
 * then broken and extreme expressions are tried.
 */
#include "engine/locale/PluralRule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::PluralRule;

// The Plural-Forms lines of the languages the game ships, and the form each
// count takes in them.
struct Language {
  const char* name;
  const char* header;
  std::vector<std::pair<uint64_t, int>> forms;
};

// In the two-form rules the comparison itself is the index, false being 0 and true 1. In Russian
// 22 gives form 1, but 12 gives 2, because 12%100 is neither below 10 nor at least 20.
const Language kLanguages[] = {
    {"English, German, Spanish",
     "nplurals=2; plural=(n != 1);",
     {{0, 1}, {1, 0}, {2, 1}, {11, 1}, {21, 1}}},
    {"French, Brazilian Portuguese",
     "nplurals=2; plural=(n > 1);",
     {{0, 0}, {1, 0}, {2, 1}, {100, 1}}},
    {"Russian",
     "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
     "n%100>=20) ? 1 : 2);",
     {{1, 0},
      {21, 0},
      {101, 0},
      {11, 2},
      {111, 2},
      {2, 1},
      {4, 1},
      {22, 1},
      {12, 2},
      {14, 2},
      {5, 2},
      {0, 2},
      {20, 2},
      {25, 2}}},
};

TEST(PluralRule, EachShippedLanguagePicksItsFormForEachCount) {
  for (const Language& language : kLanguages) {
    std::string error;
    const auto rule = PluralRule::FromHeader(language.header, &error);
    ASSERT_TRUE(rule) << language.name << ": " << error;
    for (const auto& [n, form] : language.forms)
      EXPECT_EQ(rule->FormFor(n), form) << language.name << " for " << n;
  }
  // A rule made without a header answers as n != 1 does.
  EXPECT_EQ(PluralRule().FormFor(1), 0);
  EXPECT_EQ(PluralRule().FormFor(7), 1);
}

TEST(PluralRule, RefusesWhatIsNoExpressionOfACatalogueAndNeverAnswersOutsideItsForms) {
  struct Bad {
    const char* expression;
    int forms;
  };
  for (const Bad& bad : {Bad{"n !=", 2}, Bad{"(n > 1", 2}, Bad{"n ? 1", 2}, Bad{"x", 2},
                         Bad{"n != 1", 0}, Bad{"n != 1", 7}, Bad{"system(1)", 2}}) {
    // Fresh for each case, so a message left by an earlier one cannot satisfy the check below.
    std::string error;
    EXPECT_FALSE(PluralRule::Parse(bad.expression, bad.forms, &error)) << bad.expression;
    EXPECT_FALSE(error.empty()) << bad.expression;
  }
  // The parentheses balance, so it is the depth of 200 that gets this refused.
  std::string deep;
  deep.append(200, '(').append("n").append(200, ')');
  EXPECT_FALSE(PluralRule::Parse(deep, 2));
  EXPECT_FALSE(PluralRule::FromHeader("plural=n != 1;"));

  // A rule that names a form it does not have, or divides by zero, gets a form it has.
  const auto tooMany = PluralRule::Parse("n", 3);
  ASSERT_TRUE(tooMany);
  // The expression yields 40, and the answer is held to the last of the three forms, index 2.
  EXPECT_EQ(tooMany->FormFor(40), 2);
  const auto byZero = PluralRule::Parse("n / (n - n) + n % 0", 2);
  ASSERT_TRUE(byZero);
  const int form = byZero->FormFor(5);
  EXPECT_TRUE(form == 0 || form == 1) << form;
}

}  // namespace
