# On a 2340x1080 phone a new player opens level 1 by clicks alone and builds
# on the two spots by the top rows of the HUD, where no panel fits above its
# tower: each panel opens beside or under its tower, whole on screen, clear of
# every HUD item, and its upgrade button takes the press where it stands.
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
expect field GameManagerBehavior.scenesValue == 1
# The gate opens on the field.
wait 1
expect field GameManagerBehavior.MONEY == 220
# The spot by the health box, then the one under the kill count.
drag Control_PlayGame.Gun_play[0] Control.towerUI[2]
drag Control_PlayGame.Gun_play[0] Control.towerUI[8]
expect field GameManagerBehavior.MONEY == 80
tap Control.tower[2]
frames 1
expect field Control.delPrefabUpSell == true
layout apart HUD
layout onscreen Control.btn_Uplevel
layout onscreen Control.btn_Sell
click Control.btn_Uplevel
expect field GameManagerBehavior.MONEY == 0
expect text Control.btn_Uplevel == "110$"
# The press sent the panel away and closed it: one tap opens the other's.
tap Control.tower[8]
frames 1
expect field Control.delPrefabUpSell == true
expect text Control.btn_Sell == "35$"
layout apart HUD
layout onscreen Control.btn_Uplevel
layout onscreen Control.btn_Sell
# Closed by a second tap, it leaves the HUD as it was.
tap Control.tower[8]
frames 1
layout apart HUD
