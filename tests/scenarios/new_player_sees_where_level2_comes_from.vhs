# Where the enemies come from, for a new player: from an empty store and by
# the pointer alone, level 1 won as a new player wins it, then level 2 opened
# from the map. In its opening countdown each road's sign says what the first
# wave sends down that road; calling the wave early pays nothing and the
# forecast goes once the wave is out; the arrows along the roads show in the
# level's first seconds only.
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
expect field GameManagerBehavior.MONEY == 220
drag Control_PlayGame.Gun_play[0] Control.towerUI[4]
drag Control_PlayGame.Gun_play[0] Control.towerUI[9]
drag Control_PlayGame.Gun_play[0] Control.towerUI[1]
expect field GameManagerBehavior.MONEY == 10
# The first wave walks into them: the towers kill, and the kills pay.
wait 25
expect store CountAllEnemiesIsKilled > 5
expect field GameManagerBehavior.Health == 20
drag Control_PlayGame.Gun_play[0] Control.towerUI[5]
wait 15
drag Control_PlayGame.Gun_play[0] Control.towerUI[2]
wait 15
tap Control.tower[4]
click Control.btn_Uplevel
wait 15
tap Control.tower[9]
click Control.btn_Uplevel
wait 20
# The upgrade closed the last tower's panel: one tap opens the next one.
tap Control.tower[1]
expect field Control.delPrefabUpSell == true
click Control.btn_Uplevel
wait 20
drag Control_PlayGame.Gun_play[0] Control.towerUI[6]
wait 70
expect active SpawnEnemy.panel_Victory true
expect field GameManagerBehavior.Health > 0
expect store StarLevel_0 == 1
expect store CountLevelPass == 1
expect store WinEasy == 1
wait 1.6
click Victory.btn_Finish
wait 2.1
expect field GameManagerBehavior.scenesValue == 0
wait 1.2
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[1]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
click PickGun.btn_Play
wait 2.1
expect field GameManagerBehavior.scenesValue == 2
wait 1
expect text SpawnEnemy.FinalWave == "ENEMIES COMING...5"
# Five scouts down each of the two roads, and nothing else.
expect active /Canvas/RoadSigns/Road1Entry true
expect field RoadEntry.shownWave == 0
expect field RoadEntry.shownKinds[0] == "1Enemy"
expect text RoadEntry.kindCounts[0] == "×5"
expect active /Canvas/RoadSigns/Road1Entry/Forecast/Kind1 false
expect active /Canvas/RoadSigns/Road2Entry/Forecast true
expect text /Canvas/RoadSigns/Road2Entry/Forecast/Kind0/Count == "×5"
expect active /Canvas/RoadSigns/Road2Entry/Forecast/Kind1 false
layout apart HUD RoadSign
expect active /RoadArrows/Road1 true
expect active /RoadArrows/Road2 true
expect field GameManagerBehavior.MONEY == 370
click SpawnEnemy.btn_NextWave
frames 2
expect field GameManagerBehavior.MONEY == 370
expect field RoadEntry.shownWave == -1
expect active /Canvas/RoadSigns/Road1Entry/Forecast false
expect active /Canvas/RoadSigns/Road2Entry/Forecast false
expect active /Canvas/RoadSigns/Road1Entry true
wait 7
expect active /RoadArrows/Road1 false
expect active /RoadArrows/Road2 false
