/*
 * Plays the daily gift through the menu with a scripted time server. ClaimAt takes the gift once,
 * which leaves a time and a date in the store, and later menu loads compare the server's reply
 * with them. The tests then check that bad replies change nothing, that the claim handler guards
 * itself, and which amounts can be drawn.
 */
#include "services/DailyReward.h"

#include <gtest/gtest.h>

#include <sstream>

#include "frontend/StartGame.h"
#include "tests/frontend/GameWorld.h"

namespace {

using vornhold::DailyReward;
using Answer = vornhold::platform::ScriptedHttpsClient::Answer;

// Every key with its kind and value, to see that nothing at all changed.
std::string Snapshot(const engine::ProgressStore& store) {
  // All value fields are printed whatever the kind, so a key that changed only its kind also shows
  // up as a difference.
  std::ostringstream out;
  for (const auto& [key, v] : store.Entries())
    out << key << "=" << static_cast<int>(v.kind) << ":" << v.i << ":" << v.f << ":" << v.s << "\n";
  return out.str();
}

class DailyRewardTest : public frontend_test::GameWorld {
 protected:
  // The clock is set before the load because the menu asks for the time as it starts. The last six
  // seconds let the payout finish, so that the store is at rest when the caller reads it.
  void ClaimAt(const std::string& dateTime) {
    platform.https().SetClock(dateTime);
    Load("GameMenu");
    Run(1);
    Click(Get<vornhold::StartGame>().btn_Start);
    Run(1.2);
    Click(Get<DailyReward>().timerButton);
    Run(6);
  }
};

TEST_F(DailyRewardTest, NoUnusableReplyChangesAnyStoreKey) {
  ClaimAt("2026-12-23/10:00:00");
  ASSERT_EQ(store.GetString("_timer"), "10:00:00");
  const std::string before = Snapshot(store);
  // A usable reply would open the gift: a later server day.
  platform.https().SetClock("2026-12-24/10:00:00");
  // The bodies break the expected "year-month-day/hour:minute:second" form in one way each: a
  // wrong separator, a missing or non-numeric part, a day too large for an integer, hour 24, or a
  // megabyte of digits. The last two give no body at all, by failing or by never answering.
  const Answer bad[] = {
      {Answer::Kind::Body, "2026-12-24 10:00:00"},
      {Answer::Kind::Body, "2026-12/10:00:00"},
      {Answer::Kind::Body, "2026-12-x/10:00:00"},
      {Answer::Kind::Body, "2026-12-2412345678901/10:00:00"},
      {Answer::Kind::Body, ""},
      {Answer::Kind::Body, "/"},
      {Answer::Kind::Body, "2026-12-24/"},
      {Answer::Kind::Body, "2026-12-24/10:00"},
      {Answer::Kind::Body, "2026-12-24/24:00:00"},
      {Answer::Kind::Body, std::string(1 << 20, '7')},
      {Answer::Kind::Fail, ""},
      {Answer::Kind::Hang, ""},
  };
  for (const Answer& answer : bad) {
    SCOPED_TRACE(answer.body.substr(0, 40));
    // A queued answer takes precedence over the clock and is used up by the request of the load
    // that follows.
    platform.https().Queue(answer);
    Load("GameMenu");
    Run(2);
    EXPECT_EQ(Get<DailyReward>().timeLabel->text, "WAIT");
    EXPECT_FALSE(Get<DailyReward>().timerButton->interactable);
    EXPECT_EQ(Snapshot(store), before);
  }
  // The first usable reply after them all opens the gift.
  Load("GameMenu");
  // The queue is empty now, so the reply comes from the clock: December 24, one day after the
  // stored claim.
  Run(0.5);
  EXPECT_EQ(Get<DailyReward>().timeLabel->text, "CLAIM");
  EXPECT_TRUE(Get<DailyReward>().timerButton->interactable);
}

TEST_F(DailyRewardTest, TheClaimIsRefusedUnlessTheLabelSaysClaim) {
  ClaimAt("2026-12-23/10:00:00");
  const int money = store.GetInt("Money");
  DailyReward& daily = Get<DailyReward>();
  ASSERT_EQ(daily.timeLabel->text, "WAIT");
  // Calling the handler directly goes around the disabled button, so the refusal must come from
  // the handler itself.
  daily.rewardClicked();
  Run(6);
  EXPECT_EQ(store.GetInt("Money"), money);
  EXPECT_EQ(store.GetString("_timer"), "10:00:00");
}

// Amounts are drawn from 20..50 and rounded down to fives.
TEST_F(DailyRewardTest, RewardsAreMultiplesOfFiveInTheRange) {
  Load("GameMenu");
  DailyReward& daily = Get<DailyReward>();
  bool seen[51] = {};
  for (int i = 0; i < 2000; ++i) {
    // Integer division drops the remainder: 47 / 5 * 5 = 45. Only a draw of exactly 50 gives 50,
    // so the many rounds are needed to see every multiple.
    const int r = daily.GetRandomRewardCoins() / 5 * 5;
    ASSERT_GE(r, 20);
    ASSERT_LE(r, 50);
    seen[r] = true;
  }
  for (int r = 20; r <= 50; r += 5) EXPECT_TRUE(seen[r]) << r;
}

}  // namespace
