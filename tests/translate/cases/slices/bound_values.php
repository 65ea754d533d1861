<?php
// a constant bound counts with its value, however it is written
$b=array(0,1,2,3);
array_splice($b,0,count($b),array(9));
echo implode(",",$b), "\n";
$f=array("a"=>1,"b"=>2,"c"=>3);
$f=array("x"=>5);
echo implode(",",array_keys($f)), "\n";
$g=array("a"=>1,"b"=>2,"c"=>3);
$g=array_replace(array_slice($g,0,1,true),array("x"=>5));
echo implode(",",array_keys($g)), "\n";
$e=array(0,1,2,3,4,5,6,7,8,9,10);
echo implode(",",array_slice($e,010,2)), " ", implode(",",array_slice($e,(3-1),max(0,4-(max((3-1),-count($e)))+count($e)*((4<0)-((3-1)<0))+1))), " ", implode(",",array_slice($e,0x2,max(0,4-(max(0x2,-count($e)))+count($e)*((4<0)-(0x2<0))+1))), " ", count(array_slice($e,1,max(0,3000000000-(1)+count($e)*(3000000000<0)+1))), "\n";

?>
