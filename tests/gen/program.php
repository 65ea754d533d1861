<?php
// A whole program: enumerations, constants, defines, functions, classes and
// statements, worked out as they are written, with what it prints.

require_once __DIR__ . '/classes.php';

final class Gen
{
    public Env $env;
    public Exprs $exprs;
    public Methods $methods;
    public Calls $calls;
    public Members $members;
    public Templates $templates;
    public Slices $slices;
    public Collections $collections;
    public Statements $stmts;
    public ObjectStatements $objectStmts;

    public array $scopes = [[]];     // names by scope; the first holds the program's own
    public int $functionScope = -1;  // the scope of the function being written
    public bool $inFunction = false;
    public ?string $inClass = null;
    public bool $inStatic = false;   // in a static method
    public int $blockDepth = 0;
    public ?string $loop = null;
    public array $funcs = [];
    public array $classes = [];
    public array $weights = [];
    public bool $usesException = false;
    public array $expect = [];       // diagnostics the program must get
    public array $lines = [];        // the lines of the file being written
    public string $file = 'p.vel';   // that file: the main one, or one it includes
    public array $buffers = [];      // the lines of the other files
    public array $marks = [];        // [file, first line of a statement at the top, output length after it]
    private int $next = 0;

    public function __construct()
    {
        $this->env = new Env();
        $this->exprs = new Exprs($this);
        $this->methods = new Methods($this);
        $this->calls = new Calls($this);
        $this->members = new Members($this);
        $this->templates = new Templates($this);
        $this->slices = new Slices($this);
        $this->collections = new Collections($this);
        $this->stmts = new Statements($this);
        $this->objectStmts = new ObjectStatements($this);
    }

    // Writes the lines of another file from here on.
    public function useFile(string $name): void
    {
        $this->buffers[$this->file] = $this->lines;
        $this->lines = $this->buffers[$name] ?? [];
        $this->file = $name;
    }

    public function fresh(string $prefix): string
    {
        return $prefix . ($this->next++);
    }

    // The names a statement here may use: the program's own (inside a
    // function: its constants, enumeration items and variables declared at
    // the top), the function's, the blocks' around.
    public function visible(): array
    {
        $names = [];
        foreach ($this->scopes as $i => $scope) {
            foreach ($scope as $n) {
                // a method reads the program's enumeration items, not its
                // variables or constants
                if ($this->inFunction && $i === 0 && $this->inClass !== null && $n->kind !== 'enum')
                    continue;
                $names[$n->name] = $n;
            }
        }
        return array_values($names);
    }

    // The program's functions a call here may name: none inside a method.
    public function functions(): array
    {
        return $this->inClass === null ? $this->funcs : [];
    }

    // Whether a name is declared anywhere in the program so far.
    public function taken(string $name): bool
    {
        foreach ($this->scopes as $scope)
            if (isset($scope[$name]))
                return true;
        return false;
    }

    public function namesOf(string $type): array
    {
        return array_values(array_filter($this->visible(), fn($n) => $n->type === $type));
    }

    public function assignable(?string $type = null): array
    {
        return array_values(array_filter($this->visible(), fn($n) => !$n->fixed
            && in_array($n->kind, ['var', 'param', 'attr', 'static'], true)
            && ($type === null || $n->type === $type)));
    }

    public function declare(Name $n): void
    {
        $this->scopes[count($this->scopes) - 1][$n->name] = $n;
    }

    public function openBlock(): void
    {
        $this->scopes[] = [];
        ++$this->blockDepth;
    }

    public function closeBlock(): void
    {
        array_pop($this->scopes);
        --$this->blockDepth;
    }

    public function enterLoop(string $kind): ?string
    {
        $old = $this->loop;
        $this->loop = $kind;
        return $old;
    }

    public function leaveLoop(?string $old): void
    {
        $this->loop = $old;
    }

