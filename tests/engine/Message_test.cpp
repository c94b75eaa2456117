/*
 * Checks that a message is built once and gets its language only when a catalogue is handed to it.
 * The same table entry is rendered against a default catalogue, which answers in English, and
 * against a Russian or German one built in memory. The first test compares the rendered text, the
 * second asks which parts did not come from the catalogue, and the last pins down what counts as a
 * word at all.
 */
#include "engine/locale/Message.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/locale/Catalogue.h"
#include "tests/support/Catalogues.h"

namespace {

using engine::Compose;
using engine::Message;
using engine::Tr;
using engine::TrC;
using engine::TrN;
using testing_support::MakeCatalogue;
using namespace std::string_literals;

// For 11 the first test fails because 11%100 is 11, and 11%10 is below 2, so the result is form 2;
// 21 passes the first test and gives form 0.
const char kRussianPlural[] =
    "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
    "n%100>=20) ? 1 : 2);";

TEST(Message, RendersInTheCataloguesLanguageWithItsArgumentsAndPluralForms) {
  // A \x04 joins a context to its text and a \0 separates plural forms. The s suffix keeps the
  // whole plural entry, since a plain literal read as a C string would end at the first \0.
  const auto ru = MakeCatalogue("ru",
                                {{"WAVE {0}/{1}", "ВОЛНА {0}/{1}"},
                                 {"LEVEL {0} - {1}", "УРОВЕНЬ {0} - {1}"},
                                 {"EASY", "ЛЕГКО"},
                                 {"tower upgrade\x04MAX", "МАКС."},
                                 {"decimal sign\x04.", ","},
                                 {"{0} COIN\0{0} COINS"s, "{0} МОНЕТА\0{0} МОНЕТЫ\0{0} МОНЕТ"s}},
                                kRussianPlural);
  const engine::Catalogue english;
  struct Case {
    Message message;
    const char* english;
    const char* russian;
  };
  const Case cases[] = {
      {Tr("WAVE {0}/{1}", 3, 10), "WAVE 3/10", "ВОЛНА 3/10"},
      {Tr("LEVEL {0} - {1}", 4, Tr("EASY")), "LEVEL 4 - EASY", "УРОВЕНЬ 4 - ЛЕГКО"},
      {TrC("tower upgrade", "MAX"), "MAX", "МАКС."},
      {TrN("{0} COIN", "{0} COINS", 1), "1 COIN", "1 МОНЕТА"},
      {TrN("{0} COIN", "{0} COINS", 3), "3 COINS", "3 МОНЕТЫ"},
      {TrN("{0} COIN", "{0} COINS", 11), "11 COINS", "11 МОНЕТ"},
      {TrN("{0} COIN", "{0} COINS", 21), "21 COINS", "21 МОНЕТА"},
      {Message::Decimal("0.35"), "0.35", "0,35"},
      {Message::Name("Vornhold"), "Vornhold", "Vornhold"},
      {Compose("{0}\u2192{1}", 2, 3), "2\u21923", "2\u21923"},
      // An entry the catalogue lacks shows in English, its arguments in the language.
      {Tr("NEW WORDS {0}", Tr("EASY")), "NEW WORDS EASY", "NEW WORDS ЛЕГКО"},
      // A brace that is no argument is kept as it stands.
      {Tr("WAVE {0}/{1}", 3), "WAVE 3/{1}", "ВОЛНА 3/{1}"},
      {Tr("{x} {12345}"), "{x} {12345}", "{x} {12345}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.message.Render(english), c.english);
    EXPECT_EQ(c.message.Render(*ru), c.russian);
  }
  // Each With fills the next free number, so "2" lands in {0} and "5" in {1}.
  EXPECT_EQ(
      Tr("WAVE {0}/{1}").With(Message::Verbatim("2")).With(Message::Verbatim("5")).Render(*ru),
      "ВОЛНА 2/5");
}

TEST(Message, SaysWhichPartIsNotTheCataloguesWords) {
  // The LEVEL entry translates to itself and still counts as the catalogue's words; HARD is left
  // out so that it fails in German only.
  const auto de = MakeCatalogue("de", {{"EASY", "LEICHT"}, {"LEVEL {0} - {1}", "LEVEL {0} - {1}"}});
  const engine::Catalogue english;
  struct Case {
    Message message;
    bool fromEnglish, fromGerman;
    // Matched as a part of the reason given; an empty string is found in any text, so those rows
    // check only the result.
    const char* why;  // in German
  };
  const Case cases[] = {
      {Tr("EASY"), true, true, ""},
      {Message::Verbatim("250 $"), true, true, ""},
      {Message::Name("Vornhold"), true, true, ""},
      {Tr("LEVEL {0} - {1}", 2, Tr("EASY")), true, true, ""},
      {Message::Verbatim("Hello"), false, false, "\"Hello\" is written as it stands"},
      {Compose("{0}: {1}", Tr("EASY"), Message::Verbatim("Hard")), false, false, "\"Hard\""},
      {Tr("HARD"), true, false, "\"HARD\" is not in the de catalogue"},
      {Tr("LEVEL {0} - {1}", 2, Tr("HARD")), true, false, "\"HARD\""},
      {Message::Verbatim("<color=#ff0>250</color>"), true, true, ""},
  };
  for (const Case& c : cases) {
    const std::string shown = c.message.Render(english);
    EXPECT_EQ(c.message.FromCatalogue(english), c.fromEnglish) << shown;
    std::string why;
    EXPECT_EQ(c.message.FromCatalogue(*de, &why), c.fromGerman) << shown;
    EXPECT_NE(why.find(c.why), std::string::npos) << shown << ": " << why;
  }
}

TEST(Message, LettersOfEveryScriptAreWordsAndMarkupIsNot) {
  // In the last one the x between the tags is the letter that counts; in the colour markup below,
  // the letters stand only inside the tags.
  for (const char* words : {"PLAY", "Überall", "Ещё", "ação", "é", "<b>x</b>"})
    EXPECT_TRUE(Message::HasLetters(words)) << words;
  for (const char* signs : {"", "250", "$ 40", "3/10", "\u2192", "<color=#fff>12</color>"})
    EXPECT_FALSE(Message::HasLetters(signs)) << signs;
}

}  // namespace
