<p><?php include_once(__DIR__."/part.php");
 ?></p>
<?php require_once(__DIR__."/lib.php");
 ?><?php  ?>
<?php echo 1, "\n"; ?>
<?php if(1>0)
{
   echo 2, "\n";
}
 ?>
<?php for($i=1;$i<=2;$i++)
{
   echo $i, "\n";
}
 ?>