    // A statement made by $make: at the top it is run at once, and one the
    // model declines is made again; inside a block or a function it runs
    // with the construct around it.
    public function tryStatement(callable $make, bool $top): ?S
    {
        for ($try = 0; $try < 8; ++$try) {
            $saved = $this->scopes;
            try {
                $s = $make();
            } catch (Reject) {
                $s = null;
            }
            if (!$s) {
                $this->scopes = $saved;
                continue;
            }
            if (!$top)
                return $s;
            $e = clone $this->env;
            try {
                $s($e);
                if (strlen($e->out) > 200000)
                    reject('too much output');
            } catch (Reject | BreakSignal | ContinueSignal | ReturnSignal | ThrowSignal) {
                $this->scopes = $saved;
                continue;
            }
            $this->env = $e;
            // where the statement stands, and what the program printed once it ran
            $this->marks[] = [$this->file, count($this->lines), strlen($e->out)];
            foreach ($s->lines as $line)
                $this->lines[] = $line;
            return $s;
        }
        return null;
    }

    // A new object: the first values of its class's attributes and its
    // parents', then the constructor "new" runs.
    public function construct(Env $e, ClassInfo $c, array $args): ObjRef
    {
        $attributes = [];
        foreach (array_reverse(classLine($this->classes, $c->name)) as $k)
            foreach ($k->attributes as $name => [$type, $static, $value])
                if (!$static)
                    $attributes[$name] = $value;
        $o = $e->newObject($c->name, $attributes);
        $this->runConstructor($e, $c->name, $o, $args);
        return $o;
    }

    // The constructor a class's "__construct" is: its own; the one velp
    // writes for attributes that need code (which calls the parent's first,
    // without arguments); a parent's; or none.
    public function runConstructor(Env $e, ?string $class, ObjRef $o, array $args): void
    {
        [$kind, $k] = nearestConstructor($this->classes, $class);
        if ($kind === 'declared') {
            $values = [];
            foreach ($k->constructor->params as $i => [, , $default, $defaultValue]) {
                if (!array_key_exists($i, $args) && $default === null)
                    reject('a constructor argument left out');
                $values[] = array_key_exists($i, $args) ? $args[$i] : $defaultValue;
            }
            callFunc($e, $k->constructor, $values, $o);
        } elseif ($kind === 'generated') {
            if (nearestConstructor($this->classes, $k->parent)[0] !== 'none')
                $this->runConstructor($e, $k->parent, $o, []);
            foreach ($k->pending as $p)
                $p($e, $o);
        }
    }

    // --------------------------------------------------------- top level

    public function enumeration(): void
    {
        $items = [];
        $counter = 0;
        $lines = [];
        $texts = [];
        for ($i = mt_rand(2, 4); $i > 0; --$i) {
            $name = strtoupper($this->fresh('E'));
            $k = weighted([[5, 'auto'], [2, 'equal'], [1, 'colon'], [1, 'real'], [1, 'text']]);
            switch ($k) {
            case 'equal':
                $counter = mt_rand(0, 20);
                $texts[] = "$name = $counter";
                $value = $counter;
                $type = 'int';
                break;
            case 'colon':
                $value = mt_rand(10, 30);
                $texts[] = "$name : $value";
                $type = 'int';
                break;
            case 'real':
                $value = pick([2.5, 0.25, 1.5]);
                $texts[] = "$name : $value";
                $type = 'real';
                break;
            case 'text':
                $value = pick(['red', 'two words', '']);
                $texts[] = "$name : \"$value\"";
                $type = 'text';
                break;
            default:
                $value = $counter;
                $texts[] = $name;
                $type = 'int';
            }
            ++$counter;
            $this->declare(new Name($name, $type, false, 'enum', null, $value));
        }
        if (chance(30)) {
            $this->lines[] = 'enum';
            foreach ($texts as $i => $t)
                $this->lines[] = '   ' . $t . ($i < count($texts) - 1 ? ',' : '');
            $this->lines[] = '/enum';
        } else {
            $this->lines[] = 'enum ' . implode(', ', $texts);
        }
    }

    public function constant(): void
    {
        $type = pick(['int', 'text', 'real']);
        $name = strtoupper($this->fresh('K'));
        [$src, $value] = match ($type) {
            'int' => [(string)($v = mt_rand(0, 50)), $v],
            'text' => [textSource($v = pick(TEXTS)), $v],
            'real' => [(string)($v = pick([0.5, 2.25, 10.0])), $v],
        };
        if ($type === 'real' && !str_contains($src, '.'))
            $src .= '.0';
        $this->lines[] = "const $type $name = $src";
        $this->declare(new Name($name, $type, false, 'const', null, $value));
    }

