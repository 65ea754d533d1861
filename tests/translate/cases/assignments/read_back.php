<?php
// the pairs of a multiple assignment are assigned together
$a=1;
$b=2;
$_I1=$a;
$a=$b;
$b=$_I1;
echo $a, " ", $b, "\n";
$f0=0;
$f1=1;
$k=0;
while($k<5)
{
   do
   {
      $_I1=$f0+$f1;
      $f0=$f1;
      $f1=$_I1;
      $k=$k+1;
   } while(false);
}

echo $f0, " ", $f1, "\n";
$arr=array(1,2);
$_I1=$arr[0];
$arr[0]=$arr[1];
$arr[1]=$_I1;
echo var_export($arr[0],true), " ", var_export($arr[1],true), "\n";
$x=0;
$y=0;
$x=3;
$y=4;
echo $x, " ", $y, "\n";

?>
