/*
 * Checks how settings are read from JSON text and from files, and how bad ones are refused.
 * ParseSettings turns one text into a Settings value, with defaults for whatever the text leaves
 * out. LoadSettings works on paths: it lays the player's file over the shipped one and reads the
 * certificate file the settings name. Both throw SettingsError, whose text names the file and the
 * field, so the refusal tests search that text. An unknown key is logged and skipped instead.
 */
#include "platform/Settings.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/engine/StoreTestSupport.h"

namespace {

using vornhold::platform::LoadSettings;
using vornhold::platform::ParseSettings;
using vornhold::platform::Settings;
using vornhold::platform::SettingsError;

TEST(PlatformSettings, AFileOverridesOnlyWhatItNames) {
  const Settings s = ParseSettings(R"({
    "ads": {"gameId": "3456789", "interstitialUnit": "ca-app-pub-1/2"},
    "leaderboards": {"totalCoins": "CgkI-coins"},
    "timeServer": "https://time.example.org/",
    "shareLink": "https://example.org/vornhold"
  })",
                                   "settings.json");
  EXPECT_EQ(s.ads.gameId, "3456789");
  EXPECT_EQ(s.ads.interstitialUnit, "ca-app-pub-1/2");
  // The neighbour of a given key keeps its default, so an object in the file is merged key by key
  // and does not replace the whole group.
  EXPECT_EQ(s.ads.bannerUnit, "");
  EXPECT_EQ(s.leaderboards.totalCoins, "CgkI-coins");
  EXPECT_EQ(s.leaderboards.hardWins, Settings::Leaderboards::kHardWins);
  // The slash that ends the configured address is not doubled: the endpoint has a single one
  // before "timespan.php".
  EXPECT_EQ(s.TimeEndpointUrl(), "https://time.example.org/timespan.php");
  EXPECT_EQ(s.shareLink, "https://example.org/vornhold");
  EXPECT_EQ(s.timeServerCaFile, "");
}

TEST(PlatformSettings, APrivateTimeServerIsNamedWithItsPortAndCertificate) {
  const Settings s = ParseSettings(
      R"({"timeServer": "https://127.0.0.1:9443", "timeServerCaFile": "/etc/vornhold/time.pem"})",
      "settings.json");
  EXPECT_EQ(s.TimeEndpointUrl(), "https://127.0.0.1:9443/timespan.php");
  // The path is compared as plain text and the test creates no such file, so ParseSettings must
  // leave the look at the disk to LoadSettings.
  EXPECT_EQ(s.timeServerCaFile, "/etc/vornhold/time.pem");
}

TEST(PlatformSettings, TheDefaultsNeedNoFile) {
  // Built without parsing anything, so the checks see the member defaults themselves.
  const Settings s;
  EXPECT_EQ(s.ads.gameId, "");
  EXPECT_EQ(s.ads.interstitialUnit, "");
  EXPECT_EQ(s.ads.bannerUnit, "");
  EXPECT_EQ(s.shareLink, "");
  EXPECT_EQ(s.TimeEndpointUrl(), "https://localhost:8443/timespan.php");
}

