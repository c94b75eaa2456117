/*
 * Sends progress counters from the store to the leaderboard platform. LogIn and the leaderboard
 * screen both go through PostAll, which calls Post once per board, while the OnAdd methods post a
 * single counter each. Post checks for the service and the sign-in itself, so its callers need
 * not. The static isSignInLB carries the outcome of a sign-in to CheckLeaderboardAvailable, which
 * polls it.
 */
#include "services/LeaderboardController.h"

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "platform/Leaderboards.h"

namespace vornhold {

LeaderboardController::Boards LeaderboardController::boards() const {
  // Filled by position, so this order must match the fields of Boards; a swap would still compile
  // and send scores to the wrong board.
  return {LEADERBOARD_WIN_HARD,     LEADERBOARD_WIN_MEDIUM,    LEADERBOARD_WIN_EASY,
          LEADERBOARD_LEVEL_UNLOCK, LEADERBOARD_VICTORY_TIMES, LEADERBOARD_TOTAL_COINS};
}

void LeaderboardController::Post(engine::Engine& engine, const char* key,
                                 const std::string& boardId) {
  platform::Leaderboards* platform = engine.service<platform::Leaderboards>();
  // Without a signed-in player nothing is sent or queued; the counter stays in the store, and a
  // later call reads it afresh.
  if (!platform || !platform->IsAuthenticated()) return;
  // Reports are fire and forget: a failed one waits for the next batch.
  platform->ReportScore(static_cast<int64_t>(engine.store().GetInt(key)), boardId, nullptr);
}

void LeaderboardController::PostAll(engine::Engine& engine, const Boards& b) {
  Post(engine, "WinHard", b.hard);
  Post(engine, "WinMedium", b.medium);
  Post(engine, "WinEasy", b.easy);
  Post(engine, "CountLevelPass", b.unlock);
  Post(engine, "VictoryTimes", b.victories);
  Post(engine, "Money", b.coins);
}

void LeaderboardController::LogIn() {
  platform::Leaderboards* platform = engine().service<platform::Leaderboards>();
  if (!platform) return;
  // Set only once the platform is known to exist, so a run without the service does not count as
  // having asked.
  signInAsked = true;
  // The answer may come after the menu is gone; it needs only the engine and
  // the board identifiers as they were asked with.
  platform->Authenticate([e = &engine(), b = boards()](bool success) {
    if (!success) {
      isSignInLB = false;
      return;
    }
    // The batch goes out in the callback because Post drops everything until the player is
    // authenticated.
    PostAll(*e, b);
    isSignInLB = true;
  });
}

// This and the five methods below each send one counter under the same key and board as PostAll; a
// changed key has to be changed in both places.
void LeaderboardController::OnAddWinHardToLeaderBorad() {
  Post(engine(), "WinHard", LEADERBOARD_WIN_HARD);
}
void LeaderboardController::OnAddWinMediumToLeaderBorad() {
  Post(engine(), "WinMedium", LEADERBOARD_WIN_MEDIUM);
}
void LeaderboardController::OnAddWinEasyToLeaderBorad() {
  Post(engine(), "WinEasy", LEADERBOARD_WIN_EASY);
}
void LeaderboardController::OnAddUnlockLevelToLeaderBorad() {
  Post(engine(), "CountLevelPass", LEADERBOARD_LEVEL_UNLOCK);
}
void LeaderboardController::OnAddWVictoryTimesToLeaderBorad() {
  Post(engine(), "VictoryTimes", LEADERBOARD_VICTORY_TIMES);
}
void LeaderboardController::OnAddCoinsToLeaderBorad() {
  Post(engine(), "Money", LEADERBOARD_TOTAL_COINS);
}

void LeaderboardController::ShowLeaderBoard() {
  ShowLeaderBoard_Android();
}

void LeaderboardController::ShowLeaderBoard_Android() {
  // Brings the boards up to date before they are shown; for a player who is not signed in, the
  // whole batch does nothing.
  PostAll(engine(), boards());
  // Opened even when nobody is signed in; what it shows then is the platform's matter.
  if (auto* platform = engine().service<platform::Leaderboards>()) platform->ShowLeaderboardUI();
}

void LeaderboardController::OnLogOut() {
  if (auto* platform = engine().service<platform::Leaderboards>()) platform->SignOut();
}

void LeaderboardController::Inspect(engine::Inspector& in) {
  in("LEADERBOARD_WIN_HARD", LEADERBOARD_WIN_HARD);
  in("LEADERBOARD_WIN_MEDIUM", LEADERBOARD_WIN_MEDIUM);
  in("LEADERBOARD_WIN_EASY", LEADERBOARD_WIN_EASY);
  in("LEADERBOARD_LEVEL_UNLOCK", LEADERBOARD_LEVEL_UNLOCK);
  in("LEADERBOARD_VICTORY_TIMES", LEADERBOARD_VICTORY_TIMES);
  in("LEADERBOARD_TOTAL_COINS", LEADERBOARD_TOTAL_COINS);
  // Static, so an edit here reaches every component that reads the flag.
  in("isSignInLB", isSignInLB);
}

}  // namespace vornhold
