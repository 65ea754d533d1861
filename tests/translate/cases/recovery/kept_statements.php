<?php
// A statement kept after a syntax error at its end ends with ";", and the
// PHP never holds two empty lines in a row.
$x=1;
function f($a)
{
   return $a;
}
echo 1, "\n";
echo $x, " ", var_export(null,true), "\n";
f(3);
$x=5;

echo $x, "\n";
echo $x, "\n";

?>
