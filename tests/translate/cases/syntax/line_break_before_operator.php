<?php
echo true, "\n";


?>
