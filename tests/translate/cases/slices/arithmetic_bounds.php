<?php
// a bound that is arithmetic of numbers counts with its whole value

$a=array(0,1,2,3,4,5);
$s="abcdef";
echo implode(",",array_slice($a,1,2)), " ", implode(",",array_slice($a,16-16,5)), " ", substr($s,2*2), " ", substr($s,1,max(0,(int)(8/2)-(1)+strlen($s)*((int)(8/2)<0)+1)), "\n";
array_splice($a,0,1,array(9,9));
echo implode(",",$a), "\n";

?>
