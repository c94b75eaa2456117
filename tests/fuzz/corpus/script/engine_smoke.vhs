# The runner end to end through the binary: load the first scene, run it, use the store.
scene GameMenu
frames 3
wait 0.5
store set Money int 500
expect store Money == 500
expect store Missing == 0
expect active /Canvas true
