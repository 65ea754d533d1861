<?php
// Classes and their objects: parents up to three levels, overriding, super
// calls, private and protected members, static methods and static
// attributes with computed values, object attributes used in subclasses,
// constructors of every kind, chains of methods' results; objects in
// arrays and dicts, tested with "in", find and the set operators; function
// names as values; nil beside objects; a class of PHP's own whose method is
// overridden.

require_once __DIR__ . '/statements.php';

// ------------------------------------------------------------ class model

// A class and its parents, the class first.
function classLine(array $classes, string $name): array
{
    $line = [];
    for ($c = $classes[$name] ?? null; $c !== null; $c = $c->parent !== null ? ($classes[$c->parent] ?? null) : null)
        $line[] = $c;
    return $line;
}

function inLine(array $classes, string $name, string $ancestor): bool
{
    foreach (classLine($classes, $name) as $c)
        if ($c->name === $ancestor)
            return true;
    return false;
}

// Whether code of class $from sees a member of $owner's of a visibility:
// private ones in their class only, protected ones in the classes of one
// line, public ones everywhere.
function sees(array $classes, ?string $from, string $owner, string $visibility): bool
{
    return match ($visibility) {
        'private' => $from === $owner,
        'protected' => $from !== null && (inLine($classes, $from, $owner) || inLine($classes, $owner, $from)),
        default => true,
    };
}

// The attributes of a class, its own and inherited, that code of class $from
// (null: code outside classes) may name: name => [type, static, first value,
// visibility, class of an object, owner].
function attributesOf(array $classes, string $name, ?string $from): array
{
    $r = [];
    foreach (classLine($classes, $name) as $c)
        foreach ($c->attributes as $a => $info)
            if (!isset($r[$a]) && sees($classes, $from, $c->name, $info[3]))
                $r[$a] = [...$info, $c->name];
    return $r;
}

// The methods of a class, its own and inherited (the nearest of a name),
// that code of class $from may call: name => Func.
function methodsOf(array $classes, string $name, ?string $from): array
{
    $r = [];
    $hidden = [];
    foreach (classLine($classes, $name) as $c)
        foreach ($c->methods as $m => $f) {
            if (isset($r[$m]) || isset($hidden[$m]))
                continue;
            if (sees($classes, $from, $c->name, $f->visibility))
                $r[$m] = $f;
            else
                $hidden[$m] = true;
        }
    return $r;
}

// The method an object of a class runs for a name: its class's, or the
// nearest parent's.
function findMethod(array $classes, string $class, string $name): Func
{
    foreach (classLine($classes, $class) as $c)
        if (isset($c->methods[$name]))
            return $c->methods[$name];
    throw new LogicException("no method $name in $class");
}

// The constructor "new" of a class runs: its own (declared), the one velp
// writes for a class whose attributes need code (generated), a parent's,
// or none. [kind, class that has it]
function nearestConstructor(array $classes, ?string $name): array
{
    if ($name === null)
        return ['none', null];
    foreach (classLine($classes, $name) as $c) {
        if ($c->constructor)
            return ['declared', $c];
        if ($c->pending)
            return ['generated', $c];
    }
    return ['none', null];
}

// Whether "new" of a class may leave out every argument.
function constructsAlone(array $classes, string $name): bool
{
    [$kind, $c] = nearestConstructor($classes, $name);
    if ($kind !== 'declared')
        return true;
    foreach ($c->constructor->params as $p)
        if ($p[2] === null)
            return false;
    return true;
}

// The same object: objects are compared by identity.
function sameObject($a, $b): bool
{
    return $a instanceof ObjRef && $b instanceof ObjRef && $a->id === $b->id;
}

// nil beside an object: an object variable holds nil as PHP's null or as the
// false that nil gives.
function nilObject($v): bool
{
    return $v === null || $v === false;
}

// ------------------------------------------------------------ the writer

final class ClassWriter
{
    public function __construct(public Gen $g) {}

