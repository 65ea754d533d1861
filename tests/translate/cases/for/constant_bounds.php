<?php
// Bounds and steps that are constants decide the loop's direction when
// compiling; any other one decides it when the program runs.

$i=0;
$n=2;
for($i=0x8;$i>=2;$i+=-1)
{
   echo $i," ";
}
echo "\n";
for($i=0;$i<=2*3;$i+=3-1)
{
   echo $i," ";
}
echo "\n";
for($i=(10);$i>(2+1)*2;$i+=-1)
{
   echo $i," ";
}
echo "\n";
for($i=0x10;$i>=012;$i+=-3)
{
   echo $i," ";
}
echo "\n";
for($i=1;$i<=9;$i+=0b11)
{
   echo $i," ";
}
echo "\n";
for($i=9;$i>=1;$i+=-+2)
{
   echo $i," ";
}
echo "\n";
for($i=1;- -2>0?$i<=7:$i>=7;$i+=- -2)
{
   echo $i," ";
}
echo "\n";
for($i=1;1- -1>0?$i<=7:$i>=7;$i+=1- -1)
{
   echo $i," ";
}
echo "\n";
for($i=7;$n-4>0?$i<=1:$i>=1;$i+=$n-4)
{
   echo $i," ";
}
echo "\n";
for($i=20;$i>=2;$i+=-(7/2))
{
   echo $i," ";
}
echo "\n";
for($i=1;9007199254740993-9007199254740992>0?$i<=3:$i>=3;$i+=9007199254740993-9007199254740992)
{
   echo $i," ";
}
echo "\n";

?>
