<?php
// php -d opcache.enable_cli=1 lint_each.php FOLDER
// Compiles every .php file of FOLDER without running it, as "php -l" does,
// each in a process of its own (a parse error ends the process that meets
// it), and prints the base name of each one that fails, a line each.
$files = glob($argv[1] . '/*.php');
$compiled = function_exists('opcache_compile_file') && function_exists('pcntl_fork')
    && ini_get('opcache.enable_cli');
foreach ($files as $file) {
    if (!$compiled) {
        exec('php -l ' . escapeshellarg($file) . ' 2>&1', $output, $status);
        $failed = $status !== 0;
    } else {
        $pid = pcntl_fork();
        if ($pid === 0) {
            ini_set('display_errors', '0');
            exit(@opcache_compile_file($file) ? 0 : 1);
        }
        pcntl_waitpid($pid, $status);
        $failed = !pcntl_wifexited($status) || pcntl_wexitstatus($status) !== 0;
    }
    if ($failed)
        echo basename($file, '.php'), "\n";
}