    // A class: a parent now and then (a class of the program, up to three
    // levels), attributes of every kind, methods (some overriding, some
    // static, some giving the object for a chain), a constructor.
    public function define(): void
    {
        $g = $this->g;
        $name = 'C' . $g->fresh('');
        $c = new ClassInfo($name);
        $parents = array_values(array_filter($g->classes, fn($p) => !$p->exception
            && count(classLine($g->classes, $p->name)) < 3));
        if ($parents && chance(65)) {
            // the deepest lines first
            usort($parents, fn($a, $b) => count(classLine($g->classes, $b->name)) <=> count(classLine($g->classes, $a->name)));
            $c->parent = (chance(60) ? $parents[0] : pick($parents))->name;
        }
        $lines = ["class $name" . ($c->parent ? " is $c->parent" : '')];
        // the class is known to its own methods and attributes from here on
        $g->classes[$name] = $c;
        for ($i = mt_rand(1, 3); $i > 0; --$i)
            $this->attribute($c, $lines);
        if (!$c->attributes)
            $this->attribute($c, $lines);
        // a constructor of its own: needed when velp would write one that
        // calls a parent's constructor that takes arguments without them
        $parentCtor = nearestConstructor($g->classes, $c->parent);
        // below a class whose constructor velp writes, one that needs one
        // too, now and then: the one velp writes calls the parent's
        if ($parentCtor[0] === 'generated' && !$c->pending && chance(60))
            $this->attribute($c, $lines, 'object');
        $needsOwn = $c->pending && $parentCtor[0] === 'declared' && !constructsAlone($g->classes, $c->parent);
        $saved = $g->lines;
        $g->lines = [];
        // the constructor first: the methods may make objects of the class
        if ($needsOwn || chance($parentCtor[0] === 'generated' ? 25 : 40))
            $this->constructor($c);
        for ($i = mt_rand(1, 2); $i > 0; --$i) {
            $f = $g->function($c, null, false, pick(['public', 'public', 'public', 'protected', 'private']));
            if ($f)
                $c->methods[$f->name] = $f;
        }
        // a method of a parent overridden, with the same parameters and result
        if ($c->parent && chance(60)) {
            $inherited = array_filter(methodsOf($g->classes, $c->parent, $name), fn($f) => !$f->static
                && $f->returns === null && $f->results !== []);
            if ($inherited) {
                $like = pick(array_values($inherited));
                $f = $g->function($c, $like, false, $like->visibility);
                if ($f)
                    $c->methods[$f->name] = $f;
            }
        }
        if (chance(30)) {
            $f = $g->function($c, null, true, chance(80) ? 'public' : 'private');
            if ($f)
                $c->methods[$f->name] = $f;
        }
        if (chance(45))
            $this->chainMethod($c);
        if (chance(50))
            $this->objectGetter($c);
        if (chance(35))
            $this->usesObjects($c);
        if (chance(25))
            $this->nothing($c);
        $methods = $g->lines;
        $g->lines = $saved;
        foreach (array_merge($lines, $methods, ['/class']) as $l)
            $g->lines[] = $l;
    }

