# A new player's first level by a game controller alone, with the desktop
# services: the left stick steers the cursor (let go, it snaps to the nearest
# button or build spot), A taps, the right shoulder picks the palette's tower
# for the next tap on a spot, Start pauses, and the level is won and finished.
#! --services desktop
wait 1
# The cursor shows at the first push of the stick, and goes when the mouse moves.
stick 0.6 0.6 0.3
expect active /PadCursorCanvas/Cursor true
point StartGame.btn_Start
expect active /PadCursorCanvas/Cursor false
stick to StartGame.btn_Start
expect active /PadCursorCanvas/Cursor true
pad a
wait 1.1
stick to SelectLevel.btn_Level[0]
pad a
wait 0.6
stick to SelectLevel.btn_Easy
pad a
wait 0.6
stick to PickGun.btn_Play
pad a
wait 2.1
expect field GameManagerBehavior.scenesValue == 1
frames 2
expect field GameManagerBehavior.MONEY == 220
# Without a pick, A on an empty spot only selects it.
stick to Control.tower[4]
pad a
expect field GameManagerBehavior.MONEY == 220
pad rightshoulder
pad a
expect field GameManagerBehavior.MONEY == 150
expect field Control.tower_gun[4] != null
pad rightshoulder
stick to Control.tower[9]
pad a
pad rightshoulder
stick to Control.tower[1]
pad a
expect field GameManagerBehavior.MONEY == 10
pad start
expect active Control_PlayGame.btn_play true
pad start
expect active Control_PlayGame.btn_play false
wait 25
expect store CountAllEnemiesIsKilled > 5
pad rightshoulder
stick to Control.tower[5]
pad a
wait 15
pad rightshoulder
stick to Control.tower[2]
pad a
wait 20
# A on a tower opens its panel; the cursor goes to its upgrade button.
expect field GameManagerBehavior.MONEY >= 80
stick to Control.tower[4]
pad a
frames 2
stick to Control.btn_Uplevel
pad a
expect field TowerData.currentLevelIndex == 1
# B is the back key: the in-level menu; the cursor presses its Resume.
pad b
wait 0.6
expect active Menu_Ingame.panel_menu true
stick to Menu_Ingame.btn_Resume
pad a
expect active Menu_Ingame.panel_menu false
wait 20
pad rightshoulder
stick to Control.tower[6]
pad a
wait 100
expect active SpawnEnemy.panel_Victory true
expect field GameManagerBehavior.Health > 0
wait 1.6
stick to Victory.btn_Finish
pad a
expect store VictoryTimes == 1
wait 2.1
expect field GameManagerBehavior.scenesValue == 0
