<?php
// A loop over a text walks the text as it was, however its body changes
// the variable it was read from.
$s="abcdef";
$out="";
$_I1=$s;
$_L1=strlen($_I1);
for($__1 = 0; $__1 < $_L1; $__1++)
{
   $c=$_I1[$__1];
   $out=$out.$c;
   $s="x";
}

echo $out, " ", $s, "\n";
$t="xyz";
$keys="";
$_I2=$t;
$_L1=strlen($_I2);
for($__1 = 0; $__1 < $_L1; $__1++)
{
   $i=$__1;
   $c=$_I2[$__1];
   $keys=$keys.strval($i).$c;
   $t=$t.$c;
}

echo $keys, " ", $t, "\n";

?>
