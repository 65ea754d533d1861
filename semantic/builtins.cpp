#include "semantic/builtins.h"

#include <string_view>

#include <algorithm>

#include "emit/state.h"
#include "semantic/messages.h"
#include "semantic/symbols.h"
#include "semantic/text_util.h"
#include "semantic/types.h"

namespace {

using F = CallForm;
using S = FunctionForm;

constexpr BuiltinEntry method(const char* name, const char* phpName, int receiver, int modifies,
                              CallForm kind, int count, int argument1, int argument2, int result) {
    return BuiltinEntry{name, phpName, receiver, modifies, kind, S::plain, count,
                        {argument1, argument2, noArgument, noArgument}, result};
}

constexpr BuiltinEntry function(const char* name, const char* phpName, FunctionForm special,
                                int count, int argument1, int argument2, int argument3,
                                int argument4, int result) {
    return BuiltinEntry{name, phpName, typeUnknown, keepsReceiver, F::none, special, count,
                        {argument1, argument2, argument3, argument4}, result};
}

// The first separator has receiver separatorNumber and no PHP name, 0 in
// its other numbers; the final one has separatorNumber in every number.
constexpr BuiltinEntry separator(int number) {
    return BuiltinEntry{"---", "", separatorNumber, number, static_cast<CallForm>(number),
                        static_cast<FunctionForm>(number), number,
                        {number, number, number, number}, number};
}

// Short names for the table's columns.
constexpr int keeps = keepsReceiver;
constexpr int changes = changesReceiver;
constexpr int none = noArgument;
constexpr int optional = optionalArgument;

constexpr const char* toXmlClosure =
    R"php((function($d){$x=function($d)use(&$x){$a="";$c="";foreach($d as $k=>$v){if(is_array($v)){foreach($v&&array_keys($v)===range(0,count($v)-1)&&is_array(reset($v))?$v:array($v) as $e){$r=$x($e);$c.="<$k".$r[0].">".$r[1]."</$k>";}}elseif($k==="data"){$c.=htmlspecialchars(strval($v));}else{$a.=" $k=\"".htmlspecialchars(strval($v))."\"";}}return array($a,$c);};$r=$x($d);return $r[1];}))php";

// Dict methods that keep every key, passed the dict by reference.
constexpr const char* dictShiftClosure =
    "(function(&$a){if(!$a)return null;$v=reset($a);unset($a[key($a)]);return $v;})";
constexpr const char* dictSpliceClosure =
    "(function(&$a,$o,$l){$k=array_keys($a);array_splice($k,$o,$l);"
    "$a=array_intersect_key($a,array_flip($k));})";
// The new value takes the key after the largest integer key, as [] gives.
constexpr const char* dictInsertClosure =
    "(function(&$a,$i,$v){$t=$a;$t[]=$v;end($t);$k=key($t);"
    "$a=array_slice($a,0,$i,true)+array($k=>$v)+array_slice($a,$i,null,true);})";

}  // namespace

