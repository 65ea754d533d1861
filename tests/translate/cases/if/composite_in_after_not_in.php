<?php
// A "not in" in one test line's block leaves the next "in" line as it is
$x=4;
$a=array(1);

if($x===1)
{
   echo !in_array(2,$a), "\n";
}
else
{
   if(in_array($x,array(-2,4)))
   {
      echo "four", "\n";
   }
}

if(($x>=1&&$x<=2))
{
   echo !in_array(3,$a), "\n";
}
else
{
   if(($x>=3&&$x<=5))
   {
      echo "in range", "\n";
   }
}

?>