    // One attribute: an integer or a text with a literal value, a static one
    // (also of a computed value), an instance one of a computed value, an
    // object of a class written before (or of its own class, which starts as
    // nothing), an array of objects; public, protected or private.
    private function attribute(ClassInfo $c, array &$lines, ?string $kind = null): void
    {
        $g = $this->g;
        $a = $g->fresh('m');
        $vis = weighted([[12, 'public'], [5, 'protected'], [3, 'private']]);
        $prefix = $vis === 'public' ? '' : "$vis ";
        // classes written before (a parent among them): making one of them
        // makes no object of this class
        $others = array_values(array_filter($g->classes, fn($o) => !$o->exception && $o->name !== $c->name
            && constructsAlone($g->classes, $o->name)));
        if ($kind === 'object' && !$others)
            return;
        $kind ??= weighted([[6, 'literal'], [2, 'static'], [2, 'computed static'], [2, 'computed'],
                          [$others ? 4 : 0, 'object'], [1, 'own'], [$others ? 1 : 0, 'objects'],
                          [$others ? 1 : 0, 'static object']]);
        $ownStatics = array_keys(array_filter($c->attributes, fn($x) => $x[1] && $x[0] === 'int'));
        $ownInts = array_keys(array_filter($c->attributes, fn($x) => !$x[1] && $x[0] === 'int'));
        $enums = array_values(array_filter($g->scopes[0], fn($n) => $n->kind === 'enum' && $n->type === 'int'));
        switch ($kind) {
        case 'computed static':
        case 'computed':
            // of the class's static integers (and, for an instance one, its
            // integers written before), enumeration items and literals
            $static = $kind === 'computed static';
            $parts = [];
            $from = $static ? $ownStatics : array_merge($ownStatics, $ownInts);
            if ($from && chance(80)) {
                $x = pick($from);
                $isStatic = $c->attributes[$x][1];
                $parts[] = [$x, fn(Env $e, ?ObjRef $o) => $isStatic ? $e->statics[$c->name][$x] : $e->objects[$o->id][$x]];
            } elseif ($enums) {
                $n = pick($enums);
                $v = $n->value;
                $parts[] = [$n->name, fn() => $v];
            } else {
                $k = mt_rand(1, 9);
                $parts[] = [(string)$k, fn() => $k];
            }
            $op = pick(['+', '*', '-']);
            $k = mt_rand(1, 5);
            [$src0, $get] = $parts[0];
            $value = fn(Env $e, ?ObjRef $o) => checkInt(match ($op) { '+' => cutToInt($get($e, $o)) + $k,
                '*' => cutToInt($get($e, $o)) * $k, '-' => cutToInt($get($e, $o)) - $k });
            $lines[] = '   ' . $prefix . ($static ? 'static ' : '') . "int $a = $src0 $op $k";
            // a value of literals and enumeration items is the attribute's
            // first value; one that reads attributes is set by code
            $constant = !isset($x);
            if ($static || $constant) {
                $v = $value($g->env, null);
                $c->attributes[$a] = ['int', $static, $constant ? $v : null, $vis, null];
                if ($static)
                    $g->env->statics[$c->name][$a] = $v;
            } else {
                $c->attributes[$a] = ['int', false, null, $vis, null];
                $c->pending[] = function (Env $e, ObjRef $o) use ($a, $value) {
                    $e->objects[$o->id][$a] = $value($e, $o);
                };
            }
            return;
        case 'object':
        case 'static object':
            $o = pick($others);
            if ($kind === 'static object') {
                $lines[] = '   ' . $prefix . "static $o->name $a = $o->name()";
                $c->attributes[$a] = ['object', true, null, $vis, $o->name];
                $g->env->statics[$c->name][$a] = $g->construct($g->env, $o, []);
                return;
            }
            $lines[] = '   ' . $prefix . "$o->name $a";
            $c->attributes[$a] = ['object', false, null, $vis, $o->name];
            $c->pending[] = function (Env $e, ObjRef $self) use ($a, $o) {
                $e->objects[$self->id][$a] = $this->g->construct($e, $o, []);
            };
            return;
        case 'own':
            // an object of its own class: nothing until one is given
            $lines[] = '   ' . $prefix . "$c->name $a";
            $c->attributes[$a] = ['object', false, null, $vis, $c->name];
            return;
        case 'objects':
            $o = pick($others);
            $lines[] = '   ' . $prefix . "$o->name" . "[] $a";
            $c->attributes[$a] = ['objects', false, [], $vis, $o->name];
            return;
        }
        $static = $kind === 'static';
        $type = pick(['int', 'int', 'text']);
        $value = $type === 'int' ? mt_rand(0, 99) : pick(TEXTS);
        $src = $type === 'int' ? (string)$value : textSource($value);
        $lines[] = '   ' . $prefix . ($static ? 'static ' : '') . "$type $a = $src";
        // a double-quoted text that holds a "$" may name variables: it is
        // no constant, and the constructor gives it
        $code = !$static && $src[0] === '"' && str_contains($src, '$');
        $c->attributes[$a] = [$type, $static, $code ? null : $value, $vis, null];
        if ($code)
            $c->pending[] = function (Env $e, ObjRef $o) use ($a, $value) {
                $e->objects[$o->id][$a] = $value;
            };
        if ($static)
            $g->env->statics[$c->name][$a] = $value;
    }

