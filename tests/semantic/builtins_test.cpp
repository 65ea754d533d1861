// Predefined methods and functions: the table, the index, the argument
// checks, and the PHP that the rows produce.
#include "semantic_fixture.h"

#include "emit/calls.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace {

using Builtins = SemanticTest;
using F = CallForm;
using S = FunctionForm;

// Short aliases keep each table row on one line; adding optional to a type (as in typeBoolean +
// optional) marks that argument as one the caller may leave out.
constexpr int none = noArgument;
constexpr int optional = optionalArgument;
constexpr int keeps = keepsReceiver;
constexpr int changes = changesReceiver;

// The row of a method by its name and receiver type, or of a global
// function by its name (receiver noReceiver); null when there is none.
const BuiltinEntry* rowOf(const std::string& name, int receiver) {
    // Linear scan in which the first row wins, comparing names exactly and case-sensitively; this
    // differs from the methodTable lookups below, which are called with upper-case names and still
    // find lower-case rows.
    for (int i = 0; i < builtinRowCount; ++i)
        if (name == builtinTable[i].name && builtinTable[i].receiver == receiver)
            return &builtinTable[i];
    return nullptr;
}

// The fields of a method row that expectMethod checks; only the first two argument types are
// compared, so a method row with more arguments is only partly checked here.
struct MethodRow {
    const char* name;
    int receiver;
    const char* php;
    int modifies;
    CallForm kind;
    int count;
    int argument1, argument2;
    int result;
};

// Looks up the row by its exact name and receiver, then compares it field by field, tagging each
// failure with the name so that a long table shows which row differs.
void expectMethod(const MethodRow& expected) {
    const BuiltinEntry* row = rowOf(expected.name, expected.receiver);
    // A fatal assertion inside a void helper returns from this helper only, so a missing row skips
    // its own field checks and the test goes on with the next row.
    ASSERT_NE(row, nullptr) << expected.name;
    EXPECT_STREQ(row->phpName, expected.php) << expected.name;
    EXPECT_EQ(row->modifies, expected.modifies) << expected.name;
    EXPECT_EQ(row->kind, expected.kind) << expected.name;
    EXPECT_EQ(row->argumentCount, expected.count) << expected.name;
    EXPECT_EQ(row->argumentTypes[0], expected.argument1) << expected.name;
    EXPECT_EQ(row->argumentTypes[1], expected.argument2) << expected.name;
    EXPECT_EQ(row->result, expected.result) << expected.name;
}

// Unlike MethodRow, this holds all of a function row's argument types, so unused slots must be
// written out as none.
struct FunctionRow {
    const char* name;
    const char* php;
    FunctionForm special;
    int count;
    std::vector<int> arguments;
    int result;
};

// Function rows are found under noReceiver; the special form is checked in place of the method
// call form.
void expectFunction(const FunctionRow& expected) {
    const BuiltinEntry* row = rowOf(expected.name, noReceiver);
    ASSERT_NE(row, nullptr) << expected.name;
    EXPECT_STREQ(row->phpName, expected.php) << expected.name;
    EXPECT_EQ(row->special, expected.special) << expected.name;
    EXPECT_EQ(row->argumentCount, expected.count) << expected.name;
    // Builds a vector from the first four argumentTypes slots, so every slot must match, including
    // the trailing none entries.
    EXPECT_EQ(std::vector<int>(row->argumentTypes, row->argumentTypes + 4), expected.arguments)
        << expected.name;
    EXPECT_EQ(row->result, expected.result) << expected.name;
}