TEST(PlatformSettings, AnUnusableFileIsRefusedNamingTheFileTheFieldAndWhatWasExpected) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Most messages are matched from the file name on, then the dotted field, then what was
  // expected; "(file)" takes the field's place when the document as a whole is at fault. The two
  // cases on port 0 and on a query match only the reason. A time server may end in a bare "/", as
  // the first test shows, but a longer path is refused.
  const Case cases[] = {
      {R"({"ads": {"gameId": 12}})", "my.json: ads.gameId: expected a string, got a number (12)"},
      {R"({"ads": "x"})", "my.json: ads: expected an object, got a string"},
      {R"({"leaderboards": {"easyWins": ""}})",
       "my.json: leaderboards.easyWins: expected a board identifier"},
      {R"({"timeServer": "http://time.example.org"})",
       "my.json: timeServer: expected an https:// address"},
      {R"({"timeServer": "https://time.example.org/timespan.php"})",
       "my.json: timeServer: expected only a scheme and host"},
      {R"({"timeServer": "https://me@time.example.org"})",
       "my.json: timeServer: expected https://HOST or https://HOST:PORT"},
      {R"({"timeServer": "https://time.example.org:0"})", "the port must be a number"},
      {R"({"timeServer": "https://time.example.org?x=1"})", "a query or fragment"},
      {R"({"timeServerCaFile": 7})", "my.json: timeServerCaFile: expected a string"},
      // A language names a folder of catalogues: no path may slip in through it.
      {R"({"language": "../../etc"})", "my.json: language: expected a language's code"},
      {R"({"language": "de/LC_MESSAGES"})", "my.json: language: expected a language's code"},
      {R"({"language": 1})", "my.json: language: expected a string"},
      {R"([1, 2])", "my.json: (file): expected an object, got a list"},
      {R"({"ads": )", "my.json: (file): not valid JSON"},
  };
  for (const Case& c : cases) {
    try {
      ParseSettings(c.json, "my.json");
      // Records the failure and carries on, so one accepted case does not hide the results of the
      // others.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const SettingsError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.json << " -> " << e.what();
    }
  }
}

TEST(PlatformSettings, AnUnknownKeyIsReportedAndIgnored) {
  store_test::LogCapture log;
  // "gameID" differs from "gameId" only in the case of its last letter, and that already makes it
  // unknown: the value stays at its default and the parse goes on.
  const Settings s = ParseSettings(R"({"ads": {"gameID": "typo"}})", "my.json");
  EXPECT_EQ(s.ads.gameId, "");
  EXPECT_NE(log.text().find("my.json: unknown setting 'ads.gameID' ignored"), std::string::npos)
      << log.text();
}

TEST(PlatformSettings, ThePlayersFileInTheConfigDirectoryOverridesTheShippedOne) {
  store_test::TempDir dir;
  // The value is copied into a string before setenv runs, because the pointer from getenv may no
  // longer be valid afterwards. From then on the pointer only tells whether the variable was set
  // at all.
  const char* before = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = before ? before : "";
  setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
  const auto shipped = dir.path() / "shipped.json";
  const auto mine = dir.path() / "vornhold" / "settings.json";

  // With an empty first path, LoadSettings looks for the player's file under XDG_CONFIG_HOME.
  // Neither that file nor the shipped one exists yet, and this is no error.
  EXPECT_EQ(LoadSettings({}, shipped).source, "") << "no file at all: every default";
  store_test::WriteFile(shipped, R"({"shareLink": "shipped", "ads": {"gameId": "g1"}})");
  EXPECT_EQ(LoadSettings({}, shipped).shareLink, "shipped");
  std::filesystem::create_directories(mine.parent_path());
  store_test::WriteFile(mine, R"({"shareLink": "mine"})");
  const Settings layered = LoadSettings({}, shipped);
  EXPECT_EQ(layered.shareLink, "mine");
  EXPECT_EQ(layered.ads.gameId, "g1") << "keys the player left out keep the shipped value";
  EXPECT_EQ(layered.source, mine);

  store_test::WriteFile(dir.path() / "other.json", R"({"shareLink": "other"})");
  EXPECT_EQ(LoadSettings(dir.path() / "other.json", shipped).shareLink, "other")
      << "--settings stands in for the player's file";
  // A file asked for by name has to exist, unlike the ones in the first call above.
  EXPECT_THROW(LoadSettings(dir.path() / "missing.json", shipped), SettingsError);

  store_test::WriteFile(mine, R"({"timeServer": "http://clock"})");
  try {
    LoadSettings({}, shipped);
    ADD_FAILURE() << "accepted a plain-http clock";
  } catch (const SettingsError& e) {
    // The shipped file is still valid, so the message has to blame the player's file, where the
    // bad value was written.
    EXPECT_NE(std::string(e.what()).find(mine.string() + ": timeServer"), std::string::npos)
        << e.what();
  }
  // An unset variable and an empty one are different states, so each is restored in its own way.
  // The checks above are of the EXPECT kind, which do not return early; an ASSERT would skip this
  // and leave later tests with the changed folder.
  if (before)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

// A path the settings name is checked when they are read: something other than a readable
// regular file there (a FIFO blocked the game's main thread for good inside the TLS library)
// stops the start with the file and the field named, and the certificates of one that passes
// are read then, never opened again.
TEST(PlatformSettings, TheCertificateFileMustBeAReadableRegularFile) {
  store_test::TempDir dir;
  const auto settings = dir.path() / "settings.json";
  const auto fifo = dir.path() / "time.pem";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::filesystem::create_directory(dir.path() / "folder.pem");
  // One byte over the limit: 1048576 plus 1.
  store_test::WriteFile(dir.path() / "huge.pem", std::string((1 << 20) + 1, 'A'));
  // The bare names are looked up in the folder of the settings file. /dev/zero never reaches an
  // end, so the kind of file has to be checked before its contents are read.
  const std::pair<const char*, const char*> cases[] = {
      {"time.pem", "time.pem is not a regular file"},
      {"folder.pem", "folder.pem is not a regular file"},
      {"missing.pem", "missing.pem: no such file"},
      {"/dev/zero", "/dev/zero is not a regular file"},
      {"huge.pem", "huge.pem is larger than 1 MB"},
  };
  for (const auto& [name, message] : cases) {
    SCOPED_TRACE(name);
    store_test::WriteFile(settings, std::string(R"({"timeServerCaFile": ")") + name + "\"}");
    try {
      LoadSettings(settings);
      ADD_FAILURE() << "accepted";
    } catch (const SettingsError& e) {
      EXPECT_NE(std::string(e.what()).find(settings.string() + ": timeServerCaFile: "),
                std::string::npos)
          << e.what();
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
  store_test::WriteFile(dir.path() / "good.pem", "-----BEGIN CERTIFICATE-----\n");
  // The relative name is joined to the folder of the settings file, not to the working directory,
  // and the joined path is what the settings keep.
  store_test::WriteFile(settings, R"({"timeServerCaFile": "good.pem"})");
  const Settings s = LoadSettings(settings);
  EXPECT_EQ(s.timeServerCaFile, (dir.path() / "good.pem").string());
  // The contents are held in the settings unchanged, so later use does not depend on the file
  // still being there.
  EXPECT_EQ(s.timeServerCa, "-----BEGIN CERTIFICATE-----\n");
}

TEST(PlatformSettings, RedactedShowsAtMostTheLastFourCharacters) {
  using vornhold::platform::Redacted;
  // A short value becomes one star for each character, so seven digits give seven stars and none
  // is shown. A long one is cut to dots and its last four characters, which also hides its length.
  EXPECT_EQ(Redacted(""), "");
  EXPECT_EQ(Redacted("1234567"), "*******");
  EXPECT_EQ(Redacted("ca-app-pub-3940256099942544/1033173712"), "...3712");
}

}  // namespace