    // The constructor: parameters (some with defaults), a call of the
    // parent's constructor now and then, attributes set from the parameters
    // and arrays of objects made.
    private function constructor(ClassInfo $c): void
    {
        $g = $this->g;
        $f = new Func($c->name, $c->name);
        $params = [];
        for ($i = mt_rand(0, 2), $p = 1; $i > 0; --$i, ++$p) {
            $t = pick(['int', 'text']);
            $name = "p$p";
            // once a parameter has a default, the ones after it have one too
            $default = (chance(30) || ($f->params && end($f->params)[2] !== null))
                ? ($t === 'int' ? mt_rand(0, 9) : pick(['d', 'x y'])) : null;
            $f->params[] = [$name, $t, $default === null ? null : ($t === 'int' ? (string)$default : textSource($default)), $default];
            $params[] = "$t $name" . ($default === null ? '' : ' = ' . end($f->params)[2]);
        }
        $lines = ['   void ' . $c->name . '(' . implode(', ', $params) . ')'];
        // the parent's constructor: the one velp writes is called first on its own
        [$parentKind, $parentClass] = nearestConstructor($g->classes, $c->parent);
        $auto = $parentKind === 'generated';
        $super = null;
        if ($parentKind !== 'none' && chance(75)) {
            $args = [];
            if ($parentKind === 'declared') {
                foreach ($parentClass->constructor->params as $j => [$pn, $pt, $pd]) {
                    if ($pd !== null && chance(40))
                        break;
                    $mine = array_values(array_filter($f->params, fn($q) => $q[1] === $pt));
                    $args[] = $mine && chance(70) ? nameE(new Name(pick($mine)[0], $pt, true, 'param'))
                        : ($pt === 'int' ? intLit(mt_rand(0, 50)) : textLit(pick(TEXTS)));
                }
            }
            $super = $args;
            $lines[] = '      super(' . implode(', ', array_map(fn($x) => $x->src, $args)) . ')';
        }
        // attributes set: the class's own and the ones it inherits and sees
        $steps = [];
        $attrs = attributesOf($g->classes, $c->name, $c->name);
        foreach ($f->params as [$pn, $pt]) {
            $targets = array_keys(array_filter($attrs, fn($x) => $x[0] === $pt));
            if (!$targets || chance(20))
                continue;
            $a = pick($targets);
            [, $static, , , , $owner] = $attrs[$a];
            $lines[] = "      $a = $pn";
            $steps[] = function (Env $e, ObjRef $self) use ($a, $pn, $static, $owner) {
                $v = $e->frames[count($e->frames) - 1][$pn];
                if ($static)
                    $e->statics[$owner][$a] = $v;
                else
                    $e->objects[$self->id][$a] = $v;
            };
        }
        foreach ($attrs as $a => [$t, $static, , , $of]) {
            if ($t !== 'objects' || chance(30))
                continue;
            $n = mt_rand(1, 3);
            $lines[] = "      $a = [" . implode(', ', array_fill(0, $n, "$of()")) . ']';
            $steps[] = function (Env $e, ObjRef $self) use ($a, $of, $n) {
                $list = [];
                for ($i = 0; $i < $n; ++$i)
                    $list[] = $this->g->construct($e, $this->g->classes[$of], []);
                $e->objects[$self->id][$a] = $list;
            };
        }
        $lines[] = '      return';
        $g = $this->g;
        $f->body = function (Env $e) use ($c, $auto, $super, $steps, $g) {
            $self = $e->frames[count($e->frames) - 1]['#this'];
            if ($auto)
                $g->runConstructor($e, $c->parent, $self, []);
            foreach ($c->pending as $p)
                $p($e, $self);
            if ($super !== null && !($auto && !$super)) {
                $values = array_map(fn($x) => $x($e), $super);
                $g->runConstructor($e, $c->parent, $self, $values);
            }
            foreach ($steps as $s)
                $s($e, $self);
            return null;
        };
        $c->constructor = $f;
        foreach ($lines as $l)
            $g->lines[] = $l;
    }

    // A method of the class that gives an object of a class.
    private function giving(ClassInfo $c, string $class, array $params): Func
    {
        $f = new Func($this->g->fresh('m'), $c->name);
        $f->params = $params;
        $f->results = ['object'];
        $f->returns = $class;
        $c->methods[$f->name] = $f;
        return $f;
    }

    // An attribute of a type the class has or inherits: [name, static, class
    // of an object, owner], or null.
    private function attributeOf(ClassInfo $c, string $type): ?array
    {
        $attrs = array_filter(attributesOf($this->g->classes, $c->name, $c->name), fn($x) => $x[0] === $type);
        if (!$attrs)
            return null;
        $a = array_rand($attrs);
        return [$a, $attrs[$a][1], $attrs[$a][4], $attrs[$a][5]];
    }

    // A method that changes an integer attribute and gives the object
    // itself, for a chain: "o.add(2).add(3)".
    private function chainMethod(ClassInfo $c): void
    {
        $g = $this->g;
        [$a, $static, , $owner] = $this->attributeOf($c, 'int') ?? [null, null, null, null];
        if ($a === null)
            return;
        $f = $this->giving($c, $c->name, [['k', 'int', null, null]]);
        $g->lines[] = "   $c->name $f->name(int k)";
        $g->lines[] = "      $a = $a + k";
        $g->lines[] = '      return this';
        $f->body = function (Env $e) use ($a, $static, $owner) {
            $frame = $e->frames[count($e->frames) - 1];
            $self = $frame['#this'];
            if ($static)
                $value = &$e->statics[$owner][$a];
            else
                $value = &$e->objects[$self->id][$a];
            $value = checkInt(cutToInt($value) + cutToInt($frame['k']));
            return $self;
        };
    }

