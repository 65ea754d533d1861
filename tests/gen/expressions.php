<?php
// Expressions of every type, each with its meaning.

require_once __DIR__ . '/core.php';

// Texts the generator writes: some look like numbers, some hold blanks and
// separators, quotes, backslashes, "$", a tab or a line end, and marks that
// open comments elsewhere.
const TEXTS = ['a', 'bc', 'xyz', 'hello', '', '1', 'k l', '0', '12', '-3', 'Ab,c', 'a-b', ' pad ', 'q,r,s',
               'abcabc', '101', 'Mixed Case', 'x y z', "it's", 'say "hi"', "a\tb", '$5', 'c:\\dir\\', 'cost $n',
               "two\nlines", 'a // b', '# c', '/* d */', '{x}'];
const KEYS = ['a', 'b', 'k', 'key', '101', '7', '0', 'x1', 'data2', '-4'];

function lit(string $src, string $type, $value, string $form = 'lit'): E
{
    return new E($src, $type, fn() => $value, $form, null, $type === 'int' || $type === 'text');
}

// A text literal that means $s: in double quotes, with escapes for the
// quote, the backslash, "$", a tab and a line end (a "$" no name follows
// may stand alone, a letter may be written in octal), or in single quotes,
// with escapes for the quote and the backslash.
function textLit(string $s): E
{
    if (!writable($s))
        reject('a text no literal writes');
    return lit(textSource($s), 'text', $s);
}

// Whether a literal writes the text: control characters other than a tab
// and a line end are not written.
function writable(string $s): bool
{
    return !preg_match('/[\x00-\x08\x0b-\x1f\x7f]/', $s);
}

function textSource(string $s, ?string $quote = null): string
{
    $quote ??= (preg_match('/[\t\n]/', $s) || chance(65)) ? '"' : "'";
    if ($quote === "'")
        return "'" . strtr($s, ["'" => "\\'", '\\' => '\\\\']) . "'";
    return '"' . doubleQuoted($s) . '"';
}

// The inside of a double-quoted text that means $s.
function doubleQuoted(string $s, string $follow = ''): string
{
    $out = '';
    $n = strlen($s);
    for ($i = 0; $i < $n; ++$i) {
        $c = $s[$i];
        $next = $s[$i + 1] ?? $follow;
        $out .= match (true) {
            $c === '"' => '\\"',
            $c === '\\' => '\\\\',
            $c === "\t" => '\\t',
            $c === "\n" => '\\n',
            // "$" before a name or a brace, or after a brace, would be read as a variable
            $c === '$' => (preg_match('/[A-Za-z_{$\x80-\xff]/', $next) || ($i > 0 && $s[$i - 1] === '{') || chance(50))
                ? '\\$' : '$',
            ctype_alpha($c) && chance(3) => sprintf('\\%03o', ord($c)),
            default => $c,
        };
    }
    return $out;
}

// An integer literal: now and then written in hexadecimal, octal or binary.
function intLit(int $n): E
{
    if ($n < 0)
        return new E("-" . (-$n), 'int', fn() => $n, 'op', null, true, true);
    $src = (string)$n;
    if ($n > 0 && chance(10))
        $src = pick([sprintf('0x%X', $n), sprintf('0x%x', $n), sprintf('0%o', $n), sprintf('0b%b', $n)]);
    $e = lit($src, 'int', $n);
    $e->constant = true;
    return $e;
}

// A variable (or parameter, attribute read inside its class, loop variable).
function nameE(Name $n): E
{
    if ($n->kind === 'const' || $n->kind === 'enum') {
        $v = $n->value;
        return new E($n->name, $n->type, fn() => $v, 'simple', null, true, $n->kind === 'enum' && $n->type === 'int');
    }
    $place = namePlace($n);
    return new E($n->name, $n->type, fn(Env $e) => $place->get($e), 'name', $place, true);
}

function namePlace(Name $n): Place
{
    $name = $n->name;
    if ($n->kind === 'attr') {
        // an attribute of the object whose method runs
        return new Place($name, $n->type, function &(Env $e) use ($name) {
            $self = $e->frames ? ($e->frames[count($e->frames) - 1]['#this'] ?? null) : null;
            if (!$self instanceof ObjRef)
                reject('an attribute outside its method');
            return $e->objects[$self->id][$name];
        }, 'attr');
    }
    if ($n->kind === 'static') {
        $class = $n->owner ?? $n->class;
        return new Place($name, $n->type, function &(Env $e) use ($class, $name) {
            return $e->statics[$class][$name];
        }, 'static');
    }
    $local = $n->local;
    return new Place($name, $n->type, function &(Env $e) use ($name, $local) {
        return $e->slot($name, $local);
    }, 'var');
}

// A member of an object variable: an attribute, or a static attribute named
// through the object (it is the class's).
function memberPlace(E $object, string $class, string $attribute, string $type, bool $static): Place
{
    $src = $object->src . '.' . $attribute;
    if ($static) {
        return new Place($src, $type, function &(Env $e) use ($class, $attribute) {
            return $e->statics[$class][$attribute];
        }, 'static');
    }
    return new Place($src, $type, function &(Env $e) use ($object, $attribute) {
        $o = $object($e);
        if (!$o instanceof ObjRef)
            reject('no object');
        return $e->objects[$o->id][$attribute];
    }, 'attr');
}

