<?php
// An attribute declared after the constructor is reported on its own line.

class Keeper

{
   var $a=1;
   function __construct()
   {
      $this->a=2;
      return;
   }
   var $other=null;
   var $made;
   var $b;
}
$kept=new Keeper();
echo $kept->a, "\n";

?>