    // A method that gives an object attribute (its own or inherited), for a
    // chain: "o.item().n".
    private function objectGetter(ClassInfo $c): void
    {
        $g = $this->g;
        [$a, $static, $of, $owner] = $this->attributeOf($c, 'object') ?? [null, null, null, null];
        if ($a === null)
            return;
        $f = $this->giving($c, $of, []);
        $g->lines[] = "   $of $f->name() return $a";
        $f->body = function (Env $e) use ($a, $static, $owner) {
            $self = $e->frames[count($e->frames) - 1]['#this'];
            return $static ? $e->statics[$owner][$a] : $e->objects[$self->id][$a];
        };
    }

    // A method that gives an object of the class, or nil: a lookup that
    // finds nothing.
    private function nothing(ClassInfo $c): void
    {
        $g = $this->g;
        $f = $this->giving($c, $c->name, [['k', 'int', null, null]]);
        $f->nothing = true;
        $at = mt_rand(0, 2);
        $g->lines[] = "   $c->name $f->name(int k)";
        $g->lines[] = "      if k = $at ? return this";
        $g->lines[] = '      return nil';
        $f->body = function (Env $e) use ($at) {
            $frame = $e->frames[count($e->frames) - 1];
            return $frame['k'] === $at ? $frame['#this'] : false;
        };
    }

    // A method that uses object attributes the class has or inherits: a
    // member read, a method of it called (a chain method changes it), an
    // element of an array of objects.
    private function usesObjects(ClassInfo $c): void
    {
        $g = $this->g;
        $attrs = attributesOf($g->classes, $c->name, $c->name);
        $terms = [];
        $before = [];
        foreach ($attrs as $a => [$t, $static, , , $of, $owner]) {
            if ($of === null || $of === $c->name || !isset($g->classes[$of]))
                continue;
            $read = fn(Env $e, ObjRef $self) => $static ? $e->statics[$owner][$a] : $e->objects[$self->id][$a];
            $members = attributesOf($g->classes, $of, $c->name);
            $ints = array_keys(array_filter($members, fn($x) => $x[0] === 'int'));
            $methods = array_filter(methodsOf($g->classes, $of, $c->name), fn($f) => $f->results === ['int']
                && !array_filter($f->params, fn($p) => $p[2] === null));
            $chains = array_filter(methodsOf($g->classes, $of, $c->name), fn($f) => $f->returns === $of
                && count($f->params) === 1);
            if ($t === 'objects') {
                if (!$ints)
                    continue;
                $m = pick($ints);
                $i = mt_rand(0, 1);
                $mInfo = $members[$m];
                $terms[] = ["{$a}[$i].$m", function (Env $e, ObjRef $self) use ($read, $i, $m, $mInfo) {
                    $list = $read($e, $self);
                    if (!is_array($list) || !isset($list[$i]))
                        reject('no such element');
                    return memberValue($e, $list[$i], $m, $mInfo);
                }];
                continue;
            }
            if ($chains && chance(60)) {
                $ch = pick(array_values($chains));
                $k = mt_rand(1, 5);
                $before[] = ["$a.$ch->name($k)", function (Env $e, ObjRef $self) use ($read, $ch, $k) {
                    $o = $read($e, $self);
                    if (!$o instanceof ObjRef)
                        reject('no object');
                    callFunc($e, findMethod($this->g->classes, $o->class, $ch->name), [$k], $o);
                }];
            }
            if ($ints) {
                $m = pick($ints);
                $mInfo = $members[$m];
                $terms[] = ["$a.$m", function (Env $e, ObjRef $self) use ($read, $m, $mInfo) {
                    return memberValue($e, $read($e, $self), $m, $mInfo);
                }];
            }
            if ($methods) {
                $mf = pick(array_values($methods));
                $terms[] = ["$a.$mf->name()", function (Env $e, ObjRef $self) use ($read, $mf) {
                    $o = $read($e, $self);
                    if (!$o instanceof ObjRef)
                        reject('no object');
                    return returned('int', callFunc($e, findMethod($this->g->classes, $o->class, $mf->name), [], $o));
                }];
            }
        }
        if (!$terms)
            return;
        shuffle($terms);
        $terms = array_slice($terms, 0, mt_rand(1, 3));
        $name = $g->fresh('m');
        $f = new Func($name, $c->name);
        $f->results = ['int'];
        $g->lines[] = "   int $name()";
        foreach ($before as [$src])
            $g->lines[] = "      $src";
        $g->lines[] = '      return ' . implode(' + ', array_map(fn($t) => $t[0], $terms));
        $f->body = function (Env $e) use ($before, $terms) {
            $self = $e->frames[count($e->frames) - 1]['#this'];
            foreach ($before as [, $run])
                $run($e, $self);
            $sum = 0;
            foreach ($terms as [, $value])
                $sum = checkInt($sum + cutToInt(numberOnly($value($e, $self))));
            return $sum;
        };
        $c->methods[$name] = $f;
    }
}

