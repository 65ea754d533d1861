<?php
// a method that changes its receiver changes it; load tells whether the
// file was read
function dbl($x)
{
   return $x*2;
}
$m=array(1,2,3);
$m=array_map("dbl",$m);
echo implode(",",$m), "\n";
$g1=array(1,2);
$g2=array(3);
$g1=array_merge($g1,$g2);
echo implode(",",$g1), "\n";
$g3=$g1=array_merge($g1,$g2);
echo implode(",",$g3), " ", count($g1), "\n";
$lines=array();
$ok=(($lines=@file("no such file.txt"))!==false||($lines=array())&&false);
echo $ok, " ", count($lines), "\n";
file_put_contents("receiver_changes.txt",implode("\n",$g1));
$ok=(($lines=@file("receiver_changes.txt"))!==false||($lines=array())&&false);
echo $ok, " ", count($lines), "\n";
$settings=array();
echo (($settings=@parse_ini_file("no such file.ini"))!==false||($settings=array())&&false), " ", count($settings), "\n";
unlink("receiver_changes.txt");

?>
