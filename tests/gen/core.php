<?php
// The pieces every generated construct is made of: expressions, places,
// statements, the names in scope, and the random choices.

require_once __DIR__ . '/model.php';

function pick(array $items)
{
    return $items[mt_rand(0, count($items) - 1)];
}

function chance(int $percent): bool
{
    return mt_rand(1, 100) <= $percent;
}

// Picks by weight: [[weight, value], ...].
function weighted(array $choices)
{
    $total = 0;
    foreach ($choices as [$w])
        $total += $w;
    $r = mt_rand(1, max(1, $total));
    foreach ($choices as [$w, $v]) {
        $r -= $w;
        if ($r <= 0)
            return $v;
    }
    return $choices[count($choices) - 1][1];
}

// An expression: its source text, its type, its meaning. The form says where
// it may stand: 'name' (a variable, assignable), 'elem' (an element of an
// untyped collection), 'lit' (a text or integer literal), 'chain' (the
// result of a method), 'call', 'simple' (no operator at its top: needs no
// parentheses around it) or 'op'.
final class E
{
    public function __construct(
        public string $src,
        public string $type,
        public Closure $ev,
        public string $form = 'op',
        public ?Place $place = null,
        public bool $bound = false,     // may stand in an index, a slice or a range
        public bool $constant = false,  // made of integer literals and enumeration items only
        public ?E $receiver = null,     // of a method call: its receiver
    ) {}

    public function __invoke(Env $e)
    {
        return ($this->ev)($e);
    }

    // The text as an operand of an operator.
    public function operand(): string
    {
        return $this->form === 'op' ? "($this->src)" : $this->src;
    }
}

// Storage a program can write: a variable, an element, an attribute.
final class Place
{
    public function __construct(
        public string $src,
        public string $type,
        public Closure $ref,       // function &(Env): the storage itself
        public string $kind = 'var',
    ) {}

    public function &at(Env $e)
    {
        $r = &($this->ref)($e);
        return $r;
    }

    public function get(Env $e)
    {
        $r = &($this->ref)($e);
        $v = $r;
        return $v;
    }

    public function set(Env $e, $v): void
    {
        $r = &($this->ref)($e);
        $r = $v;
    }
}

// A statement: its lines (a block's inner lines indented by three blanks),
// its meaning.
final class S
{
    public function __construct(public array $lines, public Closure $ev) {}

    public function __invoke(Env $e): void
    {
        ($this->ev)($e);
    }
}

function runAll(array $statements, Env $e): void
{
    foreach ($statements as $s)
        $s($e);
}

function indentLines(array $statements): array
{
    $lines = [];
    foreach ($statements as $s)
        foreach ($s->lines as $line)
            $lines[] = '   ' . $line;
    return $lines;
}

// A name the program declared.
final class Name
{
    public function __construct(
        public string $name,
        public string $type,
        public bool $local = false,
        public string $kind = 'var',     // var, param, loop, const, enum, attr, static
        public ?string $class = null,    // the class of an object, or the owner of an attribute
        public $value = null,            // a constant's or an enumeration item's value
        public bool $fixed = false,      // not assignable (loop variables)
        public ?string $owner = null,    // the class that declares an attribute of an object's class
    ) {}
}

// A user function or method: its parameters, its result types, its meaning.
final class Func
{
    public array $params = [];      // [name, type, default text or null, default value]
    public array $results = [];     // result types ([] for void)
    public ?Closure $body = null;   // fn(Env): value (locals already set)
    public bool $static = false;
    public string $visibility = 'public';
    public ?string $returns = null;  // the class of an object it gives
    public bool $nothing = false;    // it gives nil now and then
    public array $applies = [];     // for a function-typed parameter: the functions it may name
    public function __construct(public string $name, public ?string $class = null) {}
}

// A class of the program: its own members; what it inherits is found along
// its parents (Gen::attributesOf, Gen::methodsOf).
final class ClassInfo
{
    // name => [type, static, first value, visibility, the class of an object attribute]
    public array $attributes = [];
    public array $methods = [];     // name => Func
    public ?Func $constructor = null;
    public array $pending = [];     // what a constructor sets before its body: fn(Env, ObjRef)
    public ?string $parent = null;
    public bool $exception = false;
    public function __construct(public string $name) {}
}