    // A function: one line or a block, one result, several or none.
    // A method of a class may be static (it names the class's static
    // attributes only), private or protected, or override one of a parent's
    // ($like: the same name, parameters and result).
    public function function(?ClassInfo $class = null, ?Func $like = null, bool $static = false,
                             string $visibility = 'public'): ?Func
    {
        $name = $like ? $like->name : ($class ? $this->fresh('m') : $this->fresh('f'));
        $f = new Func($name, $class?->name);
        $f->static = $static;
        $f->visibility = $visibility;
        $shape = weighted([[4, 'one'], [3, 'block'], [$class ? 0 : 2, 'several'], [2, 'void'], [1, 'nil']]);
        if ($like)
            $shape = $like->results === [] ? 'void' : pick(['one', 'block', 'nil']);
        $rtype = pick(['int', 'int', 'text', 'real', 'var']);
        $f->results = $like ? $like->results : match ($shape) {
            'several' => [pick(['int', 'text']), pick(['int', 'text', 'real'])],
            'void' => [],
            default => [$rtype],
        };
        $paramTypes = [];
        for ($i = mt_rand($shape === 'void' ? 1 : 0, 3); $i > 0; --$i)
            $paramTypes[] = pick(['int', 'int', 'text', 'var', 'real']);
        if ($like)
            $paramTypes = array_map(fn($p) => $p[1], $like->params);
        $saved = [$this->scopes, $this->inFunction, $this->blockDepth, $this->loop, $this->inClass, $this->inStatic];
        $this->scopes[] = [];
        $this->inFunction = true;
        $this->inClass = $class?->name;
        $this->inStatic = $static;
        $this->blockDepth = 0;
        $this->loop = null;
        if ($class) {
            // the attributes it sees: its class's and the ones it inherits
            // (a static method: the static ones)
            foreach (attributesOf($this->classes, $class->name, $class->name) as $a => [$t, $isStatic, , , $of, $owner])
                if ($t !== 'objects' && ($isStatic || !$static))
                    $this->declare(new Name($a, $t, false, $isStatic ? 'static' : 'attr', $of ?? $owner, null, false, $owner));
        }
        $params = [];
        $withDefault = false;
        foreach ($paramTypes as $i => $t) {
            $p = "p$i";
            $default = null;
            $defaultValue = null;
            // a parameter with a default may come before one without: a call
            // then gives both
            if ($like) {
                [, , $default, $defaultValue] = $like->params[$i];
            } elseif ((($withDefault && chance(70)) || chance(20)) && in_array($t, ['int', 'text'], true)) {
                $withDefault = true;
                [$default, $defaultValue] = $t === 'int' ? [(string)($k = mt_rand(0, 9)), $k] : ['"d"', 'd'];
            }
            $params[] = ($t === 'var' ? 'var' : $t) . " $p" . ($default !== null ? " = $default" : '');
            $f->params[] = [$p, $t, $default, $defaultValue];
            $this->declare(new Name($p, $t, true, 'param'));
        }
        $head = ($visibility === 'public' ? '' : "$visibility ") . ($static ? 'static ' : '')
            . ($f->results ? implode(', ', $f->results) : 'void') . " $name(" . implode(', ', $params) . ')';
        $statements = [];
        $globals = array_values(array_filter($this->scopes[0], fn($n) => $n->kind === 'var'));
        if (($shape === 'block' || $shape === 'void') && !$class && $globals && chance(30)) {
            // a global named before it is used (velp names the ones it uses anyway)
            $statements[] = new S(['global ' . pick($globals)->name], fn(Env $e) => null);
        }
        if ($shape === 'block' || $shape === 'void') {
            for ($i = mt_rand(1, 3); $i > 0; --$i) {
                $s = $this->tryStatement(fn() => $this->stmts->one(), false);
                if ($s)
                    $statements[] = $s;
            }
        }
        $values = [];
        foreach ($f->results as $t)
            $values[] = $shape === 'nil' ? new E('nil', 'nil', fn() => nilOf($t), 'simple') : $this->exprs->of($t, 2);
        [$this->scopes, $this->inFunction, $this->blockDepth, $this->loop, $this->inClass, $this->inStatic] = $saved;
        $ret = $values ? 'return ' . implode(', ', array_map(fn($x) => $x->src, $values)) : 'return';
        if ($shape === 'one' || $shape === 'several' || $shape === 'nil') {
            $lines = ["$head $ret"];
        } else {
            $lines = array_merge([$head], indentLines($statements), ["   $ret"]);
        }
        $results = $f->results;
        $f->body = function (Env $e) use ($statements, $values, $results) {
            try {
                runAll($statements, $e);
            } catch (BreakSignal | ContinueSignal) {
                reject('jump out of a function');
            }
            $r = [];
            foreach ($values as $i => $x)
                $r[] = returned($results[$i], $x($e));
            return count($r) === 1 ? $r[0] : ($r ?: null);
        };
        foreach ($lines as $l)
            $this->lines[] = $class ? '   ' . $l : $l;
        return $f;
    }

