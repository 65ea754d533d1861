<?php
// A block closed by the wrong closing keyword closes as its own closer
// would; a closing keyword of an enclosing statement under that statement's
// keyword closes the enclosing one (this block's closer is missing).
$n=3;
while($n>0)
{
   do
   {
      $n=$n-1;
   } while(false);
}

do
{
      $n=$n+1;
}
while(false);
if($n>0)
{
   echo $n, "\n";
}

for($i=1;$i<=2;$i++)
{
   while($n<5)
   {
      do
      {
         $n=$n+1;
      } while(false);
   }
}

echo $n, "\n";
while($n>3)
{
   do
   {
      $n=$n-1;
   } while(false);
   $n=$n-1;
}
echo $n, "\n";

?>
