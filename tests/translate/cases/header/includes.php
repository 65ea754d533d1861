<?php
include_once(__DIR__."/util.php");
include_once(__DIR__."/Util.php");
include_once(__DIR__."/db.php");
include_once(__DIR__."/db.PHP");
include_once(__DIR__."/a\$b.php");
include_once(__DIR__."/{\${phpinfo()}}\\\\x\".php");

include_once(__DIR__."/lib/a-1.2.php");
include_once(__DIR__."/x.php");
require_once(__DIR__."/a.php");
//require(x.js);
//require(lib.min.js);
require_once("data.json");
require_once("noext");
require_once(__DIR__."/odd\$name\".php");

?>
