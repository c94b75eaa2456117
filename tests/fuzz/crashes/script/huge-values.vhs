wait 1e300
frames 99999999999
store set Money int 4294967296
store set StarIce float 1e39
wait nan
