/*
 * Defines the predefined methods and global functions a program may call, one row each, giving the
 * PHP call it becomes, its receiver type, how the call is shaped, its argument slots and its
 * result type. A MethodTable built from these rows hashes each receiver and ASCII-case-folded name
 * into an open-addressed slot array, so lookups ignore letter case. The find methods keep their
 * hit in the member found, which pushFunctionParameters reads, so a lookup has to come first.
 * checkRowArguments compares the argument types recorded in currentCall with a row's slots and
 * reports a wrong count or type. A var value searches several receiver types in a fixed order, and
 * a dict falls back to the array rows.
 */
#include "semantic/builtins.h"

#include <cstdint>
#include <string_view>

#include "emit/state.h"
#include "semantic/messages.h"
#include "semantic/symbols.h"
#include "semantic/text_util.h"
#include "semantic/types.h"

namespace {

using F = CallForm;
using S = FunctionForm;

// Builds a method row: the function form is always plain, and only the first two of the four
// argument slots can be filled, the last two holding noArgument.
constexpr BuiltinEntry method(const char* name, const char* phpName, int receiver, int modifies,
                              CallForm kind, int count, int argument1, int argument2, int result) {
    return BuiltinEntry{name, phpName, receiver, modifies, kind, S::plain, count,
                        {argument1, argument2, noArgument, noArgument}, result};
}

// Builds a global-function row with receiver noReceiver, the receiver marked as kept and call form
// none; the FunctionForm is stored as given, and all four argument slots can be filled.
constexpr BuiltinEntry function(const char* name, const char* phpName, FunctionForm special,
                                int count, int argument1, int argument2, int argument3,
                                int argument4, int result) {
    return BuiltinEntry{name, phpName, noReceiver, keepsReceiver, F::none, special, count,
                        {argument1, argument2, argument3, argument4}, result};
}

// Short names for the table's columns.
constexpr int keeps = keepsReceiver;
constexpr int changes = changesReceiver;
// none marks an unused argument slot: checkRowArguments never counts it as required and skips its
// type check.
constexpr int none = noArgument;
// optional is added to a slot's type, as in typeInteger+optional; checkRowArguments removes it
// again with argumentTypeMask before comparing types.
constexpr int optional = optionalArgument;

// The inner closure returns a pair of attribute text and content for one level: an array value
// becomes child elements named by its key, a non-empty list whose first item is an array gives one
// element per item, the key "data" gives escaped text, and any other scalar becomes an escaped
// attribute. For array("a"=>array("id"=>1,"data"=>"x")) the result is <a id="1">x</a>; the outer
// call returns only the content half.
constexpr const char* toXmlClosure =
    R"php((function($d){$x=function($d)use(&$x){$a="";$c="";foreach($d as $k=>$v){if(is_array($v)){foreach($v&&array_keys($v)===range(0,count($v)-1)&&is_array(reset($v))?$v:array($v) as $e){$r=$x($e);$c.="<$k".$r[0].">".$r[1]."</$k>";}}elseif($k==="data"){$c.=htmlspecialchars(strval($v));}else{$a.=" $k=\"".htmlspecialchars(strval($v))."\"";}}return array($a,$c);};$r=$x($d);return $r[1];}))php";

// Dict methods that keep every key, passed the dict by reference.
constexpr const char* dictShiftClosure =
    "(function(&$a){if(!$a)return null;$v=reset($a);unset($a[key($a)]);return $v;})";
// Splices the list of keys instead of the dict, then keeps just the entries whose keys survived.
// Keys 101, "b", "c" with offset 1 and length 1 leave 101 and "c", key 101 unchanged, where
// array_splice on the dict itself would renumber it.
constexpr const char* dictSpliceClosure =
    "(function(&$a,$o,$l){$k=array_keys($a);array_splice($k,$o,$l);"
    "$a=array_intersect_key($a,array_flip($k));})";
// A var that holds a dict keeps its keys, numbers included, as the dict
// rows keep them; one that holds a list is numbered again.
constexpr const char* varReverseClosure =
    "(function($a){return array_reverse($a,$a!==array_values($a));})";
// preserve_keys is true only when the value is not a plain list: array(5=>"a",7=>"b") sliced from
// 0 with length 1 gives array(5=>"a"), while a list is renumbered from 0.
constexpr const char* varSliceClosure =
    "(function($a,$o,$l){return array_slice($a,$o,$l,$a!==array_values($a));})";
// The new value takes the key after the largest integer key, as [] gives.
constexpr const char* dictInsertClosure =
    "(function(&$a,$i,$v){$t=$a;$t[]=$v;end($t);$k=key($t);"
    "$a=array_slice($a,0,$i,true)+array($k=>$v)+array_slice($a,$i,null,true);})";

}  // namespace

