<?php
// A subclass's methods reach the objects its parent's attributes hold.

class Counter

{
   var $n=0;
   function bump()
   {
      $this->n=$this->n+1;
      return;
   }
}

class Item
{
   var $name="";
   function __construct($s= 0)
   {
      $this->name=$s;
      return;
   }
}

class Base
{
   var $hits;
   var $bag=array();
   function __construct()
   {
      $this->hits=new Counter();
      $this->hits=new Counter();
      $this->bag=array(new Item("apple"),new Item("pear"));
      return;
   }
}

class Derived extends Base
{
   function look()
   {
      $this->hits->bump();
      if($this->hits->n>0)
      {
         $this->hits->bump();
      }
      return $this->hits->n;
   }
   function first()
   {
      return $this->bag[0]->name;
   }
   function relabel($s)
   {
      $this->bag[1]->name=$s;
      for($i=0;$i<2;$i++)
      {
         $this->hits->n=$this->hits->n+10;
      }
      return;
   }
}

class Further extends Derived
{
   function second()
   {
      return $this->bag[1]->name." ".strval($this->hits->n);
   }
}

$d=new Further();
echo $d->look(), " ", $d->first(), "\n";
$d->relabel("plum");
echo $d->second(), "\n";

?>
