<?php
// a template of one name is a text, whatever the name holds
$n=5;
$r=2.5;
echo var_export(array("".$n,"".$r,"".(1)),true), " ", "".$n==="5", "\n";

?>
