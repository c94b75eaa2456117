# A new player, no gems: the special weapon shows its "FREE" badge, a skipped
# video leaves it usable, a finished one pays the strike, which then kills the
# enemies on the road one a frame and locks the button for the level.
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
expect store Gems == 0
expect active /Canvas/ZeusBtn true
expect active ZeusWeapon.Free true
expect active ZeusWeapon.Gems false
# The first wave is on the road.
wait 14
expect field GameManagerBehavior.KillInLevel == 0
click ZeusWeapon.ZeusBtn
expect field ZeusWeapon.isClickVideoAds == 1
ads next skipped
frames 1
expect field ZeusWeapon.isClickVideoAds == 1
expect field ZeusWeapon.isTapZeus == false
click ZeusWeapon.ZeusBtn
ads next finished
frames 1
expect field ZeusWeapon.isClickVideoAds == 0
expect active ZeusWeapon.Free false
expect store Gems == 0
wait 0.6
expect field ZeusWeapon.isTapZeus == true
wait 0.5
expect field GameManagerBehavior.KillInLevel > 3
expect store CountAllEnemiesIsKilled > 3
# The button is locked: another press asks for nothing.
click ZeusWeapon.ZeusBtn
expect field ZeusWeapon.isClickVideoAds == 0
wait 3
expect field ZeusWeapon.isTapZeus == false
