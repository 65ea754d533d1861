<?php
// A class derived from one of PHP's own may override its methods; where
// PHP will declare the method's result type, the attribute that keeps PHP
// 8.1 from deprecating it stands on the line before.

class Smallest extends SplMinHeap

{
   #[\ReturnTypeWillChange]
   function compare($a,$b)
   {
      return intVal($b-$a);
   }
}

class Largest extends SplMaxHeap
{
   #[\ReturnTypeWillChange]
protected    function compare($a,$b)
   {
      return intVal($a-$b);
   }
   var $total=0;
   function add($n)
   {
      $this->insert($n);
      $this->total=$this->total+$n;
      return;
   }
}

class Bag extends ArrayObject
{
   #[\ReturnTypeWillChange]
   function count()
   {
      return 42;
   }
   #[\ReturnTypeWillChange]
   function offsetExists($key)
   {
      return $key==="any";
   }
}

$low=new Smallest();
$high=new Largest();
$low->insert(3);
$low->insert(1);
$high->add(3);
$high->add(7);
$b=new Bag();
echo var_export($low->top(),true), " ", var_export($high->top(),true), " ", $high->total, " ", $b->count(), " ", $b->offsetExists("any"), " ", $b->offsetExists("none"), "\n";

?>
