# On a 4:3 screen a new player opens level 1 by clicks alone, builds a tower
# on the spot nearest the left edge and opens its panel: the HUD stays apart,
# and the panel, pushed in from the edge, shows both of its buttons whole.
#! --size 1024x768
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
click PickGun.btn_Play
wait 2.2
expect field GameManagerBehavior.scenesValue == 1
frames 2
layout apart HUD
# The opening countdown takes the wave pill's place.
expect active SpawnEnemy.FinalWave true
expect active SpawnEnemy.CurrentWave false
drag Control_PlayGame.Gun_play[0] Control.towerUI[8]
tap Control.tower[8]
frames 1
layout onscreen Control.btn_Uplevel
layout onscreen Control.btn_Sell
layout apart HUD
wait 7
expect active SpawnEnemy.CurrentWave true
layout apart HUD
