# A gift claimed at 23:50 with a twelve-hour wait opens at midnight: a later
# server day always opens it.
net time "2026-12-23/23:50:00"
frames 2
wait 1
click StartGame.btn_Start
wait 1.2
set DailyReward.hours 12
click DailyReward.timerButton
frames 3
expect store _timer == "23:50:00"
expect store _date == 20261223
expect field DailyReward._remainingTime == "12:00:00"
net time "2026-12-23/23:59:59"
scene GameMenu
set DailyReward.hours 12
frames 3
expect text DailyReward.timeLabel == "WAIT"
expect field DailyReward._remainingTime == "11:50:01"
net time "2026-12-24/00:00:00"
scene GameMenu
set DailyReward.hours 12
frames 3
expect text DailyReward.timeLabel == "CLAIM"
# The opened gift asks to be taken again, under the same notification id.
expect dump platform.notifications.scheduled.size == 2
expect dump platform.notifications.scheduled[1].id == 1
# A server day before the claim's (a clock put back) keeps it shut, with no countdown.
net time "2026-12-22/12:00:00"
scene GameMenu
frames 3
expect text DailyReward.timeLabel == "WAIT"
expect field DailyReward._timerIsReady == false
wait 2
expect text DailyReward.timeLabel == "WAIT"
expect store _timer == "23:50:00"
expect store _date == 20261223
