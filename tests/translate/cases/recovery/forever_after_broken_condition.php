<?php
// A broken condition before a "while forever" whose body stands at its
// column and has no closer: the loop keeps its body.
$x=1;
if(null)
{
   echo 1, "\n";
}

while(true)
{
   do
   {
      echo 2, "\n";
      break 2;
      echo 3, "\n";
   } while(false);
}

?>
