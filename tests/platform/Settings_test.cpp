#include "platform/Settings.h"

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
  EXPECT_EQ(s.ads.bannerUnit, "");
  EXPECT_EQ(s.leaderboards.totalCoins, "CgkI-coins");
  EXPECT_EQ(s.leaderboards.hardWins, Settings::Leaderboards::kHardWins);
  EXPECT_EQ(s.TimeEndpointUrl(), "https://time.example.org/timespan.php");
  EXPECT_EQ(s.shareLink, "https://example.org/vornhold");
}

TEST(PlatformSettings, TheDefaultsNeedNoFile) {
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
  const Case cases[] = {
      {R"({"ads": {"gameId": 12}})", "my.json: ads.gameId: expected a string, got a number (12)"},
      {R"({"ads": "x"})", "my.json: ads: expected an object, got a string"},
      {R"({"leaderboards": {"easyWins": ""}})",
       "my.json: leaderboards.easyWins: expected a board identifier"},
      {R"({"timeServer": "http://time.example.org"})",
       "my.json: timeServer: expected an https:// address"},
      {R"({"timeServer": "https://time.example.org/timespan.php"})",
       "my.json: timeServer: expected only a scheme and host"},
      {R"([1, 2])", "my.json: (file): expected an object, got a list"},
      {R"({"ads": )", "my.json: (file): not valid JSON"},
  };
  for (const Case& c : cases) {
    try {
      ParseSettings(c.json, "my.json");
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const SettingsError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.json << " -> " << e.what();
    }
  }
}

TEST(PlatformSettings, AnUnknownKeyIsReportedAndIgnored) {
  store_test::LogCapture log;
  const Settings s = ParseSettings(R"({"ads": {"gameID": "typo"}})", "my.json");
  EXPECT_EQ(s.ads.gameId, "");
  EXPECT_NE(log.text().find("my.json: unknown setting 'ads.gameID' ignored"), std::string::npos)
      << log.text();
}

TEST(PlatformSettings, TheFileIsFoundInTheDataDirectoryOrWhereTheCommandLineSays) {
  store_test::TempDir dir;
  const char* before = std::getenv("XDG_DATA_HOME");
  const std::string saved = before ? before : "";
  setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
  EXPECT_EQ(LoadSettings().source, "") << "no file: every default";
  std::filesystem::create_directories(dir.path() / "vornhold");
  store_test::WriteFile(dir.path() / "vornhold" / "settings.json", R"({"shareLink": "a"})");
  EXPECT_EQ(LoadSettings().shareLink, "a");
  store_test::WriteFile(dir.path() / "other.json", R"({"shareLink": "b"})");
  EXPECT_EQ(LoadSettings(dir.path() / "other.json").shareLink, "b");
  EXPECT_THROW(LoadSettings(dir.path() / "missing.json"), SettingsError);
  if (before)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

TEST(PlatformSettings, RedactedShowsAtMostTheLastFourCharacters) {
  using vornhold::platform::Redacted;
  EXPECT_EQ(Redacted(""), "");
  EXPECT_EQ(Redacted("1234567"), "*******");
  EXPECT_EQ(Redacted("ca-app-pub-3940256099942544/1033173712"), "...3712");
}

}  // namespace