// Method rows grouped by receiver type (void, number, integer, real,
// natural, text, array, dict, var, file, dir), a separator, the global
// functions, a final separator.
const BuiltinEntry builtinTable[builtinRowCount] = {
    method("setDyn", "void", typeVoid, keeps, F::none, 0, none, none, typeUnknown),  // 0
    method("toint", "intval", typeNumber, keeps, F::receiverFirst, 0, none, none, typeInteger),  // 1
    method("tointeger", "intval", typeNumber, keeps, F::receiverFirst, 0, none, none, typeInteger),  // 2
    method("toreal", "doubleval", typeNumber, keeps, F::receiverFirst, 0, none, none, typeReal),  // 3
    method("totext", "strval", typeNumber, keeps, F::receiverFirst, 0, none, none, typeText),  // 4
    method("tonatural", "intval", typeNumber, keeps, F::receiverFirst, 0, none, none, typeNatural),  // 5
    method("totext", "strval", typeInteger, keeps, F::receiverFirst, 0, none, none, typeText),  // 6
    method("toreal", "doubleval", typeInteger, keeps, F::receiverFirst, 0, none, none, typeReal),  // 7
    method("tonatural", "intval", typeInteger, keeps, F::receiverFirst, 0, none, none, typeNatural),  // 8
    method("totext", "strval", typeReal, keeps, F::receiverFirst, 0, none, none, typeText),  // 9
    method("toint", "intval", typeReal, keeps, F::receiverFirst, 0, none, none, typeInteger),  // 10
    method("tointeger", "intval", typeReal, keeps, F::receiverFirst, 0, none, none, typeInteger),  // 11
    method("tonatural", "intval", typeReal, keeps, F::receiverFirst, 0, none, none, typeNatural),  // 12
    method("tointeger", "intval", typeNatural, keeps, F::receiverFirst, 0, none, none, typeInteger),  // 13
    method("totext", "strval", typeNatural, keeps, F::receiverFirst, 0, none, none, typeText),  // 14
    method("toreal", "doubleval", typeNatural, keeps, F::receiverFirst, 0, none, none, typeReal),  // 15
    method("toint", "intval", typeNatural, keeps, F::receiverFirst, 0, none, none, typeInteger),  // 16
    // PHP has no strcat: append the argument to the receiver.
    method("cat", "(function($b,$a){return $a.$b;})", typeText, changes, F::assignReceiverLast, 1, typeText, none, typeVoid),  // 17
    method("capitalize", "ucfirst", typeText, keeps, F::receiverFirst, 0, none, none, typeText),  // 18
    method("compare", "strcasecmp", typeText, keeps, F::receiverFirst, 1, typeText, none, typeInteger),  // 19
    guarding(method("dup", "str_repeat", typeText, keeps, F::receiverFirst, 1, typeInteger, none, typeText), 0, ArgumentEdge::count),  // 20
    // with an offset outside the text: not found, as PHP 7 gave it
    method("find", "strpos", typeText, keeps, F::searchInText, 2, typeText, typeInteger+optional, typeInteger),  // 21
    method("findLast", "strrpos", typeText, keeps, F::searchInText, 2, typeText, typeInteger+optional, typeInteger),  // 22
    method("findLex", "stripos", typeText, keeps, F::searchInText, 2, typeText, typeInteger+optional, typeInteger),  // 23
    method("identical", "strcmp", typeText, keeps, F::receiverFirst, 1, typeText, none, typeInteger),  // 24
    method("insert", "", typeText, keeps, F::substrReplace, 2, typeInteger, typeText, typeVoid),  // 25
    method("isnumber", "is_numeric", typeText, keeps, F::receiverFirst, 0, none, none, typeBoolean),  // 26
    method("length", "strlen", typeText, keeps, F::receiverFirst, 0, none, none, typeInteger),  // 27
    method("lower", "strtolower", typeText, keeps, F::receiverFirst, 0, none, none, typeText),  // 28
    method("ltrim", "ltrim", typeText, keeps, F::receiverFirst, 0, none, none, typeText),  // 29
    method("replace", "str_replace", typeText, keeps, F::assignReceiverLast, 2, typeText, typeText, typeText),  // 30
    // a text's characters the other way round
    method("reverse", "strrev", typeText, keeps, F::receiverFirst, 0, none, none, typeText),  // 31
    guarding(method("reserve", "str_repeat", typeText, keeps, F::strRepeatZero, 1, typeInteger, none, typeVoid), 0, ArgumentEdge::count),  // 32
    method("rtrim", "rtrim", typeText, keeps, F::receiverFirst, 0, none, none, typeText),  // 33
    guarding(method("split", "explode", typeText, keeps, F::receiverLast, 1, typeText, none, typeArray), 0, ArgumentEdge::separator),  // 34
    method("trim", "trim", typeText, keeps, F::receiverFirst, 0, none, none, typeText),  // 35
    method("tofunction", "", typeText, keeps, F::receiverAsIs, 0, none, none, typeFunction),  // 36
    method("toint", "intval", typeText, keeps, F::receiverFirst, 0, none, none, typeInteger),  // 37
    method("tointeger", "intval", typeText, keeps, F::receiverFirst, 0, none, none, typeInteger),  // 38
    method("tonumber", "doubleval", typeText, keeps, F::receiverFirst, 0, none, none, typeNumber),  // 39
    method("toreal", "doubleval", typeText, keeps, F::receiverFirst, 0, none, none, typeReal),  // 40
    method("tonatural", "doubleval", typeText, keeps, F::receiverFirst, 0, none, none, typeNatural),  // 41
    method("tostr", "", typeText, keeps, F::receiverAsIs, 0, none, none, typeCharPtr),  // 42
    method("totext", "", typeText, keeps, F::receiverAsIs, 0, none, none, typeText),  // 43
    guarding(method("tofile", "file_put_contents", typeText, keeps, F::receiverLast, 1, typeText, none, typeVoid), 0, ArgumentEdge::path),  // 44
    method("upper", "strtoupper", typeText, keeps, F::receiverFirst, 0, none, none, typeText),  // 45
    method("wrap", "wordwrap", typeText, keeps, F::receiverFirst, 0, none, none, typeText),  // 46
    guarding(method("fill", "str_repeat", typeText, changes, F::assignResult, 2, typeText, typeInteger, typeText), 1, ArgumentEdge::count),  // 47
    method("slice", "substr", typeText, keeps, F::receiverFirst, 2, typeInteger, typeInteger+optional, typeText),  // 48
    method("begin", "reset", typeArray, keeps, F::receiverFirst, 0, none, none, typeVar),  // 49
    method("dec", "prev", typeArray, keeps, F::receiverFirst, 0, none, none, typeVar),  // 50
    method("display", "print_r", typeArray, keeps, F::receiverFirst, 0, none, none, typeVoid),  // 51
    method("end", "end", typeArray, keeps, F::receiverFirst, 0, none, none, typeVar),  // 52
    method("empty", "empty", typeArray, keeps, F::receiverFirst, 0, none, none, typeBoolean),  // 53
    method("find", "array_search", typeArray, keeps, F::receiverLast, 1, typeVar, none, typeInteger),  // 54
    // in_array needs the value looked for.
    method("inarray", "in_array", typeArray, keeps, F::receiverLast, 1, typeVar, none, typeBoolean),  // 55
    method("inc", "next", typeArray, keeps, F::receiverFirst, 0, none, none, typeVar),  // 56
    method("index", "key", typeArray, keeps, F::receiverFirst, 0, none, none, typeInteger),  // 57
    method("insert", "", typeArray, keeps, F::arraySplice, 2, typeInteger, typeVar, typeVoid),  // 58
    method("join", "implode", typeArray, keeps, F::receiverLast, 1, typeText, none, typeText),  // 59
    method("key", "key", typeArray, keeps, F::receiverFirst, 0, none, none, typeText),  // 60
    method("length", "count", typeArray, keeps, F::receiverFirst, 0, none, none, typeInteger),  // 61
    // true when the file was read; an empty array when it was not
    guarding(method("load", "file", typeArray, changes, F::loadFile, 2, typeText, typeInteger+optional, typeBoolean), 0, ArgumentEdge::path),  // 62
    guarding(method("store", "", typeArray, changes, F::filePutLines, 2, typeText, typeBoolean+optional, typeVoid), 0, ArgumentEdge::path),  // 63
    // the receiver takes the mapped values
    method("map", "array_map", typeArray, changes, F::assignReceiverLast, 1, typeFunction, none, typeArray),  // 64
    // nil for an empty array
    method("max", "max", typeArray, keeps, F::nonEmptyOrFalse, 0, none, none, typeVar),  // 65
    // the receiver takes the merged values; a list stays one
    method("merge", "array_merge", typeArray, changes, F::assignReceiverFirst, -1, typeVar, none, typeArray),  // 66
    method("min", "min", typeArray, keeps, F::nonEmptyOrFalse, 0, none, none, typeVar),  // 67
    method("pack", "", typeArray, keeps, F::spliceFromStart, 0, none, none, typeVoid),  // 68
    method("pop", "array_pop", typeArray, keeps, F::receiverFirst, 0, none, none, typeVar),  // 69
    method("push", "array_push", typeArray, changes, F::receiverFirst, 1, typeVar, none, typeVoid),  // 70
    method("rand", "array_rand", typeArray, keeps, F::nonEmptyOrFalse, 0, none, none, typeVar),  // 71
    method("reverse", "array_reverse", typeArray, keeps, F::receiverFirst, 0, none, none, typeList),  // 72
    method("shift", "array_shift", typeArray, keeps, F::receiverFirst, 0, none, none, typeVar),  // 73
    method("size", "count", typeArray, keeps, F::receiverFirst, 0, none, none, typeInteger),  // 74
    method("slice", "array_slice", typeArray, keeps, F::receiverFirst, 2, typeInteger, typeInteger, typeList),  // 75
    method("sort", "sort", typeArray, keeps, F::receiverFirst, 1, typeInteger+optional, none, typeVoid),  // 76
    method("rsort", "rsort", typeArray, keeps, F::receiverFirst, 1, typeInteger+optional, none, typeVoid),  // 77
    method("splice", "array_splice", typeArray, keeps, F::receiverFirst, 2, typeInteger, typeInteger, typeVoid),  // 78
    method("sum", "array_sum", typeArray, keeps, F::receiverFirst, 0, none, none, typeNumber),  // 79
    // implode takes the separator first.
    method("toString", "implode", typeArray, keeps, F::receiverLast, 1, typeText+optional, none, typeText),  // 80
    // implode takes the separator first.
    method("toText", "implode", typeArray, keeps, F::receiverLast, 1, typeText+optional, none, typeText),  // 81
    // a list numbered from 0 again
    method("unique", "array_unique", typeArray, keeps, F::renumbered, 0, none, none, typeList),  // 82
    method("unshift", "array_unshift", typeArray, changes, F::receiverFirst, 1, typeVar, none, typeVoid),  // 83
    method("value", "current", typeArray, keeps, F::receiverFirst, 0, none, none, typeVar),  // 84
    method("values", "array_values", typeArray, keeps, F::receiverFirst, 0, none, none, typeArray),  // 85
    method("keys", "array_keys", typeDict, keeps, F::receiverFirst, 0, none, none, typeList),  // 86
    // array_search takes the value first, the dict second; the key is a text.
    method("find", "array_search", typeDict, keeps, F::strvalOfCall, 1, typeText, none, typeText),  // 87
    // array_key_exists takes the key first, the dict second.
    method("hasKey", "array_key_exists", typeDict, keeps, F::receiverLast, 1, typeText, none, typeBoolean),  // 88
    // Loads "key=value" lines of a file into the dict.
    guarding(method("load", "parse_ini_file", typeDict, changes, F::loadFile, 2, typeText, typeInteger+optional, typeBoolean), 0, ArgumentEdge::path),  // 89
    method("sort", "asort", typeDict, keeps, F::receiverFirst, 1, typeInteger+optional, none, typeVoid),  // 90
    method("ksort", "ksort", typeDict, keeps, F::receiverFirst, 1, typeInteger+optional, none, typeVoid),  // 91
    method("unshift", "", typeDict, keeps, F::prependPair, 2, typeText, typeVar, typeVoid),  // 92
    method("values", "array_values", typeDict, keeps, F::receiverFirst, 0, none, none, typeArray),  // 93
    // The dict as XML text: nested dicts become elements (a list of them one
    // element each), "data" the text.
    method("toXML", toXmlClosure, typeDict, keeps, F::receiverFirst, 0, none, none, typeText),  // 94
    // A dict keeps its keys, also those that look like numbers ("101"):
    // array_merge, rsort, array_shift and array_splice would number them again.
    method("merge", "array_replace", typeDict, changes, F::assignReceiverFirst, -1, typeVar, none, typeDict),  // 95
    method("rsort", "arsort", typeDict, keeps, F::receiverFirst, 1, typeInteger+optional, none, typeVoid),  // 96
    method("reverse", "array_reverse,true", typeDict, keeps, F::receiverFirstNameTail, 0, none, none, typeDict),  // 97
    method("slice", "array_slice,true", typeDict, keeps, F::receiverFirstNameTail, 2, typeInteger, typeInteger, typeDict),  // 98
    method("shift", dictShiftClosure, typeDict, keeps, F::receiverFirst, 0, none, none, typeVar),  // 99
    method("splice", dictSpliceClosure, typeDict, keeps, F::receiverFirst, 2, typeInteger, typeInteger, typeVoid),  // 100
    method("insert", dictInsertClosure, typeDict, keeps, F::receiverFirst, 2, typeInteger, typeVar, typeVoid),  // 101
    method("isArray", "is_array", typeVar, keeps, F::receiverFirst, 0, none, none, typeBoolean),  // 102
    method("isText", "is_string", typeVar, keeps, F::receiverFirst, 0, none, none, typeBoolean),  // 103
    method("isNumber", "is_double", typeVar, keeps, F::receiverFirst, 0, none, none, typeBoolean),  // 104
    method("isReal", "is_double", typeVar, keeps, F::receiverFirst, 0, none, none, typeBoolean),  // 105
    method("isBoolean", "is_bool", typeVar, keeps, F::receiverFirst, 0, none, none, typeBoolean),  // 106
    method("isNatural", "is_double", typeVar, keeps, F::receiverFirst, 0, none, none, typeBoolean),  // 107
    method("isInt", "is_int", typeVar, keeps, F::receiverFirst, 0, none, none, typeBoolean),  // 108
    method("isInteger", "is_int", typeVar, keeps, F::receiverFirst, 0, none, none, typeBoolean),  // 109
    method("isFile", "is_object", typeVar, keeps, F::receiverFirst, 0, none, none, typeBoolean),  // 110
    method("arraytype", "arrayType", typeVar, keeps, F::receiverAsIs, 0, none, none, typeInteger),  // 111
    method("toboolean", "toBoolean", typeVar, keeps, F::receiverAsIs, 0, none, none, typeBoolean),  // 112
    // PHP has no toInt.
    method("toint", "intval", typeVar, keeps, F::receiverFirst, 0, none, none, typeInteger),  // 113
    // PHP has no toInteger.
    method("tointeger", "intval", typeVar, keeps, F::receiverFirst, 0, none, none, typeInteger),  // 114
    method("toreal", "toReal", typeVar, keeps, F::receiverAsIs, 0, none, none, typeReal),  // 115
    method("tonatural", "toNatural", typeVar, keeps, F::receiverAsIs, 0, none, none, typeNatural),  // 116
    method("totext", "toText", typeVar, keeps, F::receiverAsIs, 0, none, none, typeText),  // 117
    method("tonumber", "toNumber", typeVar, keeps, F::receiverAsIs, 0, none, none, typeNumber),  // 118
    method("toarray", "toArray", typeVar, keeps, F::receiverAsIs, 0, none, none, typeArray),  // 119
    method("todict", "toDict", typeVar, keeps, F::receiverAsIs, 0, none, none, typeDict),  // 120
    method("tofile", "toFile", typeVar, keeps, F::receiverAsIs, 0, none, none, typeFile),  // 121
    method("toobject", "toObject", typeVar, keeps, F::receiverAsIs, 0, none, none, typeObject),  // 122
    method("tolist", "toList", typeVar, keeps, F::receiverAsIs, 0, typeInteger+optional, none, typeObject),  // 123
    guarding(method("open", "fopen", typeFile, changes, F::assignResultCaught, 2, typeText, typeText, typeInteger), 0, ArgumentEdge::path),  // 124
    method("close", "fclose", typeFile, changes, F::receiverFirst, 0, none, none, typeInteger),  // 125
    guarding(method("read", "fread", typeFile, keeps, F::receiverFirst, 1, typeInteger, none, typeText), 0, ArgumentEdge::length),  // 126
    method("write", "fwrite", typeFile, keeps, F::receiverFirst, 1, typeText, none, typeInteger),  // 127
    method("readline", "fgets,65536", typeFile, keeps, F::receiverFirstNameTail, 0, none, none, typeText),  // 128
    method("writeline", "fputs", typeFile, keeps, F::receiverFirst, 1, typeText, none, typeVoid),  // 129
    method("eof", "feof", typeFile, keeps, F::receiverFirst, 0, none, none, typeBoolean),  // 130
    method("seek", "fseek", typeFile, keeps, F::receiverFirst, 1, typeInteger, none, typeInteger),  // 131
    // A file is an open handle: filesize wants a name.
    method("size", "(function($f){return fstat($f)[\"size\"];})", typeFile, keeps, F::receiverFirst, 0, none, none, typeNatural),  // 132
    // PHP has no filetime; a file is an open handle.
    method("time", "(function($f){return fstat($f)[\"mtime\"];})", typeFile, keeps, F::receiverFirst, 0, none, none, typeNatural),  // 133
    // file_exists wants a name; an open handle exists.
    method("exists", "is_resource", typeFile, keeps, F::receiverFirst, 0, none, none, typeBoolean),  // 134
    method("dir", "dir", typeDir, keeps, F::receiverAsIs, 1, typeText, none, typeDir),  // 135
    separator(0),  // 136
    function("abs", "abs", S::plain, 1, typeNumber, none, none, none, typeNumber),  // 137
    function("sin", "sin", S::plain, 1, typeReal, none, none, none, typeReal),  // 138
    function("cos", "cos", S::plain, 1, typeReal, none, none, none, typeReal),  // 139
    function("tan", "tan", S::plain, 1, typeReal, none, none, none, typeReal),  // 140
    function("log", "log", S::plain, 1, typeReal, none, none, none, typeReal),  // 141
    function("sqrt", "sqrt", S::plain, 1, typeReal, none, none, none, typeReal),  // 142
    function("exp", "exp", S::plain, 1, typeReal, none, none, none, typeReal),  // 143
    function("asin", "asin", S::plain, 1, typeReal, none, none, none, typeReal),  // 144
    function("acos", "acos", S::plain, 1, typeReal, none, none, none, typeReal),  // 145
    function("atan", "atan", S::plain, 1, typeReal, none, none, none, typeReal),  // 146
    function("ceil", "ceil", S::plain, 1, typeReal, none, none, none, typeReal),  // 147
    function("floor", "floor", S::plain, 1, typeReal, none, none, none, typeReal),  // 148
    function("fmod", "fmod", S::plain, 2, typeNumber, typeNumber, none, none, typeNumber),  // 149
    function("pow", "pow", S::plain, 2, typeNumber, typeNumber, none, none, typeNumber),  // 150
    function("sign", "", S::signOfValue, 1, typeNumber, none, none, none, typeInteger),  // 151
    function("time", "time", S::plain, 0, none, none, none, none, typeInteger),  // 152
    function("localtime", "localtime(time(),1", S::callOpenedByName, 0, none, none, none, none, typeDict),  // 153
    // a boolean, not the integer intval gives
    function("boolval", "boolval", S::plain, 1, typeInteger, none, none, none, typeBoolean),  // 154
    function("chr", "chr", S::plain, 1, typeInteger, none, none, none, typeText),  // 155
    function("ord", "ord", S::plain, 1, typeText, none, none, none, typeInteger),  // 156
    function("str", "strval", S::plain, 1, typeNumber, none, none, none, typeText),  // 157
    function("naturalval", "intval", S::plain, 1, typeVar, none, none, none, typeNatural),  // 158
    // PHP has no isArray.
    function("isList", "is_array", S::plain, 1, typeVar, none, none, none, typeBoolean),  // 159
    function("die", "die", S::plain, 1, typeText, none, none, none, typeVoid),  // 160
    guarding(function("exec", "system", S::plain, 1, typeText, none, none, none, typeInteger), 0, ArgumentEdge::path),  // 161
    function("exit", "exit", S::plain, 1, typeVar+optional, none, none, none, typeVoid),  // 162
    function("max", "max", S::plain, 2, typeVar, typeVar, none, none, typeVar),  // 163
    function("min", "min", S::plain, 2, typeVar, typeVar, none, none, typeVar),  // 164
    guarding(function("pad", "str_pad", S::plain, 4, typeText, typeInteger, typeText+optional, typeInteger+optional, typeText), 2, ArgumentEdge::padding),  // 165
    function("plural", "", S::pluralSuffix, 1, typeInteger, none, none, none, typeText),  // 166
    function("rand", "rand", S::plain, 0, none, none, none, none, typeInteger),  // 167
    function("randomize", "srand", S::plain, 1, typeInteger, none, none, none, typeVoid),  // 168
    function("range", "range", S::plain, 2, typeInteger, typeInteger, none, none, typeArray),  // 169
    function("swap", "list", S::swapByTemporary, 2, typeVar, typeVar, none, none, typeVoid),  // 170
    guarding(function("system", "system", S::plain, 1, typeText, none, none, none, typeInteger), 0, ArgumentEdge::path),  // 171
    function("round", "round", S::plain, 1, typeNumber, none, none, none, typeNumber),  // 172
    function("unlink", "unlink", S::plain, 1, typeCharPtr, none, none, none, typeBoolean),  // 173
    function("rename", "rename", S::plain, 2, typeCharPtr, typeCharPtr, none, none, typeBoolean),  // 174
    function("chdir", "chdir", S::plain, 1, typeCharPtr, none, none, none, typeBoolean),  // 175
    function("mkdir", "mkdir", S::plain, 1, typeCharPtr, none, none, none, typeBoolean),  // 176
    function("rmdir", "rmdir", S::plain, 1, typeCharPtr, none, none, none, typeBoolean),  // 177
    // PHP has no is_associative; the test takes any value.
    function("is_dict", "(function($a){return is_array($a)&&$a!==array_values($a);})", S::plain, 1, typeVar, none, none, none, typeBoolean),  // 178
    function("is_dir", "is_dir", S::plain, 1, typeCharPtr, none, none, none, typeBoolean),  // 179
    function("is_file", "is_file", S::plain, 1, typeCharPtr, none, none, none, typeBoolean),  // 180
    function("filetype", "filetype", S::plain, 1, typeCharPtr, none, none, none, typeText),  // 181
    function("filesize", "filesize", S::plain, 1, typeCharPtr, none, none, none, typeNumber),  // 182
    function("filetime", "filemtime", S::plain, 1, typeCharPtr, none, none, none, typeInteger),  // 183
    function("file_exists", "file_exists", S::plain, 1, typeCharPtr, none, none, none, typeBoolean),  // 184
    guarding(function("fileToArray", "file", S::plain, 1, typeCharPtr, none, none, none, typeArray), 0, ArgumentEdge::path),  // 185
    function("getcwd", "getcwd", S::plain, 0, none, none, none, none, typeText),  // 186
    guarding(function("scandir", "scandir", S::plain, 1, typeCharPtr, none, none, none, typeArray), 0, ArgumentEdge::path),  // 187
    function("opendir", "opendir", S::plain, 1, typeCharPtr, none, none, none, typeDir),  // 188
    function("closedir", "closedir", S::plain, 1, typeDir, none, none, none, typeVoid),  // 189
    function("readdir", "readdir", S::plain, 1, typeDir, none, none, none, typeText),  // 190
    function("rewinddir", "rewinddir", S::plain, 1, typeDir, none, none, none, typeVoid),  // 191
    separator(separatorNumber),  // 192
};

