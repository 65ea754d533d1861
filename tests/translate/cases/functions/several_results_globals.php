<?php
// a later value of a return of several that names a global or a constant
$g=5;
define("K0","12");
function m()
{
   global $g;
   return array(1,$g);
}
function m2($p0)
{
   global $K0;
   return array($p0,K0);
}
$a=0;
$b=0;
$_I1=m();
$a=reset($_I1);
$b=next($_I1);
echo $a, " ", $b, "\n";
$c="";
$_I1=m2(3);
$a=reset($_I1);
$c=next($_I1);
echo $a, " ", $c, "\n";

?>
