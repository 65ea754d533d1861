<?php
// A slice whose start counts back past the first element starts at it,
// read or assigned, whether its bounds are numbers or names.
$a=array(1,2,3);
echo var_export(array_slice($a,-10,-1),true), " ", var_export(array_slice($a,-10,-2),true), " ", var_export(array_slice($a,-10,max(0,1-(max(-10,-count($a)))-count($a)+1)),true), " ", var_export(array_slice($a,-4),true), "\n";
$s="abc";
echo substr($s,-10,-1), " ", substr($s,-10,max(0,1-(max(-10,-strlen($s)))+strlen($s)*((1<0)-1)+1)), " ", substr($s,-4,max(0,0-(max(-4,-strlen($s)))+strlen($s)*((0<0)-1)+1)), "\n";
$lo=-10;
$hi=-2;
echo var_export(array_slice($a,$lo,max(0,$hi-(max($lo,-count($a)))+count($a)*(($hi<0)-($lo<0))+1)),true), " ", var_export(array_slice($a,$lo,max(0,1-(max($lo,-count($a)))+count($a)*((1<0)-($lo<0))+1)),true), " ", substr($s,$lo,max(0,$hi-(max($lo,-strlen($s)))+strlen($s)*(($hi<0)-($lo<0))+1)), " ", substr($s,$lo,max(0,2-(max($lo,-strlen($s)))+strlen($s)*((2<0)-($lo<0)))), "\n";
$b=array(1,2,3);
array_splice($b,-10,-1,array(9));
$t="abc";
$t=substr($t,0,$lo)."X".substr($t,max(0,$lo+strlen($t)*($lo<0),$hi+1+strlen($t)*($hi<0)));
echo var_export($b,true), " ", $t, "\n";
array_splice($b,$lo,max(0,0-(max($lo,-count($b)))+count($b)*((0<0)-($lo<0))+1));
$t=substr($t,0,-5).substr($t,max(0,-5+strlen($t),$hi+1+strlen($t)*($hi<0)));
echo var_export($b,true), " ", $t, "\n";

?>
