/*
 * Checks lookups in a translation catalogue in gettext's binary format and the refusal of damaged
 * ones. Small catalogues are built in memory from pairs of source text and translation. The
 * refusal test damages one good file in a single place per case, then parses it whole to show that
 * the damage was what failed.
 */
#include "engine/locale/Catalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/Catalogues.h"

namespace {

using engine::Catalogue;
using testing_support::MakeCatalogue;
using testing_support::MoBytes;
using namespace std::string_literals;

TEST(Catalogue, FindsWordsByContextAndPluralFormsByCount) {
  // A \x04 parts the context from the text and a \0 parts singular from plural. The s suffix keeps
  // what follows the \0, which a plain literal would lose when turned into a string.
  const auto de = MakeCatalogue("de", {{"PLAY", "SPIELEN"},
                                       {"tower upgrade\x04MAX", "MAX."},
                                       {"MAX", "MAXIMUM"},
                                       {"{0} COIN\0{0} COINS"s, "{0} MÜNZE\0{0} MÜNZEN"s},
                                       {"UNTRANSLATED", ""}});
  ASSERT_EQ(de->language(), "de");
  EXPECT_FALSE(de->isSource());
  ASSERT_TRUE(de->Find("", "PLAY"));
  EXPECT_EQ(*de->Find("", "PLAY"), "SPIELEN");
  EXPECT_EQ(*de->Find("tower upgrade", "MAX"), "MAX.");
  EXPECT_EQ(*de->Find("", "MAX"), "MAXIMUM");
  EXPECT_EQ(*de->FindPlural("", "{0} COIN", 1), "{0} MÜNZE");
  EXPECT_EQ(*de->FindPlural("", "{0} COIN", 3), "{0} MÜNZEN");
  EXPECT_EQ(de->Find("", "Unknown"), nullptr);
  EXPECT_EQ(de->Find("other", "PLAY"), nullptr);
  // An entry left untranslated is there, but shows as nothing found.
  EXPECT_EQ(de->Find("", "UNTRANSLATED"), nullptr);
  EXPECT_TRUE(de->Has("", "UNTRANSLATED"));
  EXPECT_FALSE(de->Has("", "Unknown"));

  const Catalogue english;
  EXPECT_TRUE(english.isSource());
  EXPECT_EQ(english.Find("", "PLAY"), nullptr);
}

TEST(Catalogue, RefusesBytesThatAreNoCatalogueOrPointOutsideTheFile) {
  const std::string good = MoBytes({{"PLAY", "SPIELEN"}});
  // Takes the bytes by value, so good stays whole for the next case. Offset 4 is the revision, 8
  // the number of entries, and 28 starts the first entry, its length followed by its offset.
  auto word = [](std::string bytes, size_t at, uint32_t value) {
    std::memcpy(bytes.data() + at, &value, 4);
    return bytes;
  };
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The value 0xfffffff0 is 16 below 2^32. Added to an offset of 44 in 32 bits it would wrap round
  // to 28 and seem in range, so the bounds check must not wrap.
  const Case cases[] = {
      {"empty", ""},
      {"a text file", std::string("msgid \"PLAY\"\nmsgstr \"SPIELEN\"\n")},
      {"cut short", good.substr(0, good.size() - 3)},
      {"a count past the tables", word(good, 8, 0x10000000)},
      {"an offset past the end", word(good, 28 + 4, 0xfffffff0)},
      {"a length past the end", word(good, 28, 0xfffffff0)},
      {"a later revision", word(good, 4, 0x00020000)},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Catalogue::Parse(c.bytes, "de", &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
  std::string error;
  EXPECT_TRUE(Catalogue::Parse(good, "de", &error)) << error;
  // A header whose plural rule is no expression is refused, not guessed at.
  EXPECT_FALSE(Catalogue::Parse(
      MoBytes({{"", "Plural-Forms: nplurals=2; plural=n ? ;\n"}, {"PLAY", "SPIELEN"}}), "de"));
}

}  // namespace
