# A new player opens level 1 on a 4:3 screen: while the first wave is on its
# way, every word of the HUD (money, health, the countdown, the score, the
# kills, the caption, the buttons) is written inside its pill or button.
#! --size 1024x768
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
click PickGun.btn_Play
wait 2.2
frames 2
expect active SpawnEnemy.FinalWave true
labels inside /Canvas/SafeArea
labels inside /Canvas/btn_Menu
