# A new player's first level by the keys alone, with the desktop services: Return
# on the title and the loadout, the mouse only pointing (no button pressed) at the
# spots, 1 to build the palette's first tower on the spot under the pointer, U to
# upgrade it, Space for the next wave, P to pause and go on, F for double speed,
# and Return for Finish once the level is won.
#! --services desktop
wait 1
key return
wait 1.1
expect active SelectLevel.btn_Level[0] true
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
key return
wait 2.1
expect field GameManagerBehavior.scenesValue == 1
frames 2
expect field GameManagerBehavior.MONEY == 220
# A key over the HUD builds nothing.
point Control_PlayGame.btn_Setting
key 1
expect field GameManagerBehavior.MONEY == 220
point Control.tower[4]
key 1
expect field GameManagerBehavior.MONEY == 150
expect field Control.tower_gun[4] != null
point Control.tower[9]
key 1
point Control.tower[1]
key 1
expect field GameManagerBehavior.MONEY == 10
# Pause holds the battle, P again lets it go on.
key p
expect active Control_PlayGame.btn_play true
wait 2
expect field GameManagerBehavior.Wave == 0
key p
expect active Control_PlayGame.btn_play false
# The first wave without waiting for its countdown.
key space
wait 25
expect store CountAllEnemiesIsKilled > 5
point Control.tower[5]
key 1
wait 15
point Control.tower[2]
key 1
wait 15
# U on the tower under the pointer opens its panel and upgrades it.
point Control.tower[4]
key u
frames 2
expect field TowerData.currentLevelIndex == 1
wait 25
# The upgrade moved the first panel away; a tap on the next tower brings its
# own panel up all the same.
expect field GameManagerBehavior.MONEY >= 80
point Control.tower[9]
key u
frames 5
expect field Control.index == 9
expect text Control.btn_Uplevel == "110$"
wait 20
point Control.tower[1]
key u
frames 5
wait 20
point Control.tower[6]
key 1
# Double speed to the end, F again for normal speed.
key f
expect dump time.timeScale == 2
expect active Control_PlayGame.btn_x1 true
wait 40
key f
expect dump time.timeScale == 1
wait 40
expect active SpawnEnemy.panel_Victory true
expect field GameManagerBehavior.Health > 0
expect store WinEasy == 1
wait 1.6
key return
expect store VictoryTimes == 1
wait 2.1
expect field GameManagerBehavior.scenesValue == 0
