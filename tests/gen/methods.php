<?php
// Calls of the predefined methods: every row on each receiver kind (names,
// literals, results of other methods, elements), with edge arguments.

require_once __DIR__ . '/expressions.php';

// Names found in both the text rows and the array rows: on a value of no
// fixed type they act by what the value holds.
const EITHER_KIND = ['find' => 'int', 'insert' => 'void', 'length' => 'int', 'reverse' => 'var', 'slice' => 'var',
                     'totext' => 'text'];
// "isNumber" finds the text row "isnumber" first: a value that reads as a number
const VAR_ROWS = ['isArray' => 'is_array', 'isText' => 'is_string', 'isNumber' => 'is_numeric', 'isReal' => 'is_float',
                  'isBoolean' => 'is_bool', 'isInt' => 'is_int', 'isInteger' => 'is_int', 'isNatural' => 'is_float',
                  'isFile' => 'is_object'];

// The conversions of a number the calls write: result => [receiver types,
// method names].
const NUMBER_CONVERSIONS = ['text' => [['int', 'real'], ['totext']], 'int' => [['real'], ['toint', 'tointeger']],
                            'real' => [['int'], ['toreal']]];

// The conversions of a var that have no code of their own: name => result.
const VAR_CONVERSIONS = ['toboolean' => 'boolean', 'toreal' => 'real', 'tonumber' => 'number', 'totext' => 'text',
                         'toarray' => 'array'];

final class Methods
{
    private array $text;
    private array $array;
    private array $dict;

    public function __construct(public Gen $g)
    {
        $this->text = textRows();
        $this->array = arrayRows();
        $this->dict = dictRows();
    }

    private function rowsOf(string $family): array
    {
        return match ($family) {
            'text' => $this->text,
            'array' => $this->array,
            'dict' => array_merge($this->array, $this->dict),
        };
    }

    // A method call whose result has the wanted type; null when no row fits.
    public function call(string $want, int $d): ?E
    {
        $choices = [];
        foreach (['text', 'array', 'dict'] as $family)
            foreach ($this->rowsOf($family) as $name => [$args, $result, $changes])
                if (resultFits($result, $want) && $changes !== 'yes')
                    $choices[] = [$family, $name];
        foreach (EITHER_KIND as $name => $result)
            if (resultFits($result, $want))
                $choices[] = ['var', $name];
        if ($want === 'boolean')
            foreach (array_keys(VAR_ROWS) as $name)
                $choices[] = ['var', $name];
        foreach (VAR_CONVERSIONS as $name => $result)
            if (resultFits($result, $want))
                $choices[] = ['conversion', $name];
        if ($want === 'int')
            $choices[] = ['conversion', 'toarray().length'];
        if (in_array($want, ['text', 'int', 'real'], true))
            $choices[] = ['number', $want];
        if (!$choices)
            return null;
        [$family, $name] = pick($choices);
        return match ($family) {
            'var' => $this->onVar($name, $d),
            'conversion' => $this->varConversion($name),
            'number' => $this->onNumber($name),
            default => $this->onFamily($family, $name, $d),
        };
    }

    public function receiver(string $family, int $d, bool $nameOnly = false): ?E
    {
        $g = $this->g;
        if ($family === 'text') {
            $k = $nameOnly ? 'name' : weighted([[5, 'name'], [3, 'lit'], [2, 'chain'], [1, 'element']]);
            switch ($k) {
            case 'name':
                $n = $nameOnly ? $g->assignable('text') : $g->namesOf('text');
                return $n ? nameE(pick($n)) : null;
            case 'lit':
                return textLit(pick(TEXTS));
            case 'chain':
                $n = $g->namesOf('text');
                if (!$n)
                    return null;
                $r = nameE(pick($n));
                $row = pick(['upper', 'lower', 'trim', 'reverse', 'capitalize']);
                [, , , $f] = $this->text[$row];
                return new E("$r->src.$row()", 'text', fn(Env $e) => $f(textOnly($r($e))), 'chain');
            default:
                return $g->exprs->typedElement('text', 0);
            }
        }
        if ($family === 'array') {
            $k = $nameOnly ? 'name' : weighted([[6, 'name'], [2, 'chain']]);
            if ($k === 'name') {
                $n = $nameOnly ? array_merge($g->assignable('array'), $g->assignable('int[]'), $g->assignable('text[]'))
                    : array_merge($g->namesOf('array'), $g->namesOf('int[]'), $g->namesOf('text[]'));
                return $n ? nameE(pick($n)) : null;
            }
            $t = $this->receiver('text', 0, true);
            if (!$t)
                return null;
            $sep = pick([',', ' ', 'l']);
            return new E("$t->src.split(\"$sep\")", 'array', fn(Env $e) => explode($sep, textOnly($t($e))), 'chain');
        }
        // dict
        if (!$nameOnly && chance(20)) {
            $n = $g->namesOf('dict');
            if (!$n)
                return null;
            $r = nameE(pick($n));
            return new E("$r->src.reverse()", 'dict', fn(Env $e) => array_reverse($r($e), true), 'chain');
        }
        $n = $nameOnly ? $g->assignable('dict') : $g->namesOf('dict');
        return $n ? nameE(pick($n)) : null;
    }

