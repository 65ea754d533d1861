<?php
// "+" of texts in an index joins them: a key built of parts
$seen=array();
$a="x";
$seen[$a.",3"]=1;
$seen[$a.",".$a]=2;
echo var_export($seen[$a.",3"],true), " ", var_export($seen["x,x"],true), " ", count($seen), "\n";
$names=array("ab","cd");
$i=0;
$word="abc";
echo $names[$i+1], " ", $word[$i+1], "\n";

?>
