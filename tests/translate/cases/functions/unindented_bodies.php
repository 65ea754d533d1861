<?php
// Bodies and members written at their definition's column: a call on an
// object is a statement, and a member whose first type is a class's name
// is a member.

class Box

{
   var $n=0;
   function add($k)
   {
      $this->n=$this->n+$k;
      return;
   }
}

class Pair
{
   var $first=1;
   function both()
   {
      return array(new Box(),$this->first);
   }
}

$store=new Box();
function fill($a)
{
   global $store;
   $store->add($a);
   $store->add(1);
   return $store->n;
}
echo fill(4), "\n";
$p2=new Pair();
echo $p2->first, "\n";

?>