    // A call of a row of texts, arrays or dicts.
    public function onFamily(string $family, string $name, int $d, ?E $recv = null): ?E
    {
        [$kinds, $result, $changes, $f] = $this->rowsOf($family)[$name];
        // a text's assigning rows stand on any text; the others that change
        // their receiver on a name only
        $namesOnly = $changes === 'yes' || ($changes === 'assign' && $family !== 'text');
        $recv ??= $this->receiver($family, $d, $namesOnly);
        if (!$recv)
            return null;
        if ($family === 'array' && $recv->type === 'dict')
            return null;
        if ($recv->form !== 'name' && $namesOnly)
            return null;
        $hint = $this->g->exprs->hint($recv);
        $args = $this->arguments($kinds, $hint, $recv->type, $d);
        if (sharesElement($recv, $args))
            return null;
        $src = $recv->src . '.' . $name . '(' . implode(', ', array_map(fn($a) => $a[0]->src, $args)) . ')';
        $type = $result === 'list' ? 'list' : $result;
        $place = $recv->place;
        $isText = $family === 'text';
        return new E($src, $type, function (Env $e) use ($recv, $args, $f, $changes, $place, $isText) {
            // an argument that changes the receiver (or what a receiver
            // that is no name reads) leaves unsettled which value of it the
            // method works on
            // (a receiver that is no name is read once, before its arguments)
            // (the checks read a place on a copy: its key may print)
            $before = $place !== null ? $place->get(clone $e) : $recv($e);
            $values = [];
            foreach ($args as [$a, $conv])
                $values[] = $conv($a($e));
            if (($place !== null ? $place->get(clone $e) : $recv(clone $e)) !== $before)
                reject('an argument that changes the receiver');
            if ($place !== null && ($changes !== 'no' || !$isText)) {
                // the receiver's own storage: a change stays
                $r = &$place->at($e);
                if ($isText ? !is_string($r) : !is_array($r))
                    reject('receiver of another kind');
                if (!$isText) {
                    $v = $f($r, ...$values);
                    // a typed array that takes values of another type holds
                    // what its type does not say: not settled
                    if ($recv->type === 'int[]' || $recv->type === 'text[]')
                        foreach ($r as $item)
                            if ($recv->type === 'int[]' ? !is_int($item) : !is_string($item))
                                reject('a typed array of other values');
                    return $v;
                }
                $v = $f($r, ...$values);
                $r = $v;
                return $changes === 'yes' ? null : $v;
            }
            $r = $place !== null ? $recv($e) : $before;
            // a text parameter given nil holds nothing: a text's row takes it as ""
            if ($isText && $r === null && $recv->form === 'name')
                $r = '';
            if ($isText ? !is_string($r) : !is_array($r))
                reject('receiver of another kind');
            $v = $f($r, ...$values);
            return ($isText && $changes === 'yes') ? null : $v;
        }, 'chain', null, false, false, $recv);
    }

    // Arguments of the given kinds: [expression, conversion to the value
    // the row receives]. An optional one is left out now and then.
    public function arguments(array $kinds, $hint, string $receiverType, int $d): array
    {
        $args = [];
        foreach (writtenKinds($kinds) as $kind) {
            [$x, $conv] = $this->argument($kind, $hint, $receiverType, $d);
            // nil written as the argument is the type's empty value; a value
            // that holds nothing is no argument of a typed parameter
            $typed = !in_array($kind, ['value', 'scalar'], true);
            $args[] = [$x, fn($v) => ($v === null && $typed && $x->type !== 'nil') ? reject('nothing passed') : $conv($v)];
        }
        return $args;
    }