// Spot-checks chosen rows of the builtin table against literal expectations, both methods (by
// receiver and name) and global functions.
TEST_F(Builtins, RowsByReceiverAndName) {
    const MethodRow methods[] = {
        {"setDyn", typeVoid, "void", keeps, F::none, 0, none, none, typeUnknown},
        {"toint", typeNumber, "intval", keeps, F::receiverFirst, 0, none, none, typeInteger},
        {"insert", typeText, "", keeps, F::substrReplace, 2, typeInteger, typeText, typeVoid},
        {"length", typeText, "strlen", keeps, F::receiverFirst, 0, none, none, typeInteger},
        {"fill", typeText, "str_repeat", changes, F::assignResult, 2, typeText, typeInteger, typeText},
        {"find", typeArray, "array_search", keeps, F::searchValue, 1, typeVar, none, typeInteger},
        {"store", typeArray, "", changes, F::filePutLines, 2, typeText, typeBoolean + optional, typeVoid},
        {"merge", typeArray, "array_merge", changes, F::assignReceiverFirst, -1, typeVar, none, typeArray},
        {"unshift", typeDict, "", keeps, F::prependPair, 2, typeText, typeVar, typeVoid},
        {"tolist", typeVar, "toList", keeps, F::receiverAsIs, 0, typeInteger + optional, none, typeList},
        {"open", typeFile, "fopen", changes, F::assignResultCaught, 2, typeText, typeText, typeInteger},
        {"readline", typeFile, "fgets", keeps, F::receiverFirst, 0, none, none, typeText},
        {"dir", typeDir, "dir", keeps, F::receiverAsIs, 1, typeText, none, typeDir},
        // changed so that PHP accepts the calls
        {"cat", typeText, "(function($b,$a){return $a.$b;})", changes, F::assignReceiverLast, 1, typeText, none, typeVoid},
        {"inarray", typeArray, "in_array", keeps, F::searchValue, 1, typeVar, none, typeBoolean},
        {"toString", typeArray, "implode", keeps, F::receiverLast, 1, typeText + optional, none, typeText},
        {"toText", typeArray, "implode", keeps, F::receiverLast, 1, typeText + optional, none, typeText},
        {"find", typeText, "strpos", keeps, F::searchInText, 2, typeText, typeInteger + optional, typeInteger},
        {"findLast", typeText, "strrpos", keeps, F::searchInText, 2, typeText, typeInteger + optional, typeInteger},
        {"findLex", typeText, "stripos", keeps, F::searchInText, 2, typeText, typeInteger + optional, typeInteger},
        {"max", typeArray, "max", keeps, F::nonEmptyOrFalse, 0, none, none, typeVar},
        {"min", typeArray, "min", keeps, F::nonEmptyOrFalse, 0, none, none, typeVar},
        {"rand", typeArray, "array_rand", keeps, F::nonEmptyOrFalse, 0, none, none, typeVar},
        {"unique", typeArray, "array_unique", keeps, F::renumbered, 0, none, none, typeList},
        {"find", typeDict, "array_search", keeps, F::strvalOfCall, 1, typeText, none, typeText},
        {"hasKey", typeDict, "array_key_exists", keeps, F::receiverLast, 1, typeText, none, typeBoolean},
        {"load", typeDict, "parse_ini_file", changes, F::loadFile, 2, typeText, typeInteger + optional, typeBoolean},
        {"load", typeArray, "file", changes, F::loadFile, 2, typeText, typeInteger + optional, typeBoolean},
        {"map", typeArray, "array_map", changes, F::assignReceiverLast, 1, typeFunction, none, typeArray},
        {"reverse", typeText, "strrev", keeps, F::receiverFirst, 0, none, none, typeText},
        {"merge", typeDict, "array_replace", changes, F::assignReceiverFirst, -1, typeVar, none, typeDict},
        {"rsort", typeDict, "arsort", keeps, F::receiverFirst, 1, typeInteger + optional, none, typeVoid},
        {"reverse", typeDict, "array_reverse,true", keeps, F::receiverFirstNameTail, 0, none, none, typeDict},
        {"slice", typeDict, "array_slice,true", keeps, F::receiverFirstNameTail, 2, typeInteger, typeInteger, typeDict},
        {"toint", typeVar, "intval", keeps, F::receiverFirst, 0, none, none, typeInteger},
        {"tointeger", typeVar, "intval", keeps, F::receiverFirst, 0, none, none, typeInteger},
        {"exists", typeFile, "is_resource", keeps, F::receiverFirst, 0, none, none, typeBoolean},
    };
    for (const MethodRow& row : methods)
        expectMethod(row);
    const FunctionRow functions[] = {
        {"abs", "abs", S::plain, 1, {typeNumber, none, none, none}, typeNumber},
        {"sign", "", S::signOfValue, 1, {typeNumber, none, none, none}, typeInteger},
        {"localtime", "localtime(time(),1", S::callOpenedByName, 0, {none, none, none, none}, typeDict},
        {"exit", "exit", S::plain, 1, {typeVar + optional, none, none, none}, typeVoid},
        {"pad", "str_pad", S::plain, 4, {typeText, typeInteger, typeText + optional, typeInteger + optional}, typeText},
        {"plural", "", S::pluralSuffix, 1, {typeInteger, none, none, none}, typeText},
        {"swap", "list", S::swapByTemporary, 2, {typeVar, typeVar, none, none}, typeVoid},
        {"filetime", "filemtime", S::plain, 1, {typeCharPtr, none, none, none}, typeInteger},
        {"rewinddir", "rewinddir", S::plain, 1, {typeDir, none, none, none}, typeVoid},
        // changed so that PHP accepts the calls
        {"boolval", "boolval", S::plain, 1, {typeInteger, none, none, none}, typeBoolean},
        {"isList", "is_array", S::plain, 1, {typeVar, none, none, none}, typeBoolean},
    };
    for (const FunctionRow& row : functions)
        expectFunction(row);
    // These check one field each: these file and dict methods are expected to use the plain
    // receiverFirst form.
    EXPECT_EQ(rowOf("toXML", typeDict)->kind, F::receiverFirst);
    EXPECT_EQ(rowOf("size", typeFile)->kind, F::receiverFirst);
    EXPECT_EQ(rowOf("time", typeFile)->kind, F::receiverFirst);
    EXPECT_EQ(rowOf("is_dict", noReceiver)->argumentTypes[0], typeVar);
}

