<?php
// a method that changes nothing stands on a method's result and on a literal
$s="a,b";
echo str_replace(",",";",strtoupper($s)), " ", str_replace("-","+","x-y"), " ", substr_replace("abc","-",1,0), "\n";
echo var_export((function($r,...$a){return array_pop($r,...$a);})(explode(",",$s)),true), " ", implode("",array_reverse(explode(",",$s))), "\n";
// array_splice's forms on a result change a copy of it, as sort does
(function($r,...$a){return array_splice($r,...$a);})(explode(",",$s),0,0,"q");
(function($r,...$a){return array_splice($r,...$a);})(explode(",",$s),0,0);
(function($r,...$a){return sort($r,...$a);})(explode(",",$s));
echo $s, "\n";

?>
