#include "engine/locale/Languages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "tests/engine/StoreTestSupport.h"
#include "tests/support/Catalogues.h"

namespace {

namespace fs = std::filesystem;
using engine::Languages;

// A locale folder with a catalogue for each of `codes`, as share/locale holds them.
void Lay(const fs::path& root, std::initializer_list<const char*> codes) {
  for (const char* code : codes) {
    const fs::path folder = root / code / "LC_MESSAGES";
    fs::create_directories(folder);
    std::ofstream(folder / "vornhold.mo", std::ios::binary)
        << testing_support::MoBytes({{"PLAY", std::string("PLAY in ") + code}});
  }
}

TEST(Languages, TheLocaleVariablesPickALanguageAsGettextReadsThem) {
  store_test::TempDir dir;
  Lay(dir.path(), {"de", "fr", "pt_BR", "ru"});
  // Folders with no catalogue of the game's, and an unreadable one, are no languages.
  fs::create_directories(dir.path() / "it" / "LC_MESSAGES");
  const Languages languages(dir.path());
  EXPECT_EQ(languages.codes(), (std::vector<std::string>{"en", "de", "fr", "pt_BR", "ru"}));

  using Environment = std::map<std::string, std::string>;
  struct Case {
    Environment variables;
    const char* language;
  };
  const Case cases[] = {
      {{}, "en"},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "de_AT@euro"}}, "de"},
      {{{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
      {{{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
      {{{"LANG", "C.UTF-8"}}, "en"},
      {{{"LANG", "POSIX"}}, "en"},
      {{{"LANG", "it_IT.UTF-8"}}, "en"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}}, "ru"},
      {{{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}}, "fr"},
      // LANGUAGE's list is read in order, skipping what is not here...
      {{{"LANGUAGE", "it:fr_CA:de"}, {"LANG", "ru_RU.UTF-8"}}, "fr"},
      // ...and falls back to the other variables when none of it is.
      {{{"LANGUAGE", "it:ja"}, {"LANG", "ru_RU.UTF-8"}}, "ru"},
      {{{"LANGUAGE", ""}, {"LANG", "de_DE.UTF-8"}}, "de"},
      // An empty variable counts as unset.
      {{{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}}, "de"},
  };
  for (const Case& c : cases) {
    const std::string picked = languages.FromEnvironment([&c](const char* name) -> const char* {
      auto it = c.variables.find(name);
      return it == c.variables.end() ? nullptr : it->second.c_str();
    });
    std::string said;
    for (const auto& [name, value] : c.variables) said += name + "=" + value + " ";
    EXPECT_EQ(picked, c.language) << said;
  }
}

TEST(Languages, LoadsTheCatalogueOfALanguageHereAndSaysWhyNotOtherwise) {
  store_test::TempDir dir;
  Lay(dir.path(), {"de"});
  fs::create_directories(dir.path() / "ru" / "LC_MESSAGES");
  std::ofstream(dir.path() / "ru" / "LC_MESSAGES" / "vornhold.mo") << "not a catalogue";
  const Languages languages(dir.path());

  std::string error;
  const auto de = languages.Load("de", &error);
  ASSERT_TRUE(de) << error;
  EXPECT_EQ(*de->Find("", "PLAY"), "PLAY in de");
  EXPECT_TRUE(languages.Load("en")->isSource());
  EXPECT_FALSE(languages.Load("fr", &error));
  EXPECT_NE(error.find("no catalogue for \"fr\""), std::string::npos) << error;
  EXPECT_FALSE(languages.Load("ru", &error));
  EXPECT_NE(error.find("vornhold.mo"), std::string::npos) << error;
  EXPECT_FALSE(languages.Load("../de", &error));

  // No folder at all: English only.
  EXPECT_EQ(Languages(dir.path() / "missing").codes(), std::vector<std::string>{"en"});
  EXPECT_EQ(Languages::NameOf("ru"), "Русский");
  EXPECT_EQ(Languages::NameOf("xx"), "xx");
}

}  // namespace
