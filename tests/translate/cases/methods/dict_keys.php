<?php
// a dict keeps its keys, also those that look like numbers
$d=array("101"=>"Ann","7"=>"Bob","x"=>"Cy");
echo implode(",",array_keys(array_reverse($d,true))), "\n";
echo implode(",",array_keys(array_slice($d,1,2,true))), "\n";
arsort($d);
echo implode(",",array_keys($d)), "\n";
$e=array("202"=>"Dee");
$d=array_replace($d,$e);
echo implode(",",array_keys($d)), "\n";
$first=(function(&$a){if(!$a)return null;$v=reset($a);unset($a[key($a)]);return $v;})($d);
echo var_export($first,true), " ", implode(",",array_keys($d)), "\n";
(function(&$a,$o,$l){$k=array_keys($a);array_splice($k,$o,$l);$a=array_intersect_key($a,array_flip($k));})($d,1,1);
echo implode(",",array_keys($d)), "\n";
(function(&$a,$i,$v){$t=$a;$t[]=$v;end($t);$k=key($t);$a=array_slice($a,0,$i,true)+array($k=>$v)+array_slice($a,$i,null,true);})($d,1,"Eve");
echo implode(",",array_keys($d)), " ", implode(",",array_values($d)), "\n";

?>
