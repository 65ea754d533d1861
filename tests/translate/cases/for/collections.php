<?php
$a=array(3,4);
$d=array("x"=>1,"y"=>2);
$s="abc";
$v=0;
$k=0;
foreach($a as $v)
{   echo var_export($v,true)," ";
}
echo "\n";
foreach($d as $k => $v)
{   echo var_export($k,true),"=",var_export($v,true)," ";
}
echo "\n";
$_I1=$s;
$_L1=strlen($_I1);
for($__1 = 0; $__1 < $_L1; $__1++)
{
   $c=$_I1[$__1];
   echo $c,".";
}

echo "\n";
$_I2=$s;
$_L1=strlen($_I2);
for($__1 = 0; $__1 < $_L1; $__1++)
{
   $p=$__1;
   $c=$_I2[$__1];
   echo $p,$c," ";
   $_I3="xy";
   $_L2=strlen($_I3);
   for($__2 = 0; $__2 < $_L2; $__2++)
   {
      $c2=$_I3[$__2];
      echo $c2;
   }
   echo "\n";
}

$_I4=$s;
$_L1=strlen($_I4);
for($__1 = 0; $__1 < $_L1; $__1++)
{
   $c=$_I4[$__1];
   $_I5=$s;
   $_L2=strlen($_I5);
   for($__2 = 0; $__2 < $_L2; $__2++)
   {
      $c3=$_I5[$__2];
      echo $c3;
   }
}

echo "\n";
$_I6=$s;
$_L1=strlen($_I6);
for($__1 = 0; $__1 < $_L1; $__1++)
{
   $c=$_I6[$__1];
   echo $c;
}
echo "\n";
// the characters of a text that tostr gives, and of a constant's
define("WORD","hey");
$_I7=WORD;
$_L1=strlen($_I7);
for($__1 = 0; $__1 < $_L1; $__1++)
{
   $c=$_I7[$__1];
   echo $c,"-";
}
$_I8=$s;
$_L1=strlen($_I8);
for($__1 = 0; $__1 < $_L1; $__1++)
{
   $c=$_I8[$__1];
   echo $c,"+";
}
echo "\n";

?>