// An attribute of an object: a static one is its class's.
function memberValue(Env $e, $o, string $name, array $info)
{
    if (!$o instanceof ObjRef)
        reject('no object');
    [, $static, , , , $owner] = $info;
    return $static ? $e->statics[$owner][$name] : $e->objects[$o->id][$name];
}

// ------------------------------------------------------- object statements

final class ObjectStatements
{
    public function __construct(public Gen $g) {}

    // A function that gives another function's name, which a function
    // variable takes.
    public function functionGiver(): void
    {
        $g = $this->g;
        $fs = $this->applicable();
        if (!$fs)
            return;
        $target = pick($fs);
        $name = $g->fresh('give');
        $f = new Func($name);
        $f->results = ['function'];
        $f->body = fn() => $target;
        $g->lines[] = "function $name() return $target->name";
        $g->funcs[$name] = $f;
    }

    // The program's functions of one integer that give one.
    private function applicable(): array
    {
        return array_values(array_filter($this->g->functions(), fn($f) => $f->results === ['int'] && count($f->params) === 1
            && $f->params[0][1] === 'int'));
    }

    public function one(): ?S
    {
        return match (weighted([[4, 'collection'], [2, 'chain'], [2, 'nil'], [2, 'function']])) {
            'collection' => $this->collection(),
            'chain' => $this->chain(),
            'nil' => $this->nilObject(),
            'function' => $this->functionValue(),
        };
    }

