# The picture of the software-centre listing: a battle in the second level with a few
# towers of different kinds holding the path. Run at build time with --level 2.
store set NumberGun string 13570
scene 2
frames 2
set GameManagerBehavior.MONEY 5000
drag Control_PlayGame.Gun_play[0] Control.towerUI[0]
drag Control_PlayGame.Gun_play[2] Control.towerUI[2]
drag Control_PlayGame.Gun_play[4] Control.towerUI[4]
drag Control_PlayGame.Gun_play[6] Control.towerUI[5]
tap Control.tower[0]
click Control.btn_Uplevel
click SpawnEnemy.btn_NextWave
wait 8
screenshot battle.png
