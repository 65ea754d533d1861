<?php
// a method that stores into its receiver, as an operand of an operator,
// stores its own result only
$t="abc";
if(($t=str_replace("b","x",$t))<"b")
{
   echo "less", "\n";
}
echo $t, "\n";
$u="q";
echo "<".($u=str_replace("q","r",$u)).">", " ", $u, "\n";
$a=array(1);
$b=array(2);
echo count($a=array_merge($a,$b))+1, " ", ($a=array_merge($a,$b)) ==$b, " ", count($a), "\n";
$u=str_replace("r","s",$u);
echo $u, "\n";

?>
