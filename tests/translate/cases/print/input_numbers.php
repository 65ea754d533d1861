<?php
// A number target takes its line as a number, even a line that is no number
// or the end of the input.
$n=0;
$r=0;
$n=intVal(rtrim(fgets(STDIN)));
$r=floatval(rtrim(fgets(STDIN)));
echo $n+1, " ", $r*2, "\n";
$n=intVal(rtrim(fgets(STDIN)));
echo $n+1, "\n";

?>