// The methods by receiver type, then the global functions; a row is found
// by its receiver and name, wherever it stands.
const BuiltinEntry builtinTable[] = {
    method("setDyn", "void", typeVoid, keeps, F::none, 0, none, none, typeUnknown),
    method("toint", "intval", typeNumber, keeps, F::receiverFirst, 0, none, none, typeInteger),
    method("tointeger", "intval", typeNumber, keeps, F::receiverFirst, 0, none, none, typeInteger),
    method("toreal", "doubleval", typeNumber, keeps, F::receiverFirst, 0, none, none, typeReal),
    method("totext", "strval", typeNumber, keeps, F::receiverFirst, 0, none, none, typeText),
    method("tonatural", "intval", typeNumber, keeps, F::receiverFirst, 0, none, none, typeNatural),
    method("totext", "strval", typeInteger, keeps, F::receiverFirst, 0, none, none, typeText),
    method("toreal", "doubleval", typeInteger, keeps, F::receiverFirst, 0, none, none, typeReal),
    method("tonatural", "intval", typeInteger, keeps, F::receiverFirst, 0, none, none, typeNatural),
    method("totext", "strval", typeReal, keeps, F::receiverFirst, 0, none, none, typeText),
    method("toint", "intval", typeReal, keeps, F::receiverFirst, 0, none, none, typeInteger),
    method("tointeger", "intval", typeReal, keeps, F::receiverFirst, 0, none, none, typeInteger),
    method("tonatural", "intval", typeReal, keeps, F::receiverFirst, 0, none, none, typeNatural),
    method("tointeger", "intval", typeNatural, keeps, F::receiverFirst, 0, none, none, typeInteger),
    method("totext", "strval", typeNatural, keeps, F::receiverFirst, 0, none, none, typeText),
    method("toreal", "doubleval", typeNatural, keeps, F::receiverFirst, 0, none, none, typeReal),
    method("toint", "intval", typeNatural, keeps, F::receiverFirst, 0, none, none, typeInteger),
    // PHP has no strcat: append the argument to the receiver.
    method("cat", "(function($b,$a){return $a.$b;})", typeText, changes, F::assignReceiverLast, 1, typeText, none, typeVoid),
    method("capitalize", "ucfirst", typeText, keeps, F::receiverFirst, 0, none, none, typeText),
    method("compare", "strcasecmp", typeText, keeps, F::receiverFirst, 1, typeText, none, typeInteger),
    guarding(method("dup", "str_repeat", typeText, keeps, F::receiverFirst, 1, typeInteger, none, typeText), 0, ArgumentEdge::count),
    // with an offset outside the text: not found, as PHP 7 gave it
    method("find", "strpos", typeText, keeps, F::searchInText, 2, typeText, typeInteger+optional, typeInteger),
    method("findLast", "strrpos", typeText, keeps, F::searchInText, 2, typeText, typeInteger+optional, typeInteger),
    method("findLex", "stripos", typeText, keeps, F::searchInText, 2, typeText, typeInteger+optional, typeInteger),
    method("identical", "strcmp", typeText, keeps, F::receiverFirst, 1, typeText, none, typeInteger),
    method("insert", "", typeText, keeps, F::substrReplace, 2, typeInteger, typeText, typeVoid),
    method("isnumber", "is_numeric", typeText, keeps, F::receiverFirst, 0, none, none, typeBoolean),
    method("length", "strlen", typeText, keeps, F::receiverFirst, 0, none, none, typeInteger),
    method("lower", "strtolower", typeText, keeps, F::receiverFirst, 0, none, none, typeText),
    method("ltrim", "ltrim", typeText, keeps, F::receiverFirst, 0, none, none, typeText),
    method("replace", "str_replace", typeText, keeps, F::assignReceiverLast, 2, typeText, typeText, typeText),
    // a text's characters the other way round
    method("reverse", "strrev", typeText, keeps, F::receiverFirst, 0, none, none, typeText),
    guarding(method("reserve", "str_repeat", typeText, keeps, F::strRepeatZero, 1, typeInteger, none, typeVoid), 0, ArgumentEdge::count),
    method("rtrim", "rtrim", typeText, keeps, F::receiverFirst, 0, none, none, typeText),
    guarding(method("split", "explode", typeText, keeps, F::receiverLast, 1, typeText, none, typeArray), 0, ArgumentEdge::separator),
    method("trim", "trim", typeText, keeps, F::receiverFirst, 0, none, none, typeText),
    method("tofunction", "", typeText, keeps, F::receiverAsIs, 0, none, none, typeFunction),
    method("toint", "intval", typeText, keeps, F::receiverFirst, 0, none, none, typeInteger),
    method("tointeger", "intval", typeText, keeps, F::receiverFirst, 0, none, none, typeInteger),
    method("tonumber", "doubleval", typeText, keeps, F::receiverFirst, 0, none, none, typeNumber),
    method("toreal", "doubleval", typeText, keeps, F::receiverFirst, 0, none, none, typeReal),
    method("tonatural", "doubleval", typeText, keeps, F::receiverFirst, 0, none, none, typeNatural),
    method("tostr", "", typeText, keeps, F::receiverAsIs, 0, none, none, typeCharPtr),
    method("totext", "", typeText, keeps, F::receiverAsIs, 0, none, none, typeText),
    guarding(method("tofile", "file_put_contents", typeText, keeps, F::receiverLast, 1, typeText, none, typeVoid), 0, ArgumentEdge::path),
    method("upper", "strtoupper", typeText, keeps, F::receiverFirst, 0, none, none, typeText),
    method("wrap", "wordwrap", typeText, keeps, F::receiverFirst, 0, none, none, typeText),
    guarding(method("fill", "str_repeat", typeText, changes, F::assignResult, 2, typeText, typeInteger, typeText), 1, ArgumentEdge::count),
    method("slice", "substr", typeText, keeps, F::receiverFirst, 2, typeInteger, typeInteger+optional, typeText),
    method("begin", "reset", typeArray, keeps, F::receiverFirst, 0, none, none, typeVar),
    method("dec", "prev", typeArray, keeps, F::receiverFirst, 0, none, none, typeVar),
    method("display", "print_r", typeArray, keeps, F::receiverFirst, 0, none, none, typeVoid),
    method("end", "end", typeArray, keeps, F::receiverFirst, 0, none, none, typeVar),
    method("empty", "empty", typeArray, keeps, F::receiverFirst, 0, none, none, typeBoolean),
    // an object is found by identity
    method("find", "array_search", typeArray, keeps, F::searchValue, 1, typeVar, none, typeInteger),
    // in_array needs the value looked for.
    method("inarray", "in_array", typeArray, keeps, F::searchValue, 1, typeVar, none, typeBoolean),
    method("inc", "next", typeArray, keeps, F::receiverFirst, 0, none, none, typeVar),
    method("index", "key", typeArray, keeps, F::receiverFirst, 0, none, none, typeInteger),
    method("insert", "", typeArray, keeps, F::arraySplice, 2, typeInteger, typeVar, typeVoid),
    method("join", "implode", typeArray, keeps, F::receiverLast, 1, typeText, none, typeText),
    method("key", "key", typeArray, keeps, F::receiverFirst, 0, none, none, typeText),
    method("length", "count", typeArray, keeps, F::receiverFirst, 0, none, none, typeInteger),
    // true when the file was read; an empty array when it was not
    guarding(method("load", "file", typeArray, changes, F::loadFile, 2, typeText, typeInteger+optional, typeBoolean), 0, ArgumentEdge::path),
    guarding(method("store", "", typeArray, changes, F::filePutLines, 2, typeText, typeBoolean+optional, typeVoid), 0, ArgumentEdge::path),
    // the receiver takes the mapped values
    method("map", "array_map", typeArray, changes, F::assignReceiverLast, 1, typeFunction, none, typeArray),
    // nil for an empty array
    method("max", "max", typeArray, keeps, F::nonEmptyOrFalse, 0, none, none, typeVar),
    // the receiver takes the merged values; a list stays one
    method("merge", "array_merge", typeArray, changes, F::assignReceiverFirst, -1, typeVar, none, typeArray),
    method("min", "min", typeArray, keeps, F::nonEmptyOrFalse, 0, none, none, typeVar),
    method("pack", "", typeArray, keeps, F::spliceFromStart, 0, none, none, typeVoid),
    method("pop", "array_pop", typeArray, keeps, F::receiverFirst, 0, none, none, typeVar),
    method("push", "array_push", typeArray, changes, F::receiverFirst, 1, typeVar, none, typeVoid),
    method("rand", "array_rand", typeArray, keeps, F::nonEmptyOrFalse, 0, none, none, typeVar),
    method("reverse", "array_reverse", typeArray, keeps, F::receiverFirst, 0, none, none, typeList),
    method("shift", "array_shift", typeArray, keeps, F::receiverFirst, 0, none, none, typeVar),
    method("size", "count", typeArray, keeps, F::receiverFirst, 0, none, none, typeInteger),
    method("slice", "array_slice", typeArray, keeps, F::receiverFirst, 2, typeInteger, typeInteger, typeList),
    method("sort", "sort", typeArray, keeps, F::receiverFirst, 1, typeInteger+optional, none, typeVoid),
    method("rsort", "rsort", typeArray, keeps, F::receiverFirst, 1, typeInteger+optional, none, typeVoid),
    method("splice", "array_splice", typeArray, keeps, F::receiverFirst, 2, typeInteger, typeInteger, typeVoid),
    method("sum", "array_sum", typeArray, keeps, F::receiverFirst, 0, none, none, typeNumber),
    // implode takes the separator first.
    method("toString", "implode", typeArray, keeps, F::receiverLast, 1, typeText+optional, none, typeText),
    // implode takes the separator first.
    method("toText", "implode", typeArray, keeps, F::receiverLast, 1, typeText+optional, none, typeText),
    // a list numbered from 0 again
    method("unique", "array_unique", typeArray, keeps, F::renumbered, 0, none, none, typeList),
    method("unshift", "array_unshift", typeArray, changes, F::receiverFirst, 1, typeVar, none, typeVoid),
    method("value", "current", typeArray, keeps, F::receiverFirst, 0, none, none, typeVar),
    method("values", "array_values", typeArray, keeps, F::receiverFirst, 0, none, none, typeArray),
    method("keys", "array_keys", typeDict, keeps, F::receiverFirst, 0, none, none, typeList),
    // array_search takes the value first, the dict second; the key is a text.
    method("find", "array_search", typeDict, keeps, F::strvalOfCall, 1, typeText, none, typeText),
    // array_key_exists takes the key first, the dict second.
    method("hasKey", "array_key_exists", typeDict, keeps, F::receiverLast, 1, typeText, none, typeBoolean),
    // Loads "key=value" lines of a file into the dict.
    guarding(method("load", "parse_ini_file", typeDict, changes, F::loadFile, 2, typeText, typeInteger+optional, typeBoolean), 0, ArgumentEdge::path),
    method("sort", "asort", typeDict, keeps, F::receiverFirst, 1, typeInteger+optional, none, typeVoid),
    method("ksort", "ksort", typeDict, keeps, F::receiverFirst, 1, typeInteger+optional, none, typeVoid),
    method("unshift", "", typeDict, keeps, F::prependPair, 2, typeText, typeVar, typeVoid),
    method("values", "array_values", typeDict, keeps, F::receiverFirst, 0, none, none, typeArray),
    // The dict as XML text: nested dicts become elements (a list of them one
    // element each), "data" the text.
    method("toXML", toXmlClosure, typeDict, keeps, F::receiverFirst, 0, none, none, typeText),
    // A dict keeps its keys, also those that look like numbers ("101"):
    // array_merge, rsort, array_shift and array_splice would number them again.
    method("merge", "array_replace", typeDict, changes, F::assignReceiverFirst, -1, typeVar, none, typeDict),
    method("rsort", "arsort", typeDict, keeps, F::receiverFirst, 1, typeInteger+optional, none, typeVoid),
    method("reverse", "array_reverse,true", typeDict, keeps, F::receiverFirstNameTail, 0, none, none, typeDict),
    method("slice", "array_slice,true", typeDict, keeps, F::receiverFirstNameTail, 2, typeInteger, typeInteger, typeDict),
    method("shift", dictShiftClosure, typeDict, keeps, F::receiverFirst, 0, none, none, typeVar),
    method("splice", dictSpliceClosure, typeDict, keeps, F::receiverFirst, 2, typeInteger, typeInteger, typeVoid),
    method("insert", dictInsertClosure, typeDict, keeps, F::receiverFirst, 2, typeInteger, typeVar, typeVoid),
    // a dict's keys stay: numbering them again is all pack does
    method("pack", "", typeDict, keeps, F::receiverAsIs, 0, none, none, typeVoid),
    method("isArray", "is_array", typeVar, keeps, F::receiverFirst, 0, none, none, typeBoolean),
    method("isText", "is_string", typeVar, keeps, F::receiverFirst, 0, none, none, typeBoolean),
    method("isNumber", "is_double", typeVar, keeps, F::receiverFirst, 0, none, none, typeBoolean),
    method("isReal", "is_double", typeVar, keeps, F::receiverFirst, 0, none, none, typeBoolean),
    method("isBoolean", "is_bool", typeVar, keeps, F::receiverFirst, 0, none, none, typeBoolean),
    method("isNatural", "is_double", typeVar, keeps, F::receiverFirst, 0, none, none, typeBoolean),
    method("isInt", "is_int", typeVar, keeps, F::receiverFirst, 0, none, none, typeBoolean),
    method("isInteger", "is_int", typeVar, keeps, F::receiverFirst, 0, none, none, typeBoolean),
    method("isFile", "is_object", typeVar, keeps, F::receiverFirst, 0, none, none, typeBoolean),
    method("arraytype", "arrayType", typeVar, keeps, F::receiverAsIs, 0, none, none, typeInteger),
    method("toboolean", "toBoolean", typeVar, keeps, F::receiverAsIs, 0, none, none, typeBoolean),
    // PHP has no toInt.
    method("toint", "intval", typeVar, keeps, F::receiverFirst, 0, none, none, typeInteger),
    // PHP has no toInteger.
    method("tointeger", "intval", typeVar, keeps, F::receiverFirst, 0, none, none, typeInteger),
    method("toreal", "toReal", typeVar, keeps, F::receiverAsIs, 0, none, none, typeReal),
    method("tonatural", "toNatural", typeVar, keeps, F::receiverAsIs, 0, none, none, typeNatural),
    method("totext", "toText", typeVar, keeps, F::receiverAsIs, 0, none, none, typeText),
    method("tonumber", "toNumber", typeVar, keeps, F::receiverAsIs, 0, none, none, typeNumber),
    method("toarray", "toArray", typeVar, keeps, F::receiverAsIs, 0, none, none, typeArray),
    method("todict", "toDict", typeVar, keeps, F::receiverAsIs, 0, none, none, typeDict),
    method("tofile", "toFile", typeVar, keeps, F::receiverAsIs, 0, none, none, typeFile),
    method("toobject", "toObject", typeVar, keeps, F::receiverAsIs, 0, none, none, typeObject),
    method("tolist", "toList", typeVar, keeps, F::receiverAsIs, 0, typeInteger+optional, none, typeList),
    method("reverse", varReverseClosure, varHoldingArray, keeps, F::receiverFirst, 0, none, none, typeList),
    method("slice", varSliceClosure, varHoldingArray, keeps, F::receiverFirst, 2, typeInteger, typeInteger, typeList),
    guarding(method("open", "fopen", typeFile, changes, F::assignResultCaught, 2, typeText, typeText, typeInteger), 0, ArgumentEdge::path),
    method("close", "fclose", typeFile, changes, F::receiverFirst, 0, none, none, typeInteger),
    guarding(method("read", "fread", typeFile, keeps, F::receiverFirst, 1, typeInteger, none, typeText), 0, ArgumentEdge::length),
    method("write", "fwrite", typeFile, keeps, F::receiverFirst, 1, typeText, none, typeInteger),
    // the whole line, however long, its line end kept
    method("readline", "fgets", typeFile, keeps, F::receiverFirst, 0, none, none, typeText),
    method("writeline", "fputs", typeFile, keeps, F::receiverFirst, 1, typeText, none, typeVoid),
    method("eof", "feof", typeFile, keeps, F::receiverFirst, 0, none, none, typeBoolean),
    method("seek", "fseek", typeFile, keeps, F::receiverFirst, 1, typeInteger, none, typeInteger),
    // A file is an open handle: filesize wants a name.
    method("size", "(function($f){return fstat($f)[\"size\"];})", typeFile, keeps, F::receiverFirst, 0, none, none, typeNatural),
    // PHP has no filetime; a file is an open handle.
    method("time", "(function($f){return fstat($f)[\"mtime\"];})", typeFile, keeps, F::receiverFirst, 0, none, none, typeNatural),
    // file_exists wants a name; an open handle exists.
    method("exists", "is_resource", typeFile, keeps, F::receiverFirst, 0, none, none, typeBoolean),
    method("dir", "dir", typeDir, keeps, F::receiverAsIs, 1, typeText, none, typeDir),
    function("abs", "abs", S::plain, 1, typeNumber, none, none, none, typeNumber),
    function("sin", "sin", S::plain, 1, typeReal, none, none, none, typeReal),
    function("cos", "cos", S::plain, 1, typeReal, none, none, none, typeReal),
    function("tan", "tan", S::plain, 1, typeReal, none, none, none, typeReal),
    function("log", "log", S::plain, 1, typeReal, none, none, none, typeReal),
    function("sqrt", "sqrt", S::plain, 1, typeReal, none, none, none, typeReal),
    function("exp", "exp", S::plain, 1, typeReal, none, none, none, typeReal),
    function("asin", "asin", S::plain, 1, typeReal, none, none, none, typeReal),
    function("acos", "acos", S::plain, 1, typeReal, none, none, none, typeReal),
    function("atan", "atan", S::plain, 1, typeReal, none, none, none, typeReal),
    function("ceil", "ceil", S::plain, 1, typeReal, none, none, none, typeReal),
    function("floor", "floor", S::plain, 1, typeReal, none, none, none, typeReal),
    function("fmod", "fmod", S::plain, 2, typeNumber, typeNumber, none, none, typeNumber),
    function("pow", "pow", S::plain, 2, typeNumber, typeNumber, none, none, typeNumber),
    function("sign", "", S::signOfValue, 1, typeNumber, none, none, none, typeInteger),
    function("time", "time", S::plain, 0, none, none, none, none, typeInteger),
    function("localtime", "localtime(time(),1", S::callOpenedByName, 0, none, none, none, none, typeDict),
    // a boolean, not the integer intval gives
    function("boolval", "boolval", S::plain, 1, typeInteger, none, none, none, typeBoolean),
    function("chr", "chr", S::plain, 1, typeInteger, none, none, none, typeText),
    function("ord", "ord", S::plain, 1, typeText, none, none, none, typeInteger),
    function("str", "strval", S::plain, 1, typeNumber, none, none, none, typeText),
    function("naturalval", "intval", S::plain, 1, typeVar, none, none, none, typeNatural),
    // PHP has no isArray.
    function("isList", "is_array", S::plain, 1, typeVar, none, none, none, typeBoolean),
    function("die", "die", S::plain, 1, typeText, none, none, none, typeVoid),
    guarding(function("exec", "system", S::plain, 1, typeText, none, none, none, typeInteger), 0, ArgumentEdge::path),
    function("exit", "exit", S::plain, 1, typeVar+optional, none, none, none, typeVoid),
    function("max", "max", S::plain, 2, typeVar, typeVar, none, none, typeVar),
    function("min", "min", S::plain, 2, typeVar, typeVar, none, none, typeVar),
    guarding(function("pad", "str_pad", S::plain, 4, typeText, typeInteger, typeText+optional, typeInteger+optional, typeText), 2, ArgumentEdge::padding),
    function("plural", "", S::pluralSuffix, 1, typeInteger, none, none, none, typeText),
    function("rand", "rand", S::plain, 0, none, none, none, none, typeInteger),
    function("randomize", "srand", S::plain, 1, typeInteger, none, none, none, typeVoid),
    function("range", "range", S::plain, 2, typeInteger, typeInteger, none, none, typeArray),
    function("swap", "list", S::swapByTemporary, 2, typeVar, typeVar, none, none, typeVoid),
    guarding(function("system", "system", S::plain, 1, typeText, none, none, none, typeInteger), 0, ArgumentEdge::path),
    function("round", "round", S::plain, 1, typeNumber, none, none, none, typeNumber),
    function("unlink", "unlink", S::plain, 1, typeCharPtr, none, none, none, typeBoolean),
    function("rename", "rename", S::plain, 2, typeCharPtr, typeCharPtr, none, none, typeBoolean),
    function("chdir", "chdir", S::plain, 1, typeCharPtr, none, none, none, typeBoolean),
    function("mkdir", "mkdir", S::plain, 1, typeCharPtr, none, none, none, typeBoolean),
    function("rmdir", "rmdir", S::plain, 1, typeCharPtr, none, none, none, typeBoolean),
    // PHP has no is_associative; the test takes any value.
    function("is_dict", "(function($a){return is_array($a)&&$a!==array_values($a);})", S::plain, 1, typeVar, none, none, none, typeBoolean),
    function("is_dir", "is_dir", S::plain, 1, typeCharPtr, none, none, none, typeBoolean),
    function("is_file", "is_file", S::plain, 1, typeCharPtr, none, none, none, typeBoolean),
    function("filetype", "filetype", S::plain, 1, typeCharPtr, none, none, none, typeText),
    function("filesize", "filesize", S::plain, 1, typeCharPtr, none, none, none, typeNumber),
    function("filetime", "filemtime", S::plain, 1, typeCharPtr, none, none, none, typeInteger),
    function("file_exists", "file_exists", S::plain, 1, typeCharPtr, none, none, none, typeBoolean),
    guarding(function("fileToArray", "file", S::plain, 1, typeCharPtr, none, none, none, typeArray), 0, ArgumentEdge::path),
    function("getcwd", "getcwd", S::plain, 0, none, none, none, none, typeText),
    guarding(function("scandir", "scandir", S::plain, 1, typeCharPtr, none, none, none, typeArray), 0, ArgumentEdge::path),
    function("opendir", "opendir", S::plain, 1, typeCharPtr, none, none, none, typeDir),
    function("closedir", "closedir", S::plain, 1, typeDir, none, none, none, typeVoid),
    function("readdir", "readdir", S::plain, 1, typeDir, none, none, none, typeText),
    function("rewinddir", "rewinddir", S::plain, 1, typeDir, none, none, none, typeVoid),
};