function placeE(Place $p, string $form = 'name'): E
{
    return new E($p->src, $p->type, fn(Env $e) => $p->get($e), $form, $p, true);
}

// An element of a collection: key checked when read.
function elementPlace(E $container, E $key, string $type): Place
{
    $base = $container->place;
    return new Place($container->src . '[' . $key->src . ']', $type, function &(Env $e) use ($base, $key) {
        $k = keyValue($key($e));
        $c = &$base->at($e);
        if (!is_array($c))
            reject('index of a non-collection');
        return $c[$k];
    }, 'elem');
}

function keyValue($k)
{
    if (is_float($k))
        reject('fractional index');
    if (!is_int($k) && !is_string($k))
        reject('index of another kind');
    return $k;
}

function readElement(E $container, E $key, string $type, bool $bound = false): E
{
    $src = $container->src . '[' . $key->src . ']';
    $form = $type === 'var' ? 'elem' : 'simple';
    $place = $container->place ? elementPlace($container, $key, $type) : null;
    return new E($src, $type, function (Env $e) use ($container, $key) {
        $c = $container($e);
        $k = keyValue($key($e));
        // a key that changes the container leaves unsettled which one it reads
        if ($container($e) !== $c)
            reject('a key that changes the container');
        if (is_string($c)) {
            if (!is_int($k) || $k >= strlen($c) || $k < -strlen($c))
                reject('character out of range');
            return $c[$k];
        }
        if (!is_array($c) || !array_key_exists($k, $c))
            reject('missing element');
        return $c[$k];
    }, $form, $place, $bound);
}

final class Exprs
{
    public function __construct(public Gen $g) {}

    public function of(string $type, int $depth): E
    {
        for ($try = 0; $try < 20; ++$try) {
            try {
                $e = $this->make($type, $depth);
            } catch (Reject) {
                $e = null;
            }
            if ($e !== null)
                return $e;
        }
        return $this->fallback($type);
    }

    private function make(string $type, int $depth): ?E
    {
        {
            return match ($type) {
                'int' => $this->int($depth),
                'real' => $this->real($depth),
                'number' => $this->number($depth),
                'text' => $this->text($depth),
                'boolean' => $this->boolean($depth),
                'array', 'list' => $this->array($depth),
                'dict' => $this->dict($depth),
                'int[]' => $depth > 0 && chance(15) ? $this->setOperation('int[]', $depth) : $this->typedList('int', $depth),
                'text[]' => $depth > 0 && chance(15) ? $this->setOperation('text[]', $depth) : $this->typedList('text', $depth),
                'var' => $this->anyValue($depth),
                'natural' => lit(mt_rand(0, 50) . 'n', 'natural', 0),
            };
        }
    }

    public function fallback(string $type): E
    {
        return match ($type) {
            'int' => intLit(mt_rand(0, 9)),
            'real' => lit('1.5', 'real', 1.5),
            'number' => intLit(2),
            'text' => textLit('t'),
            'boolean' => lit('true', 'boolean', true, 'simple'),
            'array', 'list' => new E('[1, 2]', 'array', fn() => [1, 2], 'simple'),
            'dict' => new E('{"a": 1}', 'dict', fn() => ['a' => 1], 'simple'),
            'int[]' => new E('[1]', 'int[]', fn() => [1], 'simple'),
            'text[]' => new E('["t"]', 'text[]', fn() => ['t'], 'simple'),
            default => intLit(1),
        };
    }

    // A value an expression has now, to choose arguments that fit it; null
    // when it cannot be known.
    public function hint(E $x)
    {
        try {
            $e = clone $this->g->env;
            return $x($e);
        } catch (Throwable) {
            return null;
        }
    }

    private function names(string $type): array
    {
        return $this->g->namesOf($type);
    }

    private function nameOf(string $type): ?E
    {
        $names = $this->names($type);
        return $names ? nameE(pick($names)) : null;
    }

    // ------------------------------------------------------------ integers