// Each row is what its receiver and name find, whatever the case of the
// name: a method on a value of its receiver's type (a var's row where no
// receiver before var has the name), a function by its name alone.
TEST_F(Builtins, EveryRowIsFoundByItsReceiverAndName) {
    // Walks every row and checks that its own lookup path (function, var holding an array, or
    // typed method) finds that exact entry.
    for (int i = 0; i < builtinRowCount; ++i) {
        const BuiltinEntry& row = builtinTable[i];
        std::string name = row.name;
        // names are compared folded as equalsIgnoreCase folds them
        for (char c : name)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_') << name;
        // The upper-case copy is what the lookups get, so a hit also proves that they fold case.
        std::string upper = name;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // rowOf returns the first match, so getting this row back means no earlier row has the
        // same name and receiver.
        EXPECT_EQ(rowOf(name, row.receiver), &row) << name << ": two rows of one receiver";
        // Function rows are reached only through findGlobalFunction; none of the method checks
        // below apply to them.
        if (row.isFunction()) {
            EXPECT_EQ(methodTable.findGlobalFunction(upper), &row) << name;
            continue;
        }
        if (row.receiver == varHoldingArray) {
            // found beside the text row that a var's search finds first
            EXPECT_EQ(methodTable.arrayRowNamed(upper), &row) << name;
            // The var search itself is expected to give whatever rowOf gives for a text row of
            // that name; the array row is reached only through arrayRowNamed.
            EXPECT_EQ(methodTable.findForType(upper, typeVar), rowOf(name, typeText)) << name;
            continue;
        }
        // An ordinary method row must be found from its own receiver type.
        const BuiltinEntry* found = methodTable.findForType(upper, row.receiver);
        ASSERT_NE(found, nullptr) << name << " " << row.receiver;
        // A var row may be hidden by an earlier receiver's row of the same name; for example,
        // toint on a var finds the number row. So any non-var row found counts as a pass.
        if (row.receiver == typeVar)
            EXPECT_TRUE(found == &row || found->receiver != typeVar) << name;
        else
            EXPECT_EQ(found, &row) << name << " " << row.receiver;
    }
}

// Each case gives a name and a lookup type, with the row the lookup should return, named by its
// name and receiver.
TEST_F(Builtins, FindForTypeByReceiver) {
    struct Case {
        const char* name;
        int type;
        const char* row;   // name of the row found
        int receiver;      // its receiver (typeUnknown when none is found)
    };
    // Covers case folding, a dict falling back to the array rows, array subtypes reaching the
    // array rows, and lookup types with no rows (such as -1, noReceiver and typeUnknown), which
    // give null.
    const Case cases[] = {
        {"length", typeText, "length", typeText},
        {"LENGTH", typeText, "length", typeText},
        {"length", typeArray, "length", typeArray},
        {"length", typeDict, "length", typeArray},  // a dict has the array rows after its own
        {"length", typeVar, "length", typeText},    // a var the first receiver's row of the name
        {"toint", typeVar, "toint", typeNumber},
        {"isArray", typeVar, "isArray", typeVar},
        {"find", typeDict, "find", typeDict},
        {"find", typeArray, "find", typeArray},
        {"push", typeIntArray, "push", typeArray},
        {"push", typeFileArray, "push", typeArray},
        {"keys", typeDict, "keys", typeDict},
        {"keys", typeArray, "", typeUnknown},
        {"toint", typeBoolean, "", typeUnknown},
        {"toint", typeNatural, "toint", typeNatural},
        {"tonatural", typeNatural, "", typeUnknown},
        {"setDyn", typeVar, "", typeUnknown},
        {"setDyn", typeVoid, "setDyn", typeVoid},
        {"length", typeCodeCount, "", typeUnknown},
        {"length", -1, "", typeUnknown},
        {"abs", noReceiver, "", typeUnknown},     // a function is no method
        {"abs", typeUnknown, "", typeUnknown},
        {"lengthy", typeText, "", typeUnknown},
        {"dir", typeDir, "dir", typeDir},
        {"reverse", typeDict, "reverse", typeDict},
        {"reverse", typeArray, "reverse", typeArray},
        {"rsort", typeDict, "rsort", typeDict},
    };
    // A distinct dummy entry: setting found to it before each lookup shows that findForType
    // overwrites found every time, including with null when nothing matches.
    const BuiltinEntry other{};
    for (const Case& c : cases) {
        const BuiltinEntry* row = c.receiver == typeUnknown ? nullptr : rowOf(c.row, c.receiver);
        methodTable.found = &other;
        EXPECT_EQ(methodTable.findForType(c.name, c.type), row) << c.name << " " << c.type;
        EXPECT_EQ(methodTable.found, row) << c.name << " " << c.type;
    }
    // findDictMethod looks only at the dict's own rows: sort is found, but push, which a dict
    // reaches through the array rows, is not.
    EXPECT_EQ(methodTable.findDictMethod("sort"), rowOf("sort", typeDict));
    EXPECT_EQ(methodTable.findDictMethod("push"), nullptr);
    // a var's method of both rows: the array row beside it, the search untouched
    methodTable.found = &other;
    EXPECT_EQ(methodTable.arrayRowNamed("LENGTH"), rowOf("length", typeArray));
    EXPECT_EQ(methodTable.arrayRowNamed("upper"), nullptr);
    EXPECT_EQ(methodTable.arrayRowNamed("reverse"), rowOf("reverse", varHoldingArray));
    // arrayRowNamed must leave found as it was, so a var's regular search result survives the side
    // lookup.
    EXPECT_EQ(methodTable.found, &other);
}

