<?php
$a=array(0,1,2);
$i=0;
for($k=0;$k<=1;$k++)
{
   $i=$i+$k;
   
   echo $k, "\n";
}

while($i<3)
{
   do
   {
      $i=$i+1;
      
      echo $i, "\n";
   } while(false);
}

while(null)
{
   do
   {
      break 2;
   } while(false);
}

do
{
      $i=$i-1;
      
      echo $i, "\n";
}
while(!($i<1));
print_r($a);echo "\n";

?>
