<?php
// A composite if keeps its test lines: after a "#" comment on its head,
// with a syntax error in its tested value (null then), or in a test's value.
$x=2;
$a=array(0,1);

if($x===1)
{
   echo "one", "\n";
}
else
{
   if($x===null)
   {
      echo "zero", "\n";
   }
else
{
   echo "other", "\n";
}
}

if(null===1)
{
   echo "one", "\n";
}
else
{
   if(null>1)
   {
      echo "more", "\n";
   }
}
echo $x, "\n";

?>
