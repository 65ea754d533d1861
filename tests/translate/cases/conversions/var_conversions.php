<?php
// A var's conversions that a value of the type needs no code for convert
// the value the var holds.
$word="abc";
$naught=0;
$pair=array(1,2);
$keyed=array("k"=>3,"j"=>4);
echo count((array)($word)), " ", count(array_values((array)($word))), " ", count((array)($pair)), "\n";
echo (bool)($word), " ", (bool)($naught), " ", (bool)($pair), "\n";
echo var_export(array_values((array)($keyed)),true), " ", var_export((array)($keyed),true), "\n";
echo (is_array($word)?implode($word):strval($word)), " ", (is_array($pair)?implode($pair):strval($pair)), " ", intval($naught)+1, "\n";
$thing=(object)($word);
$list=(array)($pair);
$map=(array)($keyed);
echo var_export($list[1]+$map["j"],true), " ", is_string($thing), " ", is_string($word), "\n";

?>
