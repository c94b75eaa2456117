#include "platform/LanguageChoice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/engine/StoreTestSupport.h"
#include "tests/support/GameScript.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The settings page's chooser, from the title: the caption names the language shown, and a
// choice rewrites the title's words at once.
std::string Choose(const std::string& index, const std::string& shownBefore) {
  return "wait 1\n"
         "click StartGame.btn_Setting\n"
         "wait 1\n"
         "expect text LanguageSetting.text_Language == \"" +
         shownBefore +
         "\"\n"
         "click LanguageSetting.btn_Language\n"
         "wait 0.6\n"
         "click LanguageSetting.btn_Choices[" +
         index +
         "]\n"
         "frames 2\n"
         "expect active LanguageSetting.panel_Language false\n";
}

TEST(LanguageChoice, AChoiceOnTheSettingsPageShowsAtOnceAndOutlivesTheLocale) {
  testing_support::ScriptedGame game;
  const fs::path settings = game.dir() / "config" / "vornhold" / "settings.json";
  // A German locale; the player picks Russian (the last of en, de, es, fr, pt_BR, ru).
  auto run = game.Run(Choose("5", "Deutsch") +
                          "expect text LanguageSetting.text_Language == \"Русский\"\n"
                          "expect text StartGame.btn_Start == \"ИГРАТЬ\"\n",
                      {}, "de");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(Read(settings).find("\"language\": \"ru\""), std::string::npos) << Read(settings);

  // The next start keeps it, whatever the locale says; English is a choice like the others.
  run =
      game.Run(Choose("0", "Русский") + "expect text StartGame.btn_Start == \"PLAY\"\n", {}, "de");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  run = game.Run("wait 1\nexpect text StartGame.btn_Start == \"PLAY\"\n", {}, "fr");
  EXPECT_EQ(run.exitCode, 0) << run.errors;

  // A choice whose catalogue is gone falls back to the locale's language.
  std::ofstream(settings) << R"({"language": "it"})";
  run = game.Run("wait 1\nexpect text StartGame.btn_Start == \"SPIELEN\"\n", {}, "de");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
}

TEST(LanguageChoice, KeepingTheChoiceKeepsEveryOtherSettingAndNeverOverwritesABrokenFile) {
  store_test::TempDir dir;
  struct Case {
    const char* name;
    const char* before;  // nullptr: no file
    bool kept;
    const char* after;  // the file afterwards contains this
  };
  const Case cases[] = {
      {"no file yet", nullptr, true, "\"language\": \"de\""},
      {"other settings", R"({"shareLink": "mine", "keys": {"pause": "p"}})", true,
       "\"shareLink\": \"mine\""},
      {"a choice before", R"({"language": "ru"})", true, "\"language\": \"de\""},
      {"broken JSON", R"({"shareLink": )", false, R"({"shareLink": )"},
      {"a key twice", R"({"language": "ru", "language": "fr"})", false, "\"fr\"}"},
      {"a list", "[1, 2]", false, "[1, 2]"},
  };
  for (const Case& c : cases) {
    const fs::path file = dir.path() / c.name / "settings.json";
    if (c.before) {
      fs::create_directories(file.parent_path());
      std::ofstream(file) << c.before;
    }
    std::string error;
    EXPECT_EQ(vornhold::platform::KeepLanguageSetting(file, "de", error), c.kept) << c.name;
    EXPECT_EQ(error.empty(), c.kept) << c.name << ": " << error;
    EXPECT_NE(Read(file).find(c.after), std::string::npos) << c.name << ": " << Read(file);
  }
  std::string error;
  fs::create_directories(dir.path() / "folder.json");
  EXPECT_FALSE(vornhold::platform::KeepLanguageSetting(dir.path() / "folder.json", "de", error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

}  // namespace
