# The desktop services show no ads: a new player's way to a level and back
# (where a phone would draw an ad at Play and at Finish) opens nothing over the
# game, and the one bonus, shared by the coin shop, the upgrade shop's gems and
# the special weapon, pays at once, then counts down ten minutes of play on its
# buttons, then is ready again.
#! --services desktop
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
click PickGun.btn_ShopCoins
wait 0.6
expect text ShopCoins.FreeCoinsBtn == "FREE COINS"
click ShopCoins.FreeCoinsBtn
frames 2
expect active ShopCoins.rewardUI true
wait 6
expect store Money >= 520
expect store Money <= 550
expect store BonusCooldown > 590
expect text ShopCoins.FreeCoinsBtn == "READY IN 9:54"
labels inside /Canvas/panel_ShopCoins
# Greyed while it counts down: a press takes nothing.
click ShopCoins.FreeCoinsBtn
frames 2
expect field ShopCoins.isClickFreeCoins == 0
expect store BonusCooldown < 595
click ShopCoins.BackBtn
# The upgrade shop's gem offers share the countdown.
click PickGun.btn_upgrade
wait 2.2
click SceneShopController.btn_Shop
frames 2
expect text SceneShopController.FreeGemBtn1 == "IN 9:52"
labels inside /Canvas/Shop
click SceneShopController.FreeGemBtn2
frames 2
expect field SceneShopController.isWatchVideoAds == 0
expect store Gems == 0
click SceneShopController.btn_Back
wait 1.2
# Ten minutes later, on the map, the bonus is ready again.
wait 600
expect store BonusCooldown == 0
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
click PickGun.btn_ShopCoins
wait 0.6
expect text ShopCoins.FreeCoinsBtn == "FREE COINS"
click ShopCoins.BackBtn
# Play: the gate closes and the level opens with nothing over it, and the
# special weapon offers its free strike, the bonus being ready.
click PickGun.btn_Play
wait 2.1
frames 2
expect active /Canvas/ZeusBtn true
expect active ZeusWeapon.Free true
expect field GameManagerBehavior.scenesValue == 1
