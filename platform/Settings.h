#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/KeyBindings.h"

namespace vornhold::platform {

// The identifiers of the game's outside accounts: ad service ids, leaderboard
// ids, the time server and the share link. Every field has a default; the
// shipped settings.json and then the player's own file override any of them. The layout of the file
// is documented in README.md.
struct Settings {
  struct Ads {
    std::string gameId;            // rewarded-video service
    std::string interstitialUnit;  // banner/interstitial service, full-screen unit
    std::string bannerUnit;        // banner/interstitial service, bottom banner unit
  };
  struct Leaderboards {
    // The build's own board identifiers; LeaderboardIds names them.
    static constexpr std::string_view kHardWins = "vornhold_hard_wins";
    static constexpr std::string_view kMediumWins = "vornhold_medium_wins";
    static constexpr std::string_view kEasyWins = "vornhold_easy_wins";
    static constexpr std::string_view kLevelUnlocks = "vornhold_level_unlocks";
    static constexpr std::string_view kVictories = "vornhold_number_of_victories";
    static constexpr std::string_view kTotalCoins = "vornhold_total_coins";

    std::string hardWins{kHardWins};
    std::string mediumWins{kMediumWins};
    std::string easyWins{kEasyWins};
    std::string levelUnlocks{kLevelUnlocks};
    std::string victories{kVictories};
    std::string totalCoins{kTotalCoins};
  };

  static constexpr std::string_view kDefaultTimeServer = "https://localhost:8443";
  static constexpr std::string_view kTimeEndpointPath = "/timespan.php";
  static constexpr std::string_view kFileName = "settings.json";

  Ads ads;
  Leaderboards leaderboards;
  std::string timeServer{kDefaultTimeServer};  // scheme and host, no path
  // Certificates trusted for the time server instead of the system's (PEM),
  // for a private server with a certificate of its own; empty: the system's.
  std::string timeServerCaFile;
  // Its certificates, read (and the path checked) when the settings file naming it was.
  std::string timeServerCa;
  std::string shareLink;
  // The keys and controller buttons of each action; "keys" in the file names
  // an action and its key, or a list of keys ([] for none).
  KeyBindings keys = KeyBindings::Defaults();
  // The language chosen on the settings page ("de", "pt_BR"); empty: the locale's.
  std::string language;
  std::filesystem::path source;  // the last file read, empty when all defaults

  // The full address the daily reward asks for the server's time.
  std::string TimeEndpointUrl() const { return timeServer + std::string(kTimeEndpointPath); }
};

// A settings file that cannot be used. The message names the file, the field
// and what was expected, so the player can fix it.
struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The shipped `shipped` file (the data directory's settings.json) over the built-in defaults,
// then the player's file over that: `file`, or ConfigDirectory()/settings.json when `file` is
// empty. Either may set any subset of the keys. A missing shipped or default player file is
// skipped; a missing `file` is an error. Unknown keys are reported in the log and ignored.
// Throws SettingsError naming the file at fault.
Settings LoadSettings(const std::filesystem::path& file = {},
                      const std::filesystem::path& shipped = {});
// The same from text, over `base`; `fileName` only names the source in messages.
Settings ParseSettings(std::string_view json, std::string_view fileName, Settings base = {});

// An identifier as it may appear in logs and dumps: only its last four
// characters, so an account id never lands in a log in the clear.
std::string Redacted(std::string_view secret);

}  // namespace vornhold::platform
