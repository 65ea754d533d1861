<?php

$a=array(0,1,2);
$i=0;
try
{   
   $i=$i+1;
   
   echo $i, "\n";
}
catch(Exception $e)
{   
   
   echo "caught", "\n";
}
print_r($a);echo "\n";

?>
