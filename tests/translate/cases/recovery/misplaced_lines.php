<?php
// Lines out of place cost themselves: a head line after code (an extern
// block with its lines), a line that begins with a token no statement
// begins with.
$n=1;
echo $n, "\n";
if($n>0)
{
   echo "in", "\n";
}

?>