    private function argument(string $kind, $hint, string $receiverType, int $d): array
    {
        $g = $this->g;
        $length = is_string($hint) ? strlen($hint) : (is_array($hint) ? count($hint) : 3);
        $asInt = fn($v) => cutToInt($v);
        $asText = fn($v) => $v === null ? '' : textOnly($v);
        if (in_array($kind, ['count', 'pos', 'len', 'flag'], true)) {
            if ($kind !== 'flag' && chance(5))
                return [new E('nil', 'nil', fn() => null, 'simple'), $asInt];
            if ($kind !== 'flag' && chance(12)) {
                // a count that may be fractional: cut as an integer argument is
                $n = intLit(mt_rand(0, 9));
                $k = mt_rand(2, 4);
                return [new E("$n->src / $k", 'number', fn() => $n(new Env()) / $k), $asInt];
            }
            $n = match ($kind) {
                'count' => pick([-2, -1, 0, 1, 2, 3]),
                'pos' => pick([0, 1, 2, -1, -2, $length, $length + 1, $length + 3]),
                'len' => pick([0, 1, 2, 3, -1, $length + 2]),
                'flag' => pick([0, 1, 2]),
            };
            if ($kind === 'count' && chance(20))
                return [$g->exprs->int(1) ?? intLit(1), $asInt];
            return [intLit($n), $asInt];
        }
        switch ($kind) {
        case 'text':
            if (chance(5))
                return [new E('nil', 'nil', fn() => null, 'simple'), $asText];
            // a var that holds a text
            if (chance(8) && ($x = $g->collections->varReceiver()) && is_string($g->exprs->hint($x)))
                return [$x, $asText];
            return [$g->exprs->text(min($d, 1)) ?? textLit('t'), $asText];
        case 'needle':
            if (is_string($hint) && $hint !== '' && chance(60)) {
                $i = mt_rand(0, strlen($hint) - 1);
                $s = substr($hint, $i, mt_rand(1, 2));
                if (!writable($s))
                    $s = 'b';
                return [textLit($s), $asText];
            }
            return [textLit(pick(['a', 'l', 'Z', ',', 'bc', '1'])), $asText];
        case 'sep':
            if (chance(10)) {
                $names = array_filter($g->namesOf('text'), fn($n) => true);
                if ($names)
                    return [nameE(pick(array_values($names))), $asText];
            }
            return [textLit(pick([',', ' ', '', '-', ', ', 'l'])), $asText];
        case 'textvalue':
            if (is_array($hint) && $hint && chance(60)) {
                $v = $hint[array_rand($hint)];
                if (is_string($v) && writable($v))
                    return [textLit($v), fn($v) => $v];
            }
            return [textLit(pick(TEXTS)), fn($v) => $v];
        case 'value':
        case 'scalar':
            // nil looked for in a var: a text's row takes it as "", an
            // array's as nothing; which one is not settled
            if ($kind === 'value' && $receiverType !== 'var' && chance(8))
                return [new E('nil', 'nil', fn() => null, 'simple'), fn($v) => $v];
            // a var value, of any kind, into an untyped array
            if (!str_ends_with($receiverType, '[]') && chance(15) && ($x = $g->collections->varReceiver()))
                return [$x, fn($v) => $v];
            if (is_array($hint) && $hint && chance(60)) {
                $v = $hint[array_rand($hint)];
                if (is_int($v) && $v >= 0)
                    return [intLit($v), fn($v) => $v];
                if (is_string($v) && writable($v))
                    return [textLit($v), fn($v) => $v];
            }
            if ($receiverType === 'int[]' || ($receiverType !== 'text[]' && chance(50)))
                return [intLit(mt_rand(0, 9)), fn($v) => $v];
            return [textLit(pick(TEXTS)), fn($v) => $v];
        case 'key':
            if (is_array($hint) && $hint && chance(70)) {
                $k = (string)array_rand($hint);
                return [textLit($k), fn($v) => $v];
            }
            return [textLit(pick(KEYS)), fn($v) => $v];
        case 'newkey':
            return [textLit(pick(['n1', 'n2', '55', 'z'])), fn($v) => $v];
        case 'func':
            return [$g->calls->functionArgument($receiverType), fn($v) => $v];
        case 'array':
            $x = chance(50) ? $this->receiver('array', 0, true) : null;
            return [$x ?? $g->exprs->arrayLiteral(1, true), fn($v) => is_array($v) ? $v : reject('merge of a scalar')];
        case 'dict':
            $x = chance(50) ? $this->receiver('dict', 0, true) : null;
            return [$x ?? $g->exprs->dictLiteral(1, true), fn($v) => is_array($v) ? $v : reject('merge of a scalar')];
        }
        throw new LogicException("argument kind $kind");
    }

