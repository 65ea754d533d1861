<?php
// Calls of user and predefined functions, members of objects, templates,
// slices and elements of collections.

require_once __DIR__ . '/methods.php';

// Runs a user function or method: its parameters become locals.
function callFunc(Env $e, Func $f, array $args, ?ObjRef $self = null)
{
    if (count($e->frames) > 20)
        reject('calls too deep');
    $frame = [];
    foreach ($f->params as $i => [$name, $type, , $default])
        $frame[$name] = array_key_exists($i, $args) ? $args[$i] : $default;
    if ($self !== null)
        $frame['#this'] = $self;
    $e->frames[] = $frame;
    try {
        return ($f->body)($e);
    } finally {
        array_pop($e->frames);
    }
}

// The values of a call's arguments, in order: [expression, conversion].
function argumentValues(Env $e, array $args): array
{
    return array_map(fn($a) => $a[1]($a[0]($e)), $args);
}

// The kinds of the arguments a call writes: an optional one ("?" after
// it) is left out now and then, and the ones after it with it.
function writtenKinds(array $kinds): array
{
    $written = [];
    foreach ($kinds as $kind) {
        if (str_ends_with($kind, '?') && chance(40))
            break;
        $written[] = rtrim($kind, '?');
    }
    return $written;
}

// What a parameter of a type takes from an argument: an integer parameter
// cuts a fractional value; nil is what a declaration of the type holds of
// nil ("" for a text), nothing for a var.
function paramValue(string $type, $v)
{
    if ($v === null)
        return $type === 'var' ? null : nilOf($type);
    if ($type === 'int')
        return cutToInt($v);
    return $v;
}

final class Calls
{
    public function __construct(public Gen $g) {}

    // A call of a user function giving one value of the type.
    public function user(string $type, int $d, bool $bound = false): ?E
    {
        // a method calls its class's methods (those written before it), not
        // the program's functions
        $g = $this->g;
        $own = $g->inClass !== null;
        // a method calls the methods its class has and inherits (a static
        // one the static ones)
        $candidates = $own ? array_filter(methodsOf($g->classes, $g->inClass, $g->inClass), fn($f) => $f->static || !$g->inStatic)
            : $g->functions();
        $fs = array_filter($candidates, fn($f) => $f->results === [$type]);
        if (!$fs)
            return null;
        $f = pick(array_values($fs));
        [$src, $args] = $this->arguments($f, $d, $bound);
        $class = $g->inClass;
        return new E("$f->name($src)", $type, function (Env $e) use ($f, $args, $type, $own, $g, $class) {
            $self = $own ? ($e->frames ? ($e->frames[count($e->frames) - 1]['#this'] ?? null) : null) : null;
            if ($own && !$f->static && !$self instanceof ObjRef)
                reject('a method outside its object');
            $values = argumentValues($e, $args);
            // the object's own class decides which method of the name runs
            $run = $own ? findMethod($g->classes, $self instanceof ObjRef ? $self->class : $class, $f->name) : $f;
            return returned($type, callFunc($e, $run, $values, $f->static ? null : $self));
        }, 'call', null, $bound);
    }

    // The arguments of a call: nil for a parameter that takes any value, a
    // parameter with a default left out now and then. Each: [expression,
    // conversion].
    public function arguments(Func $f, int $d, bool $bound = false): array
    {
        $args = [];
        $texts = [];
        foreach ($f->params as $i => [$name, $type, $default]) {
            $restDefaults = true;
            foreach (array_slice($f->params, $i) as $p)
                $restDefaults = $restDefaults && $p[2] !== null;
            if ($restDefaults && chance(30))
                break;
            if ($type === 'fn') {
                $a = $this->g->functionNamed($f);
            } elseif ($bound) {
                $a = $type === 'int' ? $this->g->exprs->boundInt(0) : ($type === 'text' ? textLit('w') : null);
                if (!$a)
                    reject('argument in a bound');
            } elseif (($type === 'var' && chance(20)) || ($type !== 'int' && chance($type === 'text' ? 4 : 3))) {
                $a = new E('nil', 'nil', fn() => null, 'simple');
            } elseif ($type === 'int' && chance(8)) {
                $n = $this->g->exprs->int(0) ?? intLit(3);
                $a = new E("$n->src / 2", 'number', fn(Env $e) => $n($e) / 2);
            } else {
                $a = $this->g->exprs->of($type === 'var' ? 'var' : $type, max(0, $d - 1));
            }
            $args[] = [$a, fn($v) => paramValue($type, $v)];
            $texts[] = $a->src;
        }
        return [implode(', ', $texts), $args];
    }

