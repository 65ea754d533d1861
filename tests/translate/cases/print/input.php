<?php
$name=rtrim(fgets(STDIN));
echo "Name? ";
$name=rtrim(fgets(STDIN));
echo 'Age: ';
$age=rtrim(fgets(STDIN));
echo var_export($name,true), " ", var_export($age,true), "\n";

?>