    public function int(int $d): ?E
    {
        $g = $this->g;
        $k = $d <= 0 ? weighted([[4, 'lit'], [6, 'name'], [2, 'member']])
            : weighted([[2, 'lit'], [4, 'name'], [2, 'member'], [5, 'arith'], [2, 'mul'], [2, 'mod'], [1, 'shift'],
                        [2, 'bits'], [2, 'unary'], [2, 'conv'], [3, 'call'], [6, 'method'], [2, 'element'],
                        [1, 'function'], [1, 'paren']]);
        switch ($k) {
        case 'lit':
            return intLit(mt_rand(0, 100));
        case 'name':
            return $this->nameOf('int');
        case 'member':
            return $g->classes ? $g->members->read('int', $d) : null;
        case 'arith':
            $l = $this->int($d - 1) ?? intLit(1);
            $r = $this->int($d - 1) ?? intLit(2);
            $op = pick(['+', '-']);
            return new E($l->operand() . " $op " . $r->operand(), 'int',
                function (Env $e) use ($l, $r, $op) {
                    [$a, $b] = operands($e, $l, $r);
                    return checkInt($op === '+' ? cutToInt($a) + cutToInt($b) : cutToInt($a) - cutToInt($b));
                },
                'op', null, $l->bound && $r->bound);
        case 'mul':
            $l = $this->int($d - 1) ?? intLit(3);
            $n = mt_rand(0, 9);
            return new E($l->operand() . " * $n", 'int', fn(Env $e) => checkInt(cutToInt($l($e)) * $n), 'op', null, $l->bound);
        case 'mod':
            $l = $this->int($d - 1) ?? intLit(7);
            $n = pick([1, 2, 3, 5, 7, -3]);
            $r = $n < 0 ? "($n)" : (string)$n;
            return new E($l->operand() . " mod $r", 'int', fn(Env $e) => checkInt(cutToInt($l($e)) % $n), 'op', null, $l->bound);
        case 'shift':
            $l = $this->int($d - 1) ?? intLit(5);
            $n = mt_rand(0, 3);
            $op = pick(['<<', '>>']);
            return new E($l->operand() . " $op $n", 'int', fn(Env $e) => checkInt($op === '<<' ? strictInt($l($e)) << $n : strictInt($l($e)) >> $n));
        case 'bits':
            $l = $this->int($d - 1) ?? intLit(5);
            $r = $this->int($d - 1) ?? intLit(3);
            $op = pick(['&', '|', '^']);
            return new E($l->operand() . " $op " . $r->operand(), 'int', function (Env $e) use ($l, $r, $op) {
                [$a, $b] = operands($e, $l, $r);
                $a = strictInt($a);
                $b = strictInt($b);
                return checkInt(match ($op) { '&' => $a & $b, '|' => $a | $b, '^' => $a ^ $b });
            });
        case 'unary':
            $l = $this->int($d - 1) ?? intLit(4);
            if (chance(50))
                return new E('-' . $l->operand(), 'int', fn(Env $e) => checkInt(-cutToInt($l($e))), 'op', null, false);
            // an integer that holds nil counts as 0
            return new E('~ ' . $l->operand(), 'int', fn(Env $e) => checkInt(~(($v = $l($e)) === false ? 0 : strictInt($v))));
        case 'conv':
            if (chance(50)) {
                $t = $this->text($d - 1) ?? textLit('12');
                return new E("int($t->src)", 'int', fn(Env $e) => checkInt(intval($t($e))), 'simple');
            }
            $r = $this->real($d - 1) ?? lit('2.5', 'real', 2.5);
            return new E("int($r->src)", 'int', fn(Env $e) => checkInt(cutToInt($r($e))), 'simple');
        case 'call':
            return $g->calls->user('int', $d);
        case 'method':
            return $g->methods->call('int', $d);
        case 'element':
            return $this->typedElement('int', $d);
        case 'function':
            return $g->calls->predefined('int', $d);
        default:
            $l = $this->int($d - 1);
            return $l ? new E("($l->src)", 'int', $l->ev, 'simple', null, $l->bound) : null;
        }
    }

    // An element of a typed array: an index that is in range now.
    public function typedElement(string $of, int $d): ?E
    {
        $lists = array_filter($this->names("{$of}[]"), fn($n) => !$n->local || $this->g->inFunction);
        if (!$lists)
            return null;
        $list = nameE(pick(array_values($lists)));
        $v = $this->hint($list);
        $n = is_array($v) ? count($v) : 0;
        if ($n === 0)
            return null;
        $key = chance(70) ? intLit(mt_rand(0, $n - 1)) : $this->boundInt(1);
        return readElement($list, $key, $of, true);
    }

    // ---------------------------------------------------------- real, number

    public function real(int $d): ?E
    {
        $k = $d <= 0 ? pick(['lit', 'name']) : weighted([[2, 'lit'], [3, 'name'], [4, 'arith'], [2, 'scale'],
                                                           [2, 'conv'], [2, 'function'], [1, 'method'], [1, 'call'],
                                                           [2, 'bits']]);
        switch ($k) {
        case 'bits':
            // bits and remainders are an integer's: a real operand is cut to one
            $l = $this->real($d - 1) ?? lit('7.5', 'real', 7.5, 'simple');
            if (chance(20))
                return new E('~ ' . $l->operand(), 'real', fn(Env $e) => checkInt(~cutToInt(numberOnly($l($e)))));
            $op = pick(['|', '&', '^', 'mod', '<<', '>>']);
            $r = in_array($op, ['<<', '>>'], true) ? intLit(mt_rand(0, 3))
                : (chance(50) ? ($this->int($d - 1) ?? intLit(2)) : ($this->real($d - 1) ?? lit('2.5', 'real', 2.5, 'simple')));
            if ($r->type === 'int' && chance(40) && !in_array($op, ['<<', '>>'], true))
                [$l, $r] = [$r, $l];
            $rsrc = $op === 'mod' && $r->form === 'op' ? "($r->src)" : $r->operand();
            return new E($l->operand() . " $op " . $rsrc, 'real', function (Env $e) use ($l, $r, $op) {
                [$a, $b] = operands($e, $l, $r);
                return bitsOf(cutToInt(numberOnly($a)), cutToInt(numberOnly($b)), $op);
            });
        case 'lit':
            $a = mt_rand(0, 99);
            $b = mt_rand(0, 9);
            return lit("$a.$b", 'real', (float)"$a.$b", 'simple');
        case 'name':
            return $this->nameOf('real');
        case 'arith':
            $l = $this->real($d - 1) ?? lit('0.5', 'real', 0.5, 'simple');
            $r = chance(50) ? ($this->real($d - 1) ?? lit('1.5', 'real', 1.5, 'simple')) : ($this->int($d - 1) ?? intLit(2));
            $op = pick(['+', '-']);
            return new E($l->operand() . " $op " . $r->operand(), 'real',
                function (Env $e) use ($l, $r, $op) {
                    [$a, $b] = operands($e, $l, $r);
                    return checkNumber($op === '+' ? $a + $b : $a - $b);
                });
        case 'scale':
            $l = $this->real($d - 1) ?? lit('2.5', 'real', 2.5, 'simple');
            $n = mt_rand(1, 9);
            $op = pick(['*', '/']);
            return new E($l->operand() . " $op $n", 'real', fn(Env $e) => checkNumber($op === '*' ? $l($e) * $n : $l($e) / $n));
        case 'conv':
            if (chance(30)) {
                $t = textLit(pick(['2.5', '3', '0.25', '-1.5', 'x', '']));
                return new E("real($t->src)", 'real', fn(Env $e) => (float)$t($e), 'simple');
            }
            $i = $this->int($d - 1) ?? intLit(3);
            return new E("real($i->src)", 'real', fn(Env $e) => (float)cutToInt($i($e)), 'simple');
        case 'function':
            return $this->g->calls->predefined('real', $d);
        case 'method':
            return $this->g->methods->call('real', $d);
        default:
            return $this->g->calls->user('real', $d);
        }
    }

