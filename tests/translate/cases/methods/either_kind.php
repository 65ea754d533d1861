<?php
// a var may hold a text or an array: a method of both rows, and a loop over
// it, decide by what it holds when the program runs
$rows=array(array(1,2),array(3));
echo (is_array($rows[0])?count($rows[0]):strlen($rows[0])), " ", (is_array($rows[1])?count($rows[1]):strlen($rows[1])), "\n";
$w="hello";
echo (is_array($w)?count($w):strlen($w)), " ", (is_array($w)?array_search("l",$w):strpos($w,"l")), " ", var_export((is_array($w)?(function($a,$o,$l){return array_slice($a,$o,$l,$a!==array_values($a));})($w,1,3):substr($w,1,3)),true), " ", var_export((is_array($w)?(function($a){return array_reverse($a,$a!==array_values($a));})($w):strrev($w)),true), " ", (is_array($w)?implode($w):strval($w)), "\n";
$l=array(5,6,7);
echo (is_array($l)?array_search(6,$l):strpos($l,6)), " ", implode(",",(is_array($l)?(function($a,$o,$l){return array_slice($a,$o,$l,$a!==array_values($a));})($l,1,2):substr($l,1,2))), " ", implode(",",(is_array($l)?(function($a){return array_reverse($a,$a!==array_values($a));})($l):strrev($l))), " ", (is_array($l)?count($l):strlen($l)), " ", (is_array($l)?implode($l):strval($l)), "\n";
(is_array($w)?array_splice($w,0,0,">"):$w=substr_replace($w,">",0,0));
(is_array($l)?array_splice($l,0,0,4):$l=substr_replace($l,4,0,0));
echo var_export($w,true), " ", implode(",",$l), "\n";
$mixed=array("ab",array(1,2));
foreach($mixed as $item)
{
   foreach((is_string($item)?str_split($item):$item) as $part)
   {
      echo var_export($part,true), "\n";
   }
}

foreach((is_string($w)?str_split($w):$w) as $c)
{
   echo var_export($c,true), "\n";
}

?>