    // A function as an argument of map: a user function of one integer, or
    // PHP's own function of a text.
    public function functionArgument(string $receiverType): E
    {
        $g = $this->g;
        $fs = array_filter($g->functions(), fn($f) => $f->results === ['int'] && count($f->params) === 1
            && $f->params[0][1] === 'int');
        if ($receiverType !== 'text[]' && $fs && chance(70)) {
            $f = pick(array_values($fs));
            $src = chance(50) ? $f->name : "\"$f->name\"";
            return new E($src, 'function', fn(Env $e) => function ($x) use ($f, $e) {
                if (!is_int($x))
                    reject('map of a non-integer');
                return returned('int', callFunc($e, $f, [$x]));
            }, 'simple');
        }
        $name = pick(['strtoupper', 'strrev', 'trim', 'strlen']);
        return new E("\"$name\"", 'function', fn() => function ($x) use ($name) {
            if (!is_string($x))
                reject('map of a non-text');
            return $name($x);
        }, 'simple');
    }

    // A predefined function giving the type.
    public function predefined(string $type, int $d): ?E
    {
        $rows = array_filter(functionRows(), fn($r) => $r[1] === $type || ($type === 'var' && $r[1] === 'var'));
        if (!$rows)
            return null;
        $name = array_rand($rows);
        [$kinds, $result, $f] = $rows[$name];
        $args = [];
        foreach (writtenKinds($kinds) as $kind)
            $args[] = $this->functionArgument2($kind, $name, $d);
        $src = "$name(" . implode(', ', array_map(fn($a) => $a->src, $args)) . ')';
        return new E($src, $result, function (Env $e) use ($args, $f, $kinds) {
            $values = [];
            foreach ($args as $i => $a) {
                $v = $a($e);
                // nil written as the argument is the type's empty value; a
                // value that holds nothing is no argument of that type
                if ($v === null && $a->type !== 'nil' && $kinds[$i] !== 'var')
                    reject('nothing passed to a typed parameter');
                $kind = rtrim($kinds[$i], '?');
                if ($kind === 'int' || $kind === 'padtype')
                    $v = cutToInt($v);
                elseif ($kind === 'text' && $v === null)
                    $v = '';
                elseif (($kind === 'real' || $kind === 'number') && $v === null)
                    $v = 0;
                elseif ($kind === 'text' && !is_string($v))
                    reject('text argument');
                elseif (($kind === 'real' || $kind === 'number') && !is_int($v) && !is_float($v))
                    reject('number argument');
                $values[] = $v;
            }
            return $f(...$values);
        }, 'call');
    }

    private function functionArgument2(string $kind, string $function, int $d): E
    {
        $x = $this->g->exprs;
        if ($kind !== 'var' && chance(4))
            return new E('nil', 'nil', fn() => null, 'simple');
        return match ($kind) {
            'int' => chance(70) ? intLit(pick([-3, -1, 0, 1, 2, 5, 10, 65, 97])) : ($x->int(max(0, $d - 1)) ?? intLit(2)),
            'padtype' => intLit(mt_rand(0, 2)),
            'real' => chance(60) ? lit($r = pick(['0.5', '2.25', '9.0', '1.5', '0.0']), 'real', (float)$r, 'simple')
                : ($x->real(max(0, $d - 1)) ?? lit('4.0', 'real', 4.0, 'simple')),
            'number' => chance(50) ? ($x->int(max(0, $d - 1)) ?? intLit(2)) : ($x->real(max(0, $d - 1)) ?? lit('2.5', 'real', 2.5, 'simple')),
            'text' => $x->text(max(0, $d - 1)) ?? textLit('ab'),
            'var' => chance(50) ? ($x->int(0) ?? intLit(4)) : ($x->text(0) ?? textLit('v')),
        };
    }
}

// A value as a function of the declared result type gives it back: an
// integer result cuts a fractional value, nil comes back as false.
function returned(string $type, $v)
{
    if ($type === 'int' && (is_float($v)))
        return cutToInt($v);
    return $v;
}

