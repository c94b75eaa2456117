# The battle paused from the toolbar, the in-level menu opened by the back
# key: Exit still completes the transition home, writing "IDSceneIsLoaded" 0.
#! --level 1 --grade 2
frames 2
store set IDSceneIsLoaded int 1
click Control_PlayGame.btn_pause
expect active Control_PlayGame.btn_play true
key escape
expect active Menu_Ingame.panel_menu true
wait 0.6
click Menu_Ingame.btn_Exit
expect store IDSceneIsLoaded == 0
wait 1.9
expect field GameManagerBehavior.scenesValue == 1
wait 0.2
expect field GameManagerBehavior.scenesValue == 0
