<?php
// What a generated program means: the values its constructs compute, worked
// out here in Velandro's terms, so that the generator can say what a program
// prints before velp translates it.

// The model declines a shape whose meaning it does not settle (an index out
// of range, a product that leaves the integers, a loop that runs too long):
// the generator then writes something else.
final class Reject extends Exception {}

final class BreakSignal extends Exception {}
final class ContinueSignal extends Exception {}
final class ReturnSignal extends Exception
{
    public function __construct(public $value) { parent::__construct(); }
}
// "die" and "exit": the program ends.
final class StopSignal extends Exception {}

const LIMIT = 1000000000000;      // integers stay well inside 64 bits
const STEP_LIMIT = 4000;          // loop passes a program may make

function reject(string $why = ''): never
{
    throw new Reject($why);
}

// An instance of a user class: its class and its attributes, kept in the
// environment by number, so that copying the environment copies them too.
final class ObjRef
{
    public function __construct(public int $id, public string $class) {}
}

final class Env
{
    public array $globals = [];
    public array $frames = [];      // the locals of the calls under way, innermost last
    public array $statics = [];     // class => attribute => value
    public array $objects = [];     // id => attribute => value
    public array $files = [];       // the files the program wrote: name => content
    public array $dirs = [];        // the folders it made
    public string $out = '';
    public array $stdin = [];       // the lines still to read
    public $error = null;           // what the last error-catching assignment left
    public int $steps = 0;
    public int $nextObject = 1;

    public function &slot(string $name, bool $local)
    {
        if ($local && $this->frames) {
            $frame = count($this->frames) - 1;
            return $this->frames[$frame][$name];
        }
        return $this->globals[$name];
    }

    public function step(): void
    {
        if (++$this->steps > STEP_LIMIT)
            reject('too many steps');
    }

    public function newObject(string $class, array $attributes): ObjRef
    {
        $id = $this->nextObject++;
        $this->objects[$id] = $attributes;
        return new ObjRef($id, $class);
    }
}

// ---------------------------------------------------------------- values

function isArrayType(string $type): bool
{
    return in_array($type, ['array', 'dict', 'list', 'int[]', 'text[]', 'real[]'], true);
}

function checkInt($v)
{
    if (!is_int($v) || abs($v) > LIMIT)
        reject('integer out of range');
    return $v;
}

// A number that may be fractional: finite and not too large.
function checkNumber($v)
{
    if (is_int($v))
        return checkInt($v);
    if (!is_float($v) || !is_finite($v) || abs($v) > LIMIT)
        reject('number out of range');
    return $v;
}

// An integer context's view of a value that may be fractional: cut toward
// zero, as an integer parameter takes it.
function cutToInt($v): int
{
    if (is_int($v))
        return $v;
    if (is_float($v)) {
        if (!is_finite($v) || abs($v) > LIMIT)
            reject('cut out of range');
        return (int)$v;
    }
    // nil in an integer's place (false) is no number to count with
    if ($v === null)
        return 0;
    reject('not a number');
}

// A bit operator or "mod" on integers (a real operand already cut).
function bitsOf(int $a, int $b, string $op): int
{
    if ($op === 'mod' && $b === 0)
        reject('modulo by zero');
    if (in_array($op, ['<<', '>>'], true) && ($b < 0 || $b > 8))
        reject('a shift too far');
    return checkInt(match ($op) {
        '|' => $a | $b, '&' => $a & $b, '^' => $a ^ $b, 'mod' => $a % $b, '<<' => $a << $b, '>>' => $a >> $b,
    });
}

function isNumericText($v): bool
{
    return is_string($v) && is_numeric($v);
}

// A scalar as print and echo write it: a boolean is "1" or nothing.
function scalarText($v, string $type): string
{
    if (is_array($v) || is_object($v))
        reject('a collection where a scalar is printed');
    if (is_float($v) && (!is_finite($v)))
        reject('not finite');
    if (is_bool($v))
        return $v ? '1' : '';
    return (string)$v;
}

