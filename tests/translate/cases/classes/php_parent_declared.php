<?php
// PHP's class declared by an extern block is still PHP's: a class extending
// it declares PHP's typed property again with its type

class Refused extends Exception
{
   var int $line=5;
   function __construct($why= 0)
   {
      parent::__construct("refused: ".$why);
      return;
   }
}

$r=new Refused("late");
echo $r->getMessage(), " ", $r->line>0, "\n";
try
{   
   throw new Refused("thrown");
}
catch(Exception $e)
{   
   echo $e->getMessage(), "\n";
}

?>