int methodCount = 0;
int globalFunctionCount = 0;

MethodTable methodTable;

const BuiltinEntry& globalFunctionRow(int i) {
    if (i < 0 || i >= globalFunctionCount) return builtinTable[builtinRowCount - 1];
    return builtinTable[methodCount + 1 + i];
}

bool textOrFalse(const BuiltinEntry& row) {
    static const char* const names[] = {"fgets", "fread", "readdir", "key", "getcwd",
                                        "filetype"};
    if (row.result != typeText)
        return false;
    std::string_view name = row.phpName;
    name = name.substr(0, name.find(','));
    for (const char* n : names)
        if (name == n)
            return true;
    return false;
}

MethodTable::MethodTable() : found(-1) {
    for (int& start : startIndex) start = 0;
    bool seen[32] = {};
    int row = 0;
    for (; row < builtinRowCount && builtinTable[row].receiver != separatorNumber; ++row) {
        int receiver = builtinTable[row].receiver;
        if (receiver >= 0 && receiver < 32 && !seen[receiver]) {
            seen[receiver] = true;
            startIndex[receiver] = row;
        }
    }
    methodCount = row;
    int functions = 0;
    for (row = methodCount + 1;
         row < builtinRowCount && builtinTable[row].argumentCount != separatorNumber; ++row)
        ++functions;
    globalFunctionCount = functions;
    for (int i = 0; i < globalFunctionCount; ++i) {
        const char* rowName = globalFunctionRow(i).name;
        std::string::size_type length = std::char_traits<char>::length(rowName);
        functionsOfLength[std::min<std::string::size_type>(length, lengthBuckets - 1)].push_back(
            NamedRow{i, static_cast<unsigned char>(rowName[0])});
    }
}

