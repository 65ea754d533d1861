<?php
// "return", "break" and "continue" stand in no try or catch block: each
// is reported and its line skipped, and the try stands.

function f($a)
{
   try
   {      
      echo "try", " ", $a, "\n";
   }
   catch(Exception $e)
   {      
   }
   return $a+1;
}
$i=0;
while($i<2)
{
   do
   {
      $i=$i+1;
      try
      {         
         echo "in", " ", $i, "\n";
      }
      catch(Exception $e)
      {         
      }
   } while(false);
}

echo f(1), " ", $i, "\n";

?>
