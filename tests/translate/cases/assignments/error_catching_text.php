<?php
// the error-catching declaration of a text catches a failure as the
// assignment does
$d=array("a"=>"Y");
$w=@strval(array_search("Z",$d));
$error=$w!=""?$w:false;
if($error===false)
{
   echo "not found", "\n";
}
$u=@strval(array_search("Y",$d));
$error=$u!=""?$u:false;
if($error===false)
{
   echo "wrong", "\n";
}
echo $u, "\n";
$v="";
if(($error=@(strval(array_search("Z",$d))))!="" || $v===null)$v=$error;
else $error=false;
if($error===false)
{
   echo "not found again", "\n";
}

?>
