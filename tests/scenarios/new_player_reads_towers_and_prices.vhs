# What a tower is and what the money reaches, for a new player from an empty
# store and by the pointer alone: each loadout card says in a line what its
# tower does and a price the coins do not reach looks out of reach; in the
# level a tower's panel names it and shows its numbers, and a palette price
# the money does not reach turns red.
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
expect text /Canvas/panel_PickGun/Fit/Box/panel_Scroll/Content/Card1/Does == "fast single shots"
expect text /Canvas/panel_PickGun/Fit/Box/panel_Scroll/Content/Card2/Does == "slows all in range"
expect text /Canvas/panel_PickGun/Fit/Box/panel_Scroll/Content/Card7/Does == "hits all in a blast"
# 500 coins buy the Ice tower (the first price shown, 300); with 200 left the
# next one shown, the Laser's 400, is out of reach.
expect store Money == 500
expect field PriceLook.affordable == true
click PickGun.btn_Buy[0]
expect store Money == 200
frames 1
expect field PriceLook.affordable == false
click PickGun.gun_Main[1]
click PickGun.btn_Play
expect store NumberGun == "12000"
wait 2.1
frames 2
expect field GameManagerBehavior.MONEY == 220
drag Control_PlayGame.Gun_play[1] Control.towerUI[8]
drag Control_PlayGame.Gun_play[0] Control.towerUI[4]
expect field GameManagerBehavior.MONEY == 40
frames 1
# The Machine tower's 70 is out of reach of the 40 left.
expect text Control_PlayGame.Gun_play[0] == "70$"
expect field PriceLook.affordable == false
tap Control.tower[8]
frames 1
expect text TowerPanelInfo.text_Name == "ICE TOWER"
expect text TowerPanelInfo.text_Effect == "0.17→<color=#8cff6a>0.24</color>"
expect text TowerPanelInfo.text_Rate == "0.5s"
expect text TowerPanelInfo.text_Range == "2.6"
expect active TowerPanelInfo.stat_Slow false
layout onscreen Control.btn_Uplevel
layout apart HUD
tap Control.tower[8]
tap Control.tower[4]
frames 1
expect text TowerPanelInfo.text_Name == "MACHINE TOWER"
expect text TowerPanelInfo.text_Effect == "8→<color=#8cff6a>11</color>"
