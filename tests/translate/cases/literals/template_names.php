<?php
// A name in a template is looked up as an expression's is: one declared
// nowhere is reported, and one a class cannot reach too; PHP's own
// variables stand as they are.
$name="ann";
echo "hi ".$name." and ".$nobody."!", "\n";
echo $_SERVER." and ".$argv, "\n";

class Greeter

{
   var $who="bob";
   function greet()
   {
      return "hello ".$this->who." from ".$name.", ".$this;
   }
}

function show()
{
   $count=2;
   global $name;
   echo $count." ".$name." ".$missing, "\n";
   return;
}

?>
