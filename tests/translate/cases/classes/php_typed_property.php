<?php
// a class extending PHP's declares a typed property of it with its type

class Refused extends Exception

{
   var int $line=5;
protected    $extra=2;
   function __construct($why= 0)
   {
      parent::__construct("refused: ".$why);
      return;
   }
   function more()
   {
      return $this->extra;
   }
}

$r=new Refused("late");
echo $r->getMessage(), " ", $r->line>0, " ", $r->more(), "\n";

?>
