# A new player's free coins, by taps alone: the loadout's coin shop shows the
# coins, a skipped video pays nothing, a finished one opens the reward panel
# that counts 20 to 50 coins into "Money" and saves them, and the shop's
# button follows the video's readiness.
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
click PickGun.btn_ShopCoins
wait 0.6
expect active ShopCoins.ShopCoinsObj true
expect text ShopCoins.CoinTex == "500"
click ShopCoins.FreeCoinsBtn
expect field ShopCoins.isClickFreeCoins == 1
ads next skipped
frames 2
expect field ShopCoins.isClickFreeCoins == 1
expect active ShopCoins.rewardUI false
click ShopCoins.FreeCoinsBtn
ads next finished
frames 1
expect field ShopCoins.isClickFreeCoins == 0
expect active ShopCoins.rewardUI true
expect active ShopCoins.rewardUIBG true
expect store Money == 500
wait 6
expect store Money >= 520
expect store Money <= 550
expect text ShopCoins.CoinTex != "500"
# Closed by itself after the count; the shop is still there, and Back hides it.
expect active ShopCoins.rewardUI false
expect active ShopCoins.ShopCoinsObj true
ads ready rewardedVideo false
frames 1
click ShopCoins.BackBtn
expect active ShopCoins.ShopCoinsObj false
expect active PickGun.panel_PickGun true
