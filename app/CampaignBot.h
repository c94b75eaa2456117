#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AutoStrategy.h"
#include "app/SimPlayer.h"
#include "app/SimShop.h"

namespace content {
struct GameData;
}  // namespace content

namespace engine {
class Button;
class Engine;
class GameObject;
class ProgressStore;
}  // namespace engine

namespace vornhold {
class PickGun;
namespace platform {
class ScriptedPlatform;
}  // namespace platform
}  // namespace vornhold

namespace vornhold::sim {

// How long a campaign may take in real time unless told otherwise.
constexpr double kDefaultWallSeconds = 1800;

// Why a campaign stopped before its end.
struct Stopped : std::runtime_error {
  Stopped(std::string kind, const std::string& reason)
      : std::runtime_error(reason), result(std::move(kind)) {}
  std::string result;  // "limit" or "stuck"
};

struct CampaignOptions {
  uint64_t seed = 1;
  std::vector<int> grades{1};  // played one after the other, each through every level
  int levels = 0;              // 0: every shipped level
  long long maxFrames = 0;     // 0: worked out from the number of levels
  double maxWallSeconds = kDefaultWallSeconds;
  bool table = false;
  std::string dataDir;
  int videosPerShopVisit = 0;
  // The desktop's bonus instead of scripted videos, taken whenever it is ready.
  bool bonuses = false;
  int width = 1280, height = 720;  // the phone's screen, in pixels
  std::string replaysDir;          // where each level's replay is copied; empty: none kept
};

struct LevelResult {
  int level = 0, grade = 0;
  bool won = false;
  int health = 0, kills = 0, score = 0, coins = 0, gems = 0;
  int money = 0;  // the level's money left when it ended
  int stars = 0;  // the shop's stars of every kind, bought so far
  std::string loadout;
  std::string ranking;       // the team, the kind that serves the level best first
  std::map<int, int> spent;  // coins spent in the battle on each kind
  int refused = 0;           // the bot's builds a finger could not drop on their spot
  double gameSeconds = 0;
};

// The player. It looks at the screen through the components' fields, as a
// player reads labels and sees buttons, and acts only through SimPlayer's
// presses and drags. It reads the store only where a player reads a label
// that shows it, and never writes it.
class CampaignBot {
 public:
  CampaignBot(engine::Engine& engine, platform::ScriptedPlatform& platform,
              const CampaignOptions& options, const content::GameData& data, int levels);

  // Called when a level's battle opens, with the store as it stands then.
  void OnBattleStart(std::function<void(int level, int grade, const engine::ProgressStore&)> fn);

  // Plays from the title to the end; `onLevel` gets each level's result.
  void Play(const std::function<void(const LevelResult&)>& onLevel);

  double wallSeconds() const;

 private:
  // One frame, with what a player does besides the game: a video ad that
  // opens is watched to its end. The limits are checked here, so every wait
  // of the campaign ends.
  void Frame();

  void Frames(double seconds);

  template <class Ready>
  void WaitFor(Ready&& ready, const std::string& what);

  // Clicks a button once a player could: it may still be sliding or popping
  // in, and one on a scroll view may have to be scrolled into sight first.
  void Click(const std::function<engine::GameObject*()>& find, const std::string& what);

  // Drags the nearest scroll view holding `object` so that the object comes
  // towards its middle; false when it is in sight or on no scroll view.
  bool ScrollTowards(engine::GameObject& object);

  LevelResult PlayLevel(int level);

  // One pass through the menu to the level; a visit to the shop comes back
  // to the title and makes another.
  LevelResult PlayRound(int level);

  // Opens the achievements page from the map, takes the coins of every goal
  // reached, and closes it again.
  void ClaimAchievements();

  PickGun* Loadout() const;

  // The catalogue tower a buy button covers: the catalogue button on the same card.
  static int KindUnder(const PickGun& pick, const engine::Button& buy);

  // The kinds the player owns: the catalogue towers no buy button covers.
  std::vector<int> Owned() const;

  // What the bot knows of a level's field, at the grade it plays.
  FieldView Field(int level) const;

  // How well a kind serves the level about to be played (slows judged beside
  // the damage kinds owned).
  float Strength(int kind) const;

  // The team: the five owned kinds that serve the coming level best, best first.
  std::vector<int> Team() const;

  // Buys, while the coins on the label pay for one, the tower not yet bought
  // that serves the coming level best among those they pay for, if it serves
  // it better than one of the team.
  void BuyTowers();

  bool InLoadout(int kind) const;

  // Taps a loadout icon away, and waits for it to shrink and go.
  void Remove(int kind);

  // Makes the loadout the team: adds the kinds missing from it (making room
  // first when it is full), then takes out the others.
  void PickTeam();

  static std::vector<int> Kinds(const std::string& loadout);

  LevelResult Battle(int level, const std::string& loadout);

  engine::Engine& engine_;
  const content::GameData& data_;
  platform::ScriptedPlatform& platform_;
  const CampaignOptions& options_;
  int levels_;
  SimPlayer player_;
  const TowerCatalog* catalog_;
  SimShop shop_;
  long long maxFrames_;
  int level_ = 0;  // the level being chosen or played, from 0
  int grade_ = 1;  // the grade it is played at
  std::chrono::steady_clock::time_point wallStart_;
  std::function<void(int, int, const engine::ProgressStore&)> onBattleStart_;
};

}  // namespace vornhold::sim
