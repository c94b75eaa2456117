# Level 0, won at Easy before, now won at Hard: its stars go from 1 to 3, the
# star total grows by 2, level 1 opens, the score pays Score / 20 coins, and
# Finish goes home counting the victory.
store set StarLevel_0 int 1
store set StarCount int 1
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Hard
wait 0.6
click PickGun.btn_Play
wait 2.1
expect field GameManagerBehavior.scenesValue == 1
frames 2
# The last wave emptied and reached at once: the victory comes up.
set GameManagerBehavior.Score 1000
set SpawnEnemy.waves[5].maxEnemies[0] 0
set SpawnEnemy.waves[5].maxEnemies[1] 0
set SpawnEnemy.waves[5].maxEnemies[2] 0
set GameManagerBehavior.Wave 5
frames 2
expect active SpawnEnemy.panel_Victory true
expect store StarLevel_0 == 3
expect store StarCount == 3
expect store CountLevelPass == 1
expect store WinHard == 1
expect store Money == 550
expect text Victory.score == "SCORE : 1000"
expect text Victory.money == "50"
expect store VictoryTimes == 0
wait 1.6
click Victory.btn_Finish
expect store VictoryTimes == 1
expect store IDSceneIsLoaded == 0
wait 2.1
expect field GameManagerBehavior.scenesValue == 0
# Back on the map: three stars on level 1 and level 2 open.
wait 1
click StartGame.btn_Start
wait 1.1
expect text SelectLevel.text_TotalStar == "X 3"
expect active SelectLevel.panel_Level[1] true
expect active /Canvas/panelMap/Scroll/Content/Level1/Open/Star3 true
