<?php
// A function's name used as a value is the text naming the function,
// wherever it stands; a variable holding a function stays a variable.
function hello($who)
{
   return "hello ".$who;
}
function shout($who)
{
   return strtoupper($who);
}
function apply($f,$x)
{
   return $f($x);
}
$greet="hello";
$table=array("hi"=>"hello","loud"=>"shout");
function pick($loud)
{
   if($loud)
   {
      return "shout";
   }
   return "hello";
}
$chosen=pick(true);
echo apply($greet,"ann"), " ", apply($table["loud"],"bob"), " ", apply($chosen,"cy"), "\n";
$greet=pick(false);
echo apply($greet,"dee"), " ", apply("hello","eve"), "\n";

class Box

{
   var $kept="shout";
   function run($x)
   {
      return apply($this->kept,$x).apply("hello",$x);
   }
}

$b=new Box();
echo $b->run("fay"), "\n";

?>