// Counted from the array's size, so adding or removing a row in builtinTable needs no other change
// here.
const int builtinRowCount = static_cast<int>(sizeof builtinTable / sizeof builtinTable[0]);

// Defined after builtinTable in this file, so its constructor, which reads every row, runs only
// after the rows are initialised.
MethodTable methodTable;

// True only for rows that return text and whose PHP name is one of the six listed, compared
// exactly, so a closure or a different name never matches.
bool textOrFalse(const BuiltinEntry& row) {
    static const char* const names[] = {"fgets", "fread", "readdir", "key", "getcwd",
                                        "filetype"};
    if (row.result != typeText)
        return false;
    std::string_view name = row.phpName;
    // Drops a tail after a comma, so "array_reverse,true" is compared as "array_reverse"; with no
    // comma, find gives npos and the whole name stays.
    name = name.substr(0, name.find(','));
    for (const char* n : names)
        if (name == n)
            return true;
    return false;
}

namespace {

// A name's byte as equalsIgnoreCase compares it: folded from 32 to 127.
inline unsigned char folded(char c) {
    unsigned char byte = static_cast<unsigned char>(c);
    // Setting bit 0x20 maps ASCII capitals onto lower case: 'A' (65) becomes 97, 'a'; bytes
    // outside 32 to 127 are compared unchanged.
    return byte >= 32 && byte <= 127 ? byte | 0x20 : byte;
}

// The slot a receiver and a name hash to (FNV-1a over the folded name).
inline size_t slotOf(int receiver, std::string_view name, size_t mask) {
    // The receiver is mixed into the starting value, so the same name under different receivers,
    // such as find for text, array and dict, generally lands in different slots.
    uint32_t hash = 2166136261u ^ static_cast<uint32_t>(receiver + 2);
    hash *= 16777619u;
    for (char c : name) {
        hash ^= folded(c);
        hash *= 16777619u;
    }
    // The slot count is a power of two and mask is that count minus one, so the AND keeps the
    // hash's low bits as the slot index.
    return hash & mask;
}

// Compares a counted name with a NUL-terminated row name byte by byte after folding, so "LENGTH"
// matches "length".
inline bool sameName(std::string_view name, const char* rowName) {
    size_t i = 0;
    for (; i < name.size(); ++i)
        if (rowName[i] == '\0' || folded(name[i]) != folded(rowName[i]))
            return false;
    // The row name must end exactly where the given name does: "find" against "findLast" stops on
    // 'L' and is false.
    return rowName[i] == '\0';
}

// The receivers whose methods a var value may call, the first that has a
// method of the name taking it.
constexpr int varReceivers[] = {typeNumber, typeInteger, typeReal, typeNatural, typeText,
                                typeArray,  typeDict,    typeVar,  typeFile,    typeDir};

}  // namespace

