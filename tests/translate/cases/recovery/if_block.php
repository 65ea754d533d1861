<?php
// The same inside the blocks of an if, and in its condition, which is cut
// short there: the block stands, and closes at its "/if".
$x=1;
$a=array(0,1,2);
if($x>0)
{
   $x=$x+1;
   
   echo $x, "\n";
}
else
{
   
   echo 0, "\n";
}

if(null)
{
   echo "block", "\n";
}

if($x>0)
{
   echo $x, "\n";
}
print_r($a);echo "\n";

?>
