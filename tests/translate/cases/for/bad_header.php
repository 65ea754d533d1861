<?php
// A bad header of a one-line loop skips its line only; of a block loop,
// its block too.
$i=0;
for($i=1;$i<=2;$i++)
{
   while(false)
   {
      echo $i, "\n";
   }
   echo "in", "\n";
   while(false)
   {
      echo "never", "\n";
   }
}

echo "out", "\n";

?>
