<?php
// input into a boolean: "", "0", "false", "no" and "off" are false
$b=0;
$i=0;
while($i<8)
{
   do
   {
            $b=!in_array(strtolower(rtrim(fgets(STDIN))),array("","0","false","no","off"),true);
      echo $b, "\n";
      $i=$i+1;
   } while(false);
}

?>
