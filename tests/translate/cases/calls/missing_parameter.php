<?php
// a call that leaves out a parameter without a default is reported
function add($a,$b)
{
   return $a+$b;
}
echo add(2,3), "\n";
echo add(2), "\n";
function scale($a,$b=2)
{
   return $a*$b;
}
echo scale(4), "\n";

?>
