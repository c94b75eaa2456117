# On a 2340x1080 phone the camera shows less of the field, so level 1's
# top-left build spot comes up under the HUD's second row: a new player builds
# a tower there, and the kill count stays clear of the spot and the tower.
#! --size 2340x1080
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
click PickGun.btn_Play
wait 2.2
frames 2
drag Control_PlayGame.Gun_play[0] Control.towerUI[8]
frames 2
expect text GameManagerBehavior.MONEYLabel == "$ 150"
layout clear GameManagerBehavior.KilledText Control.towerUI[8]
layout apart HUD