    // A class: see ClassWriter.
    public function classDefinition(): void
    {
        (new ClassWriter($this))->define();
    }

    // A class derived from PHP's Exception that declares an attribute PHP's
    // class types ("line", "file").
    public function exceptionClass(): void
    {
        $name = 'R' . $this->fresh('');
        $this->lines[] = "class $name is Exception";
        $this->lines[] = '   int line = ' . mt_rand(1, 9);
        $extra = mt_rand(0, 9);
        $this->lines[] = "   protected int extra = $extra";
        $this->lines[] = "   void $name(text why)";
        $this->lines[] = '      super("refused: " + why)';
        $this->lines[] = '      return';
        $this->lines[] = '   int more() return extra';
        $this->lines[] = '/class';
        $o = $this->fresh('r');
        $why = pick(['late', 'no']);
        $this->lines[] = "$name $o = $name(\"$why\")";
        $this->lines[] = "print $o.getMessage(), $o.line > 0, $o.more()";
        $this->env->out .= "refused: $why 1 $extra\n";
    }

    // A class derived from PHP's SplMinHeap that overrides its compare: a
    // heap whose top is the largest value (a - b) or the smallest (b - a).
    public function heapClass(): void
    {
        $name = 'H' . $this->fresh('');
        $largest = chance(50);
        $this->lines[] = "class $name is SplMinHeap";
        $this->lines[] = '   int compare(var a, var b) return ' . ($largest ? 'a - b' : 'b - a');
        $this->lines[] = '/class';
        $h = $this->fresh('h');
        $values = array_map(fn() => mt_rand(-9, 20), range(1, mt_rand(2, 5)));
        $this->lines[] = "$name $h";
        foreach ($values as $v)
            $this->lines[] = "$h.insert($v)";
        $this->lines[] = "print $h.extract(), $h.top(), $h.count()";
        $largest ? rsort($values) : sort($values);
        $this->env->out .= printedLine([[$values[0], 'var'], [$values[1], 'var'], [count($values) - 1, 'int']]);
    }

    // A define naming a function of one integer, and a function that takes
    // it as a parameter.
    public function defineAndApply(): void
    {
        $fs = array_values(array_filter($this->funcs, fn($f) => $f->results === ['int'] && count($f->params) === 1
            && $f->params[0][1] === 'int' && $f->params[0][2] === null));
        if (!$fs)
            return;
        $target = pick($fs);
        $type = 'Op' . $this->fresh('');
        $name = $this->fresh('apply');
        $this->lines[] = "define $type = \"$target->name\"";
        $k = mt_rand(0, 5);
        $this->lines[] = "int $name($type g, int v) return g(v) + $k";
        $f = new Func($name);
        $f->params = [['g', 'fn', null, null], ['v', 'int', null, null]];
        $f->results = ['int'];
        $f->body = function (Env $e) use ($k) {
            $frame = $e->frames[count($e->frames) - 1];
            return checkInt(cutToInt(returned('int', callFunc($e, $frame['g'], [$frame['v']]))) + $k);
        };
        $f->applies = $fs;
        $this->funcs[$name] = $f;
    }

    // The argument of a function-typed parameter: a function's name.
    public function functionNamed(Func $apply): E
    {
        $f = pick($apply->applies);
        $src = chance(50) ? $f->name : "\"$f->name\"";
        return new E($src, 'fn', fn() => $f, 'simple');
    }
}