    public function number(int $d): ?E
    {
        switch (weighted([[3, 'div'], [2, 'function'], [1, 'sum'], [2, 'name']])) {
        case 'div':
            $l = $this->int($d - 1) ?? intLit(7);
            $r = $this->int($d - 1) ?? intLit(2);
            return new E($l->operand() . ' / ' . $r->operand(), 'number', function (Env $e) use ($l, $r) {
                [$a, $b] = operands($e, $l, $r);
                $a = cutToInt($a);
                $b = cutToInt($b);
                if ($b === 0)
                    reject('division by zero');
                return checkNumber($a / $b);
            });
        case 'function':
            return $this->g->calls->predefined('number', $d);
        case 'sum':
            return $this->g->methods->call('number', $d);
        default:
            return $this->nameOf('number');
        }
    }

    // ------------------------------------------------------------- texts

    public function text(int $d): ?E
    {
        $g = $this->g;
        $k = $d <= 0 ? weighted([[5, 'lit'], [5, 'name'], [1, 'template'], [1, 'interpolated']])
            : weighted([[3, 'lit'], [4, 'name'], [5, 'concat'], [2, 'conv'], [3, 'template'], [8, 'method'],
                        [2, 'char'], [2, 'slice'], [2, 'element'], [2, 'function'], [2, 'call'], [1, 'member'],
                        [1, 'interpolated']]);
        switch ($k) {
        case 'lit':
            return textLit(pick(TEXTS));
        case 'interpolated':
            return $this->interpolated();
        case 'name':
            return $this->nameOf('text');
        case 'concat':
            $l = $this->text($d - 1) ?? textLit('a');
            $r = $this->text($d - 1) ?? textLit('b');
            return new E($l->operand() . ' + ' . $r->operand(), 'text', function (Env $e) use ($l, $r) {
                [$a, $b] = operands($e, $l, $r);
                return shortText(textOnly($a) . textOnly($b));
            },
                'op', null, $l->bound && $r->bound);
        case 'conv':
            $x = chance(70) ? ($this->int($d - 1) ?? intLit(5)) : ($this->real($d - 1) ?? lit('0.5', 'real', 0.5, 'simple'));
            return new E("text($x->src)", 'text', fn(Env $e) => (string)$x($e), 'simple');
        case 'template':
            return $g->templates->template();
        case 'method':
            return $g->methods->call('text', $d);
        case 'char':
            return $this->character();
        case 'slice':
            return $g->slices->read('text');
        case 'element':
            return $this->typedElement('text', $d);
        case 'function':
            return $g->calls->predefined('text', $d);
        case 'call':
            return $g->calls->user('text', $d);
        default:
            return $g->classes ? $g->members->read('text', $d) : null;
        }
    }

    // A double-quoted text naming variables, which PHP reads into it: the
    // variables of the scope the PHP text stands in (at the top, the
    // program's; in a function, its own), each followed by a character that
    // cannot continue a name.
    public function interpolated(): ?E
    {
        $g = $this->g;
        $names = array_values(array_filter($g->visible(), fn($n) => in_array($n->kind, ['var', 'param', 'loop'], true)
            && in_array($n->type, ['int', 'text', 'real'], true) && $n->local === $g->inFunction));
        if (!$names)
            return null;
        // plain texts and names, one after the other
        $parts = [];
        $pieces = [];
        for ($i = mt_rand(1, 2); $i > 0; --$i) {
            // after a name with nothing behind it, nothing that continues a name
            $joined = $parts && end($parts)[0] === '';
            $word = pick($joined ? ['', '(', '"', '$ '] : ['', 'n=', 'is ', '(', "it's ", '"', '$ ']);
            $n = pick($names);
            $x = nameE($n);
            $tail = pick(['', ' ', '!', ')', '.', ',', ' and $', '"']);
            $parts[] = [$word, $n->name];
            $parts[] = [$tail, null];
            $pieces[] = fn(Env $e) => $word . scalarText($x($e), $n->type) . $tail;
        }
        $src = '';
        foreach ($parts as $j => [$text, $name]) {
            // a "$" at the end of a plain text stands alone before what follows it
            $follow = match (true) {
                $name !== null => '$',
                !isset($parts[$j + 1]) => '',
                default => $parts[$j + 1][0] === '' ? '$' : $parts[$j + 1][0][0],
            };
            $src .= doubleQuoted($text, $follow) . ($name !== null ? '$' . $name : '');
        }
        return new E('"' . $src . '"', 'text', function (Env $e) use ($pieces) {
            $s = '';
            foreach ($pieces as $p)
                $s .= $p($e);
            return $s;
        }, 'simple');
    }

