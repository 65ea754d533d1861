<?php
// a static attribute named through an object is its class's

class Counter

{
static    $total=0;
   var $n=1;
}

class Holder
{
   var $c;
function __construct(){
   $this->c=new Counter();
}
}

$c=new Counter();
Counter::$total=5;
echo Counter::$total, " ", Counter::$total, "\n";
Counter::$total+=2;
echo Counter::$total, "\n";
$h=new Holder();
$h->c=$c;
echo Counter::$total, "\n";
$l=array(10,20,30);
echo var_export($l[Counter::$total-6],true), "\n";

?>
