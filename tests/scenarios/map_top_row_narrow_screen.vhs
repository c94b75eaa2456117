# On a 4:3 screen a new player opens the level map: the close button, the
# star count, the heading, the trophy and the gear along the top, and share,
# the gift, RANKING and UPGRADE along the bottom, stand apart; the first
# level still opens by a click.
#! --size 1024x768
wait 1
click StartGame.btn_Start
wait 1.1
layout apart HUD
layout onscreen SelectLevel.btn_Ranking
layout onscreen SelectLevel.btn_Level[0]
click SelectLevel.btn_Level[0]
wait 0.6
expect active SelectLevel.btn_Easy true
