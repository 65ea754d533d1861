<?php
// a slice whose bounds run backwards is empty
$a=array(0,1,2,3,4);
echo count(array_slice($a,3,0)), " ", count(array_slice($a,-1,-2)), " ", implode(",",array_slice($a,1,3)), "\n";
$s="abcdefgh";
echo "[".substr($s,5,0)."]", " ", substr($s,2,4), "\n";
$s=substr($s,0,5)."XY".substr($s,5);
echo $s, "\n";
$i=3;
$j=1;
echo count(array_slice($a,$i,max(0,$j-(max($i,-count($a)))+count($a)*(($j<0)-($i<0))+1))), " ", "[".substr($s,$i,max(0,$j-(max($i,-strlen($s)))+strlen($s)*(($j<0)-($i<0))+1))."]", "\n";
// bounds of both signs, or in variables, that run backwards take nothing
$s="abcdef";
$s=substr($s,0,-2)."XY".substr($s,max(0,-2+strlen($s),1+1));
echo $s, "\n";
$s="abcdef";
$s=substr($s,0,$i+1)."XY".substr($s,max(0,$i+1+strlen($s)*($i+1<0),-5+1+strlen($s)));
echo $s, "\n";
$s="abcdef";
$s=substr($s,0,$i).substr($s,max(0,$i+strlen($s)*($i<0),$j+1+strlen($s)*($j<0)));
echo $s, "\n";

?>
