# A new player makes a level of their own in the editor by clicks, taps and
# drags alone, saves it, finds it on the level map's Custom page, plays it and
# wins it; the win shows on the page. Nothing is written to the store or to a
# field by the script.
wait 1
click StartGame.btn_Start
wait 1.2
click /Canvas/panelMap/btn_Custom
wait 0.6
expect active CustomLevelsPage.page true
click CustomLevelsPage.btn_New
wait 4
expect field LevelEditor.roads == 1
expect field LevelEditor.file == "level-1.json"
# The road: in from the left, up, across and down to the castle, a tap a bend.
click @-6,0
click @-6,2
click @2,2
click @2,0
expect field LevelEditor.selection == "road 1 waypoint 5 at 2, 0"
expect field LevelEditor.findings == 0
# Spots inside the bend and below the road, dragged in from the bar.
click LevelEditor.btn_Tool[1]
drag /Canvas/SpotStrip/Spot @0,0.6
expect field LevelEditor.spots == 1
expect field LevelEditor.selection == "spot 1 at 0, 0.6"
drag /Canvas/SpotStrip/Spot @-4,-1.2
expect field LevelEditor.spots == 2
# A wave of four scouts.
click /Canvas/BottomBar/btn_Waves
wait 0.6
click WavesPanel.btn_AddWave
click WavesPanel.btn_CountDown[0]
click WavesPanel.btn_CountDown[0]
expect text WavesPanel.text_Count == "4 enemies in this wave, 4 in the level"
click WavesPanel.btn_Close
expect text LevelEditor.text_Status == "Every rule is kept on every screen."
click LevelEditor.btn_Save
expect field LevelEditor.dirty == false
expect text LevelEditor.text_Title == "New Level"
expect text LevelEditor.text_File == "level-1.json"
# Every save asks the simulator for its verdict; four scouts cannot take a base of 20.
expect text LevelEditor.text_Status == "VERDICT: Easy won, Medium won, Hard won; 1 warning"
click /Canvas/TopBar/btn_Back
wait 4
# Back on the title; the map opens on the Custom page it left for the editor.
click StartGame.btn_Start
wait 1.2
expect active CustomLevelsPage.page true
expect text /Canvas/panelMap/panel_Custom/Fit/Box/panel_Scroll/Viewport/Content/Row/Name == "New Level"
click CustomLevelsPage.btn_Play[0]
wait 0.6
# A player's level is not recorded: its grade chooser offers no replays.
expect active ReplayList.btn_Replays false
click SelectLevel.btn_Easy
wait 0.6
click PickGun.btn_Play
wait 4
expect text GameManagerBehavior.Level_Infor == "NEW LEVEL - EASY"
expect field GameManagerBehavior.MONEY == 200
drag Control_PlayGame.Gun_play[0] Control.towerUI[0]
drag Control_PlayGame.Gun_play[0] Control.towerUI[1]
expect field GameManagerBehavior.MONEY == 60
wait 50
expect active SpawnEnemy.panel_Victory true
expect field GameManagerBehavior.KillInLevel == 4
expect field GameManagerBehavior.Health == 20
# A player's level opens no campaign level and pays no coins.
expect store CountLevelPass == 0
expect store StarLevel_0 == 0
expect store Money == 500
expect store WinEasy == 0
wait 1.6
click Victory.btn_Finish
wait 3
click StartGame.btn_Start
wait 1.2
expect active /Canvas/panelMap/panel_Custom/Fit/Box/panel_Scroll/Viewport/Content/Row/Star1 true
expect text /Canvas/panelMap/panel_Custom/Fit/Box/panel_Scroll/Viewport/Content/Row/Best == "BEST 40"
# A level of the map opens the chooser with its replays again.
click CustomLevelsPage.btn_Close
wait 0.6
click SelectLevel.btn_Level[0]
wait 0.6
expect active ReplayList.btn_Replays true
