<?php
// pack leaves a dict's keys as they are, and a var's reverse and slice
// keep the keys of a dict it holds, numbers included; a list held is
// numbered again.
$prices=array("10"=>"ten","20"=>"twenty","x"=>"ex");
$prices;
print_r(array_keys($prices));echo "\n";
$held=array("10"=>"ten","20"=>"twenty","30"=>"thirty");
echo var_export((is_array($held)?(function($a){return array_reverse($a,$a!==array_values($a));})($held):strrev($held)),true), " ", var_export((is_array($held)?(function($a,$o,$l){return array_slice($a,$o,$l,$a!==array_values($a));})($held,1,2):substr($held,1,2)),true), "\n";
$letters=array("p","q","r");
echo var_export((is_array($letters)?(function($a){return array_reverse($a,$a!==array_values($a));})($letters):strrev($letters)),true), " ", var_export((is_array($letters)?(function($a,$o,$l){return array_slice($a,$o,$l,$a!==array_values($a));})($letters,1,2):substr($letters,1,2)),true), "\n";
$word="abc";
echo var_export((is_array($word)?(function($a){return array_reverse($a,$a!==array_values($a));})($word):strrev($word)),true), " ", var_export((is_array($word)?(function($a,$o,$l){return array_slice($a,$o,$l,$a!==array_values($a));})($word,1,1):substr($word,1,1)),true), "\n";

?>
