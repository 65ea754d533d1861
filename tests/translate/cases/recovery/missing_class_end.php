<?php
// A class without its "/class" ends at a line that cannot stand in a class
// body (a statement, another class), or at the end of the code.

class A

{
   var $v=1;
   function get()
   {
      return $this->v;
   }
}

class B

{
   var $w=2;
   function get()
   {
      return $this->w;
   }
}
echo "classes", "\n";
$first=new A();
$second=new B();
echo $first->get(), " ", $second->get(), "\n";

class C

{
   var $x=3;
}

?>
