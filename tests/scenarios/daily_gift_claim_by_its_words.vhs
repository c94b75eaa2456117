# The whole gift control takes the tap: a new player taps the word "CLAIM"
# (not the gift beside it) and the gift opens; later, while it waits, a tap
# on the countdown opens nothing.
net time "2026-12-23/10:00:00"
wait 1
click StartGame.btn_Start
wait 1.2
expect text DailyReward.timeLabel == "CLAIM"
click DailyReward.timeLabel
expect store _timer == "Standby"
expect active DailyReward.rewardUI true
expect active DailyReward.dailyRewardBtn false
wait 6
expect active DailyReward.rewardUI false
expect active DailyReward.dailyRewardBtn true
expect text DailyReward.timeLabel != "CLAIM"
store get Money
click /Canvas/panelMap/DailyRewardBtn/Title
frames 2
expect active DailyReward.rewardUI false
