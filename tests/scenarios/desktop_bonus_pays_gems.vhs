# On the desktop the gems page's offers are the one bonus of ten minutes' play,
# and it pays what its cards say: a new player's first bonus, taken in the
# upgrade shop, is 50 gems (a video elsewhere pays 5).
#! --services desktop
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
click PickGun.btn_upgrade
wait 2.2
click SceneShopController.btn_Shop
frames 2
expect text /Canvas/Shop/Screen/Frame/PageGems/Offer1/Amount == "+50"
click SceneShopController.FreeGemBtn1
frames 2
expect store Gems == 50
expect text SceneShopController.FreeGemBtn2 == "IN 10:00"