// Fills an open-addressed table with linear probing, one pointer per slot into builtinTable, so no
// row is copied.
MethodTable::MethodTable() {
    size_t size = 1;
    // The smallest power of two at least four times the row count: 250 rows would need 1000 and
    // get 1024. At least three quarters of the slots stay empty, so every probe in rowNamed
    // reaches an empty slot and ends.
    while (size < static_cast<size_t>(builtinRowCount) * 4)
        size *= 2;
    slots_.assign(size, nullptr);
    const size_t mask = size - 1;
    for (int i = 0; i < builtinRowCount; ++i) {
        const BuiltinEntry& row = builtinTable[i];
        // A later row with the same receiver and folded name probes to the slot already holding
        // the first one and is left out, so only the first such row can ever be found.
        size_t slot = slotOf(row.receiver, row.name, mask);
        // the first row of a receiver and name is the one found
        while (slots_[slot] && !(slots_[slot]->receiver == row.receiver &&
                                 sameName(row.name, slots_[slot]->name)))
            slot = (slot + 1) & mask;
        // The loop stopped either on an empty slot, which takes the row, or on the earlier
        // duplicate, which is kept.
        if (!slots_[slot])
            slots_[slot] = &row;
    }
}

// Returns null when no row has this receiver and name, case ignored.
const BuiltinEntry* MethodTable::rowNamed(int receiver, const std::string& name) const {
    const size_t mask = slots_.size() - 1;
    // Probing follows the constructor's order and stops at the first empty slot, since a stored
    // row never sits beyond an empty slot on its probe path.
    for (size_t slot = slotOf(receiver, name, mask); slots_[slot]; slot = (slot + 1) & mask) {
        const BuiltinEntry* row = slots_[slot];
        if (row->receiver == receiver && sameName(name, row->name))
            return row;
    }
    return nullptr;
}