// Members of objects: attributes, static attributes named through an
// object or the class, methods.
final class Members
{
    public function __construct(public Gen $g) {}

    public function objects(): array
    {
        return array_values(array_filter($this->g->namesOf('object'), fn($n) => isset($this->g->classes[$n->class])));
    }

    // The class whose code is being written: it sees the protected and
    // private members its line allows.
    private function from(): ?string
    {
        return $this->g->inClass;
    }

    // An attribute (or a method's result) of the type: of an object, of a
    // class (a static one), or at the end of a chain of methods that give
    // objects ("o.add(1).item().n").
    public function read(string $type, int $d, bool $bound = false): ?E
    {
        $g = $this->g;
        $choices = [];
        foreach ($this->objects() as $o) {
            foreach (attributesOf($g->classes, $o->class, $this->from()) as $a => $info)
                if ($info[0] === $type)
                    $choices[] = ['attr', $o, $a, $info];
            if (!$bound)
                foreach (methodsOf($g->classes, $o->class, $this->from()) as $m => $f)
                    if ($f->results === [$type])
                        $choices[] = ['method', $o, $m, $f];
        }
        foreach ($g->classes as $c)
            if (!$c->exception)
                foreach (attributesOf($g->classes, $c->name, $this->from()) as $a => $info)
                    if ($info[1] && $info[0] === $type)
                        $choices[] = ['class', $c->name, $a, $info];
        if (!$bound && !$g->inStatic)
            foreach ($g->classes as $c)
                if (!$c->exception)
                    foreach (methodsOf($g->classes, $c->name, $this->from()) as $m => $f)
                        if ($f->static && $f->results === [$type])
                            $choices[] = ['static', $c->name, $m, $f];
        if (!$choices)
            return null;
        [$k, $o, $m, $info] = pick($choices);
        if ($k === 'class') {
            $owner = $info[5];
            $place = new Place("$o.$m", $type, function &(Env $e) use ($owner, $m) {
                return $e->statics[$owner][$m];
            }, 'static');
            return placeE($place, 'simple');
        }
        if ($k === 'static') {
            [$src, $args] = $g->calls->arguments($info, $d);
            $class = $o;
            return new E("$class.$m($src)", $type, function (Env $e) use ($info, $args, $type, $g, $class) {
                $values = argumentValues($e, $args);
                return returned($type, callFunc($e, findMethod($g->classes, $class, $info->name), $values));
            }, 'chain', null, $bound);
        }
        // the object, or a chain of methods that give objects from it
        $object = nameE($o);
        $class = $o->class;
        if (!$bound && chance(35))
            [$object, $class] = $this->chainFrom($object, $class, $d);
        if ($k === 'attr') {
            // the attribute of the class at the chain's end (a static one
            // is its class's, read after the chain: left to plain names)
            $attrs = array_filter(attributesOf($g->classes, $class, $this->from()), fn($x) => $x[0] === $type
                && !($object->form === 'chain' && $x[1]));
            if (!$attrs)
                return null;
            $m = array_rand($attrs);
            $info = $attrs[$m];
            $place = memberPlace($object, $info[5], $m, $type, $info[1]);
            // a chain calls its methods once: no place to read again
            if ($object->form === 'chain')
                return new E($place->src, $type, fn(Env $e) => $place->get($e), 'simple');
            return placeE($place, 'simple');
        }
        $methods = array_filter(methodsOf($g->classes, $class, $this->from()), fn($f) => $f->results === [$type]);
        if (!$methods)
            return null;
        $m = array_rand($methods);
        $f = $methods[$m];
        [$src, $args] = $g->calls->arguments($f, $d);
        return new E("$object->src.$m($src)", $type, function (Env $e) use ($object, $f, $args, $type, $g) {
            $self = $object($e);
            if (!$self instanceof ObjRef)
                reject('no object');
            $values = argumentValues($e, $args);
            return returned($type, callFunc($e, findMethod($g->classes, $self->class, $f->name), $values, $f->static ? null : $self));
        }, 'chain', null, $bound);
    }

