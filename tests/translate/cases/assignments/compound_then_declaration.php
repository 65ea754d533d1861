<?php
// A declaration after a compound assignment is checked as a plain one

class C

{
   var $n=1;
}
$o=new C();
$o->n+=5;
$all=array($o);
$k=2;
$k*=3;
$some=array($k);
$t="a";
$t.="b";
$other=$o;
echo count($all), " ", $some[0], " ", $t, " ", $other->n, "\n";

?>