int MethodTable::searchReceiver(const std::string& name, int type) {
    if (type < 0 || type >= 32) return -1;
    int start = startIndex[type];
    if (start >= methodCount) return -1;
    for (int row = start; row < methodCount && builtinTable[row].receiver == type; ++row)
        if (equalsIgnoreCase(name, builtinTable[row].name)) return row;
    return -1;
}

int MethodTable::findForType(const std::string& name, int type) {
    if (isTypedArray(type)) type = typeArray;
    found = -1;
    if (type == typeVar) {
        for (int row = 1; row < methodCount; ++row) {
            if (equalsIgnoreCase(name, builtinTable[row].name)) {
                found = row;
                break;
            }
        }
        return found;
    }
    if (type == typeDict) {
        found = searchReceiver(name, typeDict);
        if (found >= 0) return found;
        type = typeArray;
    }
    found = searchReceiver(name, type);
    return found;
}

int MethodTable::arrayRowNamed(const std::string& name) { return searchReceiver(name, typeArray); }

int MethodTable::findDictMethod(const std::string& name) {
    found = searchReceiver(name, typeDict);
    return found;
}

int MethodTable::findGlobalFunction(const std::string& name) {
    // The first byte as equalsIgnoreCase compares it: folded when the
    // name's byte is 32..127.
    const bool empty = name.empty();
    const unsigned char first = empty ? 0 : static_cast<unsigned char>(name[0]);
    const bool fold = first >= 32 && first <= 127;
    const int key = fold ? first | 0x20 : first;
    for (const NamedRow& entry :
         functionsOfLength[std::min<std::string::size_type>(name.size(), lengthBuckets - 1)]) {
        if (!empty && (fold ? entry.first | 0x20 : entry.first) != key) continue;
        if (equalsIgnoreCase(name, globalFunctionRow(entry.row).name)) {
            found = entry.row;
            return 1;
        }
    }
    found = -1;
    return 0;
}

