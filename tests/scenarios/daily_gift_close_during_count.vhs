# The panel's close control while the coins are still counted: only the
# dark background goes, the "video" ad is asked for all the same, and the
# panel closes by itself 2.2 s after the count with the coins paid.
net time "2026-12-23/10:00:00"
frames 2
wait 1
click StartGame.btn_Start
wait 1.2
set DailyReward.minRewardCoinValue 35
set DailyReward.maxRewardCoinValue 35
click DailyReward.timerButton
wait 2.3
expect text RewardUIController.rewardText > "1"
expect store Money == 500
expect dump platform.ads.shown.size == 0
click /Canvas/RewardUI/btn_Close
expect active DailyReward.rewardUIBG false
expect active DailyReward.rewardUI true
expect dump platform.ads.shown.size == 1
expect dump platform.ads.shown[0].placement == "video"
ads next finished
# The count ends 2.15 s + 35 frames after the claim; the panel goes 2.2 s later.
wait 0.5
expect store Money == 535
expect active DailyReward.rewardUI true
wait 1.8
expect active DailyReward.rewardUI true
wait 0.3
expect active DailyReward.rewardUI false
expect active DailyReward.dailyRewardBtn true
expect store Money == 535
