# The Machine tower taken out of the team, a level played, and back on the
# loadout: its card shows it out of the team, with its add button, and it
# can be taken again.
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
click PickGun.btn_Buy[0]
click PickGun.gun_Main[1]
click PickGun.gun_War[0]
wait 0.4
expect active PickGun.selected[0] false
click PickGun.btn_Play
expect store NumberGun == "02000"
wait 2.1
expect field GameManagerBehavior.scenesValue == 1
expect active Control_PlayGame.Gun_play[0] false
expect active Control_PlayGame.Gun_play[1] true
click /Canvas/btn_Menu
wait 0.6
click Menu_Ingame.btn_Exit
wait 2.1
expect field GameManagerBehavior.scenesValue == 0
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
expect active PickGun.selected[0] false
expect active PickGun.growLight[0] false
expect active PickGun.selected[1] true
expect active PickGun.gun_Main[1] false
click PickGun.gun_Main[0]
expect active PickGun.selected[0] true
click PickGun.btn_Back
expect store NumberGun == "12000"
