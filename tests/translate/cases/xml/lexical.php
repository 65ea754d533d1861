<?php
$a=["data"=>"x"];

?>
