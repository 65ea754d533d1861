<?php
// edge arguments give what they mean: a negative count repeats nothing, an
// empty separator splits into characters, an empty padding pads with blanks
$name="Alexandria";
echo "[".str_repeat(" ",max(0,6-strlen($name)))."]", " ", "[".str_repeat("-",3)."]", "\n";
$t="abc";
$t=str_repeat("xy",max(0,2-5));
echo "[".$t."]", "\n";
$r="q";
$r=str_repeat(0,max(0,-1));
echo "[".$r."]", "\n";
echo implode("+",str_split("abc")), " ", implode("+",explode(",","a,b")), "\n";
$sep="";
echo implode("+",($sep===""?str_split("xyz"):explode($sep,"xyz"))), "\n";
echo str_pad("ab",5," ")."|", " ", str_pad("ab",5,"*")."|", "\n";
// an integer argument that may be fractional is cut as a function's is
$total=5;
echo str_repeat("#",max(0,intVal($total/2))), " ", substr("abcdef",intVal($total/2),intVal(3/2)), "\n";
$names=array(1,2,3);
array_splice($names,intVal($total/4),1);
echo implode(",",$names), "\n";

?>
