scene 1
frames 5
set BoxCollider2D.size.y nan
set BoxCollider2D.size.y 1e39
frames 2
