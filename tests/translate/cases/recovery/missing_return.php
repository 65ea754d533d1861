<?php
// A function without its final return ends at the next definition (a type,
// a name and "(" at a definition's indentation), at "/class", or at the end
// of the code.
function twice($a)
{
   $b=$a*2;
   echo $b, "\n";
}
function thrice($a)
{
   return $a*3;
}

class Box

{
   var $v=2;
   function get()
   {
      echo $this->v, "\n";
   }
   function put($x)
   {
      $this->v=$x;
      return $this->v;
   }
   function show()
   {
      echo "box", " ", $this->v, "\n";
   }
}

$b=new Box();
$b->show();
echo twice(1), " ", thrice(2), " ", $b->put(4), "\n";
function last()
{
   echo "last", "\n";
}

?>