    // A method of a value of no fixed type: either-kind rows by what it holds,
    // the var rows, and rows of one kind when it holds that kind.
    public function onVar(string $name, int $d, ?E $recv = null): ?E
    {
        $recv ??= $this->g->collections->varReceiver();
        if (!$recv)
            return null;
        $hint = $this->g->exprs->hint($recv);
        if (isset(VAR_ROWS[$name])) {
            $f = VAR_ROWS[$name];
            return new E("$recv->src.$name()", 'boolean', fn(Env $e) => $f($recv($e)), 'chain');
        }
        $kinds = $name === 'totext' ? [] : (is_array($hint) ? $this->array[$name][0] : $this->text[$name][0]);
        $args = $this->arguments($kinds, $hint, 'var', $d);
        if (sharesElement($recv, $args))
            return null;
        $src = $recv->src . '.' . $name . '(' . implode(', ', array_map(fn($a) => $a[0]->src, $args)) . ')';
        $textRow = $this->text[$name];
        $arrayRow = $this->array[$name] ?? null;
        $place = $recv->place;
        return new E($src, EITHER_KIND[$name], function (Env $e) use ($recv, $args, $textRow, $arrayRow, $place, $name) {
            $v = $recv($e);
            $values = [];
            foreach ($args as [$a, $conv])
                $values[] = $conv($a($e));
            if ($recv($e) !== $v)
                reject('an argument that changes the receiver');
            if (is_array($v)) {
                if ($name === 'totext')
                    return joinValues('', $v);
                if (count($values) !== count($arrayRow[0]))
                    reject('argument count');
                // a dict keeps its keys, numbers included
                if (!array_is_list($v) && $name === 'reverse')
                    return array_reverse($v, true);
                if (!array_is_list($v) && $name === 'slice')
                    return array_slice($v, $values[0], $values[1], true);
                if (!array_is_list($v) && array_filter(array_keys($v), 'is_int') && $name !== 'length')
                    reject('numbered keys of a var dict');
                if ($name === 'insert') {
                    if ($place === null)
                        reject('insert into a value');
                    $r = &$place->at($e);
                    ($arrayRow[3])($r, ...$values);
                    return null;
                }
                $r = ($arrayRow[3])($v, ...$values);
                // find on a dict gives its text key, no integer
                if (EITHER_KIND[$name] === 'int' && is_string($r))
                    reject('an integer row that gives a key');
                return $r;
            }
            if (is_object($v) || is_bool($v) || $v === null)
                reject('var of another kind');
            $s = (string)$v;
            if (is_float($v))
                reject('a real as a text');
            if ($name === 'totext')
                return $s;
            if ($name === 'insert') {
                if ($place === null)
                    reject('insert into a value');
                $place->set($e, ($textRow[3])($s, ...$values));
                return null;
            }
            return ($textRow[3])($s, ...$values);
        }, 'chain', null, false, false, $recv);
    }

    // A conversion of a var that holds a number or a text: the value of the
    // new type ("0" and "" are false, a text as an array is a list of it).
    public function varConversion(string $name): ?E
    {
        $recv = $this->g->collections->varReceiver();
        if (!$recv)
            return null;
        $length = $name === 'toarray().length';
        if ($length)
            $name = 'toarray';
        $src = "$recv->src.$name()";
        $type = VAR_CONVERSIONS[$name];
        $convert = function ($v) use ($name) {
            if (!is_int($v) && !is_float($v) && !is_string($v))
                reject('a conversion of another kind');
            return match ($name) {
                'toboolean' => (bool)$v,
                'toreal', 'tonumber' => checkNumber(is_string($v) ? floatval($v) : (float)$v),
                'totext' => is_float($v) ? reject('a real as a text') : (string)$v,
                'toarray' => [$v],
            };
        };
        if ($length)
            return new E("$src.length()", 'int', fn(Env $e) => count($convert($recv($e))), 'chain');
        return new E($src, $type, fn(Env $e) => $convert($recv($e)), 'chain');
    }

    // A conversion method of a number variable: an integer converts to a
    // text or a real, a real to a text or an integer.
    public function onNumber(string $want): ?E
    {
        [$types, $names] = NUMBER_CONVERSIONS[$want];
        $type = count($types) > 1 ? pick($types) : $types[0];
        $n = $this->g->namesOf($type);
        if (!$n)
            return null;
        $r = nameE(pick($n));
        $call = "$r->src." . (count($names) > 1 ? pick($names) : $names[0]) . '()';
        return match ($want) {
            'text' => new E($call, 'text', fn(Env $e) => scalarText($r($e), $type), 'chain'),
            'int' => new E($call, 'int', fn(Env $e) => checkInt(cutToInt($r($e))), 'chain'),
            'real' => new E($call, 'real', fn(Env $e) => (float)$r($e), 'chain'),
        };
    }
}

// A receiver that is an element, given an argument read from the same
// variable: the row takes its receiver by reference, and PHP's copy of the
// argument may then share the element (a reference inside the copy), which
// no value says.
function sharesElement(E $recv, array $args): bool
{
    if (!str_contains($recv->src, '[') || !preg_match('/^\w+/', $recv->src, $m))
        return false;
    foreach ($args as [$x])
        if (preg_match('/\b' . $m[0] . '\b/', $x->src))
            return true;
    return false;
}

function resultFits(string $result, string $want): bool
{
    if ($result === $want)
        return true;
    return ($want === 'array' && $result === 'list') || ($want === 'list' && $result === 'array');
}
