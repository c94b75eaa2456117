# The editor by a player's keys and pointer: what breaks a rule is red and
# said, Ctrl+Z and Ctrl+Y go through the history, Delete and the arrow keys
# work on what is selected, a road forks and joins again, the level's name is
# typed, a test-play comes back to the level as it was, and leaving with
# changes unsaved asks first and writes nothing.
wait 1
click StartGame.btn_Start
wait 1.2
click /Canvas/panelMap/btn_Custom
wait 0.6
click CustomLevelsPage.btn_New
wait 4
# A spot put on the road is red, and the status line says why.
click LevelEditor.btn_Tool[1]
drag /Canvas/SpotStrip/Spot @-3,0.3
expect field LevelEditor.findings == 1
expect active /EditorPieces/Broken true
expect text LevelEditor.text_Status == "1 PROBLEM: spot 1 stands on road 1 (0.30 from its middle; keep 1.10)"
# Taken off it, the spot keeps every rule.
drag @-3,0.3 @-3,-1.6
expect field LevelEditor.findings == 0
expect field LevelEditor.selection == "spot 1 at -3, -1.6"
# The arrow keys nudge it a tenth at a time.
key up
key right
expect field LevelEditor.selection == "spot 1 at -2.9, -1.5"
key ctrl+z
key ctrl+z
expect field LevelEditor.findings == 0
key ctrl+z
expect field LevelEditor.findings == 1
key ctrl+y
expect field LevelEditor.findings == 0
# A bend pulled up under the top bar: the road runs under the HUD, and it no
# longer comes in level from the left.
click LevelEditor.btn_Tool[0]
drag @2,0 @2,4
expect field LevelEditor.selection == "road 1 waypoint 2 at 2, 4"
expect field LevelEditor.findings == 2
expect text LevelEditor.text_Status == "2 PROBLEMS: road 1 should come in heading east (its first leg level, going right)"
key ctrl+z
expect field LevelEditor.findings == 0
# A bend, and a fork there: a second road that leaves the first at it.
click @-5,0
expect field LevelEditor.selection == "road 1 waypoint 2 at -5, 0"
click LevelEditor.btn_Split
expect field LevelEditor.roads == 2
expect field LevelEditor.road == 1
click LevelEditor.btn_Road[0]
expect field LevelEditor.road == 0
click LevelEditor.btn_AddRoad
expect field LevelEditor.roads == 3
click @-10,1.8
expect field LevelEditor.selection == "road 3 waypoint 1 at -10, 1.8"
key delete
expect field LevelEditor.roads == 3
click @1.4,1.8
expect field LevelEditor.selection == "road 3 waypoint 1 at 1.4, 1.8"
click LevelEditor.btn_Merge
expect field LevelEditor.roads == 3
key delete
key ctrl+z
# The name, typed.
click /Canvas/BottomBar/btn_Level
wait 0.6
click /Canvas/panel_Level/Fit/Box/entry_Name
key backspace
key backspace
key backspace
key backspace
key backspace
key r
key o
key a
key d
key s
key return
expect text LevelEditor.text_Title == "New roads"
expect text LevelEditor.text_File == "level-1.json, not saved"
click /Canvas/panel_Level/Fit/Box/btn_Close
# Not ready to play or save without a wave; one added, it is tried at Easy.
click LevelEditor.btn_Save
expect text LevelEditor.text_Status == "Not saved: level-1.json: waves should hold at least one wave"
click /Canvas/BottomBar/btn_Waves
wait 0.6
click WavesPanel.btn_AddWave
# The back key closes the panel in front.
key escape
expect active WavesPanel.panel false
click /Canvas/TopBar/btn_Test
wait 0.6
click /Canvas/panel_Test/Fit/Box/btn_Grade1
wait 4
expect text GameManagerBehavior.Level_Infor == "NEW ROADS - EASY"
drag Control_PlayGame.Gun_play[0] Control.towerUI[0]
click /Canvas/btn_Menu
wait 0.6
click Menu_Ingame.btn_Exit
wait 4
# Back in the editor: the level as it was, with its history and still unsaved.
expect field LevelEditor.roads == 3
expect field LevelEditor.waves == 1
expect field LevelEditor.dirty == true
expect field LevelEditor.canUndo == true
expect text LevelEditor.text_Title == "New roads"
expect text LevelEditor.text_File == "level-1.json, not saved"
# The test-play settled nothing.
expect store CountLevelPass == 0
expect store VictoryTimes == 0
# Leaving (BACK or the back key) asks first; STAY stays, LEAVE goes to the Custom page with
# nothing written.
click /Canvas/TopBar/btn_Back
expect active LevelEditor.panel_Leave true
click /Canvas/panel_Leave/Fit/Box/btn_Stay
expect active LevelEditor.panel_Leave false
key escape
expect active LevelEditor.panel_Leave true
click /Canvas/panel_Leave/Fit/Box/btn_Leave
wait 4
click StartGame.btn_Start
wait 1.2
expect active CustomLevelsPage.page true
expect field CustomLevelsPage.files == 0