int MethodTable::methodFlag(int i) const {
    if (i < 0 || i >= methodCount) return 0;
    return builtinTable[i].modifies;
}

void MethodTable::pushFunctionParameters() {
    if (!currentCall) return;
    currentCall->parameterTypes.clear();
    currentCall->parameterClassIndex.clear();
    currentCall->parameterAcceptsObject.clear();
    if (found < 0 || found >= globalFunctionCount) return;
    for (int type : globalFunctionRow(found).argumentTypes) currentCall->addParameter(type, 0);
}

namespace {

// Name a predefined call's diagnostics carry: the call's record, or the
// row's own name when the record has none.
std::string callName(const BuiltinEntry& row) {
    if (currentCall && !currentCall->name.empty() && currentCall->name != unknownName)
        return currentCall->name;
    return row.name;
}

}  // namespace

int MethodTable::checkRowArguments(const BuiltinEntry& row, int positions, bool report) {
    int given = currentCall ? static_cast<int>(currentCall->argumentTypes.size()) : 0;
    int required = 0;
    for (int i = 0; i < 2; ++i)
        if (row.argumentTypes[i] > noArgument && row.argumentTypes[i] <= argumentTypeMask)
            ++required;
    int position;
    if (row.argumentCount == -1) {
        if (given == 0) return 1;
        position = 1;
    } else {
        if (given < required) {
            if (report) reportArgumentCount(callName(row), required, given);
            return 0;
        }
        if (given > row.argumentCount) {
            if (report) reportArgumentCount(callName(row), row.argumentCount, given);
            return 0;
        }
        position = given;
    }
    if (position < 1 || position > positions) return 1;
    int declared = row.argumentTypes[position - 1] & argumentTypeMask;
    if (typeMatrix[declared][currentCall->argumentTypes[position - 1]] != 0) return 1;
    if (report) reportErrorName(Msg::badArguments, callName(row));
    return 0;
}

int MethodTable::checkFunctionArguments(int i) {
    if (i < 0 || i >= globalFunctionCount) return 0;
    return checkRowArguments(globalFunctionRow(i), 4);
}

int MethodTable::checkMethodArguments(int i, bool report) {
    if (i < 0 || i >= methodCount) return 0;
    return checkRowArguments(builtinTable[i], 2, report);
}
