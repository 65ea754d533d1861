<?php
// A bad element line of a literal over several lines, and a bracket left
// open in the rest of a bad line, cost their statement: the lines after
// them are kept.
function f($v)
{
   return 1;
}
echo f(null), "\n";
echo "after the call", "\n";

echo "after the list", "\n";

echo "after the dict", "\n";
$x=1;
$x=5;

echo $x, "\n";

?>
