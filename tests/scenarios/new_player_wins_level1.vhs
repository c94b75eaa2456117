# A new player's first level, from an empty store and by the pointer alone:
# title, map, level 1, Easy, Play with the loadout the game starts with, three
# Machine towers on the road's bends, more towers and upgrades as the kills
# pay for them, and the level won. Nothing is written to the store or to a
# field by the script: every value the battle reads was written by the game.
wait 1
# The first menu visit set the shop up: every factor 1, no stars, no gems.
expect store Machine1Damage == 1
expect store Machine1Rate == 1
expect store Machine10Damage == 1
expect store Machine10Rate == 1
expect store StarMachineTower == 0
expect store StarMission == 0
expect store Gems == 0
click StartGame.btn_Start
wait 1.1
expect store TutNum == 1
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
click PickGun.btn_Play
expect store NumberGun == "10000"
wait 2.1
expect field GameManagerBehavior.scenesValue == 1
frames 2
expect field GameManagerBehavior.MONEY == 220
drag Control_PlayGame.Gun_play[0] Control.towerUI[4]
drag Control_PlayGame.Gun_play[0] Control.towerUI[9]
drag Control_PlayGame.Gun_play[0] Control.towerUI[1]
expect field GameManagerBehavior.MONEY == 10
# The first wave walks into them: the towers kill, and the kills pay.
wait 25
expect store CountAllEnemiesIsKilled > 5
expect field GameManagerBehavior.Health == 20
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
# The upgrade closed the last tower's panel: one tap opens the next one.
tap Control.tower[1]
expect field Control.delPrefabUpSell == true
click Control.btn_Uplevel
wait 20
drag Control_PlayGame.Gun_play[0] Control.towerUI[6]
wait 70
expect active SpawnEnemy.panel_Victory true
expect field GameManagerBehavior.Health > 0
expect store StarLevel_0 == 1
expect store CountLevelPass == 1
expect store WinEasy == 1
wait 1.6
click Victory.btn_Finish
expect store VictoryTimes == 1
wait 2.1
expect field GameManagerBehavior.scenesValue == 0
# Back on the title: the first win and the kills have reached two goals, and
# the map's badge counts them. Claiming one pays its coins once.
wait 1.2
click StartGame.btn_Start
wait 1.1
expect active GameManagerBehavior.RedCircle true
expect text GameManagerBehavior.Text_Achi == "2"
click SelectLevel.btn_Achievement
wait 0.6
expect text /Canvas/panel_Achievement/Fit/Box/panel_Scroll/Viewport/Content/AchievementItem(Clone)/text_Name == "First Blood"
click AchiementItem.btn_Money
expect store Achi0 == 1
expect active AchiementItem.btn_Money false
expect active AchiementItem.DoneAchi true
click Achievements.btn_Back
wait 1.2
expect text GameManagerBehavior.Text_Achi == "1"
