# A new player takes the Ice tower along to level 1 and builds it and a
# Machine tower, by the pointer alone from an empty store. The Machine
# tower's gun is in sight from the moment it stands, long before anything
# comes for it to aim at; the Ice tower shows a wave each time it slows the
# first enemies, and none while its range is empty.
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
click PickGun.btn_Buy[0]
click PickGun.gun_Main[1]
click PickGun.btn_Play
expect store NumberGun == "12000"
wait 2.1
expect field GameManagerBehavior.scenesValue == 1
frames 2
expect field GameManagerBehavior.MONEY == 220
# The Machine tower in the middle of the field, the Ice tower by the road
# where the enemies come in.
drag Control_PlayGame.Gun_play[0] Control.towerUI[4]
drag Control_PlayGame.Gun_play[1] Control.towerUI[8]
expect field GameManagerBehavior.MONEY == 40
frames 2
expect field ShootEnemies.target == null
expect field ShootEnemies.gunShown == true
expect field SlowEnemies.pulsesShown == 0
# Still counting down: no enemy yet, the gun keeps sweeping in sight.
wait 3
expect field SpawnEnemy.enemiesSpawned[0] == 0
expect field ShootEnemies.target == null
expect field ShootEnemies.gunShown == true
expect field SlowEnemies.pulsesShown == 0
# The first enemies walk into the Ice tower's range: every slowing pulse
# shows.
wait 7
expect field SpawnEnemy.enemiesSpawned[0] > 0
expect field SlowEnemies.pulsesShown > 0
expect field ShootEnemies.gunShown == true