TEST_F(Builtins, GlobalFunctions) {
    // Global function lookup folds case and records its hit in found, where the row's PHP name can
    // be read.
    EXPECT_EQ(methodTable.findGlobalFunction("SQRT"), rowOf("sqrt", noReceiver));
    EXPECT_EQ(methodTable.found, rowOf("sqrt", noReceiver));
    EXPECT_STREQ(methodTable.found->phpName, "sqrt");
    EXPECT_EQ(methodTable.findGlobalFunction("rewinddir"), rowOf("rewinddir", noReceiver));
    EXPECT_EQ(methodTable.found, rowOf("rewinddir", noReceiver));
    // a PHP function, a method's name, nothing
    for (const char* name : {"strlen", "length", "", "sqrt_", "_sqrt", "sqr"}) {
        // A PHP-only name, a method-only name, the empty name and near misses are all rejected, so
        // matching is on the whole name. A miss also sets found to null.
        EXPECT_EQ(methodTable.findGlobalFunction(name), nullptr) << name;
        EXPECT_EQ(methodTable.found, nullptr) << name;
    }
}

// Each case names the row, the index of the argument expected to carry an edge fact, and which
// fact it is.
TEST_F(Builtins, EdgeArgumentsOfTheRows) {
    using E = ArgumentEdge;
    struct Case {
        const char* name;
        int receiver;
        int argument;
        ArgumentEdge edge;
    } cases[] = {
        {"dup", typeText, 0, E::count},       {"fill", typeText, 1, E::count},
        {"reserve", typeText, 0, E::count},   {"split", typeText, 0, E::separator},
        {"read", typeFile, 0, E::length},     {"open", typeFile, 0, E::path},
        {"tofile", typeText, 0, E::path},     {"store", typeArray, 0, E::path},
        {"load", typeArray, 0, E::path},      {"load", typeDict, 0, E::path},
        {"pad", noReceiver, 2, E::padding},   {"fileToArray", noReceiver, 0, E::path},
        {"scandir", noReceiver, 0, E::path},  {"exec", noReceiver, 0, E::path},
        {"system", noReceiver, 0, E::path},   {"length", typeText, 0, E::none},
    };
    for (const Case& c : cases) {
        const BuiltinEntry* row = rowOf(c.name, c.receiver);
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->facts.edge, c.edge) << c.name;
        // The argument index is only meaningful when the row has an edge, so it is checked only
        // then.
        if (c.edge != E::none) {
            EXPECT_EQ(row->facts.edgeArgument, c.argument) << c.name;
        }
    }
}

// pushFunctionParameters copies the argument types of the row that the last findGlobalFunction
// left in found into the current call record.
TEST_F(Builtins, PushFunctionParametersTakesTheFoundRow) {
    currentCall = new FunctionRecord("pad");
    // This parameter is added beforehand to show that the push replaces the list instead of
    // appending to it.
    currentCall->addParameter(21, 0);
    methodTable.findGlobalFunction("pad");
    methodTable.pushFunctionParameters();
    // The list now holds exactly the four entries of the pad row, and the parameter added before
    // is gone.
    EXPECT_EQ(currentCall->parameterTypes, (std::vector<int>{10, 5, 10 + 128, 5 + 128}));
    // The stored entry at index 2 is 10 + 128, yet the read at cursor 2 is expected to give 10, so
    // parameterTypeAt gives the entry without that added 128.
    currentCall->cursor = 2;
    EXPECT_EQ(currentCall->parameterTypeAt(), 10);
    // After a miss, found is null and the push leaves an empty parameter list rather than pad's.
    methodTable.findGlobalFunction("nothing");
    methodTable.pushFunctionParameters();
    EXPECT_TRUE(currentCall->parameterTypes.empty());
}

