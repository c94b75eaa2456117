# F1 shows the keys over whatever is on screen and holds the game still; the
# back key or F1 closes it and nothing else hears that key. The arrow keys and
# the mouse wheel scroll the level map.
wait 1
key f1
expect active /HelpCanvas true
expect dump time.timeScale == 0
expect text /HelpCanvas/Backdrop/Page/Keys3 == "Space or N"
expect text /HelpCanvas/Backdrop/Page/Keys0 == "1 2 3 4 5"
labels inside /HelpCanvas
# Keys other than those that close it do nothing while it is up.
key return
expect dump time.timeScale == 1
# Gone: the title's button is in reach again.
click StartGame.btn_Start
wait 1.1
expect field ScrollRect.normalizedPosition.x == 0
key right
frames 1
expect field ScrollRect.normalizedPosition.x > 0.2
key right
key right
key left
frames 1
expect field ScrollRect.normalizedPosition.x > 0.5
# The wheel turned towards the player goes back the way Up came.
wheel ScrollMain.scroll -3
frames 1
expect field ScrollRect.normalizedPosition.x < 0.5
key left
key left
key left
# Past the start the map springs back to it.
wait 1
expect field ScrollRect.normalizedPosition.x > -0.01
expect field ScrollRect.normalizedPosition.x < 0.01
# In a level: the back key over the page closes the page, not the game's menu.
click SelectLevel.btn_Level[0]
wait 0.6
click SelectLevel.btn_Easy
wait 0.6
key return
wait 2.1
frames 2
key f1
key escape
frames 2
expect active Menu_Ingame.panel_menu false
key escape
frames 2
expect active Menu_Ingame.panel_menu true
