# Level 1: a Machine tower dragged from the palette onto a spot, upgraded
# twice to "Max" and sold, all through the pointer. The prices are those of
# data/towers.json for kind 1: 70 to build, 80 and 110 to upgrade, 130 back
# at the third level.
#! --level 1 --grade 1
# The loadout and the shop's factors as the menu and the shop would have
# written them, then the level again so its palette follows the loadout.
store set NumberGun string 10000
store set Machine1Damage float 1
store set Machine1Rate float 1
scene 1
frames 2
expect active Control_PlayGame.Gun_play[0] true
expect active Control_PlayGame.Gun_play[1] false
expect field GameManagerBehavior.MONEY == 220
drag Control_PlayGame.Gun_play[0] Control.towerUI[4]
expect field GameManagerBehavior.MONEY == 150
expect field TowerData.currentLevelIndex == 0
# Enough for both upgrades.
set GameManagerBehavior.MONEY 400
tap Control.tower[4]
expect field Control.delPrefabUpSell == true
expect text Control.btn_Uplevel == "80$"
expect text Control.btn_Sell == "35$"
click Control.btn_Uplevel
expect field TowerData.currentLevelIndex == 1
expect field GameManagerBehavior.MONEY == 320
expect text Control.btn_Uplevel == "110$"
# The press sent the panel away and closed it: one tap opens it again.
tap Control.tower[4]
expect field Control.delPrefabUpSell == true
click Control.btn_Uplevel
expect field TowerData.currentLevelIndex == 2
expect field GameManagerBehavior.MONEY == 210
expect text Control.btn_Uplevel == "Max"
expect active Control.btn_DoneUp false
tap Control.tower[4]
expect text Control.btn_Sell == "130$"
click Control.btn_Sell
expect field GameManagerBehavior.MONEY == 340
frames 1
expect field Control.tower_gun[4] == null