// Runs the method or function argument check on a fresh call record and compares both the return
// value and the printed diagnostic.
TEST_F(Builtins, ArgumentChecks) {
    struct Case {
        const char* callName;
        bool method;
        const BuiltinEntry* row;
        std::vector<int> arguments;
        int result;
        const char* line;
    };
    const BuiltinEntry* pad = rowOf("pad", noReceiver);
    // pad has four arguments, the last two optional. With one argument the message names the 2
    // required ones; with five it names the full count of 4. merge (count -1) takes any number of
    // arguments but still types each one, so {26} fails where {} and {11, 11, 11} pass.
    const Case cases[] = {
        {"pad", false, pad, {10, 5}, 1, ""},
        {"pad", false, pad, {10, 5, 10, 5}, 1, ""},
        {"pad", false, pad, {10}, 0, "\"pad\" requires 2 arguments, 1 found"},
        {"pad", false, pad, {10, 5, 10, 5, 5}, 0, "\"pad\" requires 4 arguments, 5 found"},
        {"pad", false, pad, {10, 5, 5}, 0, "\"pad\" called with bad arguments"},
        // every argument is checked, not only the last
        {"pad", false, pad, {5, 5, 10}, 0, "\"pad\" called with bad arguments"},
        {"pad", false, pad, {10, 10, 10}, 0, "\"pad\" called with bad arguments"},
        {"find", true, rowOf("find", typeText), {11, 5}, 0, "\"find\" called with bad arguments"},
        {"merge", true, rowOf("merge", typeArray), {11, 26}, 0, "\"merge\" called with bad arguments"},
        {"time", false, rowOf("time", noReceiver), {5}, 0, "\"time\" requires 0 argument, 1 found"},
        {"merge", true, rowOf("merge", typeArray), {}, 1, ""},
        {"merge", true, rowOf("merge", typeArray), {11, 11, 11}, 1, ""},
        {"merge", true, rowOf("merge", typeArray), {26}, 0, "\"merge\" called with bad arguments"},
        {"find", true, rowOf("find", typeText), {10}, 1, ""},
        {"find", true, rowOf("find", typeText), {10, 10}, 0, "\"find\" called with bad arguments"},
        {"length", true, rowOf("length", typeText), {10}, 0, "\"length\" requires 0 argument, 1 found"},
        {"?", true, rowOf("dup", typeText), {10}, 0, "\"dup\" called with bad arguments"},  // unnamed record
        // a function row is no method, and a method row no function
        {"abs", true, rowOf("abs", noReceiver), {4}, 0, ""},
        {"length", false, rowOf("length", typeText), {}, 0, ""},
        {"none", true, nullptr, {}, 0, ""},
        {"none", false, nullptr, {}, 0, ""},
    };
    // A new record per case, so argument lists and names never carry over between cases.
    for (const Case& c : cases) {
        currentCall = new FunctionRecord(c.callName);
        currentCall->argumentTypes = c.arguments;
        // Starts at -1, a value neither check returns in these cases, so a check that never
        // assigns shows up as a mismatch.
        int result = -1;
        // The check runs inside diagnostics, which gathers its printed lines for comparison with
        // the expected text.
        std::string printed = diagnostics([&] {
            result = c.method ? methodTable.checkMethodArguments(c.row)
                              : methodTable.checkFunctionArguments(c.row);
        });
        // An expected line gets the file and line prefix and a newline; an empty one means the
        // check must print nothing at all.
        std::string expected = *c.line ? std::string("t.vel L1: ") + c.line + "\n" : "";
        EXPECT_EQ(printed, expected) << c.callName << " " << c.arguments.size();
        EXPECT_EQ(result, c.result) << c.callName << " " << c.arguments.size();
    }
}

// The PHP text of a member call as velp writes it; the arguments are one
// text, split at the commas outside quotes.
std::string memberCall(const char* name, int type, const std::string& receiver,
                       const std::string& arguments) {
    // Builds the PredefinedCall that predefinedMethodText turns into PHP, using the row's call
    // form and the given receiver expression.
    PredefinedCall call;
    call.row = rowOf(name, type);
    // The row is dereferenced without a check, so name and type must name an existing row.
    call.form = memberCallForm(call.row->kind);
    call.receiver = receiver;
    call.receiverType = type;
    std::string argument;
    bool quoted = false;
    // Quote characters are kept in the argument text and toggle quoting, so "\"c\",1" splits into
    // "\"c\"" and "1". A comma inside quotes stays in its argument.
    for (char c : arguments) {
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) {
            call.arguments.push_back(argument);
            argument.clear();
        } else {
            argument += c;
        }
    }
    // An empty argument text gives no arguments, but a trailing comma gives a final empty one:
    // "a," yields "a" and "".
    if (!arguments.empty()) call.arguments.push_back(argument);
    // A zero form from memberCallForm gives a fixed marker text, which then makes the PHP
    // comparison fail visibly.
    return call.form ? predefinedMethodText(call) : "unexpected form";
}

// Writes the program to a fresh temporary file, runs it with the PHP command-line interpreter, and
// returns everything it printed.
std::string runPhp(const std::string& program) {
    // mkstemp replaces the XXXXXX with a unique suffix and opens the file, so parallel runs do not
    // share a script.
    char scriptName[] = "/tmp/velp_semantic_XXXXXX";
    int fd = mkstemp(scriptName);
    if (fd < 0) return "no temporary file";
    FILE* script = fdopen(fd, "w");
    fputs(program.c_str(), script);
    fclose(script);
    // -n runs PHP without any php.ini, and 2>&1 folds warnings and errors into the captured text,
    // so a test that expects "" also fails on any PHP warning.
    std::string command = std::string("php -n ") + scriptName + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string result;
    char chunk[256];
    while (pipe && fgets(chunk, sizeof chunk, pipe)) result += chunk;
    if (pipe) pclose(pipe);
    // The script is deleted whether or not PHP could be started.
    std::remove(scriptName);
    return result;
}

// A zero exit status from php -v is taken to mean PHP can be run; the tests that need it are
// skipped otherwise.
bool phpAvailable() { return system("php -v > /dev/null 2>&1") == 0; }

// Emits one PHP check per row whose form calls its phpName directly as a function, and expects no
// row to be reported as missing.
TEST_F(Builtins, EveryPlainRowNamesAFunctionPhpHas) {
    if (!phpAvailable()) GTEST_SKIP() << "php not installed";
    std::string program = "<?php\n$missing = [];\n";
    for (int i = 0; i < builtinRowCount; ++i) {
        const BuiltinEntry& e = builtinTable[i];
        // Function rows count only in the plain form; method rows count only in forms that call
        // the PHP name as it stands.
        bool plain = e.isFunction()
                         ? e.special == FunctionForm::plain
                         : (e.kind == F::receiverFirst || e.kind == F::receiverLast ||
                            e.kind == F::assignResult || e.kind == F::assignResultCaught ||
                            e.kind == F::assignReceiverLast || e.kind == F::searchInText ||
                            e.kind == F::nonEmptyOrFalse || e.kind == F::strvalOfCall ||
                            e.kind == F::renumbered);
        std::string php = e.phpName;
        // Empty names have no function, and names starting with '(' are inline closures, not
        // function names.
        if (!plain || php.empty() || php[0] == '(') continue;
        // empty, die and exit are PHP language constructs, for which function_exists gives false,
        // so they are exempted. A missing row is reported as "name php".
        program += "if (!function_exists('" + php + "') && !in_array('" + php +
                   "', ['empty','die','exit'])) $missing[] = '" + e.name + " " + php + "';\n";
    }
    program += "echo implode(\"\\n\", $missing);\n";
    EXPECT_EQ(runPhp(program), "");
}

