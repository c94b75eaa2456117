# A new player's first daily gift, by taps alone: it can be opened at once,
# the reward panel counts the coins into "Money", and the gift opens again
# six hours later by the server's clock.
frames 2
# Never claimed: "CLAIM" without asking the server, and a reminder 15 minutes ahead.
expect text DailyReward.timeLabel == "CLAIM"
expect dump platform.notifications.clears == 1
expect dump platform.notifications.scheduled.size == 1
expect dump platform.notifications.scheduled[0].id == 1
expect dump platform.notifications.scheduled[0].delayMs == 900000
expect dump platform.notifications.scheduled[0].title == "Your gift is ready to be opened"
expect dump platform.notifications.scheduled[0].text == "Tap to claim awesome gift"
expect dump platform.notifications.scheduled[0].color == "[255,68,68,255]"
expect dump platform.notifications.scheduled[0].largeIcon == "app_icon"
expect dump platform.notifications.scheduled[0].channel == "default"
# Only the time manager's own request at start-up is out, still unanswered.
expect dump platform.net.requests.size == 1
expect dump platform.net.requests[0].url == "https://localhost:8443/timespan.php"
expect dump platform.net.requests[0].answer == "waiting"
net time "2026-12-23/10:00:00"
wait 1
click StartGame.btn_Start
wait 1.2
expect active DailyReward.dailyRewardBtn true
click DailyReward.timerButton
# The claim is marked at once and timed by the server's answer a frame later.
expect store _timer == "Standby"
expect text DailyReward.timeLabel == "WAIT"
expect active DailyReward.rewardUI true
expect active DailyReward.rewardUIBG true
expect active DailyReward.dailyRewardBtn false
expect field RewardUIController.isRewarding == true
frames 3
expect store _timer == "10:00:00"
expect store _date == 20261223
expect dump platform.net.requests.size == 2
expect field DailyReward._timerIsReady == true
expect field DailyReward._value == 1
# The box shakes for two seconds, bursts, and the count runs one coin a frame.
wait 1.9
expect active RewardUIController.animatedGiftBox true
expect store Money == 500
wait 1.4
expect active RewardUIController.animatedGiftBox false
expect active RewardUIController.congratsText true
expect active RewardUIController.sunburst true
expect store Money > 500
expect store Money <= 550
expect field RewardUIController.isRewarding == true
wait 1
expect field RewardUIController.isRewarding == false
expect active DailyReward.rewardUI true
# The panel closes by itself and the gift's control comes back, waiting.
wait 1.2
expect active DailyReward.rewardUI false
expect active DailyReward.rewardUIBG false
expect active DailyReward.dailyRewardBtn true
expect text DailyReward.timeLabel == "WAIT"
# The bar has run down by the few seconds gone.
expect field DailyReward._value < 1
expect field DailyReward._value > 0.999
# One second short of six hours on the server: still waiting, nothing rewritten.
net time "2026-12-23/15:59:59"
scene GameMenu
frames 3
expect text DailyReward.timeLabel == "WAIT"
expect store _timer == "10:00:00"
expect field DailyReward._remainingTime == "00:00:01"
# Six hours to the second: the gift opens again.
net time "2026-12-23/16:00:00"
scene GameMenu
frames 3
expect text DailyReward.timeLabel == "CLAIM"
expect store _timer == "10:00:00"
