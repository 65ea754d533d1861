<?php
echo true, "\n";

?>
