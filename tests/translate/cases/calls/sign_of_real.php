<?php
// the sign of a real is an integer, as the sign of an integer is
$r=-2.5;
echo (($r)?intVal(($r)/abs($r)):0), " ", var_export(array(((2.5)?intVal((2.5)/abs(2.5)):0),((0.0)?intVal((0.0)/abs(0.0)):0),((-7)?intVal((-7)/abs(-7)):0)),true), " ", (($r)?intVal(($r)/abs($r)):0)===-1, "\n";

?>
