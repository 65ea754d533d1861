<?php
// nil passed through a typed parameter reaches a predefined function as
// the parameter type's empty value, never as PHP's null.
function size($s)
{
   return strlen($s);
}
function loud($s="")
{
   return strtoupper($s)."!";
}
function doubled($n)
{
   return intVal(abs($n)*2);
}
function items($a)
{
   return count($a);
}
function root($r)
{
   return sqrt($r);
}

class Label

{
   var $caption="";
   function __construct($c= 0)
   {
      $this->caption=trim($c);
      return;
   }
   function framed($left,$right)
   {
      return trim($left).$this->caption.trim($right);
   }
}

$l=new Label("");
echo size(""), " ", loud(), " ", loud(""), " ", doubled(false), " ", items(array()), " ", root(false), "\n";
echo $l->framed("","]"), " ", strlen($l->caption), "\n";

?>
