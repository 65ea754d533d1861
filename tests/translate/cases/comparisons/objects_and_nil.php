<?php
// An object compared with nil or null finds both PHP's null and the false
// that nil leaves in an object.

class Room

{
   var $name="";
   var $next=null;
}
$here=null;
echo $here==false, " ", $here!=false, " ", $here==null, " ", $here!=null, " ", false==$here, " ", null!=$here, "\n";
$made=new Room();
echo $made==false, " ", $made!=null, " ", $made==null, " ", $made!=false, "\n";
echo $made->next==false, " ", $made->next!=null, " ", $made->next==null, "\n";
function find($n)
{
   if($n==="made")
   {
      global $made;
      return $made;
   }
   return false;
}
echo find("hall")!=null, " ", find("hall")==null, " ", find("hall")==false, " ", find("made")==null, "\n";
$made->next=find("hall");
echo $made->next==null, " ", $made->next!=false, " ", $made===$made, " ", $made===$made->next, "\n";

$_I1=$made->next;
if($_I1==false)
{
   echo "no next", "\n";
}

do
{
   if($here!=null)
   {
      echo "never", "\n";
   }
   else
   {
   if($here==false)
   {
      echo "here is nil", "\n";
   }
   }
}
while(false);

?>
