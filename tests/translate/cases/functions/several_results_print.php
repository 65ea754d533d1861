<?php
// a call of a function that gives several results prints them
function pair()
{
   return array(1,"a");
}
echo implode(" ",pair()), "\n";
echo "x", " ", implode(" ",pair()), " ", "y", "\n";

?>
