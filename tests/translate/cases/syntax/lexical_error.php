<?php
echo 1, "\n";

echo 3, "\n";

?>