    // A character of a text variable: an index in range, also negative.
    public function character(): ?E
    {
        $names = $this->names('text');
        if (!$names)
            return null;
        $t = nameE(pick($names));
        $v = $this->hint($t);
        $n = is_string($v) ? strlen($v) : 0;
        if ($n === 0)
            return null;
        $i = chance(80) ? mt_rand(0, $n - 1) : -mt_rand(1, $n);
        return readElement($t, intLit($i), 'text');
    }

    // ------------------------------------------------------------ booleans

    public function boolean(int $d): ?E
    {
        $k = $d <= 0 ? pick(['lit', 'name'])
            : weighted([[1, 'lit'], [2, 'name'], [4, 'cmp'], [2, 'tcmp'], [2, 'logic'], [1, 'not'], [2, 'in'],
                        [2, 'rcmp'], [3, 'method'], [1, 'function'], [1, 'beq'], [2, 'tin'], [2, 'nil'], [1, 'conv']]);
        switch ($k) {
        case 'lit':
            $b = chance(50);
            return lit($b ? 'true' : 'false', 'boolean', $b, 'simple');
        case 'name':
            return $this->nameOf('boolean');
        case 'cmp':
            $l = $this->int($d - 1) ?? intLit(1);
            $r = $this->int($d - 1) ?? intLit(2);
            $op = pick(['=', '!=', '<>', '<', '>', '<=', '>=']);
            return new E("$l->src $op $r->src", 'boolean', fn(Env $e) => compareValues(...operands($e, $l, $r), op: $op));
        case 'tcmp':
            $l = $this->text($d - 1) ?? textLit('a');
            $r = $this->text($d - 1) ?? textLit('b');
            $op = pick(['=', '!=', '<', '>']);
            return new E("$l->src $op $r->src", 'boolean', fn(Env $e) => compareTexts(...operands($e, $l, $r), op: $op));
        case 'rcmp':
            // a real beside a real or an integer, the integer on either side
            $l = $this->real($d - 1) ?? lit('1.5', 'real', 1.5, 'simple');
            $r = chance(40) ? ($this->int($d - 1) ?? intLit(1)) : ($this->real($d - 1) ?? lit('2.5', 'real', 2.5, 'simple'));
            if (chance(40)) {
                // an integer and a real of the same value, now and then
                $r = $this->int($d - 1) ?? intLit(2);
                $v = $this->hint($r);
                if (is_int($v) && abs($v) < 1000)
                    $l = $v < 0 ? new E('-' . (-$v) . '.0', 'real', fn() => (float)$v, 'op')
                        : lit("$v.0", 'real', (float)$v, 'simple');
            }
            if ($r->type === 'int' && chance(50))
                [$l, $r] = [$r, $l];
            $op = pick(['<', '>', '<=', '>=', '=', '!=', '<>', '=', '!=']);
            return new E("$l->src $op $r->src", 'boolean', fn(Env $e) => compareValues(...operands($e, $l, $r), op: $op));
        case 'logic':
            $l = $this->boolean($d - 1) ?? lit('true', 'boolean', true, 'simple');
            $r = $this->boolean($d - 1) ?? lit('false', 'boolean', false, 'simple');
            $op = pick(['and', 'or']);
            return new E('(' . $l->src . ") $op (" . $r->src . ')', 'boolean',
                fn(Env $e) => $op === 'and' ? ($l($e) && $r($e)) : ($l($e) || $r($e)));
        case 'beq':
            $l = $this->boolean($d - 1) ?? lit('true', 'boolean', true, 'simple');
            $r = $this->boolean($d - 1) ?? lit('false', 'boolean', false, 'simple');
            $op = pick(['=', '!=']);
            return new E("($l->src) $op ($r->src)", 'boolean', function (Env $e) use ($l, $r, $op) {
                [$a, $b] = operands($e, $l, $r);
                return $op === '=' ? ((bool)$a === (bool)$b) : ((bool)$a !== (bool)$b);
            });
        case 'not':
            $l = $this->boolean($d - 1) ?? lit('true', 'boolean', true, 'simple');
            return new E("not ($l->src)", 'boolean', fn(Env $e) => !$l($e));
        case 'in':
            $x = $this->int($d - 1) ?? intLit(3);
            $not = chance(30);
            $in = $not ? 'not in' : 'in';
            if (chance(50)) {
                $items = [];
                for ($i = mt_rand(1, 3); $i > 0; --$i)
                    $items[] = mt_rand(-2, 9);
                return new E("$x->src $in [" . implode(', ', $items) . ']', 'boolean',
                    fn(Env $e) => $not xor in_array(strictInt($x($e)), $items, true));
            }
            $a = mt_rand(-3, 5);
            $b = mt_rand(0, 30);
            $op = pick(['..', '--']);
            return new E("$x->src $in $a $op $b", 'boolean', function (Env $e) use ($x, $a, $b, $op, $not) {
                $v = strictInt($x($e));
                return $not xor ($v >= $a && ($op === '..' ? $v <= $b : $v < $b));
            });
        case 'tin':
            return $this->textMembership($d);
        case 'conv':
            // a number or a text as a boolean: 0, "" and "0" are false
            $x = match (pick(['int', 'real', 'text', 'boolean'])) {
                'int' => $this->int($d - 1), 'real' => $this->real($d - 1), 'text' => $this->text($d - 1),
                'boolean' => $this->boolean($d - 1),
            } ?? intLit(0);
            return new E(pick(['boolean', 'bool']) . "($x->src)", 'boolean', fn(Env $e) => (bool)$x($e), 'simple');
        case 'nil':
            return $this->nilComparison();
        case 'method':
            return $this->g->methods->call('boolean', $d);
        default:
            return $this->g->calls->predefined('boolean', $d);
        }
    }

