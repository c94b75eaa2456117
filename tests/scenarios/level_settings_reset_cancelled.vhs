# In a level, the settings page holds the battle paused while it is open,
# also after the reset dialog it leads to has been cancelled; Back runs it.
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
click PickGun.btn_Play
wait 2.1
expect field GameManagerBehavior.scenesValue == 1
frames 2
click Control_PlayGame.btn_Setting
wait 0.6
click MainSetting.btn_Reset
wait 0.6
click ResetGame.Back
expect active MainSetting.panel_Setting true
# The first wave is released 7 s into the level: not while the page is open.
wait 8
expect store WavesPass == 0
click MainSetting.btn_Back
wait 8
expect store WavesPass == 1