function exportText($v): string
{
    if (is_object($v))
        reject('an object printed');
    if (is_array($v)) {
        array_walk_recursive($v, function ($x) {
            if (is_object($x))
                reject('an object printed');
        });
    }
    return var_export($v, true);
}

// print: values one blank apart and a line end; one collection alone is
// written as print_r writes it, a collection among others and every var as
// var_export writes it.
function printedLine(array $items): string
{
    if (count($items) === 1 && isArrayType($items[0][1])) {
        if (!is_array($items[0][0]))
            reject('not a collection');
        exportText($items[0][0]);
        return print_r($items[0][0], true) . "\n";
    }
    $parts = [];
    foreach ($items as [$v, $type])
        $parts[] = printedItem($v, $type);
    return implode(' ', $parts) . "\n";
}

function printedItem($v, string $type): string
{
    if (isArrayType($type) || $type === 'var')
        return exportText($v);
    return scalarText($v, $type);
}

// The value a type takes when nil stands in its place or no value is given.
function emptyOf(string $type)
{
    if (isArrayType($type))
        return [];
    if ($type === 'text')
        return '';
    return 0;
}

// ------------------------------------------------------ predefined methods
//
// Each row: the receiver's family, the argument kinds, the result type, how
// the receiver is changed, and the meaning. Argument kinds name the values
// the generator writes for them (edge values included):
//   count  an integer count, often 0 or negative
//   pos    a position in the receiver, also negative or past the end
//   len    a length, also 0, negative or past the end
//   text   any text; needle  a text that may occur in the receiver
//   sep    a separator, also ""
//   value  a value of the receiver's elements; key  a key of the dict
//   flag   a sort flag; func  a function of one integer
//   array  another array; file  a file name
// A "?" after a kind makes the argument optional.
//
// 'changes': 'yes' the receiver takes the result (a name only, never a
// literal); 'assign' the receiver takes the result when it is a name, and
// the result is the call's value (a text's insert, reserve and replace take
// any receiver, an array's merge and map a name only); 'no' it changes
// nothing.

function textRows(): array
{
    return [
        'capitalize' => [[], 'text', 'no', fn($s) => ucfirst($s)],
        'compare' => [['text'], 'int', 'no', fn($s, $t) => strcasecmp($s, $t)],
        'dup' => [['count'], 'text', 'no', fn($s, $n) => $n <= 0 ? '' : repeatText($s, $n)],
        'find' => [['needle', 'pos?'], 'int', 'no', fn($s, $t, $o = 0) => searchText('strpos', $s, $t, $o)],
        'findLast' => [['needle', 'pos?'], 'int', 'no', fn($s, $t, $o = 0) => searchText('strrpos', $s, $t, $o)],
        'findLex' => [['needle', 'pos?'], 'int', 'no', fn($s, $t, $o = 0) => searchText('stripos', $s, $t, $o)],
        'identical' => [['text'], 'int', 'no', fn($s, $t) => strcmp($s, $t)],
        'isnumber' => [[], 'boolean', 'no', fn($s) => is_numeric($s)],
        'length' => [[], 'int', 'no', fn($s) => strlen($s)],
        'lower' => [[], 'text', 'no', fn($s) => strtolower($s)],
        'ltrim' => [[], 'text', 'no', fn($s) => ltrim($s)],
        'replace' => [['needle', 'text'], 'text', 'assign', fn($s, $a, $b) => $a === '' ? $s : shortText(str_replace($a, $b, $s))],
        'reverse' => [[], 'text', 'no', fn($s) => strrev($s)],
        'rtrim' => [[], 'text', 'no', fn($s) => rtrim($s)],
        'split' => [['sep'], 'array', 'no', fn($s, $t) => $t === '' ? ($s === '' ? [] : str_split($s)) : explode($t, $s)],
        'trim' => [[], 'text', 'no', fn($s) => trim($s)],
        'toint' => [[], 'int', 'no', fn($s) => checkInt(intval($s))],
        'tointeger' => [[], 'int', 'no', fn($s) => checkInt(intval($s))],
        'tonumber' => [[], 'number', 'no', fn($s) => checkNumber((float)$s)],
        'toreal' => [[], 'real', 'no', fn($s) => checkNumber((float)$s)],
        'tonatural' => [[], 'natural', 'no', fn($s) => checkNumber((float)$s)],
        'totext' => [[], 'text', 'no', fn($s) => $s],
        'tostr' => [[], 'cstring', 'no', fn($s) => $s],
        'upper' => [[], 'text', 'no', fn($s) => strtoupper($s)],
        'wrap' => [[], 'text', 'no', fn($s) => wordwrap($s)],
        'slice' => [['pos', 'len?'], 'text', 'no', fn($s, $o, $l = null) => $l === null ? substr($s, $o) : substr($s, $o, $l)],
        'insert' => [['pos', 'text'], 'void', 'assign', fn($s, $i, $t) => shortText(substr_replace($s, $t, $i, 0))],
        'reserve' => [['count'], 'void', 'assign', fn($s, $n) => $n <= 0 ? '' : repeatText('0', $n)],
        // these change a name's value only
        'cat' => [['text'], 'void', 'yes', fn($s, $t) => shortText($s . $t)],
        'fill' => [['text', 'count'], 'void', 'yes', fn($s, $t, $n) => $n <= 0 ? '' : repeatText($t, $n)],
    ];
}

