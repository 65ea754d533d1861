<?php
// Input reads whole lines, however long, and takes no variable of the
// program's: a file named fp keeps what it holds.
$fp=0;
$count=7;
$error=($fp=fopen("input_whole_lines.txt","w"));
$line="";
$line=rtrim(fgets(STDIN));
echo strlen($line), " ", substr($line,0,3), "\n";
echo "next: ";
$count=intVal(rtrim(fgets(STDIN)));
echo $count, "\n";
fputs($fp,"first ");
fputs($fp,$line);
fputs($fp,"\n");
fclose($fp);
$back=0;
$error=($back=fopen("input_whole_lines.txt","r"));
$got=strval(fgets($back));
$rest=strval(fgets($back));
fclose($back);
echo strlen($got), " ", strlen($rest), " ", $rest==="", "\n";
echo unlink("input_whole_lines.txt"), "\n";

?>