    // A text in a text ("b" in t: a part of it) or in a list of texts, or
    // not. Two texts that differ but read as the same number are left out
    // of a list: whether they are one member is not settled.
    private function textMembership(int $d): E
    {
        $x = $this->text($d - 1) ?? textLit('b');
        $not = chance(30);
        $in = $not ? 'not in' : 'in';
        if (chance(45)) {
            $t = $this->text($d - 1) ?? textLit('abc');
            return new E("$x->src $in " . $t->operand(), 'boolean', function (Env $e) use ($x, $t, $not) {
                [$a, $b] = operands($e, $x, $t);
                return $not xor str_contains(textOnly($b), textOnly($a));
            });
        }
        $lists = $this->names('text[]');
        $list = $lists && chance(40) ? nameE(pick($lists)) : null;
        if (!$list) {
            $items = [];
            for ($i = mt_rand(1, 3); $i > 0; --$i)
                $items[] = chance(60) ? textLit(pick(TEXTS)) : ($this->text(0) ?? textLit('a'));
            $src = chance(70) ? '[' . implode(', ', array_map(fn($y) => $y->src, $items)) . ']'
                : 'text(' . implode(', ', array_map(fn($y) => $y->src, $items)) . ')';
            if (count($items) === 1 && str_starts_with($src, 'text('))
                $src = '[' . $items[0]->src . ']';
            $list = new E($src, 'text[]', fn(Env $e) => array_map(fn($y) => $y($e), $items), 'simple');
        }
        return new E("$x->src $in $list->src", 'boolean', function (Env $e) use ($x, $list, $not) {
            [$a, $l] = operands($e, $x, $list);
            $a = textOnly($a);
            $found = false;
            foreach ($l as $y) {
                if (!is_string($y))
                    reject('a list of other values');
                if ($y !== $a && is_numeric($y) && is_numeric($a) && $y == $a)
                    reject('texts that read as one number');
                $found = $found || $y === $a;
            }
            return $not xor $found;
        });
    }

    // A variable compared with nil, on either side: nil is false in a
    // number's or a boolean's place, "" in a text's, the empty collection
    // in a collection's.
    private function nilComparison(): ?E
    {
        $names = array_values(array_filter($this->g->visible(), fn($n) => !in_array($n->kind, ['const', 'enum'], true)
            && in_array($n->type, ['int', 'real', 'boolean', 'text', 'array', 'dict', 'int[]', 'text[]', 'var', 'number'], true)));
        if (!$names)
            return null;
        $x = nameE(pick($names));
        $op = pick(['=', '!=', '<>']);
        // nil before a typed array is refused: no relation of the two is defined
        $src = chance(50) || str_ends_with($x->type, '[]') ? "$x->src $op nil" : "nil $op $x->src";
        $type = $x->type;
        return new E($src, 'boolean', function (Env $e) use ($x, $op, $type) {
            $v = $x($e);
            // a text parameter given nil: whether it holds "" or nothing is not settled
            if ($v === null)
                reject('nil beside a parameter given nil');
            $nil = match (true) {
                $type === 'text' => $v === '',
                isArrayType($type) => $v === [],
                // a var holds nil as false, also a text or an array
                $type === 'var' => is_array($v) || is_string($v) ? reject('nil beside a var of a collection or a text') : $v === false,
                default => $v === false,
            };
            return $op === '=' ? $nil : !$nil;
        });
    }

    // ------------------------------------------------------- collections

    public function typedList(string $of, int $d): E
    {
        $items = [];
        for ($i = mt_rand(0, 4); $i > 0; --$i)
            $items[] = $of === 'int' ? ($this->int($d - 1) ?? intLit(1)) : ($this->text($d - 1) ?? textLit('t'));
        $src = '[' . implode(', ', array_map(fn($x) => $x->src, $items)) . ']';
        return new E($src, "{$of}[]", fn(Env $e) => array_map(fn($x) => $x($e), $items), 'simple');
    }

