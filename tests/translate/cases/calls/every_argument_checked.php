<?php
// Every argument of a predefined method or function is checked against
// its row, not the last one only.
$s="abc";
$a=array(1);
echo (abs(1)>strlen($s)?false:strpos($s,$a,1)), " ", (abs(1)>strlen($s)?false:strpos($s,"b",1)), "\n";
echo substr($s,intVal("a"),1), " ", substr($s,1,1), "\n";
echo str_pad($a,3), " ", str_pad("x",intVal("y"),"z"), " ", str_pad("x",3,"-"), "\n";
echo var_export($a=array_merge($a,array(2),explode(",",$s)),true), " ", var_export(range(1,intVal("2")),true), "\n";

?>
