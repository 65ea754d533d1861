<?php
// A syntax error inside an argument is reported where it stands and the
// call goes on, with null for the argument; inside a condition, the
// condition is null and the block stands; inside any other expression,
// the statement is skipped.
$x=1;
$a=array(0,1,2);
echo abs(null), "\n";
echo var_export(max(null,2),true), "\n";
if(abs(null)>2)
{
   echo 1, "\n";
}

while(null)
{
   do
   {
      $x=$x+1;
   } while(false);
}

echo "done", "\n";

?>
