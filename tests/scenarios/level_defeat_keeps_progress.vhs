# A defeat changes no progress key but "DefeatTimes"; its Finish goes home
# without counting a victory.
store set StarLevel_0 int 2
store set StarCount int 2
store set CountLevelPass int 1
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
click PickGun.btn_Play
wait 2.1
frames 2
set GameManagerBehavior.Health 0
expect active GameManagerBehavior.panel_GameOver true
expect store DefeatTimes == 1
wait 1.6
click GameOver.btn_Finish
expect store IDSceneIsLoaded == 0
wait 2.1
expect field GameManagerBehavior.scenesValue == 0
expect store StarLevel_0 == 2
expect store StarCount == 2
expect store CountLevelPass == 1
expect store Money == 500
expect store WinEasy == 0
expect store VictoryTimes == 0
expect store DefeatTimes == 1