    // A value a typed array variable may take: a name of the type, or the
    // type's constructor of two values or more ("int(1, 2)").
    public function typedValue(string $type): ?E
    {
        $names = $this->names($type);
        if ($names && chance(40))
            return nameE(pick($names));
        $of = substr($type, 0, -2);
        $items = [];
        for ($i = mt_rand(2, 4); $i > 0; --$i)
            $items[] = $of === 'int' ? ($this->int(1) ?? intLit(1)) : ($this->text(1) ?? textLit('t'));
        $src = "$of(" . implode(', ', array_map(fn($x) => $x->src, $items)) . ')';
        return new E($src, $type, fn(Env $e) => array_map(fn($x) => $x($e), $items), 'simple');
    }

    public function array(int $d): ?E
    {
        switch (weighted([[4, 'lit'], [3, 'name'], [2, 'method'], [1, 'range'], [1, 'typed'], [$d > 0 ? 2 : 0, 'set']])) {
        case 'lit':
            return $this->arrayLiteral($d);
        case 'set':
            return $this->setOperation('array', $d);
        case 'name':
            return $this->nameOf('array');
        case 'method':
            return $this->g->methods->call('array', $d);
        case 'range':
            return $this->g->calls->predefined('array', $d);
        default:
            return $this->nameOf(pick(['int[]', 'text[]']));
        }
    }

    // An untyped array: texts, numbers, arrays, dicts and nil side by side.
    public function arrayLiteral(int $d, bool $flat = false): E
    {
        $items = [];
        for ($i = mt_rand(0, 4); $i > 0; --$i)
            $items[] = $this->element($d, $flat);
        $src = '[' . implode(', ', array_map(fn($x) => $x->src, $items)) . ']';
        return new E($src, 'array', fn(Env $e) => array_map(fn($x) => $x($e), $items), 'simple');
    }

    public function element(int $d, bool $flat = false): E
    {
        $k = weighted([[4, 'text'], [4, 'int'], [1, 'real'], [$flat ? 0 : 2, 'array'], [$flat ? 0 : 2, 'dict'],
                       [1, 'nil']]);
        return match ($k) {
            'text' => $this->text($d - 1) ?? textLit('e'),
            'int' => $this->int($d - 1) ?? intLit(1),
            'real' => $this->real(0) ?? lit('0.5', 'real', 0.5, 'simple'),
            'array' => $this->arrayLiteral($d - 1, true),
            'dict' => $this->dictLiteral($d - 1, true),
            'nil' => new E('nil', 'nil', fn() => null, 'simple'),
        };
    }

    public function dict(int $d): ?E
    {
        return match (weighted([[3, 'lit'], [3, 'name'], [1, 'method'], [$d > 0 ? 1 : 0, 'set'], [1, 'slice']])) {
            'lit' => $this->dictLiteral($d),
            'slice' => $this->g->slices->read('dict'),
            'set' => $this->setOperation('dict', $d),
            default => chance(70) ? $this->nameOf('dict') : $this->g->methods->call('dict', $d),
        };
    }

    // Two collections joined by an operator: "+" joins arrays (and puts a
    // dict's pairs over another's), "-" takes out the values the right one
    // holds, "&" keeps them, "|" joins without repeating a value, "^"
    // keeps the values of one only. Values are compared as texts; arrays
    // are numbered again, dicts keep their keys. A typed array takes a value
    // of its elements' type on the right of "+" and "-".
    public function setOperation(string $type, int $d): ?E
    {
        $op = pick(['+', '-', '&', '|', '^']);
        $l = $this->setOperand($type, $d);
        if ($l === null)
            return null;
        $r = str_ends_with($type, '[]') && in_array($op, ['+', '-'], true) && chance(40)
            ? ($type === 'int[]' ? intLit(mt_rand(0, 9)) : textLit(pick(TEXTS)))
            : $this->setOperand($type, $d);
        if ($r === null)
            return null;
        $src = $l->operand() . " $op " . $r->operand();
        return new E($src, $type, function (Env $e) use ($l, $r, $op, $type) {
            [$a, $b] = operands($e, $l, $r);
            if (!is_array($b))
                $b = [$b];
            if (!is_array($a))
                reject('a set operation on a scalar');
            return setOperated($a, $b, $op, $type === 'dict');
        });
    }

    private function setOperand(string $type, int $d): ?E
    {
        if ($type === 'dict')
            return chance(50) ? ($this->nameOf('dict') ?? $this->dictLiteral(0, true)) : $this->dictLiteral(0, true);
        if ($type === 'array')
            return chance(50) ? ($this->nameOf('array') ?? $this->arrayLiteral(0, true)) : $this->arrayLiteral(0, true);
        $names = $this->names($type);
        if ($names && chance(50))
            return nameE(pick($names));
        return $this->typedValue($type);
    }

    // var(x) is x as it is; var(a, b) an array of the values.
    public function varConversion(int $d): E
    {
        if (chance(70)) {
            $x = $this->anyValue(max(0, $d - 1)) ?? intLit(1);
            return new E("var($x->src)", 'var', $x->ev, 'simple');
        }
        $items = [];
        for ($i = mt_rand(0, 3); $i > 0; --$i)
            $items[] = chance(50) ? ($this->int(0) ?? intLit(2)) : ($this->text(0) ?? textLit('v'));
        if (count($items) === 1)
            $items[] = intLit(mt_rand(0, 9));
        return new E('var(' . implode(', ', array_map(fn($x) => $x->src, $items)) . ')', 'var',
            fn(Env $e) => array_map(fn($x) => $x($e), $items), 'simple');
    }

