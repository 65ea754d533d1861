<?php
// Statements, each with its meaning: declarations, assignments of every
// form, method statements, print, control statements, input, XML.

require_once __DIR__ . '/parts.php';

final class ThrowSignal extends Exception {}

final class Statements
{
    public function __construct(public Gen $g) {}

    // What the statement being made changes: printed after it now and then,
    // so that a wrong value shows where it is made.
    private array $touched = [];

    public function one(): ?S
    {
        // a statement in a block of this one has its own
        $outer = $this->touched;
        $this->touched = [];
        $s = $this->oneKind();
        $items = $this->touched;
        $this->touched = $outer;
        if ($s && $items && chance(40))
            $s = new S(array_merge($s->lines, ['print ' . implode(', ', array_map(fn($x) => $x->src, $items))]),
                function (Env $e) use ($s, $items) {
                    $s($e);
                    printItems($e, $items);
                });
        return $s ? commented($s) : null;
    }

    private function oneKind(): ?S
    {
        $g = $this->g;
        $w = $g->weights;
        $nested = $g->blockDepth < 3;
        $kind = weighted([
            [$w['declare'], 'declare'], [$w['assign'], 'assign'], [$w['print'] * 2, 'print'],
            [$w['methods'], 'method'], [$w['collections'], 'element'], [$w['multiple'], 'multiple'],
            [$nested ? $w['blocks'] : 0, 'if'], [$nested ? $w['blocks'] : 0, 'for'],
            [$g->loop !== null ? 2 : 0, 'jump'],
            [$nested ? $w['loops'] : 0, 'while'], [$nested ? $w['loops'] : 0, 'do'],
            [$nested ? $w['errors'] : 0, 'try'], [$w['errors'], 'catching'], [$w['input'], 'input'],
            [$g->inClass === null && $g->blockDepth < 2 ? $w['xml'] : 0, 'xml'],
            [$w['classes'], 'member'], [$w['collections'], 'slice'], [1, 'swap'], [$w['methods'], 'pointer'],
            [$g->classes || $g->funcs ? $w['classes'] : 0, 'objects'],
            [$w['files'], 'files'], [$w['calls'], 'call'],
            [$g->inFunction || $g->blockDepth > 0 ? 0 : $w['files'], 'system'],
        ]);
        return match ($kind) {
            'declare' => $this->declaration(),
            'assign' => $this->assignment(),
            'print' => $this->printStatement(),
            'method' => $this->methodStatement(),
            'element' => $this->elementAssignment(),
            'multiple' => $this->multipleAssignment(),
            'if' => chance(25) ? $this->compositeIf() : $this->ifStatement(),
            'jump' => $this->jumpStatement(),
            'for' => $this->forStatement(),
            'while' => $this->whileStatement(),
            'do' => $this->doStatement(),
            'try' => $this->tryStatement(),
            'catching' => $this->errorCatching(),
            'input' => $this->input(),
            'xml' => $this->xml(),
            'member' => $this->memberAssignment(),
            'objects' => $g->objectStmts->one(),
            'slice' => $this->sliceAssignment(),
            'swap' => $this->swap(),
            'pointer' => $this->pointer(),
            'files' => $this->files(),
            'call' => $this->callStatement(),
            'system' => $this->system(),
        };
    }

    // ------------------------------------------------------- declarations

    public function declaration(): ?S
    {
        $g = $this->g;
        $type = weighted([[5, 'int'], [2, 'real'], [5, 'text'], [2, 'boolean'], [3, 'array'], [2, 'int[]'],
                          [2, 'text[]'], [3, 'dict'], [3, 'var'], [2, 'number'], [2, 'natural'],
                          [$g->classes ? 2 : 0, 'object']]);
        if ($type === 'object')
            return $this->objectDeclaration();
        $name = $g->fresh(['int' => 'n', 'real' => 'r', 'text' => 't', 'boolean' => 'b', 'array' => 'a',
                           'int[]' => 'ia', 'text[]' => 'ta', 'dict' => 'd', 'var' => 'v', 'number' => 'nb',
                           'natural' => 'na'][$type]);
        // a name the PHP text of input also uses
        if (in_array($type, ['int', 'text'], true) && !$g->inFunction && !$g->taken('fp') && chance(1))
            $name = 'fp';
        $n = new Name($name, $type, $g->inFunction);
        $place = namePlace($n);
        $form = weighted([[8, 'value'], [1, 'none'], [1, 'nil']]);
        if ($type === 'natural')
            $form = 'value';
        if ($form === 'none' || $form === 'nil') {
            $v = $form === 'nil' ? nilOf($type) : emptyOf($type);
            $src = $form === 'nil' ? "$type $name = nil" : "$type $name";
            $g->declare($n);
            return new S([$src], fn(Env $e) => $place->set($e, $v));
        }
        if ($type === 'text' && chance(10)) {
            // text literals on lines of their own, one after the other, are one text
            $parts = array_map(fn() => pick(TEXTS), range(1, mt_rand(2, 3)));
            $g->declare($n);
            $lines = ["$type $name = " . textSource($parts[0])];
            foreach (array_slice($parts, 1) as $part)
                $lines[] = '   ' . textSource($part);
            $value = implode('', $parts);
            return new S($lines, fn(Env $e) => $place->set($e, $value));
        }
        $x = match ($type) {
            'natural' => lit(($k = mt_rand(0, 50)) . 'n', 'natural', $k),
            'int' => chance(10) ? ($g->exprs->real(2) ?? intLit(1)) : $g->exprs->of('int', mt_rand(0, 3)),
            'array' => $g->exprs->of('array', 2),
            default => $g->exprs->of($type, mt_rand(0, 3)),
        };
        $g->declare($n);
        return new S(["$type $name = $x->src"], fn(Env $e) => $place->set($e, assigned($type, $x($e), $x->type)));
    }

    public function objectDeclaration(): ?S
    {
        $g = $this->g;
        $classes = array_values(array_filter($g->classes, fn($c) => !$c->exception));
        if (!$classes)
            return null;
        $c = pick($classes);
        $name = $g->fresh('o');
        $n = new Name($name, 'object', $g->inFunction, 'var', $c->name);
        $place = namePlace($n);
        // the arguments of the constructor "new" runs, which may be a parent's
        [$kind, $owner] = nearestConstructor($g->classes, $c->name);
        if ($kind === 'declared' && ($owner->constructor->params || chance(50))) {
            [$src, $args] = $g->calls->arguments($owner->constructor, 1);
            $line = "$c->name $name = $c->name($src)";
            $make = function (Env $e) use ($place, $c, $args, $g) {
                $values = argumentValues($e, $args);
                $place->set($e, $g->construct($e, $c, $values));
            };
        } else {
            $line = chance(50) ? "$c->name $name" : "$c->name $name = $c->name()";
            $make = fn(Env $e) => $place->set($e, $g->construct($e, $c, []));
        }
        $g->declare($n);
        // what the constructors gave it: its attributes, its parents' among
        // them, and the attributes of its object attributes
        $shown = [];
        foreach (attributesOf($g->classes, $c->name, $g->inClass) as $a => $info) {
            if (in_array($info[0], ['int', 'text'], true))
                $shown[] = placeE(memberPlace(nameE($n), $info[5], $a, $info[0], $info[1]), 'simple');
            elseif ($info[0] === 'object' && !$info[1] && $info[4] !== $c->name) {
                // one of its attributes, or whether there is an object at all
                $object = placeE(memberPlace(nameE($n), $info[5], $a, 'object', false), 'simple');
                $inner = array_filter(attributesOf($g->classes, $info[4], $g->inClass), fn($x) => !$x[1]
                    && in_array($x[0], ['int', 'text'], true));
                if ($inner) {
                    $b = array_key_first($inner);
                    $shown[] = placeE(memberPlace($object, $inner[$b][5], $b, $inner[$b][0], false), 'simple');
                } else {
                    $shown[] = new E("$object->src != nil", 'boolean', fn(Env $e) => !nilObject($object($e)));
                }
            }
        }
        shuffle($shown);
        $shown = array_slice($shown, 0, 4);
        if (!$shown || chance(40))
            return new S([$line], $make);
        return new S([$line, 'print ' . implode(', ', array_map(fn($x) => $x->src, $shown))],
            function (Env $e) use ($make, $shown) {
                $make($e);
                printItems($e, $shown);
            });
    }

    // -------------------------------------------------------- assignments

