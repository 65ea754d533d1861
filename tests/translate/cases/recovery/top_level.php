<?php
// A "#" comment after a statement, an index inside an index, and an
// assignment through one: each costs its own line, reported once where it
// stands, and the statements after it stand.
$x=1;
$a=array(0,1,2);
$x=$x+1;
echo $x, "\n";

echo $x+1, "\n";

print_r($a);echo "\n";

?>
