<?php
// Random well-typed Velandro programs, compiled by velp and checked: every
// program must compile without a word from velp, pass "php -l", run under
// error_reporting=-1 with no warning, notice, deprecation or error, and print
// exactly what the generator worked out it prints; the few written to be
// refused must get their diagnostic. A program is one file, a main file with
// files it includes (some in sub-folders), or a page compiled with -w. A
// program found broken is kept in the folder given by --keep.
//
//   php tests/gen/velgen.php [--velp build/velp] [--seed N] [--count N]
//                            [--keep DIR] [--print] [--jobs N]
// --print writes one program (of --seed), its input and its expected output
// to standard output and checks nothing. --jobs checks that many programs at
// a time (as many as there are processors). The exit code is 1 when a
// program failed a check.
//
// What a construct means is worked out in model.php; core.php holds the
// pieces (expressions, places, statements), and expressions.php,
// methods.php, parts.php, statements.php and program.php write them.

require_once __DIR__ . '/program.php';

$options = getopt('', ['velp:', 'seed:', 'count:', 'keep:', 'print', 'jobs:']);
$velp = realpath($options['velp'] ?? (__DIR__ . '/../../build/velp'));
$seed = (int)($options['seed'] ?? 1);
$count = (int)($options['count'] ?? 100);
$keep = $options['keep'] ?? null;
$jobs = max(1, (int)($options['jobs'] ?? processors()));

function processors(): int
{
    $n = (int)@shell_exec('nproc 2>/dev/null');
    return $n > 0 ? $n : 4;
}

// The files of a program: the main one first, then the ones it includes.
function programFiles(array $program): array
{
    return ['p.vel' => $program[0]] + $program[5];
}

if (isset($options['print'])) {
    $program = program($seed);
    foreach (programFiles($program) as $name => $text)
        echo count($program[5]) || $program[6] === 'page' ? "--- $name" . ($program[6] === 'page' && $name === 'p.vel' ? ' (page)' : '') . "\n" : '', $text;
    echo "--- input\n", $program[1], "--- output\n", $program[2];
    exit(0);
}
if (!$velp || !is_executable($velp)) {
    fwrite(STDERR, "velgen: no velp (build it first, or give --velp)\n");
    exit(2);
}

// Each program in a folder of its own: velp (a page with -w), then php -l,
// then the run, by one shell each, several at a time.
const SCRIPT = <<<'SH'
timeout 20 "$1" -cq$2 p >velp.out 2>velp.err; echo $? >velp.rc
if [ -f p.php ]; then
  php -l p.php >lint.out 2>&1; echo $? >lint.rc
  timeout 20 php -d error_reporting=-1 -d display_errors=stderr -q p.php <p.in >run.out 2>run.err; echo $? >run.rc
fi
SH;

$folder = sys_get_temp_dir() . '/velgen-' . getmypid();
@mkdir($folder);
file_put_contents("$folder/check.sh", SCRIPT);

$clean = 0;
$refusals = 0;      // programs written to be refused, and refused
$failed = 0;
$running = [];
$next = 0;
$programs = [];

// A text cut short for a report.
function cut(string $s, int $most): string
{
    return strlen($s) > $most ? substr($s, 0, $most) . '... (' . strlen($s) . " bytes)\n" : $s;
}