    public function assignment(): ?S
    {
        $g = $this->g;
        $targets = array_values(array_filter($g->assignable(), fn($n) =>
            in_array($n->type, ['int', 'real', 'text', 'boolean', 'var', 'array', 'dict', 'int[]', 'text[]', 'number'], true)));
        if (!$targets)
            return null;
        $t = pick($targets);
        $place = namePlace($t);
        $this->touched = [nameE($t)];
        if (chance(45)) {
            $x = str_ends_with($t->type, '[]') ? $g->exprs->typedValue($t->type)
                : $g->exprs->of($t->type === 'number' ? 'number' : $t->type, mt_rand(0, 3));
            if (!$x)
                return null;
            return new S(["$t->name = $x->src"], fn(Env $e) => $place->set($e, assigned($t->type, $x($e), $x->type)));
        }
        // the compound form: the target, the operator, the value
        switch ($t->type) {
        case 'int':
            $op = pick(['+', '-', '*', '|', '&', '^', '/', 'mod', 'real', 'shift', 'bits']);
            if ($op === 'shift') {
                // "<<=" and ">>=": the amount may be a real, cut to an integer
                $op = pick(['<<', '>>']);
                $x = chance(70) ? intLit(mt_rand(0, 3)) : lit(($k = pick(['1.5', '2.9', '0.5'])), 'real', (float)$k, 'simple');
                return new S(["$t->name $op $x->src"], function (Env $e) use ($place, $x, $op) {
                    $a = strictInt($place->get($e));
                    $b = cutToInt($x($e));
                    $place->set($e, checkInt($op === '<<' ? $a << $b : $a >> $b));
                });
            }
            if ($op === 'bits') {
                // a real value of a bit operator or "mod" is cut to an integer
                $op = pick(['|', '&', '^', 'mod']);
                $x = $g->exprs->real(1) ?? lit('2.5', 'real', 2.5, 'simple');
                return new S(["$t->name $op $x->src"], function (Env $e) use ($place, $x, $op) {
                    $a = strictInt($place->get($e));
                    $b = cutToInt(keeping($e, $place, $x));
                    $place->set($e, bitsOf($a, $b, $op));
                });
            }
            if ($op === '/') {
                $k = mt_rand(1, 9);
                return new S(["$t->name / $k"], fn(Env $e) => $place->set($e, cutToInt(cutToInt($place->get($e)) / $k)));
            }
            if ($op === 'mod') {
                $k = mt_rand(1, 9);
                return new S(["$t->name mod $k"], fn(Env $e) => $place->set($e, cutToInt($place->get($e)) % $k));
            }
            if ($op === 'real') {
                $op = pick(['+', '-']);
                $x = $g->exprs->real(1) ?? lit('0.5', 'real', 0.5, 'simple');
                return new S(["$t->name $op $x->src"], function (Env $e) use ($place, $x, $op) {
                    $a = cutToInt($place->get($e));
                    $b = keeping($e, $place, $x);
                    $place->set($e, cutToInt(checkNumber($op === '+' ? $a + $b : $a - $b)));
                });
            }
            $x = $op === '*' ? intLit(mt_rand(0, 3)) : ($g->exprs->int(1) ?? intLit(1));
            return new S(["$t->name $op $x->src"], function (Env $e) use ($place, $x, $op) {
                $a = $place->get($e);
                $b = keeping($e, $place, $x);
                if (in_array($op, ['|', '&', '^'], true)) {
                    $a = strictInt($a);
                    $b = strictInt($b);
                } else {
                    $a = cutToInt($a);
                    $b = cutToInt($b);
                }
                $place->set($e, checkInt(match ($op) { '+' => $a + $b, '-' => $a - $b, '*' => $a * $b, '|' => $a | $b,
                    '&' => $a & $b, '^' => $a ^ $b }));
            });
        case 'real':
            $op = pick(['+', '-', '*', 'bits']);
            if ($op === 'bits') {
                // bits and remainders are an integer's: the real target is cut first
                $op = pick(['|', '&', '^', 'mod', '<<', '>>']);
                $x = in_array($op, ['<<', '>>'], true) ? intLit(mt_rand(0, 3))
                    : (chance(50) ? ($g->exprs->int(1) ?? intLit(3)) : ($g->exprs->real(1) ?? lit('2.5', 'real', 2.5, 'simple')));
                return new S(["$t->name $op $x->src"], function (Env $e) use ($place, $x, $op) {
                    $a = $place->get($e);
                    if (!is_int($a) && !is_float($a))
                        reject('real of another kind');
                    $b = keeping($e, $place, $x);
                    $place->set($e, bitsOf(cutToInt($a), cutToInt($b), $op));
                });
            }
            $x = $g->exprs->real(1) ?? lit('1.5', 'real', 1.5, 'simple');
            return new S(["$t->name $op $x->src"], function (Env $e) use ($place, $x, $op) {
                $a = $place->get($e);
                $b = keeping($e, $place, $x);
                if (!is_int($a) && !is_float($a))
                    reject('real of another kind');
                $place->set($e, checkNumber(match ($op) { '+' => $a + $b, '-' => $a - $b, '*' => $a * $b }));
            });
        case 'text':
            $x = $g->exprs->text(1) ?? textLit('s');
            return new S(["$t->name + $x->src"], function (Env $e) use ($place, $x) {
                $s = $place->get($e) . textOnly(keeping($e, $place, $x));
                if (strlen($s) > 3000)
                    reject('long text');
                $place->set($e, $s);
            });
        case 'int[]':
        case 'text[]':
        case 'array':
            // "+" appends, "-" takes every equal value out
            $op = pick(['+', '-']);
            $of = $t->type === 'text[]' ? 'text' : 'int';
            $x = $of === 'int' ? intLit(mt_rand(0, 9)) : textLit(pick(TEXTS));
            return new S(["$t->name $op $x->src"], function (Env $e) use ($place, $x, $op) {
                $a = $place->get($e);
                if (!is_array($a))
                    reject('not an array');
                $v = $x($e);
                foreach ($a as $item)
                    if (is_array($item) || is_object($item) || $item === null)
                        reject('set operation with nested values');
                if ($op === '+')
                    $place->set($e, array_merge($a, [$v]));
                else
                    $place->set($e, array_values(array_diff($a, [$v])));
            });
        default:
            return null;
        }
    }

    // Several targets at once: the values are all read before any target is
    // written, so a value may read a target written before it.
    public function multipleAssignment(): ?S
    {
        $g = $this->g;
        $k = weighted([[4, 'pairs'], [2, 'results'], [1, 'copy'], [1, 'spread'], [2, 'elements']]);
        if ($k === 'results')
            return $this->resultsAssignment();
        if ($k === 'elements')
            return $this->elementSwap();
        $type = pick(['int', 'int', 'text', 'real']);
        $targets = $g->assignable($type);
        if (count($targets) < 2)
            return null;
        shuffle($targets);
        $targets = array_slice($targets, 0, mt_rand(2, min(3, count($targets))));
        $places = array_map(fn($t) => namePlace($t), $targets);
        $names = implode(', ', array_map(fn($t) => $t->name, $targets));
        $this->touched = array_map(fn($t) => nameE($t), $targets);
        if ($k === 'copy') {
            $x = $g->exprs->of($type, 1);
            return new S(["$names = $x->src"], function (Env $e) use ($places, $x, $type) {
                $v = assigned($type, $x($e), $x->type);
                foreach ($places as $p)
                    $p->set($e, $v);
            });
        }
        if ($k === 'spread') {
            $list = $type === 'text' ? 'text[]' : ($type === 'int' ? 'int[]' : null);
            $lists = $list ? $g->namesOf($list) : [];
            if (!$lists)
                return null;
            $l = nameE(pick($lists));
            return new S(["$names = $l->src"], function (Env $e) use ($places, $l) {
                $a = array_values($l($e));
                if (count($a) < count($places))
                    reject('spread of a short list');
                foreach ($places as $i => $p)
                    $p->set($e, $a[$i]);
            });
        }
        // pairs: values built of the targets themselves (a swap, a step)
        $values = [];
        foreach ($targets as $i => $t) {
            if (chance(60)) {
                $other = nameE($targets[($i + 1) % count($targets)]);
                $values[] = chance(50) || $type !== 'int' ? $other
                    : new E("$other->src + " . $targets[$i]->name, 'int', fn(Env $e) => checkInt(cutToInt($other($e)) + cutToInt(nameE($t)($e))));
            } else {
                $values[] = $g->exprs->of($type, 1);
            }
        }
        $src = implode(', ', array_map(fn($x) => $x->src, $values));
        return new S(["$names = $src"], function (Env $e) use ($places, $values, $type) {
            // a value whose call changes a target leaves unsettled which
            // of the two writes stays
            $before = array_map(fn($p) => $p->get($e), $places);
            $vs = array_map(fn($x) => assigned($type, $x($e), $x->type), $values);
            if (array_map(fn($p) => $p->get($e), $places) !== $before)
                reject('a value that changes a target');
            foreach ($places as $i => $p)
                $p->set($e, $vs[$i]);
        });
    }

    // Two elements of one array exchanged.
    private function elementSwap(): ?S
    {
        $g = $this->g;
        $lists = array_merge($g->namesOf('int[]'), $g->namesOf('text[]'), $g->namesOf('array'));
        $lists = array_values(array_filter($lists, fn($n) => !$n->fixed));
        if (!$lists)
            return null;
        $l = nameE(pick($lists));
        $v = $g->exprs->hint($l);
        if (!is_array($v) || count($v) < 2 || !array_is_list($v))
            return null;
        $i = mt_rand(0, count($v) - 1);
        $j = mt_rand(0, count($v) - 1);
        $type = $l->type === 'int[]' ? 'int' : ($l->type === 'text[]' ? 'text' : 'var');
        $a = elementPlace($l, intLit($i), $type);
        $b = elementPlace($l, intLit($j), $type);
        $this->touched = [$l];
        return new S(["$a->src, $b->src = $b->src, $a->src"], function (Env $e) use ($a, $b, $l, $i, $j) {
            $c = $l($e);
            if (!is_array($c) || !array_key_exists($i, $c) || !array_key_exists($j, $c))
                reject('swap of missing elements');
            [$x, $y] = [$b->get($e), $a->get($e)];
            $a->set($e, $x);
            $b->set($e, $y);
        });
    }

    // A function of several results and the arguments of a call of it.
    private function severalResultsCall(): ?array
    {
        $fs = array_values(array_filter($this->g->functions(), fn($f) => count($f->results) >= 2));
        if (!$fs)
            return null;
        $f = pick($fs);
        return [$f, ...$this->g->calls->arguments($f, 1)];
    }

    // The values of a function of several results, spread over targets.
    private function resultsAssignment(): ?S
    {
        $g = $this->g;
        $call = $this->severalResultsCall();
        if (!$call)
            return null;
        [$f, $src, $args] = $call;
        $targets = [];
        $used = [];
        foreach ($f->results as $type) {
            $ts = array_values(array_filter($g->assignable($type), fn($n) => !isset($used[$n->name])));
            if (!$ts)
                return null;
            $t = pick($ts);
            $used[$t->name] = 1;
            $targets[] = $t;
        }
        $places = array_map(fn($t) => namePlace($t), $targets);
        $names = implode(', ', array_map(fn($t) => $t->name, $targets));
        $this->touched = array_map(fn($t) => nameE($t), $targets);
        return new S(["$names = $f->name($src)"], function (Env $e) use ($f, $args, $places) {
            $values = argumentValues($e, $args);
            $r = callFunc($e, $f, $values);
            foreach ($places as $i => $p)
                $p->set($e, returned($f->results[$i], $r[$i]));
        });
    }

