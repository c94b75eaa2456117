# Replay from the in-level menu restarts the level at once with the same
# level and grade.
#! --level 1 --grade 3
frames 2
set GameManagerBehavior.MONEY 999
click /Canvas/btn_Menu
wait 0.6
click Menu_Ingame.btn_Replay
frames 2
expect store Level == 0
expect store Grade == 3
expect field GameManagerBehavior.scenesValue == 1
expect field GameManagerBehavior.MONEY == 210
expect text GameManagerBehavior.Level_Infor == "LEVEL 1 - HARD"
expect active Menu_Ingame.panel_menu false
