# A player some way into the game resets from a level's settings page: the
# game restarts in "GameMenu" in the state a first run leaves.
store set StarLevel_0 int 3
store set StarCount int 3
store set CountLevelPass int 1
store set Gems int 40
store set Money int 2500
store set Bought string 123
store set NumberGun string 12300
store set Machine1Damage float 1.5
store set StarMachineTower float 3
store set _timer string Standby
store set Grid int 2
store set Music int 0
wait 1
click StartGame.btn_Start
wait 1.1
expect store TutNum == 1
click SelectLevel.btn_Level[1]
wait 0.6
click SelectLevel.btn_Medium
wait 0.6
click PickGun.btn_Play
wait 2.1
expect field GameManagerBehavior.scenesValue == 2
frames 2
click Control_PlayGame.btn_Setting
wait 0.6
click MainSetting.btn_Reset
wait 0.6
click ResetGame.Reset
frames 1
expect field GameManagerBehavior.scenesValue == 0
expect store FirstOnApp == 1
expect store Music == 1
expect store Sound == 1
expect store Grid == 1
expect store Vibrate == 1
expect store NumberGun == "10000"
expect store Money == 500
expect store Gems == 0
expect store Machine1Damage == 1
expect store Machine10Rate == 1
expect store StarMachineTower == 0
expect store StarLevel_0 == 0
expect store StarCount == 0
expect store CountLevelPass == 0
expect store Bought == ""
expect store _timer == ""
expect store TutNum == 0
# The next visit of the map is a first visit again.
wait 1
click StartGame.btn_Start
wait 1.1
expect store TutNum == 1
expect active SelectLevel.panel_Level[1] false
expect text SelectLevel.text_TotalStar == "X 0"