    // --------------------------------------------------- elements, slices

    public function elementAssignment(): ?S
    {
        $g = $this->g;
        $cs = array_values(array_filter($g->assignable(), fn($n) =>
            in_array($n->type, ['array', 'dict', 'int[]', 'text[]', 'text'], true)));
        if (!$cs)
            return null;
        $c = nameE(pick($cs));
        $v = $g->exprs->hint($c);
        $this->touched = [$c];
        if ($c->type === 'text') {
            // a character replaced
            if (!is_string($v) || $v === '')
                return null;
            $i = mt_rand(0, strlen($v) - 1);
            $ch = pick(['X', 'y', '0', '-']);
            return new S(["$c->src[$i] = \"$ch\""], function (Env $e) use ($c, $i, $ch) {
                $s = $c($e);
                if (!is_string($s) || $i >= strlen($s))
                    reject('character out of range');
                $s[$i] = $ch;
                $c->place->set($e, $s);
            });
        }
        if (!is_array($v))
            return null;
        $isDict = $c->type === 'dict';
        $texts = array_values(array_filter($g->namesOf('text'), fn($n) => $n->kind !== 'enum'));
        if ($isDict && $texts && chance(35)) {
            // a key built of a text and a literal: "+" joins them
            $t = nameE(pick($texts));
            $rest = pick([',3', 'x', '-1', ',a']);
            // joined to an empty text, "-1" is a negative key
            Keys::written($rest);
            $key = new E("$t->src + \"$rest\"", 'text', fn(Env $e) => textOnly($t($e)) . $rest, 'op', null, true);
        } elseif ($isDict) {
            $k = ($v && chance(60)) ? array_rand($v) : pick(KEYS);
            Keys::written((string)$k);
            $key = $g->collections->keyFor($k);
        } else {
            if (!array_is_list($v))
                return null;
            $key = ($v && chance(80)) ? intLit(mt_rand(0, count($v) - 1)) : intLit(count($v));
        }
        $etype = match ($c->type) { 'int[]' => 'int', 'text[]' => 'text', default => 'var' };
        $place = elementPlace($c, $key, $etype);
        if (chance(15) && !$isDict) {
            // nil takes the element out, the later ones move down
            return new S(["$place->src = nil"], function (Env $e) use ($c, $key) {
                $a = $c($e);
                $k = $key($e);
                if (!is_array($a) || !array_key_exists($k, $a) || !array_is_list($a))
                    reject('removal of a missing element');
                array_splice($a, $k, 1);
                $c->place->set($e, $a);
            });
        }
        if (chance(15) && $isDict) {
            return new S(["$place->src = nil"], function (Env $e) use ($c, $key) {
                $a = $c($e);
                unset($a[keyValue($key($e))]);
                $c->place->set($e, $a);
            });
        }
        if ($etype === 'int' && chance(25)) {
            // the compound form on an element
            $k = mt_rand(1, 9);
            $op = pick(['+', '-']);
            return new S(["$place->src $op $k"], function (Env $e) use ($place, $c, $key, $k, $op) {
                $a = $c($e);
                if (!is_array($a) || !array_key_exists(keyValue($key($e)), $a))
                    reject('compound on a missing element');
                $v = cutToInt($place->get($e));
                $place->set($e, checkInt($op === '+' ? $v + $k : $v - $k));
            });
        }
        $x = $etype === 'var' ? $g->exprs->element(1) : $g->exprs->of($etype, 1);
        if ($x->type === 'nil')
            $x = intLit(0);
        return new S(["$place->src = $x->src"], function (Env $e) use ($place, $x, $c, $key, $isDict) {
            $a = $c($e);
            $k = keyValue($key($e));
            if (!$isDict && (!is_array($a) || $k > count($a)))
                reject('element past the end');
            $place->set($e, $x($e));
        });
    }

    public function sliceAssignment(): ?S
    {
        $g = $this->g;
        $type = pick(['text', 'array']);
        $x = $g->slices->container($type);
        if (!$x || $x->place === null || ($x->place->kind === 'var' && $this->isFixed($x->src)))
            return null;
        [$src, $lo, $hi, $inclusive] = $g->slices->bounds($x);
        $this->touched = [$x];
        if ($type === 'text') {
            $value = chance(80) ? textLit(pick(['XY', 'z', '--', '12'])) : textLit('');
        } else {
            $value = chance(15) ? new E('nil', 'nil', fn() => null, 'simple')
                : new E('[' . ($k = mt_rand(0, 9)) . ', ' . ($k + 1) . ']', 'array', fn() => [$k, $k + 1], 'simple');
            if ($x->type === 'text[]')
                $value = new E('text("s", "t")', 'text[]', fn() => ['s', 't'], 'simple');
            elseif ($x->type === 'int[]' && $value->type !== 'nil')
                $value = new E("int($k, " . ($k + 1) . ')', 'int[]', fn() => [$k, $k + 1], 'simple');
        }
        return new S(["$x->src$src = $value->src"], function (Env $e) use ($x, $lo, $hi, $inclusive, $value) {
            [$c, $l, $h] = Slices::operands($e, $x, $lo, $hi);
            $v = $value($e);
            if (is_string($c)) {
                [$o, $n] = sliceSpan(strlen($c), $l, $h, $inclusive);
                if ($l !== null && $l > strlen($c))
                    reject('slice past the end');
                $x->place->set($e, substr($c, 0, $o) . $v . substr($c, $o + $n));
                return;
            }
            if (!is_array($c) || !array_is_list($c))
                reject('slice of a keyed array');
            [$o, $n] = sliceSpan(count($c), $l, $h, $inclusive);
            array_splice($c, $o, $n, $v ?? []);
            $x->place->set($e, $c);
        });
    }

    private function isFixed(string $name): bool
    {
        foreach ($this->g->visible() as $n)
            if ($n->name === $name)
                return $n->fixed;
        return false;
    }

    // ------------------------------------------------------ method calls

    // A method used as a statement: the rows that change their receiver,
    // and the others on names, results and literals.
    public function methodStatement(): ?S
    {
        $g = $this->g;
        $m = $g->methods;
        $k = weighted([[4, 'text'], [5, 'array'], [4, 'dict'], [3, 'var'], [1, 'file'], [1, 'keys']]);
        if ($k === 'file')
            return $this->storeAndLoad();
        if ($k === 'keys')
            return $this->numericKeys();
        if ($k === 'var') {
            $x = $m->onVar(pick(['insert', 'insert', 'length', 'find']), 1);
            if ($x && in_array($x->receiver?->form, ['name', 'elem'], true))
                $this->touched = [$x->receiver];
            return $x ? new S([$x->src], fn(Env $e) => $x($e)) : null;
        }
        $rows = match ($k) { 'text' => textRows(), 'array' => arrayRows(), 'dict' => array_merge(arrayRows(), dictRows()) };
        // the rows that change their receiver, most of the time
        $changing = ['cat', 'insert', 'fill', 'reserve', 'replace', 'push', 'unshift', 'splice', 'pack', 'sort', 'rsort',
                     'pop', 'shift', 'ksort', 'merge', 'map'];
        $names = array_keys($rows);
        $name = chance(70) ? pick(array_values(array_intersect($names, $changing))) : pick($names);
        if (in_array($name, ['toXML'], true))
            return null;
        $x = $m->onFamily($k, $name, 1);
        if (!$x)
            return null;
        if ($x->receiver?->form === 'name')
            $this->touched = [$x->receiver];
        return new S([$x->src], fn(Env $e) => $x($e));
    }

    // A dict with keys that look like numbers packed (it keeps them), or
    // reversed and sliced through a var that holds it (the keys stay).
    private function numericKeys(): ?S
    {
        $g = $this->g;
        $n = $g->fresh('');
        $keys = array_values(array_unique(array_map(fn() => pick(['7', '101', '0', '3', 'a', 'k']), range(1, mt_rand(2, 4)))));
        $values = array_map(fn() => mt_rand(0, 9), $keys);
        $dict = array_combine($keys, $values);
        $src = '{' . implode(', ', array_map(fn($k, $v) => "\"$k\": $v", $keys, $values)) . '}';
        if (chance(50))
            return new S(["dict d$n = $src", "d$n.pack()", "print d$n"],
                fn(Env $e) => $e->out .= printedLine([[$dict, 'dict']]));
        $o = mt_rand(0, 1);
        $l = mt_rand(1, 3);
        return new S(["var v$n = $src", "print v$n.reverse(), v$n.slice($o, $l)"],
            fn(Env $e) => $e->out .= printedLine([[array_reverse($dict, true), 'var'],
                [array_slice($dict, $o, $l, true), 'var']]));
    }

    // An array written to a file and read back, a dict read from a file of
    // "key=value" lines; a missing file reads as nothing.
    private function storeAndLoad(): ?S
    {
        $g = $this->g;
        $arrays = array_values(array_filter(array_merge($g->namesOf('int[]'), $g->namesOf('text[]')), fn($n) => !$n->fixed));
        if (!$arrays)
            return null;
        $a = nameE(pick($arrays));
        $file = pick(['f1.txt', 'f2.txt', 'missing.txt']);
        $lines = [];
        $flat = chance(30);
        if ($file !== 'missing.txt')
            $lines[] = "$a->src.store(\"$file\"" . ($flat ? ', false' : '') . ')';
        $targets = $g->assignable('array');
        if ($targets && chance(50)) {
            $t = pick($targets);
        } else {
            $t = new Name($g->fresh('l'), 'array', $g->inFunction);
            $g->declare($t);
            array_unshift($lines, "array $t->name");
        }
        $tp = namePlace($t);
        $lines[] = "print $t->name.load(\"$file\"), $t->name.length()";
        return new S($lines, function (Env $e) use ($a, $file, $flat, $tp) {
            if ($file !== 'missing.txt') {
                $values = $a($e);
                joinValues('', $values);
                $e->files[$file] = implode($flat ? '' : "\n", $values);
            }
            if (!isset($e->files[$file])) {
                $tp->set($e, []);
                $e->out .= printedLine([[false, 'boolean'], [0, 'int']]);
                return;
            }
            $content = $e->files[$file];
            $read = $content === '' ? [] : preg_split('/(?<=\n)/', $content, -1, PREG_SPLIT_NO_EMPTY);
            $tp->set($e, $read);
            $e->out .= printedLine([[true, 'boolean'], [count($read), 'int']]);
        });
    }