// Texts stay short: a loop that doubles one is declined.
function shortText(string $s): string
{
    if (strlen($s) > 3000)
        reject('long text');
    return $s;
}

function shortArray(array $a): array
{
    if (count($a) > 500)
        reject('long array');
    return $a;
}

function repeatText(string $s, int $n): string
{
    if (strlen($s) * $n > 2000)
        reject('long text');
    return str_repeat($s, $n);
}

// A search from an offset: an offset outside the text finds nothing.
function searchText(string $how, string $s, string $t, int $o)
{
    if ($t === '')
        reject('empty needle');
    if (abs($o) > strlen($s))
        return false;
    return $how($s, $t, $o);
}

// The rows of arrays (also typed arrays, and of dicts unless the dict has a
// row of its own). $a is the receiver's value; rows that change it take it
// by reference.
function arrayRows(): array
{
    return [
        'empty' => [[], 'boolean', 'no', fn(&$a) => count($a) === 0],
        'find' => [['value'], 'int', 'no', fn(&$a, $v) => array_search($v, $a)],
        'inarray' => [['value'], 'boolean', 'no', fn(&$a, $v) => in_array($v, $a)],
        'join' => [['sep'], 'text', 'no', fn(&$a, $s) => joinValues($s, $a)],
        'toString' => [['sep?'], 'text', 'no', fn(&$a, $s = '') => joinValues($s, $a)],
        'toText' => [['sep?'], 'text', 'no', fn(&$a, $s = '') => joinValues($s, $a)],
        'length' => [[], 'int', 'no', fn(&$a) => count($a)],
        'size' => [[], 'int', 'no', fn(&$a) => count($a)],
        'max' => [[], 'var', 'no', fn(&$a) => $a ? max(sameKind($a)) : false],
        'min' => [[], 'var', 'no', fn(&$a) => $a ? min(sameKind($a)) : false],
        'sum' => [[], 'number', 'no', fn(&$a) => checkNumber(array_sum(numbersOnly($a)))],
        'reverse' => [[], 'list', 'no', fn(&$a) => array_reverse($a)],
        'slice' => [['pos', 'len'], 'list', 'no', fn(&$a, $o, $l) => array_slice($a, $o, $l)],
        'unique' => [[], 'list', 'no', fn(&$a) => array_values(array_unique(sameKind($a)))],
        'values' => [[], 'array', 'no', fn(&$a) => array_values($a)],
        'pop' => [[], 'var', 'no', fn(&$a) => array_pop($a)],
        'shift' => [[], 'var', 'no', fn(&$a) => array_shift($a)],
        'push' => [['value'], 'void', 'yes', function (&$a, $v) { nextKeySettled($a); $a[] = $v; }],
        'unshift' => [['value'], 'void', 'yes', function (&$a, $v) { array_unshift($a, $v); }],
        'insert' => [['pos', 'scalar'], 'void', 'no', function (&$a, $i, $v) { array_splice($a, $i, 0, [$v]); }],
        'splice' => [['pos', 'len'], 'void', 'no', function (&$a, $o, $l) { array_splice($a, $o, $l); }],
        'pack' => [[], 'void', 'no', function (&$a) { array_splice($a, 0, 0); }],
        'sort' => [['flag?'], 'void', 'no', function (&$a, $f = 0) { sortValues($a, 'sort', $f); }],
        'rsort' => [['flag?'], 'void', 'no', function (&$a, $f = 0) { sortValues($a, 'rsort', $f); }],
        'merge' => [['array'], 'array', 'assign', fn(&$a, $b) => $a = shortArray(array_merge($a, $b))],
        'map' => [['func'], 'array', 'assign', fn(&$a, $f) => $a = array_map($f, $a)],
    ];
}