    // One or two calls of methods that give an object, after an object:
    // [the chain, the class of its result].
    public function chainFrom(E $object, string $class, int $d): array
    {
        $g = $this->g;
        for ($i = mt_rand(1, 2); $i > 0; --$i) {
            // (a method that may give nil gives no object to go on from)
            $givers = array_filter(methodsOf($g->classes, $class, $this->from()), fn($f) => $f->returns !== null
                && !$f->nothing && isset($g->classes[$f->returns]));
            if (!$givers)
                break;
            $f = pick(array_values($givers));
            [$src, $args] = $g->calls->arguments($f, max(0, $d - 1));
            $inner = $object;
            $object = new E("$inner->src.$f->name($src)", 'object', function (Env $e) use ($inner, $f, $args, $g) {
                $self = $inner($e);
                if (!$self instanceof ObjRef)
                    reject('no object');
                $values = argumentValues($e, $args);
                return callFunc($e, findMethod($g->classes, $self->class, $f->name), $values, $self);
            }, 'chain');
            $class = $f->returns;
        }
        return [$object, $class];
    }
}

// Templates: texts between backquotes naming locals, globals, attributes,
// constants and enumeration items.
final class Templates
{
    public function __construct(public Gen $g) {}

    public function template(): E
    {
        $names = array_values(array_filter($this->g->visible(), fn($n) =>
            in_array($n->type, ['int', 'text', 'real'], true) && $n->kind !== 'object'));
        $pieces = [];
        $src = '`';
        $joined = false;
        for ($i = mt_rand(1, 3); $i > 0; --$i) {
            // after a name with nothing behind it, the next name follows at once
            // quotes stand as they are, "\$" for a "$" of its own
            [$wsrc, $word] = $joined ? ['', ''] : pick([['', ''], ['is ', 'is '], ['colour ', 'colour '], ['n=', 'n='],
                ['(', '('], ['x y ', 'x y '], ['say "', 'say "'], ["it's ", "it's "], ['\\$5 for ', '$5 for '],
                ['\\$x ', '$x ']]);
            $src .= $wsrc;
            $pieces[] = fn() => $word;
            if ($names && chance(85)) {
                $n = pick($names);
                $src .= '$' . $n->name;
                $x = nameE($n);
                $pieces[] = fn(Env $e) => scalarText($x($e), $n->type);
            }
            // a name ends where a character that cannot continue it stands
            $tail = pick(['', ' ', '!', ' and ', ' of 3', ')', ',', '"', "'"]);
            $joined = $tail === '' && $names;
            $src .= $tail;
            $pieces[] = fn() => $tail;
        }
        $src .= '`';
        return new E($src, 'text', function (Env $e) use ($pieces) {
            $s = '';
            foreach ($pieces as $p)
                $s .= $p($e);
            return $s;
        }, 'simple');
    }
}

// The elements a slice takes: bounds counted from the end when negative,
// "--" leaving the upper bound out, an omitted upper bound the last element;
// bounds that run backwards take nothing.
function sliceSpan(int $n, ?int $lo, ?int $hi, bool $inclusive): array
{
    // a start counted back past the first element starts there
    $lo ??= 0;
    if ($lo < 0)
        $lo += $n;
    if ($hi === null)
        $hi = $n - 1;
    elseif ($hi < 0)
        $hi += $n;
    if (!$inclusive)
        --$hi;
    $lo = max(0, $lo);
    $hi = min($n - 1, $hi);
    return [$lo, max(0, $hi - $lo + 1)];
}

final class Slices
{
    public function __construct(public Gen $g) {}

    // A slice of a text or an array variable: constant bounds (negative,
    // backwards, past the end) or bounds that are names.
    public function read(string $type): ?E
    {
        $x = $this->container($type);
        if (!$x)
            return null;
        [$src, $lo, $hi, $inclusive] = $this->bounds($x);
        $rtype = $x->type === 'text' ? 'text' : $x->type;
        return new E($x->src . $src, $rtype, function (Env $e) use ($x, $lo, $hi, $inclusive, $rtype) {
            [$c, $l, $h] = Slices::operands($e, $x, $lo, $hi);
            if (is_string($c)) {
                [$o, $n] = sliceSpan(strlen($c), $l, $h, $inclusive);
                return (string)substr($c, $o, $n);
            }
            if (!is_array($c))
                reject('slice of a non-collection');
            [$o, $n] = sliceSpan(count($c), $l, $h, $inclusive);
            // a dict's slice keeps its keys
            return array_slice($c, $o, $n, $rtype === 'dict');
        }, 'simple');
    }