    // The internal pointer of an array, from its first or its last element.
    public function pointer(): ?S
    {
        $g = $this->g;
        $arrays = array_merge($g->namesOf('int[]'), $g->namesOf('text[]'), $g->namesOf('array'));
        if (!$arrays)
            return null;
        $a = nameE(pick($arrays));
        $calls = [chance(50) ? 'begin' : 'end'];
        for ($i = mt_rand(1, 4); $i > 0; --$i)
            $calls[] = pick(['inc', 'dec', 'value', 'index', 'key', 'current']);
        $types = ['begin' => 'var', 'end' => 'var', 'inc' => 'var', 'dec' => 'var', 'value' => 'var', 'index' => 'int',
                  'key' => 'text', 'current' => $a->type === 'int[]' ? 'int' : ($a->type === 'text[]' ? 'text' : 'var')];
        // "a[]" is the element the pointer is at; assigned, it changes that element
        $src = 'print ' . implode(', ', array_map(fn($c) => $c === 'current' ? "$a->src[]" : "$a->src.$c()", $calls));
        $lines = [$src];
        $store = null;
        if ($a->place && chance(40)) {
            $store = $a->type === 'text[]' ? textLit(pick(TEXTS)) : intLit(mt_rand(0, 99));
            $lines[] = "$a->src[] = $store->src";
            $lines[] = "print $a->src";
            $this->touched = [];
        }
        return new S($lines, function (Env $e) use ($a, $calls, $types, $store) {
            $v = $a($e);
            if (!is_array($v))
                reject('pointer of a non-array');
            $keys = array_keys($v);
            $pos = null;
            $items = [];
            foreach ($calls as $c) {
                switch ($c) {
                case 'begin':
                    $pos = $keys ? 0 : null;
                    break;
                case 'end':
                    $pos = $keys ? count($keys) - 1 : null;
                    break;
                case 'inc':
                    $pos = ($pos !== null && $pos + 1 < count($keys)) ? $pos + 1 : null;
                    break;
                case 'dec':
                    $pos = ($pos !== null && $pos > 0) ? $pos - 1 : null;
                    break;
                }
                $value = $pos === null ? false : $v[$keys[$pos]];
                $key = $pos === null ? null : $keys[$pos];
                $item = match ($c) { 'index' => $key, 'key' => $key === null ? '' : (string)$key, default => $value };
                if ($c === 'index' && is_string($key))
                    reject('text key as an index');
                // an element of a typed array past the end is no value of its type
                if ($c === 'current' && $pos === null && $types[$c] !== 'var')
                    reject('no current element');
                $items[] = [$item, $types[$c]];
            }
            $e->out .= printedLine($items);
            if ($store) {
                if ($pos === null)
                    reject('no current element to assign');
                $a->place->set($e, array_replace($v, [$keys[$pos] => $store($e)]));
                $e->out .= printedLine([[$a->place->get($e), $a->type]]);
            }
        });
    }

    // ---------------------------------------------------------- printing

    public function printStatement(): ?S
    {
        $g = $this->g;
        if (chance(3))
            return new S(['print'], fn(Env $e) => $e->out .= "\n");
        $items = [];
        for ($i = mt_rand(1, 3); $i > 0; --$i)
            $items[] = $this->printItem();
        if (count($items) === 1 && chance(10)) {
            // a call of a function of several results prints its values
            $x = $this->severalResults();
            if ($x)
                return $x;
        }
        if (chance(8)) {
            $src = 'echo ' . implode(', ', array_map(fn($x) => $x->src, $items));
            return new S([$src], function (Env $e) use ($items) {
                foreach ($items as $x) {
                    $v = $x($e);
                    $e->out .= (isArrayType($x->type) || $x->type === 'var') ? exportText($v) : scalarText($v, $x->type);
                }
            });
        }
        $src = 'print ' . implode(', ', array_map(fn($x) => $x->src, $items));
        return new S([$src], fn(Env $e) => printItems($e, $items));
    }

    public function printItem(): E
    {
        $g = $this->g;
        $type = weighted([[5, 'int'], [5, 'text'], [2, 'real'], [2, 'boolean'], [2, 'var'], [2, 'array'], [1, 'dict'],
                          [1, 'number'], [1, 'list'], [1, 'name'], [1, 'cstring'], [1, 'natural']]);
        if ($type === 'natural' || ($type === 'number' && chance(30))) {
            $x = $g->calls->predefined('natural', 1);
            if ($x)
                return $x;
        }
        if ($type === 'cstring') {
            $x = $g->methods->call('cstring', 1);
            if ($x)
                return $x;
            $type = 'text';
        }
        if ($type === 'name') {
            $names = array_values(array_filter($g->visible(), fn($n) => $n->type !== 'object'));
            if ($names)
                return nameE(pick($names));
            $type = 'int';
        }
        if ($type === 'list') {
            $x = $g->slices->read(chance(70) ? 'array' : 'dict');
            if ($x)
                return $x;
            $type = 'array';
        }
        return $g->exprs->of($type, mt_rand(0, 3));
    }

    private function severalResults(): ?S
    {
        $call = $this->severalResultsCall();
        if (!$call)
            return null;
        [$f, $src, $args] = $call;
        $before = chance(50) ? textLit('x') : null;
        $line = 'print ' . ($before ? '"x", ' : '') . "$f->name($src)";
        return new S([$line], function (Env $e) use ($f, $args, $before) {
            if ($before)
                $e->out .= 'x ';
            $values = argumentValues($e, $args);
            $r = callFunc($e, $f, $values);
            $items = [];
            foreach ($f->results as $i => $t)
                $items[] = printedItem(returned($t, $r[$i]), $t);
            $e->out .= implode(' ', $items) . "\n";
        });
    }

    // ------------------------------------------------------------ blocks

    // The statements of a block, in a scope of its own.
    public function body(int $min = 1, int $max = 3): array
    {
        $g = $this->g;
        $g->openBlock();
        $statements = [];
        for ($i = mt_rand($min, $max); $i > 0; --$i) {
            $s = $g->tryStatement(fn() => $this->one(), false);
            if ($s)
                $statements[] = $s;
        }
        if (!$statements)
            $statements[] = $this->printStatement() ?? new S(['print 1'], fn(Env $e) => $e->out .= "1\n");
        $g->closeBlock();
        return $statements;
    }

    public function ifStatement(): ?S
    {
        $g = $this->g;
        $cond = $g->exprs->boolean(2) ?? lit('true', 'boolean', true, 'simple');
        if (chance(20)) {
            // one line: "if c ? statement"
            $p = $this->printStatement();
            if (!$p || count($p->lines) !== 1)
                return null;
            return new S(["if $cond->src ? " . $p->lines[0]], function (Env $e) use ($cond, $p) {
                if ($cond($e))
                    $p($e);
            });
        }
        $then = $this->body();
        $else = chance(40) ? $this->body() : null;
        $lines = array_merge(["if $cond->src"], indentLines($then));
        if ($else)
            $lines = array_merge($lines, ['else'], indentLines($else));
        $lines[] = '/if';
        return new S($lines, function (Env $e) use ($cond, $then, $else) {
            if ($cond($e))
                runAll($then, $e);
            elseif ($else)
                runAll($else, $e);
        });
    }

    // A composite if: the tested value once, then test lines, each an
    // operator and a value (or "in" and a range or a list) with its block;
    // the first line whose test holds runs, else the else block. The test
    // lines stand at the if's indentation or one deeper.
    public function compositeIf(): ?S
    {
        $g = $this->g;
        $text = chance(30);
        $subject = $text ? ($g->exprs->text(1) ?? textLit('b')) : ($g->exprs->int(1) ?? intLit(3));
        $deep = chance(40);
        $pad = $deep ? '   ' : '';
        $tests = [];
        for ($i = mt_rand(1, 3); $i > 0; --$i) {
            $k = $text ? pick(['=', '!=', 'in', 'nil']) : pick(['=', '!=', '<>', '<', '>', '<=', '>=', 'range', 'list', 'nil']);
            switch ($k) {
            case 'nil':
                $line = pick(['=', '!=']) . ' nil';
                $op = $line[0] === '=' ? '=' : '!=';
                $tests[] = [$line, function (Env $e, $v) use ($op, $text) {
                    $nil = $text ? $v === '' : $v === false;
                    return $op === '=' ? $nil : !$nil;
                }];
                break;
            case 'range':
                $a = mt_rand(-2, 5);
                $b = mt_rand(0, 12);
                $range = pick(['..', '--']);
                $tests[] = ["in $a $range $b", fn(Env $e, $v) => strictInt($v) >= $a && ($range === '..' ? $v <= $b : $v < $b)];
                break;
            case 'list':
                $items = array_map(fn() => mt_rand(-2, 9), range(1, mt_rand(1, 3)));
                $tests[] = ['in [' . implode(', ', $items) . ']', fn(Env $e, $v) => in_array(strictInt($v), $items, true)];
                break;
            case 'in':
                $items = array_map(fn() => textLit(pick(TEXTS)), range(1, mt_rand(1, 3)));
                $tests[] = ['in [' . implode(', ', array_map(fn($x) => $x->src, $items)) . ']', function (Env $e, $v) use ($items) {
                    $v = textOnly($v);
                    foreach ($items as $x)
                        if ($x($e) === $v)
                            return true;
                    return false;
                }];
                break;
            default:
                $x = $text ? ($g->exprs->text(0) ?? textLit('a')) : ($g->exprs->int(chance(30) ? 1 : 0) ?? intLit(2));
                $tests[] = ["$k $x->src", function (Env $e, $v) use ($x, $k, $text) {
                    $w = $x($e);
                    return $text ? compareTexts($v, $w, $k) : compareValues(numberOnly($v), numberOnly($w), $k);
                }];
            }
        }
        $blocks = [];
        foreach ($tests as $t)
            $blocks[] = $this->body(1, 2);
        $else = chance(40) ? $this->body(1, 2) : null;
        $lines = ["if $subject->src"];
        foreach ($tests as $i => [$line])
            $lines = array_merge($lines, [$pad . $line], array_map(fn($l) => $pad . $l, indentLines($blocks[$i])));
        if ($else)
            $lines = array_merge($lines, ['else'], indentLines($else));
        $lines[] = '/if';
        $name = $subject->form === 'name';
        return new S($lines, function (Env $e) use ($subject, $tests, $blocks, $else, $name) {
            $v = $subject($e);
            foreach ($tests as $i => [, $test]) {
                // a plain name is read again by each test
                $now = $name ? $subject($e) : $v;
                if ($test($e, $now)) {
                    runAll($blocks[$i], $e);
                    return;
                }
            }
            if ($else)
                runAll($else, $e);
        });
    }