// A row's facts against PHP's own functions: a method row says byReference
// when its function (or closure) takes its first argument by reference, and
// a row typed text says textOrFalse when its function may give false or null
// (but a form that writes strval itself, or a closure that declares no
// result type).
TEST_F(Builtins, RowFactsAgreeWithPhp) {
    // Builds a PHP array of [name, callable, byReference, textOrFalse] per row, then checks each
    // against ReflectionFunction; a null column means that fact is not checked.
    if (!phpAvailable()) GTEST_SKIP() << "php not installed";
    std::string program = "<?php\n$rows = [\n";
    for (int i = 0; i < builtinRowCount; ++i) {
        const BuiltinEntry& e = builtinTable[i];
        std::string php = e.phpName;
        // list is a language construct, not a function, so reflection cannot take it.
        if (php.empty() || php == "list") continue;
        // Text after the first comma is dropped ("array_reverse,true" becomes 'array_reverse'); a
        // closure is pasted in as code, so the PHP array holds the closure itself.
        if (php[0] != '(') php = "'" + php.substr(0, php.find(',')) + "'";
        // Function rows have no receiver, so byReference is null for them; textOrFalse is checked
        // only for text results whose form does not apply strval itself.
        program += "  ['" + std::string(e.name) + "', " + php + ", " +
                   (e.isFunction() ? "null" : e.facts.receiverByReference ? "true" : "false") + ", " +
                   (e.result != typeText || e.kind == F::strvalOfCall ? "null"
                    : e.facts.textOrFalse ? "true" : "false") + "],\n";
    }
    // String names that are not PHP functions are skipped; an empty return type string (no
    // declared type) also skips the textOrFalse check.
    program += "];\n"
               "foreach ($rows as [$name, $f, $byReference, $textOrFalse]) {\n"
               "  if (is_string($f) && !function_exists($f)) continue;\n"
               "  $r = new ReflectionFunction($f);\n"
               "  $p = $r->getParameters();\n"
               "  if ($byReference !== null && ($p && $p[0]->isPassedByReference()) !== $byReference)\n"
               "    echo \"$name: byReference\\n\";\n"
               "  $t = strval($r->getReturnType());\n"
               "  $false = str_contains($t, 'false') || str_contains($t, 'null') || str_starts_with($t, '?');\n"
               "  if ($textOrFalse !== null && $t !== '' && $false !== $textOrFalse)\n"
               "    echo \"$name: textOrFalse\\n\";\n"
               "}\n";
    EXPECT_EQ(runPhp(program), "");
}

// The program generator's rows (tests/gen) against the table: each call the
// generator writes from a row finds a row here, and each row here is called
// by the generator or stands in the list below of the rows it does not
// call, with why. A new row fails this test until the generator's model has
// it, or it is listed.
struct UncoveredRow {
    const char* receiver;
    const char* name;
};

// Keyed by the generator's receiver name and the row name; each entry must match exactly one table
// row that the generator does not call.
const UncoveredRow generatorDoesNotCall[] = {
    // no program may call it: the parser's own row
    {"void", "setDyn"},
    // number conversions the generator writes only on int and real names
    // (and on a var, which takes a number's toreal and totext)
    {"number", "toint"}, {"number", "tointeger"},
    {"number", "tonatural"}, {"int", "tonatural"}, {"real", "tonatural"},
    {"natural", "tointeger"}, {"natural", "totext"}, {"natural", "toreal"}, {"natural", "toint"},
    // reads and writes of files and folders, and the array cursor: the
    // generator writes them in fixed statements whose output it knows
    {"text", "tofile"}, {"array", "load"}, {"array", "store"}, {"dict", "load"},
    {"array", "begin"}, {"array", "dec"}, {"array", "end"}, {"array", "inc"},
    {"array", "index"}, {"array", "key"}, {"array", "value"},
    {"file", "open"}, {"file", "close"}, {"file", "read"}, {"file", "write"},
    {"file", "readline"}, {"file", "writeline"}, {"file", "eof"}, {"file", "seek"},
    {"file", "size"}, {"file", "time"}, {"file", "exists"}, {"dir", "dir"},
    // output the model does not follow: print_r's layout, a random element,
    // a text turned into a function
    {"array", "display"}, {"array", "rand"}, {"text", "tofunction"},
    // a var's rows that a number's or a text's row of the same name comes
    // before: a call on a var takes that one
    {"var", "isNumber"}, {"var", "toreal"}, {"var", "totext"}, {"var", "tonumber"},
    // conversions of a var the generator does not write
    {"var", "arraytype"}, {"var", "toint"}, {"var", "tointeger"}, {"var", "tonatural"},
    {"var", "todict"}, {"var", "tofile"}, {"var", "toobject"}, {"var", "tolist"},
    // functions whose result the model cannot know (time, chance, the
    // system, the file system) or that end the program
    {"function", "time"}, {"function", "localtime"}, {"function", "rand"},
    {"function", "randomize"}, {"function", "die"}, {"function", "exit"},
    {"function", "exec"}, {"function", "system"}, {"function", "swap"},
    {"function", "unlink"}, {"function", "rename"}, {"function", "chdir"},
    {"function", "mkdir"}, {"function", "rmdir"}, {"function", "is_dir"},
    {"function", "is_file"}, {"function", "filetype"}, {"function", "filesize"},
    {"function", "filetime"}, {"function", "file_exists"}, {"function", "fileToArray"},
    {"function", "getcwd"}, {"function", "scandir"}, {"function", "opendir"},
    {"function", "closedir"}, {"function", "readdir"}, {"function", "rewinddir"},
};

