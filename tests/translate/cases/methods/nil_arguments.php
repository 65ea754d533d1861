<?php
// nil as an argument is a value: null for a user function and a var
// parameter, the type's empty value for a predefined function's typed one
function g($a,$b)
{
   return $b;
}
function f($x)
{
   return $x;
}
echo g(null,2), " ", var_export(f(null),true), "\n";
$a=array(1);
array_push($a,null);
array_splice($a,0,0,array(null));
echo count($a), " ", var_export($a,true), "\n";
echo str_pad("ab",4," "), " ", "|", " ", str_repeat("x",0), " ", "|", " ", (abs(0)>strlen("abc")?false:strpos("abc","b",0)), "\n";

?>
