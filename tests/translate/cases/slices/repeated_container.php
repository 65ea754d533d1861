<?php
// Forms that name an operand twice keep a long operand in a temporary: the
// chains give the same values as with their operands repeated.
$a=array(1,2,3,4,5,6,7,8,9);
$s="abcdefghijklmnop";
$i=1;
$j=7;
print_r(array_slice(($_E5=array_slice(($_E4=array_slice(($_E3=array_slice(($_E2=array_slice(($_E1=array_slice($a,$i,max(0,$j-(max($i,-count($a)))+count($a)*(($j<0)-($i<0))+1))),$i,max(0,$j-(max($i,-count($_E1)))+count($_E1)*(($j<0)-($i<0))+1))),$i,max(0,$j-(max($i,-count($_E2)))+count($_E2)*(($j<0)-($i<0))+1))),$i,max(0,$j-(max($i,-count($_E3)))+count($_E3)*(($j<0)-($i<0))+1))),$i,max(0,$j-(max($i,-count($_E4)))+count($_E4)*(($j<0)-($i<0))+1))),$i,max(0,$j-(max($i,-count($_E5)))+count($_E5)*(($j<0)-($i<0))+1)));echo "\n";
echo substr(($_E10=substr(($_E9=substr(($_E8=substr(($_E7=substr(($_E6=substr($s,$i,max(0,-2-(max($i,-strlen($s)))+strlen($s)*((-2<0)-($i<0))+1))),$i,max(0,-2-(max($i,-strlen($_E6)))+strlen($_E6)*((-2<0)-($i<0))+1))),$i,max(0,-2-(max($i,-strlen($_E7)))+strlen($_E7)*((-2<0)-($i<0))+1))),$i,max(0,-2-(max($i,-strlen($_E8)))+strlen($_E8)*((-2<0)-($i<0))+1))),$i,max(0,-2-(max($i,-strlen($_E9)))+strlen($_E9)*((-2<0)-($i<0))+1))),$i,max(0,-2-(max($i,-strlen($_E10)))+strlen($_E10)*((-2<0)-($i<0))+1)), "\n";
print_r(array_values(array_unique(array_merge(array_diff(($_E15=array_unique(array_merge(array_diff(($_E14=array_unique(array_merge(array_diff(($_E13=array_unique(array_merge(array_diff(($_E12=array_unique(array_merge(array_diff(($_E11=array_unique(array_merge(array_diff($a,array(1)),array_diff(array(1),$a)))),array(2)),array_diff(array(2),$_E11)))),array(3)),array_diff(array(3),$_E12)))),array(4)),array_diff(array(4),$_E13)))),array(5)),array_diff(array(5),$_E14)))),array(6)),array_diff(array(6),$_E15)))));echo "\n";
echo ((($_E17=((($_E16=(((((((((($i>=0&&$i<=2))>=0&&(($i>=0&&$i<=2))<=2))>=0&&(((($i>=0&&$i<=2))>=0&&(($i>=0&&$i<=2))<=2))<=2))>=0&&(((((($i>=0&&$i<=2))>=0&&(($i>=0&&$i<=2))<=2))>=0&&(((($i>=0&&$i<=2))>=0&&(($i>=0&&$i<=2))<=2))<=2))<=2))>=0&&(((((((($i>=0&&$i<=2))>=0&&(($i>=0&&$i<=2))<=2))>=0&&(((($i>=0&&$i<=2))>=0&&(($i>=0&&$i<=2))<=2))<=2))>=0&&(((((($i>=0&&$i<=2))>=0&&(($i>=0&&$i<=2))<=2))>=0&&(((($i>=0&&$i<=2))>=0&&(($i>=0&&$i<=2))<=2))<=2))<=2))<=2)))>=0&&$_E16<=2)))>=0&&$_E17<=2)), "\n";

?>