    // The container and its two bounds, in the order they are read. A bound
    // that changes the container leaves unsettled which length a bound
    // counted back from means.
    public static function operands(Env $e, E $x, ?E $lo, ?E $hi): array
    {
        $c = $x($e);
        $l = $lo ? cutToInt($lo($e)) : null;
        $h = $hi ? cutToInt($hi($e)) : null;
        if ($x($e) !== $c)
            reject('a bound that changes the container');
        return [$c, $l, $h];
    }

    public function container(string $type): ?E
    {
        if ($type === 'text') {
            $n = $this->g->namesOf('text');
        } elseif ($type === 'dict') {
            $n = $this->g->namesOf('dict');
        } else {
            $n = array_merge($this->g->namesOf('array'), $this->g->namesOf('int[]'), $this->g->namesOf('text[]'));
        }
        return $n ? nameE(pick($n)) : null;
    }

    // [source, lower bound, upper bound, inclusive]
    public function bounds(E $x): array
    {
        $v = $this->g->exprs->hint($x);
        $n = is_string($v) ? strlen($v) : (is_array($v) ? count($v) : 4);
        $inclusive = chance(75);
        $op = $inclusive ? '..' : '--';
        $bound = function () use ($n) {
            if (chance(25))
                return $this->g->exprs->boundInt(1);
            return intLit(pick([0, 1, 2, 3, $n, $n + 2, -1, -2, -$n, -$n - 2]));
        };
        $lo = chance(85) ? $bound() : null;
        $hi = chance(80) ? $bound() : null;
        // "--" before a negative end of a text is refused
        if ($hi && !$inclusive && $x->type === 'text' && !$hi->constant)
            $hi = intLit(mt_rand(0, 3));
        if ($hi && !$inclusive && $x->type === 'text' && $hi(new Env()) < 0)
            $hi = intLit(mt_rand(0, 3));
        if (!$lo && !$hi)
            $lo = intLit(1);
        $src = '[' . ($lo ? $lo->src : '') . $op . ($hi ? $hi->src : '') . ']';
        return [$src, $lo, $hi, $inclusive];
    }
}

// Elements of untyped collections: values of no fixed type.
final class Collections
{
    public function __construct(public Gen $g) {}

    public function containers(): array
    {
        return array_merge($this->g->namesOf('array'), $this->g->namesOf('dict'));
    }

    // An element that is there now: an index in range, a key the dict has
    // (built with "+" of texts now and then), one level or two deep.
    public function element(): ?E
    {
        $cs = $this->containers();
        if (!$cs)
            return null;
        $c = nameE(pick($cs));
        $x = $this->step($c);
        if ($x && chance(30)) {
            $v = $this->g->exprs->hint($x);
            if (is_array($v) && $v)
                $x = $this->step($x) ?? $x;
        }
        return $x;
    }

    private function step(E $c): ?E
    {
        $v = $this->g->exprs->hint($c);
        if (!is_array($v) || !$v)
            return null;
        $k = array_rand($v);
        return readElement($c, $this->keyFor($k), 'var', false);
    }

    // A key as the program writes it.
    public function keyFor($k): E
    {
        if (is_int($k))
            return intLit($k);
        $texts = $this->g->namesOf('text');
        if ($texts && chance(40)) {
            // a key built of a text variable and the rest of it
            foreach ($texts as $t) {
                $tv = $this->g->exprs->hint(nameE($t));
                if (is_string($tv) && $tv !== '' && str_starts_with($k, $tv) && strlen($k) > strlen($tv)) {
                    $rest = substr($k, strlen($tv));
                    $tx = nameE($t);
                    return new E("$t->name + \"$rest\"", 'text', fn(Env $e) => textOnly($tx($e)) . $rest, 'op', null, true);
                }
            }
        }
        return textLit((string)$k);
    }

    // A receiver of no fixed type: a var, or an element of an untyped
    // collection.
    public function varReceiver(): ?E
    {
        $vars = $this->g->namesOf('var');
        if ($vars && chance(40))
            return nameE(pick($vars));
        return $this->element();
    }
}
