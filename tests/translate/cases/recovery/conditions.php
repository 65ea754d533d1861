<?php
// A broken comparison in a condition is null: the block, its else and its
// closer stand, and the mistakes inside the block are still found.
$age=3;
if(null)
{
   echo "zero", "\n";
   
}
else
{
   echo "other", "\n";
}

$n=3;
while(null)
{
   do
   {
      $n=$n-1;
   } while(false);
}

if(null)
{
   echo "positive", "\n";
}

if(null)
{
   echo "zero", "\n";
}
do
{
      $n=$n+1;
}
while(!(true));
do
{
   if(null)
   {
      echo "one", "\n";
   }
   else
   {
   if($n===1)
   {
      echo "one again", "\n";
   }
   }
}
while(false);
echo $n, "\n";

?>
