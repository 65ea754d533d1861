<?php
// children of one tag are all kept; a template's names are read as in any
// template
$who="Ann";
function make()
{
   $local="Bo";
   global $who;
   $list=["kind"=>"x"
,
"item"=>[["data"=>"first ".$who
],["data"=>"second ".$local],["data"=>"third"]],
"other"=>["data"=>"o"]];
   echo var_export($list["item"][0]["data"],true), " ", var_export($list["item"][1]["data"],true), " ", var_export($list["item"][2]["data"],true), "\n";
   echo (function($d){$x=function($d)use(&$x){$a="";$c="";foreach($d as $k=>$v){if(is_array($v)){foreach($v&&array_keys($v)===range(0,count($v)-1)&&is_array(reset($v))?$v:array($v) as $e){$r=$x($e);$c.="<$k".$r[0].">".$r[1]."</$k>";}}elseif($k==="data"){$c.=htmlspecialchars(strval($v));}else{$a.=" $k=\"".htmlspecialchars(strval($v))."\"";}}return array($a,$c);};$r=$x($d);return $r[1];})($list), "\n";
   return;
}
make();
$n=array("x"=>null,"data"=>null);
echo "[".(function($d){$x=function($d)use(&$x){$a="";$c="";foreach($d as $k=>$v){if(is_array($v)){foreach($v&&array_keys($v)===range(0,count($v)-1)&&is_array(reset($v))?$v:array($v) as $e){$r=$x($e);$c.="<$k".$r[0].">".$r[1]."</$k>";}}elseif($k==="data"){$c.=htmlspecialchars(strval($v));}else{$a.=" $k=\"".htmlspecialchars(strval($v))."\"";}}return array($a,$c);};$r=$x($d);return $r[1];})($n)."]", "\n";

?>