    // Objects of one class in a typed array, in an untyped array and in a
    // dict, tested with "in", "not in" and find, joined by the set
    // operators and made unique: objects count by identity, so an object
    // equal to another is not it.
    private function collection(): ?S
    {
        $g = $this->g;
        $lines = [];
        $runs = [];
        // objects made here first, when there are not two of a class
        for ($i = 0; $i < 3; ++$i) {
            $byClass = [];
            foreach ($g->members->objects() as $o)
                if ($o->kind !== 'attr' && $o->kind !== 'static')
                    $byClass[$o->class][] = $o;
            $byClass = array_filter($byClass, fn($l) => count($l) >= 2);
            if ($byClass && ($i > 0 || chance(60)))
                break;
            $made = $g->stmts->objectDeclaration();
            if (!$made)
                return null;
            $lines = array_merge($lines, $made->lines);
            $runs[] = $made->ev;
        }
        if (!$byClass)
            return null;
        $class = array_rand($byClass);
        $objects = $byClass[$class];
        shuffle($objects);
        $pick = fn() => nameE(pick($objects));
        $n = $g->fresh('');
        // the collections: parts of the objects, each a name of its own
        $sets = [];
        foreach (['typed', 'array', 'array', 'dict'] as $i => $kind) {
            $items = array_map(fn() => $pick(), range(1, mt_rand(1, 3)));
            $name = ($kind === 'dict' ? 'od' : 'oa') . $n . "x$i";
            if ($kind === 'dict') {
                $keys = array_slice(['a', 'b', 'c'], 0, count($items));
                $src = '{' . implode(', ', array_map(fn($k, $x) => "\"$k\": $x->src", $keys, $items)) . '}';
                $lines[] = "dict $name = $src";
            } else {
                $src = '[' . implode(', ', array_map(fn($x) => $x->src, $items)) . ']';
                $lines[] = ($kind === 'typed' ? "{$class}[]" : 'array') . " $name = $src";
            }
            $local = $g->inFunction;
            $runs[] = function (Env $e) use ($name, $items, $kind, $local) {
                $values = array_map(fn($x) => $x($e), $items);
                // nil among objects: how identity treats it is not settled
                foreach ($values as $v)
                    if (!$v instanceof ObjRef)
                        reject('nil among objects');
                $r = &$e->slot($name, $local);
                $r = $kind === 'dict' ? array_combine(array_slice(['a', 'b', 'c'], 0, count($values)), $values) : $values;
            };
            $sets[] = [$name, $kind];
            // a collection of objects: no other statement takes it
            $g->declare(new Name($name, 'objects', $g->inFunction, 'var', $class));
        }
        // the tests, printed
        $items = [];
        $local = $g->inFunction;
        $read = fn(Env $e, string $name) => $e->slot($name, $local);
        for ($i = mt_rand(2, 4); $i > 0; --$i) {
            [$name, $kind] = pick($sets);
            $x = $pick();
            // the set operators and unique on arrays typed as arrays of
            // objects: an untyped array's compare its values as texts
            switch (weighted([[3, 'in'], [1, 'not in'], [$kind === 'dict' ? 0 : 2, 'find'], [$kind === 'typed' ? 3 : 0, 'set'],
                              [$kind === 'typed' ? 2 : 0, 'unique']])) {
            case 'in':
            case 'not in':
                $op = chance(30) ? 'not in' : 'in';
                $items[] = ["$x->src $op $name", 'boolean', function (Env $e) use ($x, $name, $op, $read) {
                    $found = false;
                    foreach ($read($e, $name) as $y)
                        $found = $found || sameObject($x($e), $y);
                    return $op === 'in' ? $found : !$found;
                }];
                break;
            case 'find':
                $items[] = ["$name.find($x->src)", 'int', function (Env $e) use ($x, $name, $read) {
                    foreach ($read($e, $name) as $k => $y)
                        if (sameObject($x($e), $y))
                            return $k;
                    return false;
                }];
                break;
            case 'unique':
                $items[] = ["$name.unique().length()", 'int', function (Env $e) use ($name, $read) {
                    $ids = [];
                    foreach ($read($e, $name) as $y)
                        $ids[$y->id] = true;
                    return count($ids);
                }];
                break;
            default:
                // a set operation of two arrays, kept in a name, its length printed
                // with itself, or with another array of the class
                $other = chance(30) ? $name : $this->typedArray($class, $objects, $lines, $runs);
                $op = pick(['-', '|', '&']);
                $result = 'os' . $g->fresh('');
                $lines[] = "{$class}[] $result = $name $op $other";
                $g->declare(new Name($result, 'objects', $g->inFunction, 'var', $class));
                $runs[] = function (Env $e) use ($name, $other, $op, $result, $read, $local) {
                    $a = $read($e, $name);
                    $b = $read($e, $other);
                    $in = fn($x, $list) => (bool)array_filter($list, fn($y) => sameObject($x, $y));
                    $r = match ($op) {
                        '-' => array_filter($a, fn($x) => !$in($x, $b)),
                        '&' => array_filter($a, fn($x) => $in($x, $b)),
                        '|' => array_merge($a, array_filter($b, fn($x) => !$in($x, $a))),
                    };
                    if ($op === '|') {
                        // the first of each object stays
                        $seen = [];
                        $r = array_filter($r, function ($x) use (&$seen) {
                            if (isset($seen[$x->id]))
                                return false;
                            return $seen[$x->id] = true;
                        });
                    }
                    $slot = &$e->slot($result, $local);
                    $slot = array_values($r);
                };
                $items[] = ["$result.length()", 'int', fn(Env $e) => count($read($e, $result))];
            }
        }
        $lines[] = 'print ' . implode(', ', array_map(fn($t) => $t[0], $items));
        return new S($lines, function (Env $e) use ($runs, $items) {
            foreach ($runs as $r)
                $r($e);
            $out = [];
            foreach ($items as [, $type, $value])
                $out[] = printedItem($value($e), $type);
            $e->out .= implode(' ', $out) . "\n";
        });
    }

    // One more array of objects of a class, for a set operation: its name.
    private function typedArray(string $class, array $objects, array &$lines, array &$runs): string
    {
        $g = $this->g;
        $items = array_map(fn() => nameE(pick($objects)), range(1, mt_rand(1, 3)));
        $name = 'oa' . $g->fresh('');
        $lines[] = "{$class}[] $name = [" . implode(', ', array_map(fn($x) => $x->src, $items)) . ']';
        $local = $g->inFunction;
        $runs[] = function (Env $e) use ($name, $items, $local) {
            $values = array_map(fn($x) => $x($e), $items);
            foreach ($values as $v)
                if (!$v instanceof ObjRef)
                    reject('nil among objects');
            $r = &$e->slot($name, $local);
            $r = $values;
        };
        $g->declare(new Name($name, 'objects', $g->inFunction, 'var', $class));
        return $name;
    }

