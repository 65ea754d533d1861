<?php
// A static attribute computed from a private or protected one of its class
// is set by code bound to the class; one computed from public ones is not

class A

{
private static    $hidden=2;
protected static    $kept=5;
static    $shown;
static    $both;
static    $open;
}
Closure::bind(function(){A::$shown=A::$hidden+1;},null,"A")();
Closure::bind(function(){A::$both=A::$kept*2+A::$hidden;},null,"A")();
A::$open=A::$shown+1;

class B extends A
{
static    $more;
}
Closure::bind(function(){B::$more=B::$kept+1;},null,"B")();
echo A::$shown, " ", A::$both, " ", A::$open, " ", B::$more, "\n";

?>
