<?php
// A sign takes numbers and booleans; "~" numbers and texts, and a real
// one is cut to an integer first.
$b=true;
$r=1.5;
$i=6;
echo -$b, " ", ~(int)($r), " ", -$r, " ", ~-2, " ", -~2, " ", -null, " ", ~0, " ", ~(int)($i), " ", ~~(int)($r), " ", ~(int)(($r+1.5)), "\n";

?>
