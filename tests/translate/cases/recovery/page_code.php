<p><?php $x=1;
$a=array(0,1,2);
$x=$x+1;

echo $x, "\n"; ?></p>
<?php  ?><b><?php print_r($a);echo "\n"; ?></b>
<?php $x=$x+2;
 ?><i><?php echo $x, "\n"; ?></i>