// The features a program leans on: each program weighs them anew, so that
// one program holds many classes and another many loops.
function featureWeights(): array
{
    $w = [];
    foreach (['declare', 'assign', 'print', 'methods', 'collections', 'multiple', 'blocks', 'loops', 'errors',
              'input', 'xml', 'classes', 'files', 'calls'] as $k)
        $w[$k] = mt_rand(0, 4);
    $w['declare'] += 4;
    $w['print'] += 3;
    return $w;
}

// A line that is one text literal alone.
const TEXT_LINE = '/^\s*("([^"\\\\]|\\\\.)*"|\'([^\'\\\\]|\\\\.)*\')$/';

// Lines of a page's text: each is sent without its trailing blanks.
const PAGE_TEXT = ['<html>', '<body>', '<p>Hello</p>', '  <li>one item</li>', '<h1>Title</h1>   ', '', '</body>',
                   '</html>', 'a line with "quotes" and \'more\'', 'costs $5 or 50% {x}', '<div class="a">', '</div>',
                   "\t<td>tab</td>"];

// A page: text, code blocks (between the code markers, or in a velandro
// script element, each marker on a line of its own), and code in a line of
// text ("echo x" between the markers). What the page prints is its text and
// its code's output in their order; the line end right after a closing
// marker that ends a line is not sent. (A closing marker in a comment of
// this file would end its PHP: the markers are not written out here.)
final class Page
{
    public bool $open = false;      // in a code block
    private bool $script = false;   // the block is a script element

    public function __construct(public Gen $g) {}

    public function text(): void
    {
        $line = pick(PAGE_TEXT);
        $this->g->lines[] = $line;
        $this->g->env->out .= rtrim($line, "\x00..\x20") . "\n";
    }

    // The opening marker of a block, in any case, or a velandro script element.
    public function openBlock(): void
    {
        $this->script = chance(25);
        $this->g->lines[] = $this->script
            ? pick(['<script language="velandro">', "<script language='velandro'>", '<script language=velandro>',
                    '<SCRIPT LANGUAGE="velandro">'])
            : pick(['<?vel', '<?vel', '<?vel', '<?VEL', '<?Vel']);
        $this->open = true;
    }

    // The closing marker on a line of its own, or right after the block's
    // last statement or closing keyword.
    public function closeBlock(): void
    {
        $g = $this->g;
        $close = $this->script ? '</script>' : '?>';
        $last = count($g->lines) - 1;
        if ($last >= 0 && chance(30) && preg_match('~^\s*(print |echo |/if$|/for$|/while$|/do$|/try$|/error$)~', $g->lines[$last])
            && withoutNote($g->lines[$last]) === $g->lines[$last] && !str_contains($g->lines[$last], '#'))
            $g->lines[$last] .= " $close";
        else
            $g->lines[] = $close;
        $this->open = false;
    }

    // A page included at the head: its text and its code's output stand
    // where it is included.
    public function part(string $name): array
    {
        $lines = [];
        $out = '';
        for ($i = mt_rand(1, 2); $i > 0; --$i) {
            $line = pick(PAGE_TEXT);
            $lines[] = $line;
            $out .= rtrim($line, "\x00..\x20") . "\n";
        }
        $word = pick(['part', 'in "part"', 'it\'s here']);
        $lines[] = '<?vel';
        $lines[] = 'print ' . textSource($word, '"');
        $lines[] = '?>';
        $out .= "$word\n";
        return [$lines, $out];
    }

    // A line of text with code in it: a value echoed or printed.
    public function inline(): void
    {
        $g = $this->g;
        $x = $g->exprs->of(pick(['int', 'text', 'real']), 1);
        $print = chance(30);
        $before = pick(['<p>n is ', '<b>', '', 'value: ']);
        $after = pick(['.</p>', '</b>', '', ' and more  ']);
        $line = $before . '<?vel ' . ($print ? 'print ' : 'echo ') . $x->src . ' ?>' . $after;
        if (str_contains($x->src, '?>') || str_contains($x->src, "\n"))
            return;
        // the text before the code is sent before the code runs
        $e = clone $g->env;
        $e->out .= $before;
        try {
            $e->out .= scalarText($x($e), $x->type) . ($print ? "\n" : '');
        } catch (Reject) {
            return;
        }
        $g->env = $e;
        $g->lines[] = $line;
        $rest = rtrim($after, "\x00..\x20");
        // a line that ends with the closing marker sends no line end
        $g->env->out .= $rest . ($rest === '' ? '' : "\n");
    }
}

