# The toolbar's overlay buttons follow the speed in force: double speed
# shows the x1 button, pause the play button; leaving the in-level menu or
# the settings page runs the battle at normal speed, and the overlays go.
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
expect active Control_PlayGame.btn_x1 false
click Control_PlayGame.btn_x2
expect active Control_PlayGame.btn_x1 true
click /Canvas/btn_Menu
wait 0.6
click Menu_Ingame.btn_Resume
frames 1
expect active Control_PlayGame.btn_x1 false
# Normal speed again: x2 is the button on top, and it doubles the speed.
click Control_PlayGame.btn_x2
expect active Control_PlayGame.btn_x1 true
click Control_PlayGame.btn_Setting
wait 0.6
click MainSetting.btn_Back
frames 1
expect active Control_PlayGame.btn_x1 false
# Paused from the toolbar, resumed from the menu: the play button goes too.
click Control_PlayGame.btn_pause
expect active Control_PlayGame.btn_play true
click /Canvas/btn_Menu
wait 0.6
click Menu_Ingame.btn_Resume
frames 1
expect active Control_PlayGame.btn_play false
click Control_PlayGame.btn_pause
expect active Control_PlayGame.btn_play true
click Control_PlayGame.btn_play
expect active Control_PlayGame.btn_play false
