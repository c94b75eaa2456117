/*
 * Checks how the "keys" object of a settings file turns into key bindings, and which files are
 * refused. JSON goes through ParseSettings, or through LoadSettings where files on disk are
 * layered. The tests then ask KeysOf for an action's keys and ActionOf for the reverse, or catch
 * the SettingsError and search its text. A bad key refuses the whole file, while an unknown action
 * only costs a log line.
 */
#include "platform/KeyBindings.h"

#include <gtest/gtest.h>

#include "platform/Settings.h"
#include "tests/engine/StoreTestSupport.h"

namespace {

using vornhold::platform::Action;
using vornhold::platform::KeyBindings;
using vornhold::platform::LoadSettings;
using vornhold::platform::ParseSettings;
using vornhold::platform::Settings;
using vornhold::platform::SettingsError;

using Keys = std::vector<std::string>;

// Turns the error into a string that the tables can search. JSON that parses yields "(accepted)",
// which holds none of the expected messages, so a case wrongly let through fails with that word in
// its output.
std::string RefusalOf(const char* json) {
  try {
    ParseSettings(json, "settings.json");
  } catch (const SettingsError& e) {
    return e.what();
  }
  return "(accepted)";
}

TEST(PlatformKeyBindings, AnActionTheFileNamesTakesExactlyItsKeysAndTheRestKeepTheirs) {
  // Listing keys replaces the built-in ones instead of adding to them: "p" and "pad:start" stop
  // pausing once only "k" is given. "space" written twice is kept once.
  const Settings s = ParseSettings(
      R"({"keys": {"pause": "k", "nextWave": ["space", "space"], "help": []}})", "settings.json");
  EXPECT_EQ(s.keys.KeysOf(Action::Pause), Keys{"k"}) << "the controller's Start goes with it";
  EXPECT_EQ(s.keys.KeysOf(Action::NextWave), Keys{"space"});
  EXPECT_EQ(s.keys.KeysOf(Action::Help), Keys{}) << "an empty list leaves an action keyless";
  EXPECT_EQ(s.keys.KeysOf(Action::Upgrade), Keys{"u"});
  EXPECT_EQ(s.keys.ActionOf("k"), Action::Pause);
  EXPECT_EQ(s.keys.ActionOf("p"), std::nullopt);
  EXPECT_EQ(s.keys.ActionOf("n"), std::nullopt);
  EXPECT_EQ(s.keys.ActionOf("pad:start"), std::nullopt);
}

TEST(PlatformKeyBindings, TwoActionsOnOneKeyAreRefusedNamingBoth) {
  // Clashes are judged with the defaults filled in: the first case names only "pause", yet meets
  // the built-in "space" of "nextWave". The message does not follow the order of the file, as
  // "sell" is written first but "upgrade" is named first.
  const struct {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"keys": {"pause": "space"}})",
       R"(settings.json: keys: "nextWave" and "pause" both use "space")"},
      {R"({"keys": {"sell": "x", "upgrade": ["u", "x"]}})",
       R"(settings.json: keys: "upgrade" and "sell" both use "x")"},
      {R"({"keys": {"tap": "pad:b"}})", R"("back" and "tap" both use "pad:b")"},
  };
  for (const auto& c : cases) {
    const std::string refusal = RefusalOf(c.json);
    EXPECT_NE(refusal.find(c.message), std::string::npos) << c.json << " -> " << refusal;
    EXPECT_NE(refusal.find("give one of them another"), std::string::npos) << refusal;
  }
  // A key of the player's against one of the shipped file's: the player's
  // file is the one to mend.
  store_test::TempDir dir;
  // No default uses "k", so neither file clashes by itself; the clash appears once the two are
  // layered.
  store_test::WriteFile(dir.path() / "shipped.json", R"({"keys": {"speed": "k"}})");
  store_test::WriteFile(dir.path() / "mine.json", R"({"keys": {"pause": "k"}})");
  try {
    LoadSettings(dir.path() / "mine.json", dir.path() / "shipped.json");
    ADD_FAILURE() << "accepted two actions on k";
  } catch (const SettingsError& e) {
    EXPECT_NE(std::string(e.what()).find((dir.path() / "mine.json").string() +
                                         R"(: keys: "pause" and "speed" both use "k")"),
              std::string::npos)
        << e.what();
  }
}

TEST(PlatformKeyBindings, AKeyThatIsNoKeyIsRefusedAndAnUnknownActionIgnored) {
  // A list is checked entry by entry, so the 7 after a valid "p" still refuses the file.
  const struct {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"keys": {"pause": "spcae"}})", R"(keys.pause: "spcae" is not a key name; expected)"},
      {R"({"keys": {"pause": 7}})", "keys.pause: expected a key name or a list of them"},
      {R"({"keys": {"pause": ["p", 7]}})", "keys.pause: expected key names, got a number"},
      {R"({"keys": {"help": "f11"}})", R"(keys.help: "f11" belongs to the window)"},
      {R"({"keys": {"help": "F1"}})", R"("F1" is not a key name)"},
      {R"({"keys": "p"})", "keys: expected an object"},
  };
  for (const auto& c : cases) {
    const std::string refusal = RefusalOf(c.json);
    EXPECT_NE(refusal.find(c.message), std::string::npos) << c.json << " -> " << refusal;
  }
  // The capture has to exist before the parse, which is what writes the warning.
  store_test::LogCapture log;
  const Settings s = ParseSettings(R"({"keys": {"jump": "j"}})", "settings.json");
  EXPECT_EQ(s.keys.ActionOf("j"), std::nullopt);
  EXPECT_NE(log.text().find("unknown setting 'keys.jump' ignored"), std::string::npos)
      << log.text();
}

TEST(PlatformKeyBindings, TheShippedFileListsTheBuiltInKeys) {
  const Settings shipped =
      LoadSettings(std::filesystem::path(VH_SOURCE_DIR) / "data/settings.json");
  EXPECT_EQ(shipped.keys.keys, KeyBindings::Defaults().keys);
  EXPECT_EQ(KeyBindings::Defaults().Conflict(), std::nullopt);
}

}  // namespace