// [source, standard input, expected output, expected diagnostics, marks,
// the other files (name => text), "source" or "page"]
function program(int $seed): array
{
    mt_srand($seed);
    Keys::$negative = false;
    $g = new Gen();
    $g->weights = featureWeights();
    $stdin = [];
    for ($i = 0; $i < 40; ++$i)
        $stdin[] = pick(['12', '-3', '0', 'word', 'two words', 'false', 'no', 'off', 'yes', '', '2.5', 'True', '  7  ',
                         'OFF', '1', '3.75', '-0.5']);
    // a line longer than any buffer is read whole
    if (chance(10))
        $stdin[mt_rand(0, 5)] = str_repeat(pick(['ab', '7']), mt_rand(33000, 36000));
    $g->env->stdin = $stdin;

    // one file, a main file with files it includes (in sub-folders too), or
    // a page; an included file is a library of code, run where it is
    // included: one includes the one before it, the main file the last
    $mode = weighted([[72, 'source'], [16, 'files'], [12, 'page']]);
    $libraries = [];
    for ($i = $mode === 'files' ? mt_rand(1, 3) : ($mode === 'page' ? mt_rand(0, 2) : 0); $i > 0; --$i)
        $libraries[] = pick(['', 'sub/', 'sub/deep/', 'lib/']) . $g->fresh('lib') . '.vel';
    // include lines (the name also in parentheses), "#" lines among them
    $include = fn(string $name) => chance(25) ? "include (\"$name\")" : "include \"$name\"";
    $includes = function (int $upTo) use ($libraries, $include): array {
        if ($upTo < 0)
            return [];
        $lines = [$include($libraries[$upTo])];
        // one included again, which changes nothing
        if ($upTo > 0 && chance(25))
            $lines[] = $include($libraries[mt_rand(0, $upTo - 1)]);
        if (chance(20))
            array_splice($lines, mt_rand(0, count($lines)), 0, [pick(['# the code it uses', '#'])]);
        return $lines;
    };
    $page = $mode === 'page' ? new Page($g) : null;
    $parts = [];
    if ($page) {
        for ($i = mt_rand(1, 3); $i > 0; --$i)
            $page->text();
        $head = $includes(count($libraries) - 1);
        // an included file with code markers is a page: its text and output
        // stand where it is included, here before the libraries
        if (chance(30)) {
            $name = pick(['', 'sub/']) . $g->fresh('part') . '.vel';
            [$parts[$name], $out] = $page->part($name);
            array_unshift($head, $include($name));
            $g->env->out .= $out;
        }
        // the includes in blocks of one line each, or at the head of the first block
        if ($head && chance(30)) {
            foreach ($head as $line)
                if (!str_starts_with($line, '#'))
                    $g->lines[] = "<?vel $line ?>";
            $head = [];
        }
        $page->openBlock();
        foreach ($head as $line)
            $g->lines[] = $line;
    } else {
        foreach ($includes(count($libraries) - 1) as $line)
            $g->lines[] = $line;
    }
    // where the declarations of classes PHP defines go: the first file compiled
    $headFile = $libraries ? $libraries[0] : 'p.vel';
    $headAt = count($g->lines);
    foreach ($libraries as $i => $library) {
        $g->useFile($library);
        foreach ($includes($i - 1) as $line)
            $g->lines[] = $line;
    }
    $g->useFile($libraries ? $libraries[0] : 'p.vel');
    if ($libraries)
        $headAt = count($g->lines);
    $at = 0;
    // the files of the program's declarations, in the order they run
    $next = function () use ($g, $libraries, &$at) {
        if ($at < count($libraries) && chance(30)) {
            ++$at;
            $g->useFile($libraries[$at] ?? 'p.vel');
        }
    };

    for ($i = mt_rand(0, 2); $i > 0; --$i) {
        chance(60) ? $g->enumeration() : $g->constant();
        $next();
    }
    // variables before the functions, which read them as globals
    for ($i = mt_rand(0, 4); $i > 0; --$i) {
        $g->tryStatement(fn() => $g->stmts->declaration(), true);
        $next();
    }
    for ($i = mt_rand(0, 4); $i > 0; --$i) {
        $f = $g->function();
        if ($f)
            $g->funcs[$f->name] = $f;
        $next();
    }
    if (chance(30))
        $g->defineAndApply();
    if (chance(25))
        $g->objectStmts->functionGiver();
    for ($i = $g->weights['classes'] > 1 ? mt_rand(1, 4) : 0; $i > 0; --$i) {
        $g->classDefinition();
        $next();
    }
    if (chance(8)) {
        $g->exceptionClass();
        $g->usesException = true;
    }
    if (chance(5))
        $g->heapClass();
    // a library may run statements of its own where it is included
    if ($g->file !== 'p.vel')
        for ($i = mt_rand(0, 2); $i > 0; --$i)
            $g->tryStatement(fn() => $g->stmts->one(), true);
    $g->useFile('p.vel');

    for ($i = mt_rand(8, 24); $i > 0; --$i) {
        if ($page && chance(25)) {
            // text, code in text, then code again
            if ($page->open)
                $page->closeBlock();
            for ($j = mt_rand(1, 3); $j > 0; --$j)
                chance(40) ? $page->inline() : $page->text();
            $page->openBlock();
        }
        $g->tryStatement(fn() => $g->stmts->one(), true);
    }
    $g->tryStatement(fn() => $g->stmts->printStatement(), true);
    if (chance(4)) {
        // a call that leaves out a parameter without a default, also after
        // one with a default, is refused
        $name = $g->fresh('need');
        $g->lines[] = "int $name(int a = 1, int b) return a + b";
        $g->lines[] = "print $name(2)";
        $g->expect[] = "\"$name\" requires 2 arguments, 1 found";
    } elseif (chance(2)) {
        // a name no declaration gives, in a template as in an expression
        $name = $g->fresh('zz');
        $g->lines[] = 'print `is $' . $name . '!`';
        $g->expect[] = "\"$name\" not declared";
    } elseif (chance(2)) {
        // every argument of a predefined method is checked, not the last alone
        $g->lines[] = 'print "abc".find(' . pick(['[1, 2]', '{"a": 1}']) . ', 1)';
        $g->expect[] = '"find" called with bad arguments';
    } elseif (!$page && chance(5)) {
        // the program ends here
        [$line, $out] = pick([['die("bye")', 'bye'], ['exit()', '']]);
        $g->lines[] = $line;
        $g->env->out .= $out;
    }
    if ($page) {
        $page->closeBlock();
        for ($j = mt_rand(0, 2); $j > 0; --$j)
            $page->text();
    }
    $g->useFile('p.vel');
    $files = [];
    $marks = [];
    foreach (array_merge(['p.vel'], $libraries) as $name) {
        $source = $g->buffers[$name] ?? ($name === 'p.vel' ? $g->lines : []);
        // the declarations of PHP's classes a catch names, in the file compiled first
        if ($g->usesException && $name === $headFile)
            array_splice($source, $headAt, 0, ['extern class Exception', '   void Exception(text message)',
                                               '   text getMessage()', '/class']);
        $moved = separated($source);
        $files[$name] = implode("\n", $source) . "\n";
        if ($name === 'p.vel') {
            $shift = $g->usesException && $headFile === 'p.vel' ? 4 : 0;
            // the source line (from 1) of each statement at the top of the main file, with the output it leaves
            foreach ($g->marks as [$file, $line, $length])
                if ($file === 'p.vel')
                    $marks[] = [$moved[$line >= $headAt ? $line + $shift : $line] + 1, $length];
        }
    }
    foreach ($parts as $name => $lines)
        $files[$name] = implode("\n", $lines) . "\n";
    $main = $files['p.vel'];
    unset($files['p.vel']);
    return [$main, implode("\n", $stdin) . "\n", $g->env->out, $g->expect, $marks, $files, $page ? 'page' : 'source'];
}

// A statement that begins with a text literal would continue a text literal
// that ends the line before it: an empty line between keeps them apart (a
// line of a text literal alone continues the one before it). Gives, for
// each line, where it now stands.
function separated(array &$source): array
{
    $lines = [];
    $moved = [];
    foreach ($source as $i => $line) {
        if ($lines && preg_match('/^\s*["\']/', $line) && !preg_match(TEXT_LINE, $line)
            && preg_match('/["\']$/', withoutNote(end($lines))))
            $lines[] = '';
        $moved[$i] = count($lines);
        $lines[] = $line;
    }
    $source = $lines;
    return $moved;
}
