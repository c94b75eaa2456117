# A German player's first level: the locale alone says German (the locale
# itself need not be installed), the store is empty, and the road from the
# title to a won level 1 is taken by the pointer alone. Every label on the way
# shows the German catalogue's words.
#!env LANG=de_DE.UTF-8
texts catalogued
wait 1
expect text StartGame.btn_Start == "SPIELEN"
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
wait 0.6
expect text SelectLevel.btn_Easy == "LEICHT"
click SelectLevel.btn_Easy
wait 0.6
expect text PickGun.btn_Play == "SPIELEN"
click PickGun.btn_Play
wait 2.1
expect field GameManagerBehavior.scenesValue == 1
frames 2
expect text GameManagerBehavior.Level_Infor == "LEVEL 1 - LEICHT"
expect text GameManagerBehavior.waveLabel == "WELLE 1 "
drag Control_PlayGame.Gun_play[0] Control.towerUI[4]
drag Control_PlayGame.Gun_play[0] Control.towerUI[9]
drag Control_PlayGame.Gun_play[0] Control.towerUI[1]
wait 25
expect store CountAllEnemiesIsKilled > 5
drag Control_PlayGame.Gun_play[0] Control.towerUI[5]
wait 15
drag Control_PlayGame.Gun_play[0] Control.towerUI[2]
wait 15
tap Control.tower[4]
click Control.btn_Uplevel
wait 15
tap Control.tower[9]
click Control.btn_Uplevel
wait 20
tap Control.tower[1]
click Control.btn_Uplevel
wait 20
drag Control_PlayGame.Gun_play[0] Control.towerUI[6]
wait 70
expect active SpawnEnemy.panel_Victory true
expect text /Canvas/VictoryPanel/Title == "SIEG"
expect text Victory.btn_Finish == "FERTIG"
expect store StarLevel_0 == 1
expect store WinEasy == 1
wait 1.6
click Victory.btn_Finish
wait 2.1
expect field GameManagerBehavior.scenesValue == 0
wait 1.2
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Achievement
wait 0.6
expect text /Canvas/panel_Achievement/Fit/Box/panel_Scroll/Viewport/Content/AchievementItem(Clone)/text_Name == "Erstes Blut"
click AchiementItem.btn_Money
expect store Achi0 == 1
