# A new player's way to the upgrade shop, from an empty store and by the
# pointer alone: title, map, Upgrade; twenty free-gems videos watched to the
# end pay 100 gems; the first Machine star is bought; the archive shows it;
# Back leads through the shop's gates to the menu, and level 1 is played with
# the stronger Machine towers. Nothing is written to the store by the script.
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Upgrade
wait 2.1
expect field GameManagerBehavior.scenesValue == 0
expect active SceneShopController.pagesUpgrade[0] true
expect text SceneShopController.yourgems == "0"
expect text SceneShopController.coinPaysMachineTower == "100"
# One gem short of nothing: the first star is refused.
click SceneShopController.upgradeMachineTower[0]
expect store StarMachineTower == 0
expect store Gems == 0
click SceneShopController.btn_Shop
expect active SceneShopController.pagesUpgrade[2] true
# A skipped video pays nothing.
click SceneShopController.FreeGemBtn1
ads next skipped
frames 2
expect store Gems == 0
expect field SceneShopController.isWatchVideoAds == 1
click SceneShopController.FreeGemBtn1
ads next finished
frames 2
expect store Gems == 5
expect text SceneShopController.yourgems == "5"
click SceneShopController.FreeGemBtn2
ads next finished
frames 2
click SceneShopController.FreeGemsBtn3
ads next finished
frames 2
click SceneShopController.FreeGemBtn1
ads next finished
frames 2
click SceneShopController.FreeGemBtn1
ads next finished
frames 2
click SceneShopController.FreeGemBtn1
ads next finished
frames 2
click SceneShopController.FreeGemBtn1
ads next finished
frames 2
click SceneShopController.FreeGemBtn1
ads next finished
frames 2
click SceneShopController.FreeGemBtn1
ads next finished
frames 2
click SceneShopController.FreeGemBtn1
ads next finished
frames 2
click SceneShopController.FreeGemBtn1
ads next finished
frames 2
click SceneShopController.FreeGemBtn1
ads next finished
frames 2
click SceneShopController.FreeGemBtn1
ads next finished
frames 2
click SceneShopController.FreeGemBtn1
ads next finished
frames 2
click SceneShopController.FreeGemBtn1
ads next finished
frames 2
click SceneShopController.FreeGemBtn1
ads next finished
frames 2
click SceneShopController.FreeGemBtn1
ads next finished
frames 2
click SceneShopController.FreeGemBtn1
ads next finished
frames 2
click SceneShopController.FreeGemBtn1
ads next finished
frames 2
click SceneShopController.FreeGemBtn1
ads next finished
frames 2
expect store Gems == 100
expect text SceneShopController.yourgems == "100"
# Exactly enough for the first star.
click SceneShopController.btn_Tower
click SceneShopController.upgradeMachineTower[0]
expect store StarMachineTower == 1
expect store Machine1Damage == 1.25
expect store Machine1Rate == 1
expect store Gems == 0
expect active SceneShopController.starMachineTower[0] false
expect active SceneShopController.starMachineTower[1] true
expect active SceneShopController.upgradeMachineTower[1] true
expect text SceneShopController.coinPaysMachineTower == "200"
# The archive's tower book shows the Machine's bullets at 1.25 times.
click SceneShopController.btn_Archive
click /Canvas/Shop/Screen/Frame/PageArchive/Towers/btn_Towers
wait 1.5
expect active Infor.panel_Tower true
expect text TowerStatsRow.text_Damage[0] == "10"
expect text TowerStatsRow.text_Damage[2] == "17"
click Infor.btn_Back
expect active Infor.panel_infor false
# Back starts one transition; the screen takes no second press meanwhile.
click SceneShopController.btn_Back
expect field NextSceneAnimation.transitionRunning == true
wait 1.2
expect field EscapeEvent.leaveTheApplication == true
wait 1
# Level 1 with the raised damage.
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
expect store Machine1Damage == 1.25
drag Control_PlayGame.Gun_play[0] Control.towerUI[4]
drag Control_PlayGame.Gun_play[0] Control.towerUI[9]
drag Control_PlayGame.Gun_play[0] Control.towerUI[1]
wait 25
expect store CountAllEnemiesIsKilled > 5
