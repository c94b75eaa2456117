# A device whose clock runs fast: the bar runs out before the server's time
# is up, the server is asked again before the gift opens, and the countdown
# starts over from the time the server says is left.
net time "2026-12-23/10:00:00"
frames 2
wait 1
click StartGame.btn_Start
wait 1.2
set DailyReward.hours 0
set DailyReward.minutes 1
click DailyReward.timerButton
frames 3
expect store _timer == "10:00:00"
expect dump platform.net.requests.size == 2
# A minute of frames passes on the device, but only 30 s on the server.
net time "2026-12-23/10:00:30"
wait 59
expect dump platform.net.requests.size == 2
wait 1.1
expect dump platform.net.requests.size == 3
expect text DailyReward.timeLabel == "WAIT"
expect field DailyReward._timerComplete == false
expect field DailyReward._remainingTime == "00:00:30"
expect field DailyReward._value > 0.49
expect field DailyReward._value < 0.5
# Once the server's minute is over, the next run-out opens the gift.
net time "2026-12-23/10:01:00"
wait 29.5
expect text DailyReward.timeLabel == "WAIT"
wait 1
expect dump platform.net.requests.size == 4
expect text DailyReward.timeLabel == "CLAIM"
expect store _timer == "10:00:00"