    // "break" or "continue" in a loop's body: alone at the end of a block,
    // after "if c ?", or at the end of an if block with statements before
    // it. In a while loop "continue" still runs the step after the body.
    private function jumpStatement(): ?S
    {
        $g = $this->g;
        $jump = pick(['break', 'continue']);
        $signal = fn() => throw ($jump === 'break' ? new BreakSignal() : new ContinueSignal());
        $cond = $g->exprs->boolean(1) ?? lit('true', 'boolean', true, 'simple');
        if (chance(40))
            return new S(["if $cond->src ? $jump"], function (Env $e) use ($cond, $signal) {
                if ($cond($e))
                    $signal();
            });
        $g->openBlock();
        $before = [];
        for ($i = mt_rand(0, 1); $i > 0; --$i) {
            $s = $g->tryStatement(fn() => $this->one(), false);
            if ($s)
                $before[] = $s;
        }
        $g->closeBlock();
        $lines = array_merge(["if $cond->src"], indentLines($before), ["   $jump", '/if']);
        return new S($lines, function (Env $e) use ($cond, $before, $signal) {
            if ($cond($e)) {
                runAll($before, $e);
                $signal();
            }
        });
    }

    public function forStatement(): ?S
    {
        $g = $this->g;
        return chance(50) ? $this->forRange() : $this->forIn();
    }

    // A counting loop, ".." or "--": bounds made of literals and enumeration
    // items count down when the end is below the start, other bounds count
    // up; a literal step's sign, or the sign of a step in a variable, gives
    // the direction.
    private function forRange(): ?S
    {
        $g = $this->g;
        $inclusive = chance(70);
        $op = $inclusive ? '..' : '--';
        $declared = chance(70);
        if ($declared) {
            $var = $g->fresh('i');
            $n = new Name($var, 'int', $g->inFunction, 'loop', null, null, true);
        } else {
            $ints = array_values(array_filter($g->assignable('int'), fn($n) => $n->kind === 'var'));
            if (!$ints)
                return null;
            $n = pick($ints);
            $var = $n->name;
        }
        $from = mt_rand(-2, 4);
        $to = mt_rand(-2, 6);
        $stepSrc = '';
        $step = null;
        $stepDecl = null;
        $stepName = null;
        $k = weighted([[4, 'const'], [2, 'literal'], [1, 'variable'], [1, 'names'], [2, 'constexpr'], [1, 'expr']]);
        $fromE = intLit($from);
        $toE = intLit($to);
        $stepE = null;      // a step read as the program runs: its sign gives the direction
        if ($k === 'names' || ($k === 'expr' && chance(50))) {
            $fromE = $g->exprs->boundInt(1);
            $toE = $g->exprs->boundInt(1);
        }
        if ($k === 'literal') {
            // a positive step on a descending range counts down
            $step = pick([1, 2, 3]) * ($to < $from && chance(60) ? -1 : 1);
            $stepSrc = ' step ' . ($step > 0 && chance(20) ? '+' : '') . $step;
        } elseif ($k === 'constexpr') {
            // a step written as a constant expression, of literals and enumeration items
            $x = $this->constantStep();
            if (!$x)
                return null;
            $step = $x->ev->__invoke(new Env());
            $stepSrc = " step $x->src";
        } elseif ($k === 'variable') {
            $step = pick([1, 2, -1, -2]);
            $sname = $g->fresh('s');
            $stepDecl = "int $sname = $step";
            $stepSrc = " step $sname";
            $stepName = new Name($sname, 'int', $g->inFunction);
            $g->declare($stepName);
            $stepE = nameE($stepName);
        } elseif ($k === 'expr') {
            $ints = array_values(array_filter($g->namesOf('int'), fn($n) => $n->kind !== 'enum'));
            if (!$ints)
                return null;
            $v = nameE(pick($ints));
            $d = pick([-2, -1, 1, 2]);
            $stepE = new E("$v->src " . ($d < 0 ? '- ' . -$d : "+ $d"), 'int', fn(Env $e) => checkInt(cutToInt($v($e)) + $d));
            $stepSrc = " step $stepE->src";
        }
        if ($step === 0)
            return null;
        $place = namePlace($n);
        $g->openBlock();
        if ($declared)
            $g->declare($n);
        $saved = $n->fixed;
        $n->fixed = true;
        if ($stepName)
            $stepName->fixed = true;
        $loop = $g->enterLoop('for');
        $body = $this->body();
        $g->leaveLoop($loop);
        if (chance(25))
            array_splice($body, mt_rand(0, count($body)), 0, [$this->jump(nameE($n))]);
        $n->fixed = $saved;
        if ($stepName)
            $stepName->fixed = false;
        $g->closeBlock();
        $head = 'for ' . ($declared ? "int $var" : $var) . " in $fromE->src $op $toE->src$stepSrc";
        $lines = $stepDecl ? [$stepDecl] : [];
        $lines = array_merge($lines, [$head], indentLines($body), ['/for']);
        $stepPlace = $stepName ? namePlace($stepName) : null;
        $constant = $fromE->constant && $toE->constant;
        // the end and a step read as the program runs are read again before
        // each pass; a constant step counts down on a constant range whose
        // end is below its start, and a negative one counts down anyway
        // an integer bound that holds nil counts as 0
        $bound = fn(Env $e, E $x) => ($v = $x($e)) === false ? 0 : cutToInt($v);
        return new S($lines, function (Env $e) use ($place, $fromE, $toE, $step, $inclusive, $constant, $body, $stepPlace, $stepE, $bound) {
            $stepPlace?->set($e, $step);
            $a = $bound($e, $fromE);
            $down = $constant && $bound($e, $toE) < $a;
            $place->set($e, $a);
            while (true) {
                $e->step();
                $b = $bound($e, $toE);
                $s = $stepE ? cutToInt($stepE($e)) : ($step ?? ($down ? -1 : 1));
                if ($s === 0)
                    reject('a step of zero');
                if (!$stepE && $step !== null && $step > 0 && $down)
                    $s = -$s;
                $i = cutToInt($place->get($e));
                if (!($s > 0 ? ($inclusive ? $i <= $b : $i < $b) : ($inclusive ? $i >= $b : $i > $b)))
                    return;
                if (!loopPass($body, $e))
                    return;
                $s = $stepE ? cutToInt($stepE($e)) : $s;
                if ($s === 0)
                    reject('a step of zero');
                $place->set($e, checkInt(cutToInt($place->get($e)) + $s));
            }
        });
    }

    // A constant step: literals and enumeration items joined by "+", "-"
    // and "*", now and then in parentheses, of a value that is not 0.
    private function constantStep(): ?E
    {
        $enums = array_values(array_filter($this->g->namesOf('int'), fn($n) => $n->kind === 'enum'));
        $atom = fn() => $enums && chance(40) ? nameE(pick($enums)) : intLit(mt_rand(1, 3));
        $l = $atom();
        $r = $atom();
        $op = pick(['+', '-', '*']);
        $v = match ($op) { '+' => $l->ev->__invoke(new Env()) + $r->ev->__invoke(new Env()),
            '-' => $l->ev->__invoke(new Env()) - $r->ev->__invoke(new Env()),
            '*' => $l->ev->__invoke(new Env()) * $r->ev->__invoke(new Env()) };
        if ($v === 0 || abs($v) > 6)
            return null;
        $src = "$l->src $op $r->src";
        if (chance(30))
            $src = "($src)";
        return new E($src, 'int', fn() => $v, 'op', null, true, true);
    }

    // "break" or "continue" when the loop variable has a value.
    private function jump(E $variable): S
    {
        $at = mt_rand(-1, 4);
        $jump = pick(['break', 'continue']);
        return new S(["if $variable->src = $at ? $jump"], function (Env $e) use ($variable, $at, $jump) {
            if ($variable($e) === $at)
                throw $jump === 'break' ? new BreakSignal() : new ContinueSignal();
        });
    }

