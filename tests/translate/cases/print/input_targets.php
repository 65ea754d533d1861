<?php
$age=0;
$answers=array("");
echo "Age? ";
$age=intVal(rtrim(fgets(STDIN)));
$answers[0]=rtrim(fgets(STDIN));
echo $age+1, "\n";

?>
