# Time server replies the game cannot use change no store key and keep the
# gift shut ("WAIT") until a later check gets a usable time.
net time "2026-12-23/10:00:00"
frames 2
wait 1
click StartGame.btn_Start
wait 1.2
click DailyReward.timerButton
wait 6
expect store _timer == "10:00:00"
expect store _date == 20261223
store get Money
# Each reply below answers the check of a fresh menu; the clock would open the gift.
net time "2026-12-24/10:00:00"
# No "/".
net reply "2026-12-24 10:00:00"
scene GameMenu
frames 3
expect dump platform.net.requests[2].answer.body == "2026-12-24 10:00:00"
expect text DailyReward.timeLabel == "WAIT"
expect store _timer == "10:00:00"
expect store _date == 20261223
# A date of two fields.
net reply "2026-12/10:00:00"
scene GameMenu
frames 3
expect text DailyReward.timeLabel == "WAIT"
expect store _timer == "10:00:00"
expect store _date == 20261223
# An empty body.
net reply ""
scene GameMenu
frames 3
expect dump platform.net.requests[4].answer.body == ""
expect text DailyReward.timeLabel == "WAIT"
expect store _timer == "10:00:00"
expect store _date == 20261223
# A time of day that is none.
net reply "2026-12-24/25:61:00"
scene GameMenu
frames 3
expect text DailyReward.timeLabel == "WAIT"
expect store _date == 20261223
# A body of a megabyte.
net reply "2026-12-24/10:00:00" x55189
scene GameMenu
frames 3
expect dump platform.net.requests[6].answer.bytes == 1048591
expect text DailyReward.timeLabel == "WAIT"
expect store _timer == "10:00:00"
expect store _date == 20261223
# A failed request.
net fail
scene GameMenu
frames 3
expect text DailyReward.timeLabel == "WAIT"
expect store _date == 20261223
# A server that never answers.
net hang
scene GameMenu
wait 30
expect dump platform.net.requests[8].answer == "hang"
expect text DailyReward.timeLabel == "WAIT"
expect store _timer == "10:00:00"
expect store _date == 20261223
# None of it touched the coins.
expect store Money > 500
# The next usable answer opens the gift: a later server day.
scene GameMenu
frames 3
expect text DailyReward.timeLabel == "CLAIM"
expect store _date == 20261223
