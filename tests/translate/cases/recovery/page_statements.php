<!-- statements of a code block, over lines and in blocks -->
<ul><?php $n=0;
$items=array(1,2,3);
foreach($items as $i)
{
   $n=$n+$i;
   echo "<li>", " ", $i, "\n";
}

while($n>4)
{
   do
   {
      $n=$n-2;
   } while(false);
}

echo "<li>", " ", $n, "\n";
 ?></ul>
