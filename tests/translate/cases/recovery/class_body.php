<?php

class Counter

{
   var $seen=array(0,1);
   var $count=0;
   function add($n)
   {
      $this->count=$this->count+$n;
      
      echo $this->count, "\n";
      return;
   }
   function total()
   {
      return $this->count;
   }
}

$c=new Counter();
$c->add(2);
echo $c->total(), "\n";

?>