// The generator's name of a row's receiver.
std::string receiverName(int receiver) {
    // A var row and a varHoldingArray row both map to "var", so one listed entry of that name can
    // stand for either.
    switch (receiver) {
    case noReceiver: return "function";
    case varHoldingArray: return "var";
    case typeVoid: return "void";
    case typeNumber: return "number";
    case typeInteger: return "int";
    case typeReal: return "real";
    case typeNatural: return "natural";
    case typeText: return "text";
    case typeArray: return "array";
    case typeDict: return "dict";
    case typeVar: return "var";
    case typeFile: return "file";
    case typeDir: return "dir";
    // An unnamed receiver gets a text that no list entry uses, so a row with such a receiver is
    // never counted as listed.
    default: return "type " + std::to_string(receiver);
    }
}

// Asks the generator's PHP model to print each "receiver name" pair it can call, maps each pair to
// a table row, and then requires every row to be either called or listed, but not both.
TEST_F(Builtins, GeneratorCallsEveryRowOrListsIt) {
    if (!phpAvailable()) GTEST_SKIP() << "php not installed";
    // "receiver name" for each call the generator writes from a row
    std::string calls = runPhp(
        "<?php\nrequire '" VELP_SOURCE_DIR "/tests/gen/methods.php';\n"
        "$families = ['text' => textRows(), 'array' => arrayRows(),\n"
        "             'dict' => array_merge(arrayRows(), dictRows()), 'function' => functionRows()];\n"
        "foreach ($families as $family => $rows)\n"
        "  foreach (array_keys($rows) as $name) echo \"$family $name\\n\";\n"
        "foreach ([EITHER_KIND, VAR_ROWS, VAR_CONVERSIONS] as $rows)\n"
        "  foreach (array_keys($rows) as $name) echo \"var $name\\n\";\n"
        "foreach (NUMBER_CONVERSIONS as [$types, $names])\n"
        "  foreach ($types as $type) foreach ($names as $name) echo \"$type $name\\n\";\n");
    const std::map<std::string, int> types = {
        {"text", typeText}, {"array", typeArray}, {"dict", typeDict}, {"var", typeVar},
        {"int", typeInteger}, {"real", typeReal}, {"function", noReceiver}};
    std::set<const BuiltinEntry*> called;
    std::istringstream lines(calls);
    std::string receiver, name;
    while (lines >> receiver >> name) {
        auto type = types.find(receiver);
        ASSERT_NE(type, types.end()) << calls;
        // Calls are resolved the way a program's calls are, through the case-folding lookups, so a
        // name that is hidden by another receiver's row counts as a call of that row.
        const BuiltinEntry* row = type->second == noReceiver ? methodTable.findGlobalFunction(name)
                                                             : methodTable.findForType(name, type->second);
        EXPECT_NE(row, nullptr) << "the generator calls " << receiver << " " << name << ", no row has it";
        called.insert(row);
        // a var that holds an array takes the array's row of that name
        if (type->second == typeVar) called.insert(methodTable.arrayRowNamed(name));
    }
    // Fewer than 100 rows called means the PHP run probably printed an error rather than the list.
    ASSERT_GT(called.size(), 100u) << calls;
    std::set<std::pair<std::string, std::string>> listed;
    for (const UncoveredRow& row : generatorDoesNotCall) listed.insert({row.receiver, row.name});
    for (int i = 0; i < builtinRowCount; ++i) {
        const BuiltinEntry& row = builtinTable[i];
        // The key uses the generator's receiver name, so it can be compared with the listed
        // entries.
        std::pair<std::string, std::string> key{receiverName(row.receiver), row.name};
        if (called.count(&row))
            EXPECT_EQ(listed.count(key), 0u) << key.first << " " << key.second << " is called: not listed";
        else
            EXPECT_EQ(listed.count(key), 1u) << key.first << " " << key.second
                                             << ": the generator's model has no row for it, and it is not listed";
        listed.erase(key);
    }
    // Whatever is left was listed but matched no row.
    for (const auto& stale : listed)
        ADD_FAILURE() << stale.first << " " << stale.second << " is listed but no row has it";
}

