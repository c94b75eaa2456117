# A new player's first tower, from an empty store and by the pointer alone:
# a Machine tower dragged onto a spot, its panel opened by a tap, showing the
# tower's level and what the upgrade changes; upgraded, its panel opened again
# shows the next step; then the kills on the road show what each one paid.
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
click PickGun.btn_Play
wait 2.1
frames 2
expect field GameManagerBehavior.MONEY == 220
drag Control_PlayGame.Gun_play[0] Control.towerUI[4]
expect field GameManagerBehavior.MONEY == 150
tap Control.tower[4]
frames 1
layout onscreen Control.btn_Uplevel
layout onscreen Control.btn_Sell
layout apart HUD
# Level 1 of 3; a bullet of 8 becomes 11 at level 2; the pace and the reach
# stay. The upgrade costs 80, the sale pays 35.
expect field TowerPanelInfo.shownLevel == 0
expect text TowerPanelInfo.text_Effect == "8→<color=#8cff6a>11</color>"
expect text TowerPanelInfo.text_Rate == "0.3s"
expect text TowerPanelInfo.text_Range == "2.5"
expect text Control.btn_Uplevel == "80$"
expect text Control.btn_Sell == "35$"
click Control.btn_Uplevel
expect field GameManagerBehavior.MONEY == 70
# The press sent the panel away and closed it: one tap opens it again, on
# the tower as it is now.
tap Control.tower[4]
frames 1
layout onscreen Control.btn_Uplevel
expect field TowerPanelInfo.shownLevel == 1
expect text TowerPanelInfo.text_Effect == "11→<color=#8cff6a>14</color>"
expect text Control.btn_Uplevel == "110$"
expect text Control.btn_Sell == "75$"
tap Control.tower[4]
# The first wave is on the road; the special weapon (paid by a video, as a
# player without gems pays it) kills one enemy a frame, each leaving the sign
# of what it paid where it died.
wait 12
click ZeusWeapon.ZeusBtn
ads next finished
wait 0.8
expect field WorldText.text == "+5"
expect field GameManagerBehavior.KillInLevel > 0
