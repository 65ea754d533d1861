<?php
// A lexical mistake costs its line: the lexer goes on at the next line.
$n=7;

echo $n, "\n";

echo $n+1, "\n";

?>