// Runs the PHP emitted for a set of rows whose names or forms differ from a direct call, and
// compares the combined output with fixed text.
TEST_F(Builtins, ChangedRowsRunUnderPhp) {
    if (!phpAvailable()) GTEST_SKIP() << "php not installed";
    const std::string ini = "/tmp/velp_semantic_dict.ini";
    // The temporary ofstream is flushed and closed at the end of this statement, so the ini file
    // is complete before PHP reads it.
    std::ofstream(ini) << "a=1\nb=two\n";
    std::string program = "<?php\n";
    // With the receiver passed last, the closure's $a is "ab" and $b is "cd", so $s becomes "abcd"
    // (first expected line).
    program += "$s=\"ab\"; " + memberCall("cat", typeText, "$s", "\"cd\"") + "; echo $s, \"\\n\";\n";
    program += "$a=[1,2]; var_export(" + memberCall("inarray", typeArray, "$a", "2") + "); echo \"\\n\";\n";
    program += "echo " + memberCall("toString", typeArray, "$a", "\"-\"") + ", \" \", " + memberCall("toText", typeArray, "$a", "") + ", \"\\n\";\n";
    program += "$d=[\"k\"=>\"v\"]; echo " + memberCall("find", typeDict, "$d", "\"v\"") + ", \" \";\n";
    program += "var_export(" + memberCall("hasKey", typeDict, "$d", "\"k\"") + "); echo \"\\n\";\n";
    program += "var_export(" + memberCall("load", typeDict, "$d", "\"" + ini + "\"") + "); echo $d[\"b\"], \"\\n\";\n";
    program += "$x=[\"title\"=>\"T\",\"author\"=>[\"born\"=>1970,\"data\"=>\"A&B\"]]; echo " +
               memberCall("toXML", typeDict, "$x", "") + ", \"\\n\";\n";
    // "3x" converts to 3 by each of the two methods, so the echo gives 6.
    program += "$v=\"3x\"; echo " + memberCall("toint", typeVar, "$v", "") + " + " + memberCall("tointeger", typeVar, "$v", "") + ", \"\\n\";\n";
    // The ini file holds "a=1\n" (4 bytes) and "b=two\n" (6 bytes), so size gives 10.
    program += "$f=fopen(\"" + ini + "\",\"r\"); echo " + memberCall("size", typeFile, "$f", "") + ", \" \", " +
               memberCall("time", typeFile, "$f", "") + " > 0 ? \"t\" : \"f\", \" \"; var_export(" +
               memberCall("exists", typeFile, "$f", "") + "); echo \"\\n\";\n";
    // an offset outside the text finds nothing; an empty array has no
    // greatest, least or random element; a list stays numbered from 0
    program += "$t=\"abc\"; var_export([" + memberCall("find", typeText, "$t", "\"c\",1") + ", " +
               memberCall("find", typeText, "$t", "\"a\",4") + ", " + memberCall("findLast", typeText, "$t", "\"a\",-4") + ", " +
               memberCall("findLex", typeText, "$t", "\"B\"") + "]); echo \"\\n\";\n";
    // On [3,1,3] max is 3, min is 1 and unique keeps 3 and 1 at keys 0 and 1; each of the three
    // calls on $e gives false.
    program += "$e=[]; $n=[3,1,3]; var_export([" + memberCall("max", typeArray, "$e", "") + ", " +
               memberCall("min", typeArray, "$e", "") + ", " + memberCall("rand", typeArray, "$e", "") + ", " +
               memberCall("max", typeArray, "$n", "") + ", " + memberCall("min", typeArray, "$n", "") + ", " +
               memberCall("unique", typeArray, "$n", "") + "]); echo \"\\n\";\n";
    const std::string isDict = rowOf("is_dict", noReceiver)->phpName;
    // Only checks that the emitted name gives a real boolean for an integer argument.
    program += "echo " + std::string(rowOf("boolval", noReceiver)->phpName) + "(2) === true ? \"bool\" : \"int\", \"\\n\";\n";
    program += std::string("var_export([") + rowOf("isList", noReceiver)->phpName + "([1]), " +
               isDict + "([\"a\"=>1]), " + isDict + "([1,2]), " + isDict + "(\"a\")]);\n";
    // The strpos array reads 2 ("c" from offset 1), false (offset 4 past the end of "abc"), false
    // (offset -4) and 1 (case-blind "B"). The final var_export has no echo of a newline, so the
    // text ends without one.
    std::string expected =
        "abcd\n"
        "true\n"
        "1-2 12\n"
        "k true\n"
        "truetwo\n"
        "<author born=\"1970\">A&amp;B</author>\n"
        "6\n"
        "10 t true\n"
        "array (\n  0 => 2,\n  1 => false,\n  2 => false,\n  3 => 1,\n)\n"
        "array (\n  0 => false,\n  1 => false,\n  2 => false,\n  3 => 3,\n  4 => 1,\n"
        "  5 => \n  array (\n    0 => 3,\n    1 => 1,\n  ),\n)\n"
        "bool\n"
        "array (\n  0 => true,\n  1 => true,\n  2 => false,\n  3 => false,\n)";
    EXPECT_EQ(runPhp(program), expected);
    // The script file is removed inside runPhp; only the ini file written here is left to delete.
    std::remove(ini.c_str());
}

}  // namespace