// Resolves a method for a value of the given type and also leaves the result in found for
// pushFunctionParameters.
const BuiltinEntry* MethodTable::findForType(const std::string& name, int type) {
    // Every typed array shares the typeArray rows.
    if (isTypedArray(type)) type = typeArray;
    found = nullptr;
    // A negative type has no rows, and found is already reset to null.
    if (type < 0)
        return found;
    // A var tries receivers in varReceivers order and takes the first hit: var.length() resolves
    // to the typeText row, strlen, because typeText comes before typeArray, where length is count.
    if (type == typeVar) {
        for (int receiver : varReceivers)
            if ((found = rowNamed(receiver, name)))
                break;
        return found;
    }
    // A dict's own rows win over array rows of the same name: reverse on a dict gives
    // "array_reverse,true", while push, which has no dict row, falls through to the array row
    // array_push.
    if (type == typeDict) {
        found = rowNamed(typeDict, name);
        if (found) return found;
        type = typeArray;
    }
    // Any other type only looks at its own receiver's rows.
    found = rowNamed(type, name);
    return found;
}

// Rows for a var known to hold an array come before the plain array rows: reverse finds
// varReverseClosure, push finds array_push. Unlike the find methods, this one does not set found.
const BuiltinEntry* MethodTable::arrayRowNamed(const std::string& name) const {
    const BuiltinEntry* own = rowNamed(varHoldingArray, name);
    return own ? own : rowNamed(typeArray, name);
}