    // A loop over the elements of an array, the pairs of a dict, the
    // characters of a text, or what a var holds.
    private function forIn(): ?S
    {
        $g = $this->g;
        $k = weighted([[3, 'array'], [2, 'dict'], [2, 'text'], [2, 'var'], [1, 'typed']]);
        $x = match ($k) {
            'array' => $g->exprs->of('array', 1),
            'dict' => $g->exprs->of('dict', 1),
            'text' => $g->exprs->text(1),
            'var' => $g->collections->varReceiver(),
            'typed' => $g->exprs->of(pick(['int[]', 'text[]']), 1),
        };
        if (!$x)
            return null;
        $vtype = match (true) {
            $x->type === 'text' => 'text',
            $x->type === 'int[]' => 'int',
            $x->type === 'text[]' => 'text',
            default => 'var',
        };
        // a key and a value: a dict's key, an array's index, a character's place
        $keyed = chance($x->type === 'dict' ? 60 : 30);
        $ktype = $x->type === 'dict' || $x->type === 'var' || chance(30) ? 'var' : 'int';
        // the loop walks the collection as it was when the loop began, also
        // a text its body changes
        $g->openBlock();
        $v = new Name($g->fresh('e'), $vtype, $g->inFunction, 'loop', null, null, true);
        $kn = $keyed ? new Name($g->fresh('k'), $ktype, $g->inFunction, 'loop', null, null, true) : null;
        $g->declare($v);
        if ($kn)
            $g->declare($kn);
        $loop = $g->enterLoop('for');
        $body = $this->body();
        $g->leaveLoop($loop);
        $g->closeBlock();
        if ($x->form === 'name' && $x->type === 'text' && $x->place && chance(40)
            && array_filter($g->assignable('text'), fn($n) => $n->name === $x->src)) {
            // the text changed while the loop walks it
            $cut = pick(['slice', 'add', 'empty']);
            $change = new S([match ($cut) { 'slice' => "$x->src = $x->src.slice(1)", 'add' => "$x->src + \"z\"",
                'empty' => "$x->src = \"\"" }], function (Env $e) use ($x, $cut) {
                $t = textOnly($x($e));
                $x->place->set($e, match ($cut) { 'slice' => substr($t, 1), 'add' => shortText($t . 'z'), 'empty' => '' });
            });
            array_splice($body, mt_rand(0, count($body)), 0, [$change]);
        }
        $vp = namePlace($v);
        $kp = $kn ? namePlace($kn) : null;
        $head = 'for ' . ($kn ? "$ktype $kn->name, " : '') . "$vtype $v->name in $x->src";
        $lines = array_merge([$head], indentLines($body), ['/for']);
        return new S($lines, function (Env $e) use ($x, $vp, $kp, $body) {
            $c = $x($e);
            if (is_string($c))
                $c = $c === '' ? [] : str_split($c);
            if (!is_array($c))
                reject('loop over a scalar');
            foreach ($c as $key => $value) {
                $e->step();
                if ($kp && $kp->type === 'int' && !is_int($key))
                    reject('a text key in an integer');
                if ($kp)
                    $kp->set($e, $key);
                $vp->set($e, $value);
                if (!loopPass($body, $e))
                    return;
            }
        });
    }

    // A counter for a while or do loop: declared before it, stepped inside.
    private function counter(): array
    {
        $g = $this->g;
        $c = new Name($g->fresh('w'), 'int', $g->inFunction);
        $g->declare($c);
        return [$c, namePlace($c)];
    }

    public function whileStatement(): ?S
    {
        $g = $this->g;
        [$c, $cp] = $this->counter();
        $limit = mt_rand(0, 4);
        $form = weighted([[3, 'block'], [2, 'oneline'], [2, 'let'], [1, 'forever'], [1, 'colon']]);
        $c->fixed = true;
        $loop = $g->enterLoop('while');
        $body = $form === 'oneline' ? null : $this->body(1, 2);
        // a step ("let ...") that ends the body would be taken as this
        // loop's own step: a statement after it keeps them apart
        if ($body && preg_match('/^\s*(\/while )?let /', end(end($body)->lines)))
            $body[] = new S(['print "."'], function (Env $e) { $e->out .= ".\n"; });
        $jump = ($form !== 'oneline' && chance(40)) ? pick(['break', 'continue']) : null;
        $at = mt_rand(0, $limit);
        $g->leaveLoop($loop);
        $c->fixed = false;
        $decl = "int $c->name = 0";
        $step = "$c->name = $c->name + 1";
        $jumpLine = $jump ? "if $c->name = $at ? $jump" : null;
        $stepS = function (Env $e) use ($cp) {
            $cp->set($e, cutToInt($cp->get($e)) + 1);
        };
        $jumpS = function (Env $e) use ($cp, $jump, $at) {
            if ($jump && $cp->get($e) === $at)
                throw $jump === 'break' ? new BreakSignal() : new ContinueSignal();
        };
        switch ($form) {
        case 'oneline':
            $p = $this->printStatement();
            if (!$p || count($p->lines) !== 1)
                return null;
            $lines = [$decl, "while $c->name < $limit ? " . $p->lines[0], "let $step"];
            $run = function (Env $e) use ($cp, $limit, $p, $stepS) {
                $cp->set($e, 0);
                while ($cp->get($e) < $limit) {
                    $e->step();
                    $p($e);
                    $stepS($e);
                }
            };
            return new S($lines, $run);
        case 'block':
            // the step first, so that "continue" cannot skip it
            $lines = array_merge([$decl, "while $c->name < $limit", '   ' . $step],
                $jumpLine ? ['   ' . $jumpLine] : [], indentLines($body), ['/while']);
            return new S($lines, function (Env $e) use ($cp, $limit, $body, $stepS, $jumpS) {
                $cp->set($e, 0);
                while ($cp->get($e) < $limit) {
                    $e->step();
                    $stepS($e);
                    if (!loopPass($body, $e, $jumpS))
                        return;
                }
            });
        case 'let':
        case 'colon':
            // the step after the block: "continue" leaves the block, the step still runs
            $head = "while $c->name < $limit" . ($form === 'colon' ? ':' : '');
            $tail = $form === 'colon' ? ["let $step"] : ["/while let $step"];
            $lines = array_merge([$decl, $head], $jumpLine ? ['   ' . $jumpLine] : [], indentLines($body), $tail);
            return new S($lines, function (Env $e) use ($cp, $limit, $body, $stepS, $jumpS) {
                $cp->set($e, 0);
                while ($cp->get($e) < $limit) {
                    $e->step();
                    if (!loopPass($body, $e, $jumpS))
                        return;
                    $stepS($e);
                }
            });
        default:
            $lines = array_merge([$decl, 'while forever', '   ' . $step, "   if $c->name > $limit ? break"],
                indentLines($body), ['/while']);
            return new S($lines, function (Env $e) use ($cp, $limit, $body, $stepS) {
                $cp->set($e, 0);
                while (true) {
                    $e->step();
                    $stepS($e);
                    if ($cp->get($e) > $limit)
                        return;
                    if (!loopPass($body, $e))
                        return;
                }
            });
        }
    }

    public function doStatement(): ?S
    {
        $g = $this->g;
        if (chance(25))
            return $this->doCase();
        [$c, $cp] = $this->counter();
        $limit = mt_rand(1, 4);
        $c->fixed = true;
        $loop = $g->enterLoop('do');
        $body = $this->body(1, 2);
        $g->leaveLoop($loop);
        $c->fixed = false;
        $form = weighted([[3, 'until'], [1, 'once'], [1, 'forever'], [2, 'while'], [1, 'slashuntil']]);
        $step = "$c->name = $c->name + 1";
        $lines = array_merge(["int $c->name = 0", 'do', '   ' . $step], $form === 'forever' ? ["   if $c->name > $limit ? break"] : [],
            indentLines($body));
        $lines[] = match ($form) {
            'until' => "until $c->name >= $limit",
            'once' => '/do',
            'forever' => '/do forever',
            'while' => "/do while $c->name < $limit",
            'slashuntil' => "/do until $c->name >= $limit",
        };
        return new S($lines, function (Env $e) use ($cp, $limit, $body, $form) {
            $cp->set($e, 0);
            do {
                $e->step();
                $cp->set($e, cutToInt($cp->get($e)) + 1);
                if ($form === 'forever' && $cp->get($e) > $limit)
                    return;
                if (!loopPass($body, $e))
                    return;
                $n = $cp->get($e);
                $again = match ($form) { 'until', 'slashuntil' => !($n >= $limit), 'once' => false, 'forever' => true,
                    'while' => $n < $limit };
            } while ($again);
        });
    }

    // The case form: the first case whose condition holds, else the else
    // part; the always part after any of them.
    private function doCase(): ?S
    {
        $g = $this->g;
        $loop = $g->enterLoop('do');
        $cases = [];
        for ($i = mt_rand(1, 3); $i > 0; --$i)
            $cases[] = [$g->exprs->boolean(1) ?? lit('true', 'boolean', true, 'simple'), $this->body(1, 2)];
        $else = chance(50) ? $this->body(1, 1) : null;
        $always = chance(40) ? $this->body(1, 1) : null;
        $g->leaveLoop($loop);
        $lines = ['do'];
        foreach ($cases as [$cond, $body])
            $lines = array_merge($lines, ["case $cond->src"], indentLines($body));
        if ($else)
            $lines = array_merge($lines, ['else'], indentLines($else));
        if ($always)
            $lines = array_merge($lines, ['always'], indentLines($always));
        $lines[] = '/do';
        return new S($lines, function (Env $e) use ($cases, $else, $always) {
            try {
                $ran = false;
                foreach ($cases as [$cond, $body]) {
                    if ($cond($e)) {
                        runAll($body, $e);
                        $ran = true;
                        break;
                    }
                }
                if (!$ran && $else)
                    runAll($else, $e);
                if ($always)
                    runAll($always, $e);
            } catch (BreakSignal | ContinueSignal) {
            }
        });
    }

    // try: the body up to a throw, then the catch part.
    public function tryStatement(): ?S
    {
        $g = $this->g;
        $g->usesException = true;
        $body = $this->body(1, 2);
        $throws = chance(50);
        $catch = chance(80) ? $this->body(1, 2) : null;
        $var = $g->fresh('x');
        $lines = array_merge(['try'], indentLines($body), $throws ? ['   ~~throw new Exception("boom");~~'] : []);
        if ($catch)
            $lines = array_merge($lines, ["catch (Exception $var)"], indentLines($catch));
        $lines[] = '/try';
        return new S($lines, function (Env $e) use ($body, $throws, $catch) {
            try {
                runAll($body, $e);
                if ($throws)
                    throw new ThrowSignal();
            } catch (ThrowSignal) {
                if ($catch)
                    runAll($catch, $e);
                elseif (true)
                    reject('uncaught');
            }
        });
    }

