<?php
// A statement that goes on over more lines is skipped to its end; one that
// ends early, at the start of a line, leaves that line to be read.
$a=array(0,1,2);
$x=0;
if($x===0)
{
   
   echo $x, "\n";
}

echo 2, "\n";

echo 3, "\n";

?>
