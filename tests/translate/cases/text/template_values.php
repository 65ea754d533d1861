<?php
// enumeration items and constants named in a template are values

define("K",7);
$top="t";
echo "colour ".(1)." of 3", " ", (0).(1), " ", "k=".(K)." ".$top, "\n";
function show($local)
{
   global $K;
   global $top;
   echo "in a function: ".(1)." ".(K)." ".$local." ".$top, "\n";
   return;
}
show(5);

class Box
{
   var $size=2;
static    $made=1;
   function tell()
   {
      echo "in a method: ".$this->size." ".self::$made." ".(2), "\n";
      return;
   }
}

$b=new Box();
$b->tell();

?>
