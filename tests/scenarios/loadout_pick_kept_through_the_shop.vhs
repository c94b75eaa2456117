# A new player buys the Ice tower, takes it into the team and goes to the
# upgrade shop from the loadout; back from the shop the team still holds it,
# and the level's palette offers it. By the pointer alone, from an empty store.
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
click PickGun.btn_Buy[0]
click PickGun.gun_Main[1]
expect active PickGun.gun_War[1] true
expect store NumberGun == "12000"
click PickGun.btn_upgrade
wait 2.1
expect field GameManagerBehavior.scenesValue == 0
expect active SceneShopController.pagesUpgrade[0] true
click SceneShopController.btn_Back
wait 2.2
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
expect active PickGun.gun_War[0] true
expect active PickGun.gun_War[1] true
click PickGun.btn_Play
wait 2.1
frames 2
expect field GameManagerBehavior.scenesValue == 1
expect active Control_PlayGame.Gun_play[0] true
expect active Control_PlayGame.Gun_play[1] true
