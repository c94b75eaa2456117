# Level 0 at Medium: the loadout's Play stores the loadout and the level's
# build index at once, and the level loads behind the gates two seconds later.
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
expect store Level == 0
wait 0.6
click SelectLevel.btn_Medium
expect store Grade == 2
expect active PickGun.panel_PickGun true
wait 0.6
# The first tower and an empty place; Machine stays the only tower.
expect active PickGun.gun_War[0] true
expect active PickGun.gun_War[10] true
expect text PickGun.money == "500"
# Buy the Ice tower and take it along.
click PickGun.btn_Buy[0]
expect store Money == 200
expect store Bought == 1
click PickGun.gun_Main[1]
click PickGun.btn_Play
expect store NumberGun == "12000"
expect store IDSceneIsLoaded == 1
wait 1.9
expect field GameManagerBehavior.scenesValue == 0
wait 0.2
expect field GameManagerBehavior.scenesValue == 1
expect text GameManagerBehavior.Level_Infor == "LEVEL 1 - MEDIUM"
expect active Control_PlayGame.Gun_play[0] true
expect active Control_PlayGame.Gun_play[1] true
expect active Control_PlayGame.Gun_play[2] false