    // A dict literal: keys are texts (some look like numbers) and names.
    public function dictLiteral(int $d, bool $flat = false): E
    {
        $pairs = [];
        $seen = [];
        for ($i = mt_rand(0, 4); $i > 0; --$i) {
            $key = pick(KEYS);
            if (isset($seen[$key]))
                continue;
            $seen[$key] = 1;
            Keys::written($key);
            $pairs[] = [textLit($key), $this->element($d, $flat)];
        }
        $inside = implode(', ', array_map(fn($p) => $p[0]->src . ': ' . $p[1]->src, $pairs));
        $src = chance(20) ? "dict($inside)" : '{' . $inside . '}';
        return new E($src, 'dict', function (Env $e) use ($pairs) {
            $r = [];
            foreach ($pairs as [$k, $v])
                $r[$k($e)] = $v($e);
            return $r;
        }, 'simple');
    }

    // A value of any kind, for a var.
    public function anyValue(int $d): ?E
    {
        return match (weighted([[3, 'text'], [3, 'int'], [1, 'real'], [2, 'array'], [1, 'dict'], [3, 'name'],
                                [2, 'element'], [1, 'method'], [1, 'function'], [$d > 0 ? 1 : 0, 'conversion']])) {
            'function' => $this->g->calls->predefined('var', $d),
            'conversion' => $this->varConversion($d),
            'text' => $this->text($d),
            'int' => $this->int($d),
            'real' => $this->real($d),
            'array' => $this->arrayLiteral($d),
            'dict' => $this->dictLiteral($d),
            'name' => $this->nameOf('var'),
            'element' => $this->g->collections->element(),
            'method' => $this->g->methods->call('var', $d),
        };
    }

    // ---------------------------------------------------------- bounds

    // An integer as an index, a slice bound or a range bound may hold it:
    // names, literals, members and calls joined by + - *.
    public function boundInt(int $d): E
    {
        $k = $d <= 0 ? pick(['lit', 'name']) : weighted([[3, 'lit'], [3, 'name'], [3, 'arith'], [1, 'method'],
                                                            [1, 'member'], [1, 'call']]);
        $x = null;
        switch ($k) {
        case 'name':
            $x = $this->nameOf('int');
            break;
        case 'arith':
            $l = $this->boundInt($d - 1);
            $r = $this->boundInt($d - 1);
            $op = pick(['+', '-', '*']);
            $x = new E("$l->src $op $r->src", 'int', fn(Env $e) => checkInt(match ($op) {
                '+' => cutToInt($l($e)) + cutToInt($r($e)),
                '-' => cutToInt($l($e)) - cutToInt($r($e)),
                '*' => cutToInt($l($e)) * cutToInt($r($e)),
            }), 'op', null, true, $l->constant && $r->constant);
            break;
        case 'method':
            $t = $this->nameOf('text');
            if ($t)
                $x = new E("$t->src.length()", 'int', fn(Env $e) => strlen($t($e)), 'chain', null, true);
            break;
        case 'member':
            if ($this->g->classes)
                $x = $this->g->members->read('int', 0, true);
            break;
        case 'call':
            try {
                $x = $this->g->calls->user('int', 1, true);
            } catch (Reject) {
                $x = null;
            }
            break;
        }
        return ($x && $x->bound) ? $x : intLit(mt_rand(0, 3));
    }
}

// The two operands of an operator, left first. A right operand that
// changes what the left one names leaves unsettled which value is meant.
function operands(Env $e, E $l, E $r): array
{
    $a = $l($e);
    $b = $r($e);
    if ($l->place !== null && $l($e) !== $a)
        reject('an operand that changes the other');
    return [$a, $b];
}

function numberOnly($v)
{
    if (!is_int($v) && !is_float($v))
        reject('not a number');
    return $v;
}

function strictInt($v): int
{
    if (!is_int($v))
        reject('bit operator on a non-integer');
    return $v;
}

function textOnly($v): string
{
    if (!is_string($v))
        reject('not a text');
    return $v;
}

function compareValues($a, $b, string $op): bool
{
    if (!(is_int($a) || is_float($a)) || !(is_int($b) || is_float($b)))
        reject('comparison of a non-number');
    return match ($op) {
        '=' => $a == $b, '!=', '<>' => $a != $b, '<' => $a < $b, '>' => $a > $b, '<=' => $a <= $b, '>=' => $a >= $b,
    };
}

// Texts are equal when they are the same characters; they are ordered as
// the dictionary orders them (texts that look like numbers are not ordered).
function compareTexts($a, $b, string $op): bool
{
    if (!is_string($a) || !is_string($b))
        reject('comparison of a non-text');
    if (($op === '<' || $op === '>') && (is_numeric($a) || is_numeric($b) || $a === '' || $b === ''))
        reject('order of texts that look like numbers');
    return match ($op) { '=' => $a === $b, '!=' => $a !== $b, '<' => strcmp($a, $b) < 0, '>' => strcmp($a, $b) > 0 };
}
