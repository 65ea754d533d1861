<?php
// A bad block header keeps its block: a for loop that does not run, a do
// that finds its until, a catch block and a function that open all the same,
// also a function or a method whose head is broken before its "(" (a bad
// declaration line with no body after it stays one).

$a=array(1,2);
while(false)
{
   echo "never", " ", $i, "\n";
}

$n=0;
do
{
      $n=$n+1;
}
while(!($n>1));
try
{   
   echo "try", "\n";
}
catch(Exception $_e)
{   
   echo "caught", "\n";
}
function f($x)
{
   $z=$x+1;
   echo $z, "\n";
   return $z;
}
function g($x)
{
   echo $x, "\n";
   return $x;
}
function h($x,$y)
{
   $s=$x+$y;
   echo $s, "\n";
   return $s;
}

class Keeper
{
   var $v=1;
   function get($w)
   {
      echo $w, "\n";
      return $this->v;
   }
   function twice()
   {
      return $this->put(2)*2;
   }
   function put($w)
   {
      $this->v=$w;
      return $this->v;
   }
}

$kept=new Keeper();
echo f(1), " ", g(2), " ", $kept->get(3), " ", $n, "\n";
echo h(1,2), " ", $kept->put(5), " ", $kept->twice(), "\n";

?>