function finish(int $i, array $program, string $dir): ?string
{
    global $clean, $refusals;
    [$text, $stdin, $expected, $expect] = $program;
    $read = fn($f) => is_file("$dir/$f") ? file_get_contents("$dir/$f") : '';
    $status = (int)trim($read('velp.rc'));
    if ($status === 124 || $status >= 128)
        return 'velp ' . ($status === 124 ? 'hangs' : "dies ($status)");
    // the line a template with names prints is no diagnostic
    $out = preg_replace('/^\d+\) uninterpol true\n/m', '', $read('velp.out'));
    $err = $read('velp.err');
    foreach ($expect as $message)
        if (!str_contains($out, $message))
            return "velp does not report \"$message\"";
    if ($expect) {
        ++$refusals;
        return null;
    }
    // a program meant to compile gets no word from velp
    if ($status !== 0 || $out !== '' || $err !== '')
        return "velp (exit $status) reports:\n$out$err";
    ++$clean;
    if ((int)trim($read('lint.rc')) !== 0)
        return "php -l:\n" . $read('lint.out');
    $runStatus = (int)trim($read('run.rc'));
    $runOut = $read('run.out');
    $runErr = $read('run.err');
    if ($runStatus !== 0 || $runErr !== '' || preg_match('/(Warning|Notice|Deprecated|Fatal error|TypeError|Error):/', $runOut))
        return "php (exit $runStatus):\n" . cut($runErr, 20000) . cut($runOut, 20000);
    if ($runOut !== $expected) {
        $a = explode("\n", $expected);
        $b = explode("\n", $runOut);
        for ($l = 0; $l < max(count($a), count($b)) && ($a[$l] ?? null) === ($b[$l] ?? null); ++$l);
        // the first statement at the top after which the output differs
        $at = '';
        foreach ($program[4] as [$source, $length])
            if (substr($runOut, 0, $length) !== substr($expected, 0, $length)) {
                $at = " (the statement at line $source)";
                break;
            }
        return "wrong output at line " . ($l + 1) . "$at:\n  expected: " . var_export(cut($a[$l] ?? '(end)', 300), true)
            . "\n  printed:  " . var_export(cut($b[$l] ?? '(end)', 300), true) . "\n--- expected\n" . cut($expected, 20000)
            . "--- printed\n" . cut($runOut, 20000);
    }
    return null;
}

$started = microtime(true);
while ($next < $count || $running) {
    while ($next < $count && count($running) < $jobs) {
        $i = $next++;
        try {
            $program = program($seed + $i);
        } catch (Throwable $t) {
            // a fault of the generator's own model: named, and the run goes on
            ++$failed;
            echo "velgen: seed " . ($seed + $i) . " breaks the generator: " . $t->getMessage() . "\n";
            continue;
        }
        $dir = "$folder/$i";
        @mkdir($dir);
        foreach (programFiles($program) as $name => $text) {
            if (str_contains($name, '/'))
                @mkdir(dirname("$dir/$name"), 0777, true);
            file_put_contents("$dir/$name", $text);
        }
        file_put_contents("$dir/p.in", $program[1]);
        $process = proc_open(['sh', "$folder/check.sh", $velp, $program[6] === 'page' ? 'w' : ''], [0 => ['file', '/dev/null', 'r'],
            1 => ['file', '/dev/null', 'w'], 2 => ['file', '/dev/null', 'w']], $pipes, $dir);
        $running[$i] = [$process, $program, $dir];
    }
    foreach ($running as $i => [$process, $program, $dir]) {
        if (proc_get_status($process)['running'])
            continue;
        proc_close($process);
        unset($running[$i]);
        $problem = finish($i, $program, $dir);
        if ($problem !== null) {
            ++$failed;
            $sources = '';
            $php = '';
            foreach (programFiles($program) as $name => $text) {
                $many = count($program[5]) > 0;
                $sources .= ($many ? "--- $name\n" : '') . $text;
                $target = preg_replace('/\.vel$/', '.php', $name);
                if (is_file("$dir/$target"))
                    $php .= ($many ? "--- $target\n" : '') . file_get_contents("$dir/$target");
            }
            $kind = $program[6] === 'page' ? ' (a page)' : '';
            echo "velgen: seed " . ($seed + $i) . " fails$kind\n$sources--- PHP\n$php--- $problem\n";
            if ($keep !== null) {
                $to = "$keep/seed-" . ($seed + $i);
                foreach (programFiles($program) as $name => $text) {
                    @mkdir(dirname("$to/$name"), 0777, true);
                    file_put_contents("$to/$name", $text);
                }
                file_put_contents("$to/p.in", $program[1]);
                file_put_contents("$to/p.out", $program[2]);
            }
        }
        exec('rm -rf ' . escapeshellarg($dir));
    }
    if ($running)
        usleep(2000);
}
exec('rm -rf ' . escapeshellarg($folder));
printf("velgen: %d programs from seed %d, %d compiled without a diagnostic, %d refused as meant, %d failed, %.1f s\n",
       $count, $seed, $clean, $refusals, $failed, microtime(true) - $started);
exit($failed > 0 ? 1 : 0);