    // ":=" keeps a value that did not fail and tells the error statement
    // after it whether it failed: false for a number, "" for a text.
    public function errorCatching(): ?S
    {
        $g = $this->g;
        $k = weighted([[3, 'text'], [3, 'int'], [1, 'declare']]);
        $x = match (true) {
            $k === 'int' => $this->failingInt(),
            default => $this->failingText(),
        };
        if (!$x)
            return null;
        $type = $k === 'int' ? 'int' : 'text';
        if ($k === 'declare') {
            $t = new Name($g->fresh('t'), 'text', $g->inFunction);
            $g->declare($t);
            $line = "text $t->name := $x->src";
        } else {
            $ts = $g->assignable($type);
            if (!$ts)
                return null;
            $t = pick($ts);
            $line = "$t->name := $x->src";
        }
        $tp = namePlace($t);
        $branch = $this->printStatement();
        if (!$branch || count($branch->lines) !== 1)
            return null;
        $oneLine = chance(60);
        $lines = [$line];
        if ($oneLine)
            $lines[] = 'error ? ' . $branch->lines[0];
        else
            $lines = array_merge($lines, ['error'], ['   ' . $branch->lines[0]], ['/error']);
        $declare = $k === 'declare';
        return new S($lines, function (Env $e) use ($x, $tp, $type, $branch, $declare) {
            $v = $x($e);
            $failed = $type === 'text' ? ($v === '' || $v === false) : $v === false;
            if ($declare)
                $tp->set($e, $v === false ? '' : $v);
            elseif (!$failed)
                $tp->set($e, $v);
            if ($failed)
                $branch($e);
        });
    }

    private function failingText(): ?E
    {
        $g = $this->g;
        $dicts = $g->namesOf('dict');
        if ($dicts && chance(60)) {
            $d = nameE(pick($dicts));
            $v = $g->exprs->hint($d);
            // a dict's find looks for a text
            $val = (is_array($v) && $v && chance(50)) ? $v[array_rand($v)] : pick(['Z', 'none']);
            if (!is_string($val) || !writable($val))
                $val = 'Z';
            $arg = textLit($val);
            return new E("$d->src.find($arg->src)", 'text', fn(Env $e) => (string)array_search($arg($e), $d($e)), 'chain');
        }
        $t = $g->methods->receiver('text', 0);
        if (!$t)
            return null;
        $o = pick([0, 1, 3, 10]);
        return new E("$t->src.slice($o)", 'text', fn(Env $e) => (string)substr(textOnly($t($e)), $o), 'chain');
    }

    private function failingInt(): ?E
    {
        $g = $this->g;
        $t = $g->methods->receiver('text', 0);
        if (!$t)
            return null;
        $needle = pick(['a', 'b', 'Z', 'l', '1']);
        return new E("$t->src.find(\"$needle\")", 'int', fn(Env $e) => strpos(textOnly($t($e)), $needle), 'chain');
    }

    // ------------------------------------------------------------- input

    public function input(): ?S
    {
        $g = $this->g;
        // a natural or a number when there is one, now and then
        $numbers = array_merge($g->assignable('natural'), $g->assignable('number'));
        $ts = $numbers && chance(35) ? $numbers : array_values(array_filter($g->assignable(),
            fn($n) => in_array($n->type, ['int', 'text', 'boolean', 'real', 'natural', 'number'], true)));
        if (!$ts)
            return null;
        $t = pick($ts);
        $type = $t->type;
        $tp = namePlace($t);
        $this->touched = [nameE($t)];
        $prompt = chance(30) ? pick(['"name? "', "'n: '", '"> "']) : null;
        $line = 'input ' . ($prompt ? "$prompt, " : '') . $t->name;
        return new S([$line], function (Env $e) use ($tp, $type, $prompt) {
            if ($prompt)
                $e->out .= substr($prompt, 1, -1);
            if (!$e->stdin)
                reject('input used up');
            $s = rtrim(array_shift($e->stdin));
            $tp->set($e, match ($type) {
                'int' => checkInt(intval($s)),
                // a natural takes the integer of the line, a number its value
                'natural' => intval($s) < 0 ? reject('a negative natural') : checkInt(intval($s)),
                'real', 'number' => checkNumber(floatval($s)),
                'boolean' => !in_array(strtolower($s), ['', '0', 'false', 'no', 'off'], true),
                default => $s,
            });
        });
    }

    // ---------------------------------------------------------------- XML

    // An XML literal: a dict named after its tag, attributes, children (a
    // tag given twice keeps each child), text or template content.
    public function xml(): ?S
    {
        $g = $this->g;
        $tag = $g->fresh('x');
        [$lines, $value] = $this->xmlElement($tag, 0, true);
        $n = new Name($tag, 'dict', $g->inFunction);
        $g->declare($n);
        $place = namePlace($n);
        $checks = [];
        $checks[] = chance(50) ? "print $tag" : "print $tag.toXML()";
        $printed = $checks[0] === "print $tag" ? fn(Env $e) => printedLine([[$place->get($e), 'dict']])
            : fn(Env $e) => printedLine([[xmlText($place->get($e)), 'text']]);
        $empty = null;
        if (chance(25)) {
            // a dict of nil values written as XML: nothing to write
            $checks[] = "dict n$tag = {\"data\": nil, \"kind\": nil, \"sub\": {\"data\": nil}}";
            $checks[] = "print \"[\" + n$tag.toXML() + \"]\"";
            $empty = "[<sub></sub>]\n";
        }
        return new S(array_merge($lines, $checks), function (Env $e) use ($value, $place, $printed, $empty) {
            $place->set($e, $value($e));
            $e->out .= $printed($e) . $empty;
        });
    }

    // [lines, meaning] of one element.
    private function xmlElement(string $tag, int $depth, bool $top = false): array
    {
        $g = $this->g;
        $attributes = [];
        $head = "<$tag";
        for ($i = chance(50) ? mt_rand(1, 2) : 0; $i > 0; --$i) {
            $name = pick(['id', 'kind', 'n', 'size']);
            if (isset($attributes[$name]))
                continue;
            [$src, $v] = pick([['"v' . mt_rand(1, 9) . '"', null], [(string)mt_rand(0, 99), null], ["'s'", 's'],
                               ['2.5', 2.5], [($k = mt_rand(1, 9)) . 'n', $k]]);
            $v ??= is_numeric($src) ? (int)$src : substr($src, 1, -1);
            $attributes[$name] = $v;
            $head .= " $name=$src";
        }
        $head .= '>';
        $children = [];
        $content = null;
        if ($depth < 2 && chance(60)) {
            for ($i = mt_rand(1, 3); $i > 0; --$i)
                $children[] = $this->xmlElement(pick(['item', 'item', 'note', 'sub']), $depth + 1);
        } elseif (chance(85)) {
            $content = pick(['lit', 'lit', 'int', 'template', 'real']);
        }
        $contentE = match ($content) {
            'lit' => textLit(pick(['one', 'two words', 'x&y', '<b>', ''])),
            'int' => intLit(mt_rand(0, 99)),
            'real' => lit('2.5', 'real', 2.5, 'simple'),
            'template' => $g->templates->template(),
            default => null,
        };
        if ($contentE !== null && $content === 'template' && str_contains($contentE->src, "\n"))
            $contentE = textLit('t');
        $lines = [];
        if ($children) {
            $lines[] = $head;
            foreach ($children as [$childLines])
                foreach ($childLines as $l)
                    $lines[] = $l;
            $lines[] = "</$tag>";
        } else {
            $lines[] = $head . ($contentE ? $contentE->src : '') . "</$tag>";
        }
        $value = function (Env $e) use ($attributes, $children, $contentE) {
            $d = $attributes;
            if ($contentE)
                $d['data'] = $contentE($e);
            $seen = [];
            foreach ($children as $i => [$lines, $child, $childTag]) {
                $v = $child($e);
                if (!isset($seen[$childTag]) && !array_key_exists($childTag, $d)) {
                    $d[$childTag] = $v;
                    $seen[$childTag] = 1;
                } elseif (isset($seen[$childTag]) && $seen[$childTag] === 1) {
                    $d[$childTag] = [$d[$childTag], $v];
                    $seen[$childTag] = 2;
                } else {
                    $d[$childTag][] = $v;
                }
            }
            return $d;
        };
        return [$lines, $value, $tag];
    }

    // ------------------------------------------------------------ objects

    // An attribute of an object written: static attributes named through
    // the object are the class's.
    public function memberAssignment(): ?S
    {
        $g = $this->g;
        $objects = $g->members->objects();
        if (!$objects)
            return null;
        $o = pick($objects);
        $attrs = array_filter(attributesOf($g->classes, $o->class, $g->inClass), fn($a) => in_array($a[0], ['int', 'text', 'object'], true));
        if (!$attrs)
            return null;
        $name = array_rand($attrs);
        [$type, $static, , , $of, $owner] = $attrs[$name];
        $place = memberPlace(nameE($o), $owner, $name, $type, $static);
        if ($type === 'object') {
            // an object attribute given another object of its class: the same
            // object, not a copy (objects may link back to each other)
            $others = array_values(array_filter($objects, fn($x) => $x->class === $of));
            if (!$others)
                return null;
            $x = nameE(pick($others));
            return new S(["$place->src = $x->src"], fn(Env $e) => $place->set($e, $x($e)));
        }
        $this->touched = [placeE($place, 'simple')];
        if ($type === 'int' && chance(40)) {
            $k = mt_rand(1, 5);
            return new S(["$place->src + $k"], fn(Env $e) => $place->set($e, checkInt(cutToInt($place->get($e)) + $k)));
        }
        $x = $g->exprs->of($type, 1);
        return new S(["$place->src = $x->src"], fn(Env $e) => $place->set($e, assigned($type, $x($e), $x->type)));
    }

