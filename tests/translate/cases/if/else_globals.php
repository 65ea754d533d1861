<?php
// a global first named in a later test line or case is declared there, in an
// else that may not run: a use after the chain declares it again
$x=5;
$lim=3;
$cap=9;
$first=true;
$d=array("k"=>1);
function tests()
{
   global $x;
   
   if($x===5)
   {
      echo "five", "\n";
   }
   else
   {
      global $lim;
      if($x<$lim)
      {
         echo "small", "\n";
      }
   else
   {
      global $cap;
      if($x>$cap)
      {
         echo "big", "\n";
      }
   }}
   global $lim;
   global $cap;
   echo $lim, " ", $cap, "\n";
   return;
}
function cases()
{
   do
   {
      global $first;
      if($first)
      {
         echo "first", "\n";
      }
      else
      {
      global $d;
      if(count($d)>0)
      {
         echo "second", "\n";
      }
      }
      global $d;
      echo count($d), "\n";
   }
   while(false);
   return;
}
tests();
cases();

?>