// What differs for a dict: its own rows, and the array rows that keep its
// keys.
function dictRows(): array
{
    return [
        'keys' => [[], 'list', 'no', fn(&$d) => array_keys($d)],
        'find' => [['textvalue'], 'text', 'no', fn(&$d, $v) => (string)array_search($v, $d)],
        'hasKey' => [['key'], 'boolean', 'no', fn(&$d, $k) => array_key_exists($k, $d)],
        'sort' => [['flag?'], 'void', 'no', function (&$d, $f = 0) { sortValues($d, 'asort', $f); }],
        'ksort' => [['flag?'], 'void', 'no', function (&$d, $f = 0) { sortValues($d, 'ksort', $f); }],
        'rsort' => [['flag?'], 'void', 'no', function (&$d, $f = 0) { sortValues($d, 'arsort', $f); }],
        'unshift' => [['newkey', 'value'], 'void', 'no', function (&$d, $k, $v) { $d = [$k => $v] + $d; }],
        'values' => [[], 'array', 'no', fn(&$d) => array_values($d)],
        'reverse' => [[], 'dict', 'no', fn(&$d) => array_reverse($d, true)],
        'slice' => [['pos', 'len'], 'dict', 'no', fn(&$d, $o, $l) => array_slice($d, $o, $l, true)],
        'shift' => [[], 'var', 'no', function (&$d) {
            if (!$d)
                return null;
            $k = array_key_first($d);
            $v = $d[$k];
            unset($d[$k]);
            return $v;
        }],
        'splice' => [['pos', 'len'], 'void', 'no', function (&$d, $o, $l) {
            $keys = array_keys($d);
            array_splice($keys, $o, $l);
            $d = array_intersect_key($d, array_flip($keys));
        }],
        'insert' => [['pos', 'value'], 'void', 'no', function (&$d, $i, $v) {
            nextKeySettled($d);
            $t = $d;
            $t[] = $v;
            $k = array_key_last($t);
            $d = array_slice($d, 0, $i, true) + [$k => $v] + array_slice($d, $i, null, true);
        }],
        'merge' => [['dict'], 'dict', 'assign', fn(&$d, $b) => $d = shortArray(array_replace($d, $b))],
        'toXML' => [[], 'text', 'no', fn(&$d) => xmlText($d)],
        'unique' => [[], 'dict', 'no', fn(&$d) => array_unique(sameKind($d))],
        // a dict keeps its keys, numbers included: packing it changes nothing
        'pack' => [[], 'void', 'no', function (&$d) {}],
    ];
}

