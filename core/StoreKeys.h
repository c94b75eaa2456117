#pragma once

#include <array>
#include <string>
#include <string_view>

// Every key of the progress store, spelled once. The keys are the contract
// with players' saved files, so they never change spelling (not even the
// odd ones, "StarLase", "_timer").
namespace vornhold::keys {

// Settings.
inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kSound = "Sound";
inline constexpr std::string_view kGrid = "Grid";
inline constexpr std::string_view kVibrate = "Vibrate";

// First run, tutorial and ad counters.
inline constexpr std::string_view kFirstOnApp = "FirstOnApp";
inline constexpr std::string_view kTutNum = "TutNum";
inline constexpr std::string_view kAdsNum = "AdsNum";
inline constexpr std::string_view kAdsNumCount = "AdsNumCount";
inline constexpr std::string_view kAdsFlag = "AdsFlag";

// Currencies.
inline constexpr std::string_view kMoney = "Money";
inline constexpr std::string_view kGems = "Gems";

// Level progress and level choice.
inline constexpr std::string_view kLevel = "Level";
inline constexpr std::string_view kGrade = "Grade";
inline constexpr std::string_view kIDSceneIsLoaded = "IDSceneIsLoaded";
inline constexpr std::string_view kStarCount = "StarCount";
inline constexpr std::string_view kCountLevelPass = "CountLevelPass";

// Statistics counters.
inline constexpr std::string_view kWinEasy = "WinEasy";
inline constexpr std::string_view kWinMedium = "WinMedium";
inline constexpr std::string_view kWinHard = "WinHard";
inline constexpr std::string_view kVictoryTimes = "VictoryTimes";
inline constexpr std::string_view kDefeatTimes = "DefeatTimes";
inline constexpr std::string_view kWavesPass = "WavesPass";
inline constexpr std::string_view kCountAllEnemiesIsKilled = "CountAllEnemiesIsKilled";
inline constexpr std::string_view kKillGolem = "KillGolem";
inline constexpr std::string_view kKillMystic = "KillMystic";

// Tower loadout.
inline constexpr std::string_view kNumberGun = "NumberGun";
inline constexpr std::string_view kBought = "Bought";

// Upgrade shop page shown first.
inline constexpr std::string_view kChooseStore = "ChooseStore";

// Daily reward.
inline constexpr std::string_view kTimer = "_timer";
inline constexpr std::string_view kDate = "_date";

// Tower kinds run from 1 to 10.
inline constexpr int kTowerKinds = 10;

// The shop's star key of each tower kind, kind 1 first.
inline constexpr std::array<std::string_view, kTowerKinds> kStarKeys = {
    "StarMachineTower", "StarIce",   "StarLase",   "StarVoltage", "StarReaper",
    "StarToxic",        "StarCanon", "StarTobber", "StarTesla",   "StarMission"};

// Keys built at run time. Kinds outside 1..10 give an empty key, which no
// reader or writer uses.
std::string StarLevelKey(int levelIndex);     // "StarLevel_" + n, levels 0..19
std::string AchiKey(int achievementIndex);    // "Achi" + i
std::string MachineDamageKey(int towerKind);  // "Machine" + kind + "Damage"
std::string MachineRateKey(int towerKind);    // "Machine" + kind + "Rate"
std::string_view StarKey(int towerKind);
// A player's own level, by the hash of its file's bytes (16 hex digits): the
// highest grade it was won at, and its best score.
std::string CustomStarsKey(std::string_view fileHash);  // "CustomStars_" + hash
std::string CustomBestKey(std::string_view fileHash);   // "CustomBest_" + hash

}  // namespace vornhold::keys
