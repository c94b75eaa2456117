# Gems earned on the road pay the special weapon: two free-gems videos in
# the shop, then level 1, where the button shows its gems badge and one press
# takes 7 of the 10 gems and strikes.
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Upgrade
wait 2.1
click SceneShopController.btn_Shop
click SceneShopController.FreeGemBtn1
ads next finished
frames 2
click SceneShopController.FreeGemBtn2
ads next finished
frames 2
expect store Gems == 10
click SceneShopController.btn_Back
wait 2.5
expect field GameManagerBehavior.scenesValue == 0
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
click PickGun.btn_Play
wait 2.1
frames 2
expect field GameManagerBehavior.scenesValue == 1
expect active ZeusWeapon.Gems true
expect active ZeusWeapon.Free false
wait 14
click ZeusWeapon.ZeusBtn
expect store Gems == 3
expect field ZeusWeapon.isClickVideoAds == 0
expect active ZeusWeapon.Gems false
wait 1.2
expect field ZeusWeapon.isTapZeus == true
expect field GameManagerBehavior.KillInLevel > 3
# Locked for the rest of the level: the gems stay.
click ZeusWeapon.ZeusBtn
expect store Gems == 3
