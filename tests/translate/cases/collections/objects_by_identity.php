<?php
// Arrays of objects keep, drop and find objects by identity: an equal
// object is another one, and rooms that link back compare without end.

class Room

{
   var $name="";
   var $next=null;
   function __construct($n= 0)
   {
      $this->name=$n;
      return;
   }
}

$a=new Room("hall");
$b=new Room("yard");
$a->next=$b;
$b->next=$a;
$c=new Room("hall");
$d=new Room("yard");
$c->next=$d;
$d->next=$c;
$rooms=array($a,$b);
echo in_array($c,$rooms,true), " ", in_array($a,$rooms,true), " ", !in_array($d,$rooms,true), " ", array_search($b,$rooms,true), " ", array_search($d,$rooms,true)===false, "\n";
echo in_array($c,$rooms,true), " ", in_array($a,$rooms,true), "\n";
$all=array($a,$b,$c,$a);
$gone=array($c);
$left=array_values((function($a,$b){return array_filter($a,function($x)use($b){return !in_array($x,$b,true);});})($all,$gone));
echo count($left), " ", $left[2]->name, "\n";
$once=array_values((function($a){return array_filter($a,function($x,$k)use($a){return array_search($x,$a,true)===$k;},ARRAY_FILTER_USE_BOTH);})($all));
echo count($once), "\n";
$both=array_values((function($a){return array_filter($a,function($x,$k)use($a){return array_search($x,$a,true)===$k;},ARRAY_FILTER_USE_BOTH);})(array_merge($all,$gone)));
$common=array_values((function($a,$b){return array_filter($a,function($x)use($b){return in_array($x,$b,true);});})($all,$gone));
$other=array($b,$d);
$either=array_values((function($a){return array_filter($a,function($x,$k)use($a){return array_search($x,$a,true)===$k;},ARRAY_FILTER_USE_BOTH);})(array_merge((function($a,$b){return array_filter($a,function($x)use($b){return !in_array($x,$b,true);});})($all,$other),(function($a,$b){return array_filter($a,function($x)use($b){return !in_array($x,$b,true);});})($other,$all))));
echo count($both), " ", count($common), " ", count($either), "\n";
$first=array($a);
$twice=array($d,$d);
$all=array_values((function($a,$b){return array_filter($a,function($x)use($b){return !in_array($x,$b,true);});})($all,$first));
$all=array_values((function($a){return array_filter($a,function($x,$k)use($a){return array_search($x,$a,true)===$k;},ARRAY_FILTER_USE_BOTH);})(array_merge($all,$twice)));
echo count($all), " ", $all[1]->name, " ", $all[2]->name, "\n";

?>
