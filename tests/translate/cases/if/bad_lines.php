<?php
// A bad line is reported once; what its statement opened is closed again,
// so the lines after it keep their own indentation.
$x=3;
$i=0;
for($i=1;$i<=2;$i++)
{
   if(null)
   {
      echo "never", "\n";
   }
   while(null)
   {
      do
      {
         echo "never", "\n";
      } while(false);
   }
   echo "in for", "\n";
   if($x===3)
   {
      
      echo "in if", "\n";
   }
}

if(null)
{
}
echo "after", "\n";
do
{
   if(null)
   {
      echo "never", "\n";
   }
   else
   {
   if($x===3)
   {
      echo "three", "\n";
   }
   else
   {
   if(null)
   {
      echo "never", "\n";
   }
   }}
}
while(false);
echo "end", "\n";

?>
