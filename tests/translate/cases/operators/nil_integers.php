<?php
// An integer holding nil counts as 0 for "~" and as a loop's bound.
$n=false;
$list=array(null,2);
echo ~(int)($n), " ", ~(int)($list[0]), " ", ~~(int)($n), " ", - -$n, "\n";
$count=0;
$i=0;
for($i=(int)($n);$i<3;$i++)
{
   $count=$count+1;
}

for($i=-2;$i<=(int)($n);$i++)
{
   $count=$count+10;
}

for($i=2;$i>=(int)($n);$i+=-1)
{
   $count=$count+100;
}

function none()
{
   return false;
}
for($i=(int)(none());$i<2;$i++)
{
   $count=$count+1000;
}

echo $count, " ", $i, "\n";

?>
