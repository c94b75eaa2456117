scene 1
frames 5
set BoxCollider2D.size.x -2147483648
frames 2
