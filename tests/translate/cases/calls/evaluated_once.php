<?php
// a call that a form names more than once runs once: in a range test, in
// the sign form, in a slice's bounds, in a loop over a var
$calls=0;
function counted($n)
{
   global $calls;
   $calls=$calls+1;
   return $n;
}
function listed()
{
   global $calls;
   $calls=$calls+1;
   return array(1,2);
}
$a=array(10,20,30,40);
$s="abcdef";
echo (($_E1=counted(3))>=1&&$_E1<=5), " ", ((($_E2=counted(-4)))?intVal(($_E2)/abs($_E2)):0), " ", $calls, "\n";
echo var_export(array_slice($a,($_E3=counted(1)),max(0,($_E4=counted(2))-(max($_E3,-count($a)))+count($a)*(($_E4<0)-($_E3<0))+1)),true), " ", substr($s,($_E5=counted(1)),max(0,($_E6=counted(-2))-(max($_E5,-strlen($s)))+strlen($s)*(($_E6<0)-($_E5<0))+1)), " ", $calls, "\n";
array_splice($a,($_E7=counted(1)),max(0,($_E8=counted(-2))-(max($_E7,-count($a)))+count($a)*(($_E8<0)-($_E7<0))+1),array(0));
echo var_export($a,true), " ", $s, " ", $calls, "\n";
foreach((is_string(($_E9=listed()))?str_split($_E9):$_E9) as $v)
{
   echo var_export($v,true);
}

echo " ", " ", $calls, "\n";

?>