// Looks only at dict rows, with no fallback to array rows, and records the hit in found.
const BuiltinEntry* MethodTable::findDictMethod(const std::string& name) {
    found = rowNamed(typeDict, name);
    return found;
}

// Global functions are the rows whose receiver is noReceiver; the hit is recorded in found as
// well.
const BuiltinEntry* MethodTable::findGlobalFunction(const std::string& name) {
    found = rowNamed(noReceiver, name);
    return found;
}

// Does nothing without a call record. Otherwise the three parameter lists are cleared first, so a
// method row or a failed lookup leaves the call with no parameters rather than stale ones.
void MethodTable::pushFunctionParameters() {
    if (!currentCall) return;
    currentCall->parameterTypes.clear();
    currentCall->parameterClassIndex.clear();
    currentCall->parameterAcceptsObject.clear();
    // Relies on found from the latest lookup; it is not cleared here.
    if (!found || !found->isFunction()) return;
    // Adds one parameter for each of the row's four argument slots, as stored, with 0 as the
    // second value.
    for (int type : found->argumentTypes) currentCall->addParameter(type, 0);
}

namespace {

// Name a predefined call's diagnostics carry: the call's record, or the
// row's own name when the record has none.
std::string callName(const BuiltinEntry& row) {
    // A name that is empty or equal to unknownName counts as missing, and the row's own name is
    // used.
    if (currentCall && !currentCall->name.empty() && currentCall->name != unknownName)
        return currentCall->name;
    return row.name;
}

}  // namespace

