<?php
$a=array(0,1,2);
function f($n)
{
   $n=$n+1;
   global $a;
   
   echo $n, "\n";
   return $n;
}
echo f(1), "\n";

?>