    // swap(a, b) exchanges two variables.
    public function swap(): ?S
    {
        $g = $this->g;
        $type = pick(['int', 'text']);
        $ts = $g->assignable($type);
        if (count($ts) < 2)
            return null;
        shuffle($ts);
        [$a, $b] = [namePlace($ts[0]), namePlace($ts[1])];
        $this->touched = [nameE($ts[0]), nameE($ts[1])];
        return new S(["swap({$ts[0]->name}, {$ts[1]->name})"], function (Env $e) use ($a, $b) {
            $x = $a->get($e);
            $a->set($e, $b->get($e));
            $b->set($e, $x);
        });
    }

    // A call of a void function, or of a method, as a statement.
    public function callStatement(): ?S
    {
        $g = $this->g;
        $fs = array_values(array_filter($g->functions(), fn($f) => $f->results === []));
        if (!$fs)
            return null;
        $f = pick($fs);
        [$src, $args] = $g->calls->arguments($f, 1);
        return new S(["$f->name($src)"], function (Env $e) use ($f, $args) {
            $values = argumentValues($e, $args);
            callFunc($e, $f, $values);
        });
    }

    // The rows that reach the system: the clock, folders and files, the
    // shell, a dict read from an ini file, and the rows whose values are
    // the same each run. A folder or file is made, used and removed.
    public function system(): ?S
    {
        $g = $this->g;
        $n = $g->fresh('');
        $print = fn(string $text) => fn(Env $e) => $e->out .= $text;
        switch (mt_rand(0, 7)) {
        case 0:
            return new S(["dict lt$n = localtime()", "text cwd$n = getcwd()",
                          "print lt$n.length(), time() > 0, cwd$n.length() > 0, rand() >= 0"], $print("9 1 1 1\n"));
        case 1:
            $body = pick(['one,two', 'x', 'a b']);
            return new S(["print mkdir(\"d$n\"), is_dir(\"d$n\"), filetype(\"d$n\")", "text body$n = \"$body\"",
                          "body$n.tofile(\"d$n/f.txt\")", "array got$n = fileToArray(\"d$n/f.txt\")",
                          "array names$n = scandir(\"d$n\")", "print got$n, names$n, filesize(\"d$n/f.txt\")",
                          "print rename(\"d$n/f.txt\", \"d$n/g.txt\"), file_exists(\"d$n/f.txt\"), is_file(\"d$n/g.txt\"), filetime(\"d$n/g.txt\") > 0",
                          "dir h$n = opendir(\"d$n\")", "text first$n = readdir(h$n)", "print first$n != \"\"",
                          "rewinddir(h$n)", "closedir(h$n)", "print chdir(\"d$n\"), chdir(\"..\")",
                          "print unlink(\"d$n/g.txt\"), rmdir(\"d$n\"), is_dir(\"d$n\")"],
                function (Env $e) use ($body) {
                    $e->out .= "1 1 dir\n" . printedLine([[[$body], 'array'], [['.', '..', 'f.txt'], 'array'],
                        [strlen($body), 'number']]) . "1  1 1\n1\n1 1\n1 1 \n";
                });
        case 2:
            $word = pick(['hi', 'there', 'a b']);
            return new S([pick(['exec', 'system']) . "(\"echo $word\")"], $print("$word\n"));
        case 3:
            [$key, $value] = [pick(['a', 'size', 'k1']), pick(['1', 'x', 'two'])];
            return new S(["text ini$n = \"$key=$value\"", "ini$n.tofile(\"i$n.ini\")", "dict d$n",
                          "print d$n.load(\"i$n.ini\"), d$n, d$n.load(\"none$n.ini\"), d$n.length()",
                          "print unlink(\"i$n.ini\")"],
                fn(Env $e) => $e->out .= printedLine([[true, 'boolean'], [[$key => $value], 'dict'], [false, 'boolean'],
                    [0, 'int']]) . "1\n");
        case 4:
            $k = mt_rand(0, 9);
            return new S(["int[] one$n = [$k]", "int[] none$n", "print one$n.rand(), none$n.rand()"],
                $print("0 false\n"));
        case 5:
            $arrays = array_merge($g->namesOf('array'), $g->namesOf('int[]'), $g->namesOf('dict'));
            if (!$arrays)
                return null;
            $a = nameE(pick($arrays));
            return new S(["$a->src.display()", 'print'], function (Env $e) use ($a) {
                $v = $a($e);
                exportText($v);
                $e->out .= print_r($v, true) . "\n";
            });
        case 6:
            // conversions without code: the value as it is, of the new type
            $k = mt_rand(0, 9);
            $r = pick(['2.5', '0.5', '12.0']);
            return new S(["var w$n = [$k, \"$k\"]", "var x$n = $r",
                          "print w$n.toarray(), w$n.todict(), x$n.toreal(), x$n.tonumber(), w$n.toint(), $k.tonatural(), $k.totext()"],
                fn(Env $e) => $e->out .= printedLine([[[$k, (string)$k], 'array'], [[$k, (string)$k], 'dict'],
                    [(float)$r, 'real'], [(float)$r, 'number'], [1, 'int'], [$k, 'natural'], [(string)$k, 'text']]));
        default:
            $text = pick(['alpha', 'beta gamma']);
            return new S(["text c$n = \"$text\"", "c$n.tofile(\"s$n.txt\")", "file f$n", "f$n.open(\"s$n.txt\", \"r\")",
                          "print f$n.seek(1), f$n.readline(), f$n.time() > 0, f$n.exists()", "f$n.close()",
                          "print unlink(\"s$n.txt\")"], $print("0 " . substr($text, 1) . " 1 1\n1\n"));
        }
    }

    // A file written, read back line by line, its size and its end.
    public function files(): ?S
    {
        $g = $this->g;
        if ($g->inFunction || $g->blockDepth > 0)
            return null;
        $f = $g->fresh('f');
        $name = $g->fresh('data') . '.txt';
        $first = pick(['alpha', 'beta gamma', '12']);
        $second = pick(['x', 'last line', '7']);
        $lines = ["file $f", "$f.open(\"$name\", \"w\")", "$f.writeline(\"$first\")", "$f.write(\"$second\")",
                  "$f.close()", "$f.open(\"$name\", \"r\")", "text {$f}l = $f.readline()",
                  "print {$f}l, $f.eof(), $f.read(3), $f.size()", "$f.close()",
                  "print file_exists(\"$name\"), filesize(\"$name\"), is_file(\"$name\"), is_dir(\"$name\")"];
        // writeline writes the text alone, as write does: the first read
        // takes both
        return new S($lines, function (Env $e) use ($first, $second, $name) {
            $content = "$first$second";
            $e->files[$name] = $content;
            $e->out .= printedLine([[$content, 'text'], [true, 'boolean'], ['', 'text'],
                                    [strlen($content), 'natural']]);
            $e->out .= printedLine([[true, 'boolean'], [strlen($content), 'number'], [true, 'boolean'],
                                    [false, 'boolean']]);
        });
    }
}

// Comments, which change nothing: a "#" line, or a "/* */" one or over two
// lines, before a statement, and "//" or "/* */" after one of one line.
const NOTES = [' // note', ' /* note */', ' // it\'s "x" /* y */', ' /* a // b */'];

function commented(S $s): S
{
    $lines = $s->lines;
    switch (weighted([[90, 'none'], [3, 'hash'], [1, 'block'], [1, 'lines'], [5, 'after']])) {
    case 'hash':
        array_unshift($lines, pick(['# note', '#', '# "quoted" and // not a comment', '#  a * b']));
        break;
    case 'block':
        array_unshift($lines, pick(['/* note */', '/* "x" */ // y']));
        break;
    case 'lines':
        array_unshift($lines, '/* one', '   two */');
        break;
    case 'after':
        if (count($lines) !== 1)
            return $s;
        $lines[0] .= pick(NOTES);
        break;
    default:
        return $s;
    }
    return new S($lines, $s->ev);
}

// A line without the comment that may stand after it.
function withoutNote(string $line): string
{
    foreach (NOTES as $note)
        if (str_ends_with($line, $note))
            return substr($line, 0, -strlen($note));
    return $line;
}

// One pass of a loop's body: false when a "break" leaves the loop; a
// "continue" ends the pass. A jump test may stand before the body.
function loopPass(array $body, Env $e, ?Closure $jump = null): bool
{
    try {
        if ($jump)
            $jump($e);
        runAll($body, $e);
    } catch (ContinueSignal) {
    } catch (BreakSignal) {
        return false;
    }
    return true;
}

// print: each value written as soon as it is worked out (a call among the
// values may print on its own before the next one).
function printItems(Env $e, array $items): void
{
    if (count($items) === 1 && isArrayType($items[0]->type)) {
        $e->out .= printedLine([[$items[0]($e), $items[0]->type]]);
        return;
    }
    foreach ($items as $i => $x) {
        if ($i > 0)
            $e->out .= ' ';
        $e->out .= printedItem($x($e), $x->type === 'void' ? 'text' : $x->type);
    }
    $e->out .= "\n";
}

// The value of a compound assignment: one that changes its own target
// leaves unsettled which value of the target it adds to.
function keeping(Env $e, Place $target, E $x)
{
    $before = $target->get($e);
    $v = $x($e);
    if ($target->get($e) !== $before)
        reject('a value that changes its target');
    return $v;
}

// What a declaration or an assignment stores: an integer target cuts a
// fractional value.
function assigned(string $type, $v, string $from = '')
{
    // an integer target cuts a value that may be fractional; a real that
    // holds nothing (nil) is 0 there
    if ($type === 'int' && in_array($from, ['real', 'number'], true) && ($v === false || $v === null))
        return 0;
    if ($type === 'int' && is_float($v))
        return cutToInt($v);
    if ($type === 'text' && !is_string($v))
        reject('a text of another kind');
    if (in_array($type, ['array', 'dict', 'int[]', 'text[]', 'list'], true) && !is_array($v))
        reject('a collection of another kind');
    return $v;
}

// What nil stands for in a declaration of the type.
function nilOf(string $type)
{
    if (isArrayType($type))
        return [];
    if ($type === 'text')
        return '';
    return false;
}
