<?php
// The prompt is a text like any other: a "$" PHP would misread stands for itself.
$s="";
echo "Price in \${ ";
$s=rtrim(fgets(STDIN));
echo $s, "\n";

?>
