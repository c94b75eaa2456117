# Level 1: the next-wave button calls the first wave early, then the last
# wave is forced cleared and the victory panel comes up.
#! --level 1 --grade 2
frames 2
click SpawnEnemy.btn_NextWave
expect field SpawnEnemy.check_NextWave == true
expect store WavesPass == 1
expect active SpawnEnemy.btn_NextWave false
# Jump to the last wave and empty it before anything has spawned: with no
# enemy on the field it is over at once, and the victory follows a frame later.
set SpawnEnemy.waves[5].maxEnemies[0] 0
set SpawnEnemy.waves[5].maxEnemies[1] 0
set SpawnEnemy.waves[5].maxEnemies[2] 0
set GameManagerBehavior.Wave 5
expect active GameManagerBehavior.finalwave true
expect active SpawnEnemy.panel_Victory false
frames 1
expect field GameManagerBehavior.Wave == 6
expect active SpawnEnemy.panel_Victory false
frames 1
expect active SpawnEnemy.panel_Victory true
expect field GameManagerBehavior.gameOver == true
expect active GameManagerBehavior.panel_GameOver false
expect store DefeatTimes == 0