    // Methods that give the object, one after the other: "o.add(1).add(2)".
    private function chain(): ?S
    {
        $g = $this->g;
        $objects = array_values(array_filter($g->members->objects(), fn($o) => array_filter(
            methodsOf($g->classes, $o->class, $g->inClass), fn($f) => $f->returns === $o->class && !$f->nothing)));
        if (!$objects)
            return null;
        $o = pick($objects);
        $x = nameE($o);
        $src = $x->src;
        $calls = [];
        $class = $o->class;
        for ($i = mt_rand(1, 3); $i > 0; --$i) {
            $fs = array_values(array_filter(methodsOf($g->classes, $class, $g->inClass), fn($f) => $f->returns !== null
                && !$f->nothing && count($f->params) <= 1 && isset($g->classes[$f->returns])));
            if (!$fs)
                break;
            $f = pick($fs);
            $k = $f->params ? mt_rand(-3, 5) : null;
            $src .= ".$f->name(" . ($k ?? '') . ')';
            $calls[] = [$f, $k];
            $class = $f->returns;
        }
        if (!$calls)
            return null;
        return new S([$src], function (Env $e) use ($x, $calls, $g) {
            $self = $x($e);
            foreach ($calls as [$f, $k]) {
                if (!$self instanceof ObjRef)
                    reject('no object');
                $self = callFunc($e, findMethod($g->classes, $self->class, $f->name), $k === null ? [] : [$k], $self);
            }
        });
    }

    // nil beside objects: an object variable that holds null or a lookup's
    // nil, or an object, compared with nil and null.
    private function nilObject(): ?S
    {
        $g = $this->g;
        $objects = array_values(array_filter($g->members->objects(), fn($o) => $o->kind === 'var'));
        if (!$objects)
            return null;
        $o = pick($objects);
        $lines = [];
        $subject = nameE($o);
        $set = null;
        if (chance(70)) {
            $name = $g->fresh('o');
            $n = new Name($name, 'object', $g->inFunction, 'var', $o->class);
            $finders = array_values(array_filter(methodsOf($g->classes, $o->class, $g->inClass), fn($f) => $f->nothing));
            if ($finders && chance(60)) {
                $f = pick($finders);
                $k = mt_rand(0, 3);
                $lines[] = "$o->class $name = $o->name.$f->name($k)";
                $set = fn(Env $e) => callFunc($e, findMethod($g->classes, $subject($e)->class, $f->name), [$k], $subject($e));
            } else {
                $lines[] = "$o->class $name = null";
                $set = fn() => null;
            }
            $g->declare($n);
            $place = namePlace($n);
            $subject = nameE($n);
        }
        $tests = [];
        for ($i = mt_rand(1, 3); $i > 0; --$i) {
            $op = pick(['=', '!=']);
            $other = pick(['nil', 'null']);
            $tests[] = [chance(80) ? "$subject->src $op $other" : "$other $op $subject->src", $op];
        }
        $lines[] = 'print ' . implode(', ', array_map(fn($t) => $t[0], $tests));
        $lines[] = "if $subject->src != nil ? print \"some\"";
        return new S($lines, function (Env $e) use ($set, $subject, $tests) {
            if ($set)
                $subject->place->set($e, $set($e));
            $isNil = nilObject($subject($e));
            $e->out .= implode(' ', array_map(fn($t) => ($t[1] === '=') === $isNil ? '1' : '', $tests)) . "\n";
            if (!$isNil)
                $e->out .= "some\n";
        });
    }

    // A function's name as a value: in a function variable (also one a
    // function gives), called through it; in a dict or an array, printed.
    private function functionValue(): ?S
    {
        $g = $this->g;
        $fs = $this->applicable();
        if (!$fs)
            return null;
        $f = pick($fs);
        $name = $g->fresh('fn');
        $givers = array_values(array_filter($g->functions(), fn($x) => $x->results === ['function']));
        $k = mt_rand(-2, 9);
        switch (weighted([[3, 'variable'], [$givers ? 2 : 0, 'given'], [1, 'dict'], [1, 'array']])) {
        case 'given':
            $giver = pick($givers);
            $target = ($giver->body)(new Env());
            $lines = ["function $name = $giver->name()", "print $name($k)"];
            $f = $target;
            break;
        case 'dict':
            $key = pick(['f', 'go', '7']);
            $lines = ["dict $name = {\"$key\": $f->name, \"n\": $k}", "print $name"];
            return new S($lines, fn(Env $e) => $e->out .= printedLine([[[$key => $f->name, 'n' => $k], 'dict']]));
        case 'array':
            $lines = ["array $name = [$f->name, $k]", "print $name.length(), $name"];
            return new S($lines, fn(Env $e) => $e->out .= printedLine([[2, 'int'], [[$f->name, $k], 'array']]));
        default:
            $lines = ["function $name = $f->name", "print $name($k)"];
        }
        return new S($lines, function (Env $e) use ($f, $k) {
            $e->out .= printedLine([[returned('int', callFunc($e, $f, [$k])), 'var']]);
        });
    }
}
