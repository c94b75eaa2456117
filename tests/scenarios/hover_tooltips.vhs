# The mouse pointing (no button held) at a loadout card, a palette entry and a
# built tower brings up the tooltip of what it points at: name, damage or slow,
# seconds between shots, range and price (the next level's, for a built tower);
# pointing away takes it down. The numbers are those of data/towers.json at the
# shop's factors of a new player.
wait 1
click StartGame.btn_Start
wait 1.1
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
point PickGun.gun_Main[1]
expect active /Canvas/Tooltip true
expect text /Canvas/Tooltip/Title == "ICE"
expect text /Canvas/Tooltip/Body == "Slow 0.17  Every 0.5s  Range 2.6  110$"
point PickGun.btn_Play
expect active /Canvas/Tooltip false
click PickGun.btn_Play
wait 2.1
frames 2
point Control_PlayGame.Gun_play[0]
expect active /Canvas/Tooltip true
expect text /Canvas/Tooltip/Title == "MACHINE"
expect text /Canvas/Tooltip/Body == "Damage 8  Every 0.3s  Range 2.5  70$"
point Control.tower[4]
expect active /Canvas/Tooltip false
drag Control_PlayGame.Gun_play[0] Control.towerUI[4]
point Control.tower[9]
point Control.tower[4]
expect active /Canvas/Tooltip true
expect text /Canvas/Tooltip/Title == "MACHINE  LEVEL 1"
expect text /Canvas/Tooltip/Body == "Damage 8  Every 0.3s  Range 2.5  Up 80$"
labels inside /Canvas/Tooltip
# Its own panel open over it, the words make way.
tap Control.tower[4]
frames 1
expect active /Canvas/Tooltip false
