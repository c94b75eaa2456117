#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Engine;
}

namespace vornhold {

// Signs the player in to the leaderboard platform, posts six progress
// counters to their boards and opens the platform's screen. Scores are posted
// only in one batch at sign-in and each time the screen is opened, always
// from the store as it is then.
class LeaderboardController : public engine::Component {
  VH_COMPONENT(LeaderboardController)
 public:
  static inline bool isSignInLB = false;
  // A sign-in was asked for in this run: the menu asks on its own only once,
  // whatever the answer; LogIn() asks whenever the player does.
  static inline bool signInAsked = false;

  std::string LEADERBOARD_WIN_HARD;
  std::string LEADERBOARD_WIN_MEDIUM;
  std::string LEADERBOARD_WIN_EASY;
  std::string LEADERBOARD_LEVEL_UNLOCK;
  std::string LEADERBOARD_VICTORY_TIMES;
  std::string LEADERBOARD_TOTAL_COINS;

  void LogIn();
  void OnAddWinHardToLeaderBorad();
  void OnAddWinMediumToLeaderBorad();
  void OnAddWinEasyToLeaderBorad();
  void OnAddUnlockLevelToLeaderBorad();
  void OnAddWVictoryTimesToLeaderBorad();
  void OnAddCoinsToLeaderBorad();
  void ShowLeaderBoard();
  void ShowLeaderBoard_Android();
  void OnLogOut();

  void Inspect(engine::Inspector& in) override;

 private:
  // The six boards by identifier, in posting order.
  struct Boards {
    std::string hard, medium, easy, unlock, victories, coins;
  };
  Boards boards() const;
  static void PostAll(engine::Engine& engine, const Boards& boards);
  static void Post(engine::Engine& engine, const char* key, const std::string& boardId);
};

}  // namespace vornhold
