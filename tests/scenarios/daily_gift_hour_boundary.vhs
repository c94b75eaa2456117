# Claimed at 10:00 with a one-hour wait: "WAIT" at 10:59:59 on the server,
# "CLAIM" from 11:00:00, whatever the device's own clock says.
net time "2026-12-23/10:00:00"
frames 2
wait 1
click StartGame.btn_Start
wait 1.2
set DailyReward.hours 1
click DailyReward.timerButton
frames 3
expect store _timer == "10:00:00"
net time "2026-12-23/10:59:59"
scene GameMenu
set DailyReward.hours 1
frames 3
expect text DailyReward.timeLabel == "WAIT"
expect field DailyReward._remainingTime == "00:00:01"
net time "2026-12-23/11:00:00"
scene GameMenu
set DailyReward.hours 1
frames 3
expect text DailyReward.timeLabel == "CLAIM"
expect field DailyReward._timerComplete == true
expect store _timer == "10:00:00"
expect store _date == 20261223
