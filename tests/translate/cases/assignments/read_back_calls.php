<?php
// a later value that calls code reads the targets as they were: it, and every
// value before it, is read before any target is written, in their order
$n=1;
$m=2;
function peek()
{
   global $n;
   return $n*10;
}
function show($t)
{
   echo $t, "\n";
   return 0;
}
$_I1=5;
$_I2=peek();
$n=$_I1;
$m=$_I2;
echo $n, " ", $m, "\n";
$_I1=show("first");
$_I2=show("second");
$n=$_I1;
$m=$_I2;
$_I1=$n;
$n=$m;
$m=$_I1;
echo $n, " ", $m, "\n";

?>