// The key a value added at the end takes: the one after the largest integer
// key. After a negative integer key (which may since have been taken out),
// which one PHP 8.2 takes depends on how the array came to be: a literal's
// counts on from the negative key, one built by assignments from 0. So once
// the program has written such a key, a value added to an array without a
// key of 0 or more is declined.
final class Keys
{
    public static bool $negative = false;

    // The key a literal or an assignment writes: one that looks like a
    // negative integer is noted.
    public static function written(string $key): void
    {
        if (is_numeric($key) && (int)$key < 0)
            self::$negative = true;
    }
}

function nextKeySettled(array $a): void
{
    $ints = array_filter(array_keys($a), 'is_int');
    if ($ints && max($ints) < 0)
        reject('the key after negative keys');
    if (Keys::$negative && (!$ints || max($ints) < 0))
        reject('the key after a negative key taken out');
}

// A set operation of two collections (a scalar on the right already made a
// list of one): values compared as texts, so none may be a collection; an
// array is numbered again. A dict's "|" and "^" join its pairs as arrays are
// joined, which numbers keys that look like integers again: not settled, so
// left out.
function setOperated(array $a, array $b, string $op, bool $dict): array
{
    if ($op !== '+') {
        foreach ([$a, $b] as $side)
            foreach ($side as $v)
                if (is_array($v) || is_object($v))
                    reject('a set operation on nested values');
    }
    if ($dict && in_array($op, ['|', '^'], true)
        && (array_filter(array_keys($a), 'is_int') || array_filter(array_keys($b), 'is_int')))
        reject('a dict joined with keys that look like numbers');
    $r = match ($op) {
        '+' => $dict ? array_replace($a, $b) : array_merge($a, $b),
        '-' => array_diff($a, $b),
        '&' => array_intersect($a, $b),
        '|' => array_unique(array_merge($a, $b)),
        '^' => array_unique(array_merge(array_diff($a, $b), array_diff($b, $a))),
    };
    return shortArray($dict ? $r : array_values($r));
}

function joinValues(string $sep, array $a): string
{
    foreach ($a as $v)
        if (is_array($v) || is_object($v))
            reject('join of a collection');
    return implode($sep, $a);
}

// max, min, unique and sort compare values of one kind only: numbers with
// numbers, texts with texts.
function sameKind(array $a): array
{
    $kinds = [];
    foreach ($a as $v) {
        if (is_int($v) || is_float($v))
            $kinds['n'] = 1;
        elseif (is_string($v))
            $kinds[is_numeric($v) ? 'nt' : 't'] = 1;
        else
            reject('mixed kinds');
    }
    if (count($kinds) > 1)
        reject('mixed kinds');
    return $a;
}

function numbersOnly(array $a): array
{
    foreach ($a as $v)
        if (!is_int($v) && !is_float($v))
            reject('sum of non-numbers');
    return $a;
}

function sortValues(array &$a, string $how, int $flag): void
{
    sameKind($a);
    if ($flag === 1) {
        foreach ($a as $v)
            if (is_string($v) && !is_numeric($v))
                reject('numeric sort of texts');
    }
    $how($a, [SORT_REGULAR, SORT_NUMERIC, SORT_STRING][$flag] ?? reject('flag'));
}

// A dict written as XML: a dict value is an element, a list of dicts one
// element each, "data" the element's text, any other key an attribute of the
// element around it. The outermost dict gives its content only.
function xmlText(array $d): string
{
    return xmlParts($d)[1];
}

function xmlParts(array $d): array
{
    $attributes = '';
    $content = '';
    foreach ($d as $k => $v) {
        if (is_array($v)) {
            $elements = ($v && array_is_list($v) && is_array(reset($v))) ? $v : [$v];
            foreach ($elements as $e) {
                if (!is_array($e))
                    reject('xml of a scalar list');
                [$a, $c] = xmlParts($e);
                $content .= "<$k$a>$c</$k>";
            }
        } elseif ($k === 'data') {
            $content .= htmlspecialchars(scalarText($v, 'text'));
        } else {
            $attributes .= " $k=\"" . htmlspecialchars(scalarText($v, 'text')) . '"';
        }
    }
    return [$attributes, $content];
}

