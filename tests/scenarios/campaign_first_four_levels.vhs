# A new player's first campaign, from an empty store and by the pointer
# alone, with the Machine tower the game starts with: levels 1, 2 and 3 from
# the map, then level 4, the first level on a clock, won by the kill count
# when the clock runs out. The towers stand where, and go up when, the
# built-in player of `vornhold sim` puts them.
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
click PickGun.btn_Play
expect store NumberGun == "10000"
wait 2.1
expect field GameManagerBehavior.scenesValue == 1
frames 2
wait 1.62
drag Control_PlayGame.Gun_play[0] Control.towerUI[4]
wait 0.25
drag Control_PlayGame.Gun_play[0] Control.towerUI[0]
wait 0.25
drag Control_PlayGame.Gun_play[0] Control.towerUI[1]
wait 31.25
drag Control_PlayGame.Gun_play[0] Control.towerUI[6]
wait 20.75
drag Control_PlayGame.Gun_play[0] Control.towerUI[9]
wait 13.50
drag Control_PlayGame.Gun_play[0] Control.towerUI[3]
wait 21.00
drag Control_PlayGame.Gun_play[0] Control.towerUI[5]
wait 10.75
drag Control_PlayGame.Gun_play[0] Control.towerUI[8]
wait 9.00
drag Control_PlayGame.Gun_play[0] Control.towerUI[7]
wait 7.93
tap Control.tower[4]
click Control.btn_Uplevel
wait 17.82
drag Control_PlayGame.Gun_play[0] Control.towerUI[2]
wait 5.70
tap Control.tower[0]
click Control.btn_Uplevel
wait 63.3
expect active SpawnEnemy.panel_Victory true
expect field GameManagerBehavior.Health > 0
expect store StarLevel_0 == 1
expect store CountLevelPass == 1
wait 1.6
click Victory.btn_Finish
wait 2.1
expect field GameManagerBehavior.scenesValue == 0
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[1]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
click PickGun.btn_Play
wait 2.1
expect field GameManagerBehavior.scenesValue == 2
frames 2
wait 1.62
drag Control_PlayGame.Gun_play[0] Control.towerUI[5]
wait 0.25
drag Control_PlayGame.Gun_play[0] Control.towerUI[6]
wait 0.25
drag Control_PlayGame.Gun_play[0] Control.towerUI[3]
wait 14.00
drag Control_PlayGame.Gun_play[0] Control.towerUI[2]
wait 19.25
drag Control_PlayGame.Gun_play[0] Control.towerUI[4]
wait 9.75
drag Control_PlayGame.Gun_play[0] Control.towerUI[8]
wait 19.00
drag Control_PlayGame.Gun_play[0] Control.towerUI[9]
wait 14.50
drag Control_PlayGame.Gun_play[0] Control.towerUI[10]
wait 9.00
drag Control_PlayGame.Gun_play[0] Control.towerUI[0]
wait 6.50
drag Control_PlayGame.Gun_play[0] Control.towerUI[1]
wait 15.93
tap Control.tower[5]
click Control.btn_Uplevel
wait 7.77
tap Control.tower[6]
click Control.btn_Uplevel
wait 14.00
tap Control.tower[3]
click Control.btn_Uplevel
wait 4.50
tap Control.tower[2]
click Control.btn_Uplevel
wait 7.50
tap Control.tower[4]
click Control.btn_Uplevel
wait 14.75
tap Control.tower[8]
click Control.btn_Uplevel
wait 6.75
tap Control.tower[9]
click Control.btn_Uplevel
wait 7.00
tap Control.tower[10]
click Control.btn_Uplevel
wait 16.00
tap Control.tower[0]
click Control.btn_Uplevel
wait 6.75
tap Control.tower[5]
click Control.btn_Uplevel
wait 6.05
drag Control_PlayGame.Gun_play[0] Control.towerUI[7]
wait 64.8
expect active SpawnEnemy.panel_Victory true
expect field GameManagerBehavior.Health > 0
expect store StarLevel_1 == 1
expect store CountLevelPass == 2
wait 1.6
click Victory.btn_Finish
wait 2.1
expect field GameManagerBehavior.scenesValue == 0
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[2]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
click PickGun.btn_Play
wait 2.1
expect field GameManagerBehavior.scenesValue == 3
frames 2
wait 1.62
drag Control_PlayGame.Gun_play[0] Control.towerUI[8]
wait 0.25
drag Control_PlayGame.Gun_play[0] Control.towerUI[2]
wait 0.25
drag Control_PlayGame.Gun_play[0] Control.towerUI[1]
wait 0.25
drag Control_PlayGame.Gun_play[0] Control.towerUI[6]
wait 21.00
drag Control_PlayGame.Gun_play[0] Control.towerUI[11]
wait 17.75
drag Control_PlayGame.Gun_play[0] Control.towerUI[9]
wait 13.50
drag Control_PlayGame.Gun_play[0] Control.towerUI[0]
wait 17.25
drag Control_PlayGame.Gun_play[0] Control.towerUI[5]
wait 5.75
drag Control_PlayGame.Gun_play[0] Control.towerUI[3]
wait 19.00
drag Control_PlayGame.Gun_play[0] Control.towerUI[4]
wait 7.00
drag Control_PlayGame.Gun_play[0] Control.towerUI[7]
wait 15.00
drag Control_PlayGame.Gun_play[0] Control.towerUI[10]
wait 6.43
tap Control.tower[8]
click Control.btn_Uplevel
wait 5.52
tap Control.tower[2]
click Control.btn_Uplevel
wait 14.00
tap Control.tower[1]
click Control.btn_Uplevel
wait 7.75
tap Control.tower[6]
click Control.btn_Uplevel
wait 15.00
tap Control.tower[11]
click Control.btn_Uplevel
wait 7.75
tap Control.tower[9]
click Control.btn_Uplevel
wait 13.50
tap Control.tower[0]
click Control.btn_Uplevel
wait 2.50
tap Control.tower[5]
click Control.btn_Uplevel
wait 14.50
tap Control.tower[3]
click Control.btn_Uplevel
wait 6.00
tap Control.tower[4]
click Control.btn_Uplevel
wait 6.50
tap Control.tower[8]
click Control.btn_Uplevel
wait 2.75
tap Control.tower[7]
click Control.btn_Uplevel
wait 2.00
tap Control.tower[10]
click Control.btn_Uplevel
wait 17.25
tap Control.tower[2]
click Control.btn_Uplevel
wait 5.50
tap Control.tower[1]
click Control.btn_Uplevel
wait 4.50
tap Control.tower[6]
click Control.btn_Uplevel
wait 15.00
tap Control.tower[11]
click Control.btn_Uplevel
wait 6.50
tap Control.tower[9]
click Control.btn_Uplevel
wait 6.50
tap Control.tower[0]
click Control.btn_Uplevel
wait 8.00
tap Control.tower[5]
click Control.btn_Uplevel
wait 64.2
expect active SpawnEnemy.panel_Victory true
expect field GameManagerBehavior.Health > 0
expect store StarLevel_2 == 1
expect store CountLevelPass == 3
wait 1.6
click Victory.btn_Finish
wait 2.1
expect field GameManagerBehavior.scenesValue == 0
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[3]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
click PickGun.btn_Play
wait 2.1
expect field GameManagerBehavior.scenesValue == 4
frames 2
expect active SpawnEnemyInTime.timeCount false
expect field GameManagerBehavior.MaxWave == 120
wait 1.62
drag Control_PlayGame.Gun_play[0] Control.towerUI[0]
wait 0.25
drag Control_PlayGame.Gun_play[0] Control.towerUI[1]
wait 0.25
drag Control_PlayGame.Gun_play[0] Control.towerUI[2]
wait 16.50
drag Control_PlayGame.Gun_play[0] Control.towerUI[4]
wait 11.25
drag Control_PlayGame.Gun_play[0] Control.towerUI[3]
wait 10.00
drag Control_PlayGame.Gun_play[0] Control.towerUI[6]
wait 7.50
drag Control_PlayGame.Gun_play[0] Control.towerUI[8]
wait 8.25
drag Control_PlayGame.Gun_play[0] Control.towerUI[5]
wait 4.00
drag Control_PlayGame.Gun_play[0] Control.towerUI[7]
wait 9.50
drag Control_PlayGame.Gun_play[0] Control.towerUI[9]
wait 5.00
drag Control_PlayGame.Gun_play[0] Control.towerUI[10]
wait 8.75
drag Control_PlayGame.Gun_play[0] Control.towerUI[11]
wait 5.93
tap Control.tower[0]
click Control.btn_Uplevel
wait 7.52
tap Control.tower[1]
click Control.btn_Uplevel
wait 7.25
tap Control.tower[2]
click Control.btn_Uplevel
wait 4.50
tap Control.tower[4]
click Control.btn_Uplevel
wait 8.75
tap Control.tower[3]
click Control.btn_Uplevel
wait 4.50
tap Control.tower[6]
click Control.btn_Uplevel
wait 4.75
tap Control.tower[8]
click Control.btn_Uplevel
expect active SpawnEnemyInTime.timeCount true
expect field GameManagerBehavior.gameOver == false
wait 90.0
expect field SpawnEnemyInTime.timeUp <= 0
expect field GameManagerBehavior.KillInLevel >= 120
expect active SpawnEnemyInTime.panel_Victory true
expect field GameManagerBehavior.Health > 0
expect store StarLevel_3 == 1
expect store CountLevelPass == 4
wait 1.6
click Victory.btn_Finish
wait 2.1
expect field GameManagerBehavior.scenesValue == 0
expect store StarCount == 4
