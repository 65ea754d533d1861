<?php
// A "#" comment after a header line is an error of its own; the line stands.
require_once(__DIR__."/lib.php");
echo $LIMIT, " ", $before, " ", $after, "\n";

?>
