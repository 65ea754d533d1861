<?php
// After the head of a function or of a compound statement, and after a
// closing line, a "#" comment is an error of its own and the statement
// stands. After "else", "do", "try", "global x" and a closing keyword it
// begins a comment of its own, as on a line of its own.
$x=3;
function f($a)
{
   global $x;      // kept
   global $x;
   return $a+$x;
}
while($x>0)
{
   do
   {
      $x=$x-1;
      if($x===2)
      {
         break;
      }
      else
      {
         // kept
         break 2;
      }
      // kept
   } while(false);
}
// kept
for($i=1;$i<=2;$i++)
{
   echo f($i), "\n";
}

do
{
      // kept
      $x=$x+1;
}
while(!($x>2));
do
{
   if($x===3)
   {
      echo "three", "\n";
   }
   
}
while(false);
echo $x, "\n";

?>
