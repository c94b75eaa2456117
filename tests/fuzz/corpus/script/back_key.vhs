# The back key: in the menu it shows the exit dialog (leaveTheApplication);
# in the upgrade shop it loads "GameMenu" without the gates.
frames 2
expect field EscapeEvent.leaveTheApplication == true
key escape
expect active Quitgame.Panel_Quit true
expect field GameManagerBehavior.scenesValue == 0
wait 0.6
expect store AdsFlag == 0
click Quitgame.Back
expect store AdsFlag == 1
expect active Quitgame.Panel_Quit false
# To the shop from the map, and back with the key.
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Upgrade
wait 2.1
expect field EscapeEvent.leaveTheApplication == false
expect field EscapeEvent.sceneName == "GameMenu"
key escape
frames 3
expect field EscapeEvent.leaveTheApplication == true
expect active StartGame.panelMap false
# The shop's own Back takes its variant of the gates: 1.1 s.
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Upgrade
wait 2.1
click UpgradeShopBack.btn_Back
wait 1
expect field EscapeEvent.leaveTheApplication == false
wait 0.2
expect field EscapeEvent.leaveTheApplication == true
# Quit from the exit dialog ends the run here.
key escape
wait 0.6
click Quitgame.Quit
expect store Never == 1
