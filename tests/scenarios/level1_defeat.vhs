# Level 1 with no towers: every enemy walks through and the base falls.
#! --level 1 --grade 1
frames 2
expect text GameManagerBehavior.Level_Infor == "LEVEL 1 - EASY"
expect text GameManagerBehavior.MONEYLabel == "$ 220"
expect text GameManagerBehavior.healthLabel == "20"
expect text GameManagerBehavior.waveLabel == "WAVE 1 "
expect text GameManagerBehavior.waveMax == "/ 6"
expect text SpawnEnemy.FinalWave == "ENEMIES COMING...6"
expect active SpawnEnemy.CurrentWave false
# The first wave is released 7 s after the start.
wait 7
expect store WavesPass == 1
expect active SpawnEnemy.FinalWave false
expect active SpawnEnemy.CurrentWave true
wait 90
expect store DefeatTimes == 1
expect text GameManagerBehavior.healthLabel == "0"
expect field GameManagerBehavior.gameOver == true
expect active GameManagerBehavior.panel_GameOver true
expect active SpawnEnemy.panel_Victory false
expect field GameManagerBehavior.KillInLevel == 0
expect store CountAllEnemiesIsKilled == 0