// The predefined functions that compute a value from their arguments alone.
// Each: argument kinds ('int', 'real', 'number', 'text', 'var'; a "?" makes
// one optional), result type, meaning.
function functionRows(): array
{
    return [
        'abs' => [['number'], 'number', fn($x) => checkNumber(abs($x))],
        'sqrt' => [['real'], 'real', fn($x) => $x < 0 ? reject('sqrt') : sqrt($x)],
        'floor' => [['real'], 'real', fn($x) => floor($x)],
        'ceil' => [['real'], 'real', fn($x) => ceil($x)],
        'sin' => [['real'], 'real', fn($x) => sin($x)],
        'cos' => [['real'], 'real', fn($x) => cos($x)],
        'atan' => [['real'], 'real', fn($x) => atan($x)],
        'exp' => [['real'], 'real', fn($x) => abs($x) > 20 ? reject('exp') : exp($x)],
        'log' => [['real'], 'real', fn($x) => $x <= 0 ? reject('log') : log($x)],
        'tan' => [['real'], 'real', fn($x) => tan($x)],
        'asin' => [['real'], 'real', fn($x) => abs($x) > 1 ? reject('asin') : asin($x)],
        'acos' => [['real'], 'real', fn($x) => abs($x) > 1 ? reject('acos') : acos($x)],
        'fmod' => [['number', 'number'], 'number', fn($x, $y) => $y == 0 ? reject('fmod') : fmod($x, $y)],
        'pow' => [['number', 'number'], 'number', fn($x, $y) => powOf($x, $y)],
        'round' => [['number'], 'number', fn($x) => round($x)],
        'sign' => [['number'], 'int', fn($x) => $x == 0 ? 0 : ($x > 0 ? 1 : -1)],
        'boolval' => [['int'], 'boolean', fn($x) => (bool)$x],
        'chr' => [['int'], 'text', fn($x) => chr($x)],
        'ord' => [['text'], 'int', fn($s) => $s === '' ? 0 : ord($s)],
        'str' => [['number'], 'text', fn($x) => (string)$x],
        'naturalval' => [['var'], 'natural', fn($x) => is_array($x) ? reject('intval of array') : checkInt(intval($x))],
        'isList' => [['var'], 'boolean', fn($x) => is_array($x)],
        'is_dict' => [['var'], 'boolean', fn($x) => is_array($x) && $x !== array_values($x)],
        'max' => [['var', 'var'], 'var', fn($x, $y) => maxOf($x, $y)],
        'min' => [['var', 'var'], 'var', fn($x, $y) => minOf($x, $y)],
        'pad' => [['text', 'int', 'text?', 'padtype?'], 'text', fn($s, $n, $p = ' ', $k = 1) => $n > 200 ? reject('long pad') : str_pad($s, $n, $p === '' ? ' ' : $p, $k)],
        'plural' => [['int'], 'text', fn($n) => $n > 1 ? 's' : ''],
        'range' => [['int', 'int'], 'array', fn($a, $b) => abs($a - $b) > 50 ? reject('long range') : range($a, $b)],
    ];
}

function powOf($x, $y)
{
    if (abs($y) > 12 || abs($x) > 1000)
        reject('pow');
    if ($x == 0 && $y < 0)
        reject('pow of zero');
    return checkNumber($x ** $y);
}

function comparable($x, $y): void
{
    $n = fn($v) => is_int($v) || is_float($v);
    if (!(($n($x) && $n($y)) || (is_string($x) && is_string($y) && !is_numeric($x) && !is_numeric($y))))
        reject('max of mixed kinds');
}

function maxOf($x, $y)
{
    comparable($x, $y);
    return max($x, $y);
}

function minOf($x, $y)
{
    comparable($x, $y);
    return min($x, $y);
}