// Returns 1 when the current call's arguments fit the row, else 0, reporting only when report is
// set. For text find("x"), with slots typeText and typeInteger+optional and a count of 2, one
// argument is enough and is checked against typeText, while three fail the count check.
int MethodTable::checkRowArguments(const BuiltinEntry& row, int positions, bool report) {
    // Without a call record the call counts as having no arguments.
    int given = currentCall ? static_cast<int>(currentCall->argumentTypes.size()) : 0;
    int required = 0;
    // Only the first two slots can be required, and only values from just above noArgument up to
    // argumentTypeMask count, so a slot carrying bits above the mask does not count.
    for (int i = 0; i < 2; ++i)
        if (row.argumentTypes[i] > noArgument && row.argumentTypes[i] <= argumentTypeMask)
            ++required;
    // An argument count of -1, as merge has, takes any number of arguments and skips both count
    // checks.
    if (row.argumentCount != -1) {
        if (given < required) {
            if (report) reportArgumentCount(callName(row), required, given);
            return 0;
        }
        if (given > row.argumentCount) {
            if (report) reportArgumentCount(callName(row), row.argumentCount, given);
            return 0;
        }
    }
    // Every argument against its position's type; any number of them all
    // against the first's.
    for (int i = 0; i < given; ++i) {
        // With a count of -1 every argument is checked against slot 0: merge(a, b, c) checks all
        // three against typeVar.
        int at = row.argumentCount == -1 ? 0 : i;
        // positions bounds the slots that can be read: 2 for methods, 4 for functions.
        if (at >= positions) break;
        int declared = row.argumentTypes[at] & argumentTypeMask;
        // A zero in typeMatrix, indexed by declared type and given type, is the only rejection; a
        // noArgument slot accepts anything.
        if (declared == noArgument || typeMatrix[declared][currentCall->argumentTypes[i]] != 0)
            continue;
        if (report) reportErrorName(Msg::badArguments, callName(row));
        return 0;
    }
    return 1;
}

// A null row or a method row gives 0 without any report; function rows are checked over all four
// slots.
int MethodTable::checkFunctionArguments(const BuiltinEntry* row) {
    if (!row || !row->isFunction()) return 0;
    return checkRowArguments(*row, 4);
}

// A null row or a function row gives 0 without any report; method rows are checked over their two
// slots.
int MethodTable::checkMethodArguments(const BuiltinEntry* row, bool report) {
    if (!row || row->isFunction()) return 0;
    return checkRowArguments(*row, 2, report);
}
