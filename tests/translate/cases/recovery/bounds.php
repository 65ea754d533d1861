<?php
// An indexed name is no bound: the error stands at its "[", and the
// statement costs its line only.
$a=array(0,1,2);
$t="abc";

print_r(array_slice($a,1,2));echo "\n";

?>
