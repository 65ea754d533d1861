<?php
$a="";
$b="";
$a=rtrim(fgets(STDIN));
echo "Second? ";
$b=rtrim(fgets(STDIN));
echo $a."|".$b, "\n";

?>
