<?php
// A line that begins where no statement can is reported and skipped, at
// file level and inside any block, which goes on after it.
$x=1;
echo $x, "\n";
function f($a)
{
   echo $a, "\n";
   return $a;
}
if($x===1)
{
   echo f($x), "\n";
}
else
{
   echo 0, "\n";
}

while($x<3)
{
   do
   {
      $x=$x+1;

   } while(false);
}

echo $x, "\n";

?>
