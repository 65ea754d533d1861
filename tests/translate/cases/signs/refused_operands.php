<?php
$a=array(1);
$ia=array(2);
$d=array("k"=>1);
$b=true;
echo -$a, " ", +$ia, " ", ~$d, " ", ~$b, "\n";
echo - -$a, "\n";
// a text is no number: "-" on one that is none would throw
$t="7";
echo -$t, " ", +$t, " ", ~$t, "\n";

?>
