# A fresh install opens on the title; the first visit of the menu writes the
# first-run values, and opening the level map raises the tutorial counter.
frames 2
expect store FirstOnApp == 1
expect store Music == 1
expect store Sound == 1
expect store Grid == 1
expect store Vibrate == 1
expect store NumberGun == "10000"
expect store Money == 500
expect store TutNum == 0
expect active SelectLevel.panel_Level[0] false
# The title drops in over the game going on behind it: the first level's
# castle and towers, and enemies walking its road. Then Start sends it away
# and opens the map.
wait 1
expect active /Backdrop/TitleShow/Base true
expect active /Backdrop/TitleShow/Tower true
expect field TitleParade.elapsed > 0.9
expect field TitleParade.walkers[0] != null
click StartGame.btn_Start
wait 0.9
expect active StartGame.panelMap false
wait 0.2
expect active StartGame.panelMap true
expect store TutNum == 1
# Only the first level is open, with no stars yet.
expect active SelectLevel.panel_Level[0] true
expect active SelectLevel.panel_Level[1] false
expect text SelectLevel.text_TotalStar == "X 0"
expect active /Canvas/panelMap/Scroll/Content/Level1/Open/Star1 false
