// Predefined methods and functions: the table, the index, the argument
// checks, and the PHP that the rows produce.
#include "semantic_fixture.h"

#include "emit/calls.h"

#include <cstdio>
#include <fstream>
#include <vector>

namespace {

using Builtins = SemanticTest;

// The row of a method by its name and receiver type, or of a global
// function by its name (receiver globalFunction); -1 when there is none.
constexpr int globalFunction = -2;
int rowOf(const std::string& name, int receiver) {
    for (int row = 0; row < builtinRowCount; ++row) {
        const BuiltinEntry& e = builtinTable[row];
        bool isMethod = row < methodCount;
        if (name == e.name && (receiver == globalFunction ? !isMethod && row > methodCount
                                                    : isMethod && e.receiver == receiver))
            return row;
    }
    return -1;
}

// Global-function row i counted as the call rule counts it.
int functionIndex(const std::string& name) { return rowOf(name, globalFunction) - methodCount - 1; }

using F = CallForm;
constexpr int k(CallForm form) { return static_cast<int>(form); }

void expectRow(const char* name, int receiver, const char* php, std::vector<int> numbers) {
    int row = rowOf(name, receiver);
    ASSERT_GE(row, 0) << name;
    const BuiltinEntry& e = builtinTable[row];
    EXPECT_STREQ(e.phpName, php) << name;
    std::vector<int> actual;
    if (row < methodCount)
        actual = {e.receiver, e.modifies, static_cast<int>(e.kind), e.argumentCount,
                  e.argumentTypes[0], e.argumentTypes[1], e.result};
    else
        actual = {static_cast<int>(e.special), e.argumentCount, e.argumentTypes[0],
                  e.argumentTypes[1], e.argumentTypes[2], e.argumentTypes[3], e.result};
    EXPECT_EQ(actual, numbers) << name;
}

TEST_F(Builtins, TableShapeAndSampleRows) {
    // a separator after the methods, and one at the end
    EXPECT_EQ(firstGlobalFunctionRow, methodCount + 1);
    EXPECT_EQ(builtinRowCount, methodCount + 1 + globalFunctionCount + 1);
    EXPECT_STREQ(builtinTable[methodCount].name, "---");
    EXPECT_EQ(builtinTable[methodCount].receiver, 65535);
    EXPECT_STREQ(builtinTable[builtinRowCount - 1].name, "---");
    EXPECT_EQ(builtinTable[builtinRowCount - 1].argumentCount, 65535);
    EXPECT_EQ(builtinTable[builtinRowCount - 1].result, 65535);
    EXPECT_STREQ(builtinTable[0].name, "setDyn");

    expectRow("setDyn", 1, "void", {1, 0, k(F::none), 0, 0, 0, 0});
    expectRow("toint", 4, "intval", {4, 0, k(F::receiverFirst), 0, 0, 0, 5});
    expectRow("insert", 10, "", {10, 0, k(F::substrReplace), 2, 5, 10, 1});
    expectRow("length", 10, "strlen", {10, 0, k(F::receiverFirst), 0, 0, 0, 5});
    expectRow("fill", 10, "str_repeat", {10, 1, k(F::assignResult), 2, 10, 5, 10});
    expectRow("find", 11, "array_search", {11, 0, k(F::receiverLast), 1, 16, 0, 5});
    expectRow("store", 11, "", {11, 1, k(F::filePutLines), 2, 10, 3 + 128, 1});
    expectRow("merge", 11, "array_merge", {11, 1, k(F::assignReceiverFirst), -1, 16, 0, 11});
    expectRow("unshift", 12, "", {12, 0, k(F::prependPair), 2, 10, 16, 1});
    expectRow("tolist", 16, "toList", {16, 0, k(F::receiverAsIs), 0, 5 + 128, 0, 15});
    expectRow("open", 13, "fopen", {13, 1, k(F::assignResultCaught), 2, 10, 10, 5});
    expectRow("readline", 13, "fgets,65536", {13, 0, k(F::receiverFirstNameTail), 0, 0, 0, 10});
    expectRow("dir", 14, "dir", {14, 0, k(F::receiverAsIs), 1, 10, 0, 14});
    expectRow("abs", globalFunction, "abs", {0, 1, 4, 0, 0, 0, 4});
    expectRow("sign", globalFunction, "", {7, 1, 4, 0, 0, 0, 5});
    expectRow("localtime", globalFunction, "localtime(time(),1", {6, 0, 0, 0, 0, 0, 12});
    expectRow("exit", globalFunction, "exit", {0, 1, 16 + 128, 0, 0, 0, 1});
    expectRow("pad", globalFunction, "str_pad", {0, 4, 10, 5, 10 + 128, 5 + 128, 10});
    expectRow("plural", globalFunction, "", {3, 1, 5, 0, 0, 0, 10});
    expectRow("swap", globalFunction, "list", {2, 2, 16, 16, 0, 0, 1});
    expectRow("filetime", globalFunction, "filemtime", {0, 1, 22, 0, 0, 0, 5});
    expectRow("rewinddir", globalFunction, "rewinddir", {0, 1, 14, 0, 0, 0, 1});
}

TEST_F(Builtins, RowsChangedSoPhpAcceptsTheCalls) {
    expectRow("cat", 10, "(function($b,$a){return $a.$b;})", {10, 1, k(F::assignReceiverLast), 1, 10, 0, 1});
    expectRow("inarray", 11, "in_array", {11, 0, k(F::receiverLast), 1, 16, 0, 3});
    expectRow("toString", 11, "implode", {11, 0, k(F::receiverLast), 1, 10 + 128, 0, 10});
    expectRow("toText", 11, "implode", {11, 0, k(F::receiverLast), 1, 10 + 128, 0, 10});
    expectRow("find", 10, "strpos", {10, 0, k(F::searchInText), 2, 10, 5 + 128, 5});
    expectRow("findLast", 10, "strrpos", {10, 0, k(F::searchInText), 2, 10, 5 + 128, 5});
    expectRow("findLex", 10, "stripos", {10, 0, k(F::searchInText), 2, 10, 5 + 128, 5});
    expectRow("max", 11, "max", {11, 0, k(F::nonEmptyOrFalse), 0, 0, 0, 16});
    expectRow("min", 11, "min", {11, 0, k(F::nonEmptyOrFalse), 0, 0, 0, 16});
    expectRow("rand", 11, "array_rand", {11, 0, k(F::nonEmptyOrFalse), 0, 0, 0, 16});
    expectRow("unique", 11, "array_unique", {11, 0, k(F::renumbered), 0, 0, 0, 18});
    expectRow("find", 12, "array_search", {12, 0, k(F::strvalOfCall), 1, 10, 0, 10});
    expectRow("boolval", globalFunction, "boolval", {0, 1, 5, 0, 0, 0, 3});
    expectRow("hasKey", 12, "array_key_exists", {12, 0, k(F::receiverLast), 1, 10, 0, 3});
    expectRow("load", 12, "parse_ini_file", {12, 1, k(F::loadFile), 2, 10, 5 + 128, 3});
    expectRow("load", 11, "file", {11, 1, k(F::loadFile), 2, 10, 5 + 128, 3});
    expectRow("map", 11, "array_map", {11, 1, k(F::assignReceiverLast), 1, 21, 0, 11});
    expectRow("reverse", 10, "strrev", {10, 0, k(F::receiverFirst), 0, 0, 0, 10});
    // a dict keeps its keys
    expectRow("merge", 12, "array_replace", {12, 1, k(F::assignReceiverFirst), -1, 16, 0, 12});
    expectRow("rsort", 12, "arsort", {12, 0, k(F::receiverFirst), 1, 5 + 128, 0, 1});
    expectRow("reverse", 12, "array_reverse,true", {12, 0, k(F::receiverFirstNameTail), 0, 0, 0, 12});
    expectRow("slice", 12, "array_slice,true", {12, 0, k(F::receiverFirstNameTail), 2, 5, 5, 12});
    expectRow("toint", 16, "intval", {16, 0, k(F::receiverFirst), 0, 0, 0, 5});
    expectRow("tointeger", 16, "intval", {16, 0, k(F::receiverFirst), 0, 0, 0, 5});
    expectRow("exists", 13, "is_resource", {13, 0, k(F::receiverFirst), 0, 0, 0, 3});
    expectRow("isList", globalFunction, "is_array", {0, 1, 16, 0, 0, 0, 3});
    EXPECT_EQ(builtinTable[rowOf("toXML", 12)].kind, CallForm::receiverFirst);
    EXPECT_EQ(builtinTable[rowOf("size", 13)].kind, CallForm::receiverFirst);
    EXPECT_EQ(builtinTable[rowOf("time", 13)].kind, CallForm::receiverFirst);
    EXPECT_EQ(builtinTable[rowOf("is_dict", globalFunction)].argumentTypes[0], 16);
}

TEST_F(Builtins, StartIndexPerReceiver) {
    // each receiver's rows stand together, the first at its start index
    for (int type : {1, 4, 5, 7, 8, 10, 11, 12, 16, 13, 14}) {
        int start = methodTable.startIndex[type];
        EXPECT_EQ(builtinTable[start].receiver, type) << type;
        EXPECT_TRUE(start == 0 || builtinTable[start - 1].receiver != type) << type;
        int row = start;
        while (row < methodCount && builtinTable[row].receiver == type) ++row;
        for (; row < methodCount; ++row) EXPECT_NE(builtinTable[row].receiver, type) << type;
    }
    EXPECT_EQ(methodTable.startIndex[3], 0);
}

TEST_F(Builtins, FindForTypeByReceiver) {
    struct Case {
        const char* name;
        int type;
        const char* row;   // name of the row found
        int receiver;      // its receiver (-1 when none is found)
    };
    const Case cases[] = {
        {"length", 10, "length", 10}, {"LENGTH", 10, "length", 10}, {"length", 11, "length", 11},
        {"length", 12, "length", 11},  // a dict has the array rows after its own
        {"length", 16, "length", 10},  // a var the first row of the name
        {"find", 12, "find", 12},      {"find", 11, "find", 11},     {"push", 29, "push", 11},
        {"push", 35, "push", 11},      {"keys", 12, "keys", 12},     {"keys", 11, "", -1},
        {"toint", 3, "", -1},          {"toint", 8, "toint", 8},     {"tonatural", 8, "", -1},
        {"setDyn", 16, "", -1},        {"setDyn", 1, "setDyn", 1},   {"length", 36, "", -1},
        {"length", -1, "", -1},        {"lengthy", 10, "", -1},      {"dir", 14, "dir", 14},
        {"reverse", 12, "reverse", 12}, {"reverse", 11, "reverse", 11}, {"rsort", 12, "rsort", 12},
    };
    for (const Case& c : cases) {
        int row = c.receiver < 0 ? -1 : rowOf(c.row, c.receiver);
        methodTable.found = 99;
        EXPECT_EQ(methodTable.findForType(c.name, c.type), row) << c.name << " " << c.type;
        EXPECT_EQ(methodTable.found, row) << c.name << " " << c.type;
    }
    EXPECT_EQ(methodTable.findDictMethod("sort"), rowOf("sort", 12));
    EXPECT_EQ(methodTable.findDictMethod("push"), -1);
    // a var's method of both rows: the array row beside it, the search untouched
    methodTable.found = 7;
    EXPECT_EQ(methodTable.arrayRowNamed("LENGTH"), rowOf("length", 11));
    EXPECT_EQ(methodTable.arrayRowNamed("upper"), -1);
    EXPECT_EQ(methodTable.found, 7);
}

TEST_F(Builtins, GlobalFunctionsAndFlags) {
    EXPECT_EQ(methodTable.findGlobalFunction("SQRT"), 1);
    EXPECT_EQ(methodTable.found, functionIndex("sqrt"));
    EXPECT_STREQ(globalFunctionRow(methodTable.found).phpName, "sqrt");
    EXPECT_EQ(methodTable.findGlobalFunction("rewinddir"), 1);
    EXPECT_EQ(methodTable.found, functionIndex("rewinddir"));
    EXPECT_EQ(methodTable.findGlobalFunction("strlen"), 0);
    EXPECT_EQ(methodTable.found, -1);
    EXPECT_STREQ(globalFunctionRow(globalFunctionCount).name, "---");
    EXPECT_EQ(methodTable.methodFlag(rowOf("push", 11)), 1);
    EXPECT_EQ(methodTable.methodFlag(rowOf("length", 10)), 0);
    EXPECT_EQ(methodTable.methodFlag(-1), 0);
    EXPECT_EQ(methodTable.methodFlag(methodCount), 0);
}

TEST_F(Builtins, EdgeArgumentsOfTheRows) {
    using E = ArgumentEdge;
    struct Case {
        const char* name;
        int receiver;
        int argument;
        ArgumentEdge edge;
    } cases[] = {
        {"dup", 10, 0, E::count},       {"fill", 10, 1, E::count},   {"reserve", 10, 0, E::count},
        {"split", 10, 0, E::separator}, {"read", 13, 0, E::length},  {"open", 13, 0, E::path},
        {"tofile", 10, 0, E::path},     {"store", 11, 0, E::path},   {"load", 11, 0, E::path},
        {"load", 12, 0, E::path},       {"pad", globalFunction, 2, E::padding},
        {"fileToArray", globalFunction, 0, E::path}, {"scandir", globalFunction, 0, E::path},
        {"exec", globalFunction, 0, E::path}, {"system", globalFunction, 0, E::path},
        {"length", 10, 0, E::none},
    };
    for (const Case& c : cases) {
        const BuiltinEntry& row = builtinTable[rowOf(c.name, c.receiver)];
        EXPECT_EQ(row.edge, c.edge) << c.name;
        if (c.edge != E::none) {
            EXPECT_EQ(row.edgeArgument, c.argument) << c.name;
        }
    }
}

TEST_F(Builtins, PushFunctionParametersTakesTheFoundRow) {
    currentCall = new FunctionRecord("pad");
    currentCall->addParameter(21, 0);
    methodTable.findGlobalFunction("pad");
    methodTable.pushFunctionParameters();
    EXPECT_EQ(currentCall->parameterTypes, (std::vector<int>{10, 5, 10 + 128, 5 + 128}));
    currentCall->cursor = 2;
    EXPECT_EQ(currentCall->parameterTypeAt(), 10);
    methodTable.findGlobalFunction("nothing");
    methodTable.pushFunctionParameters();
    EXPECT_TRUE(currentCall->parameterTypes.empty());
}

TEST_F(Builtins, ArgumentChecks) {
    struct Case {
        const char* callName;
        bool method;
        int row;
        std::vector<int> arguments;
        int result;
        const char* line;
    };
    const int pad = functionIndex("pad");
    const Case cases[] = {
        {"pad", false, pad, {10, 5}, 1, ""},
        {"pad", false, pad, {10, 5, 10, 5}, 1, ""},
        {"pad", false, pad, {10}, 0, "\"pad\" requires 2 arguments, 1 found"},
        {"pad", false, pad, {10, 5, 10, 5, 5}, 0, "\"pad\" requires 4 arguments, 5 found"},
        {"pad", false, pad, {10, 5, 5}, 0, "\"pad\" called with bad arguments"},
        {"pad", false, pad, {5, 5, 10}, 1, ""},  // only the last argument is checked
        {"time", false, functionIndex("time"), {5}, 0, "\"time\" requires 0 argument, 1 found"},
        {"merge", true, rowOf("merge", 11), {}, 1, ""},
        {"merge", true, rowOf("merge", 11), {11, 11, 11}, 1, ""},
        {"merge", true, rowOf("merge", 11), {26}, 0, "\"merge\" called with bad arguments"},
        {"find", true, rowOf("find", 10), {10}, 1, ""},
        {"find", true, rowOf("find", 10), {10, 10}, 0, "\"find\" called with bad arguments"},
        {"length", true, rowOf("length", 10), {10}, 0, "\"length\" requires 0 argument, 1 found"},
        {"?", true, rowOf("dup", 10), {10}, 0, "\"dup\" called with bad arguments"},  // unnamed record
    };
    for (const Case& c : cases) {
        currentCall = new FunctionRecord(c.callName);
        currentCall->argumentTypes = c.arguments;
        int result = -1;
        std::string printed = diagnostics([&] {
            result = c.method ? methodTable.checkMethodArguments(c.row)
                              : methodTable.checkFunctionArguments(c.row);
        });
        std::string expected = *c.line ? std::string("t.vel L1: ") + c.line + "\n" : "";
        EXPECT_EQ(printed, expected) << c.callName << " " << c.arguments.size();
        EXPECT_EQ(result, c.result) << c.callName << " " << c.arguments.size();
    }
    EXPECT_EQ(methodTable.checkMethodArguments(methodCount), 0);
    EXPECT_EQ(methodTable.checkFunctionArguments(globalFunctionCount), 0);
}

// The PHP text of a member call as velp writes it; the arguments are one
// text, split at the commas outside quotes.
std::string memberCall(const char* name, int type, const std::string& receiver,
                       const std::string& arguments) {
    PredefinedCall call;
    call.row = &builtinTable[rowOf(name, type)];
    call.form = memberCallForm(call.row->kind);
    call.receiver = receiver;
    call.receiverType = type;
    std::string argument;
    bool quoted = false;
    for (char c : arguments) {
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) {
            call.arguments.push_back(argument);
            argument.clear();
        } else {
            argument += c;
        }
    }
    if (!arguments.empty()) call.arguments.push_back(argument);
    return call.form ? predefinedMethodText(call) : "unexpected form";
}

std::string runPhp(const std::string& program) {
    char scriptName[] = "/tmp/velp_semantic_XXXXXX";
    int fd = mkstemp(scriptName);
    if (fd < 0) return "no temporary file";
    FILE* script = fdopen(fd, "w");
    fputs(program.c_str(), script);
    fclose(script);
    std::string command = std::string("php -n ") + scriptName + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string result;
    char chunk[256];
    while (pipe && fgets(chunk, sizeof chunk, pipe)) result += chunk;
    if (pipe) pclose(pipe);
    std::remove(scriptName);
    return result;
}

bool phpAvailable() { return system("php -v > /dev/null 2>&1") == 0; }

TEST_F(Builtins, EveryPlainRowNamesAFunctionPhpHas) {
    if (!phpAvailable()) GTEST_SKIP() << "php not installed";
    std::string program = "<?php\n$missing = [];\n";
    for (int row = 0; row < builtinRowCount; ++row) {
        const BuiltinEntry& e = builtinTable[row];
        using F = CallForm;
        bool plain = row < methodCount
                         ? (e.kind == F::receiverFirst || e.kind == F::receiverLast ||
                            e.kind == F::assignResult || e.kind == F::assignResultCaught ||
                            e.kind == F::assignReceiverLast || e.kind == F::searchInText ||
                            e.kind == F::nonEmptyOrFalse || e.kind == F::strvalOfCall ||
                            e.kind == F::renumbered)
                         : (row > methodCount && row < builtinRowCount - 1 &&
                            e.special == FunctionForm::plain);
        std::string php = e.phpName;
        if (!plain || php.empty() || php[0] == '(') continue;
        program += "if (!function_exists('" + php + "') && !in_array('" + php +
                   "', ['empty','die','exit'])) $missing[] = '" + std::to_string(row) + " " + php +
                   "';\n";
    }
    program += "echo implode(\"\\n\", $missing);\n";
    EXPECT_EQ(runPhp(program), "");
}

TEST_F(Builtins, ChangedRowsRunUnderPhp) {
    if (!phpAvailable()) GTEST_SKIP() << "php not installed";
    const std::string ini = "/tmp/velp_semantic_dict.ini";
    std::ofstream(ini) << "a=1\nb=two\n";
    std::string program = "<?php\n";
    program += "$s=\"ab\"; " + memberCall("cat", 10, "$s", "\"cd\"") + "; echo $s, \"\\n\";\n";
    program += "$a=[1,2]; var_export(" + memberCall("inarray", 11, "$a", "2") + "); echo \"\\n\";\n";
    program += "echo " + memberCall("toString", 11, "$a", "\"-\"") + ", \" \", " + memberCall("toText", 11, "$a", "") + ", \"\\n\";\n";
    program += "$d=[\"k\"=>\"v\"]; echo " + memberCall("find", 12, "$d", "\"v\"") + ", \" \";\n";
    program += "var_export(" + memberCall("hasKey", 12, "$d", "\"k\"") + "); echo \"\\n\";\n";
    program += "var_export(" + memberCall("load", 12, "$d", "\"" + ini + "\"") + "); echo $d[\"b\"], \"\\n\";\n";
    program += "$x=[\"title\"=>\"T\",\"author\"=>[\"born\"=>1970,\"data\"=>\"A&B\"]]; echo " +
               memberCall("toXML", 12, "$x", "") + ", \"\\n\";\n";
    program += "$v=\"3x\"; echo " + memberCall("toint", 16, "$v", "") + " + " + memberCall("tointeger", 16, "$v", "") + ", \"\\n\";\n";
    program += "$f=fopen(\"" + ini + "\",\"r\"); echo " + memberCall("size", 13, "$f", "") + ", \" \", " +
               memberCall("time", 13, "$f", "") + " > 0 ? \"t\" : \"f\", \" \"; var_export(" +
               memberCall("exists", 13, "$f", "") + "); echo \"\\n\";\n";
    // an offset outside the text finds nothing; an empty array has no
    // greatest, least or random element; a list stays numbered from 0
    program += "$t=\"abc\"; var_export([" + memberCall("find", 10, "$t", "\"c\",1") + ", " +
               memberCall("find", 10, "$t", "\"a\",4") + ", " + memberCall("findLast", 10, "$t", "\"a\",-4") + ", " +
               memberCall("findLex", 10, "$t", "\"B\"") + "]); echo \"\\n\";\n";
    program += "$e=[]; $n=[3,1,3]; var_export([" + memberCall("max", 11, "$e", "") + ", " +
               memberCall("min", 11, "$e", "") + ", " + memberCall("rand", 11, "$e", "") + ", " +
               memberCall("max", 11, "$n", "") + ", " + memberCall("min", 11, "$n", "") + ", " +
               memberCall("unique", 11, "$n", "") + "]); echo \"\\n\";\n";
    program += "echo " + std::string(builtinTable[rowOf("boolval", globalFunction)].phpName) + "(2) === true ? \"bool\" : \"int\", \"\\n\";\n";
    program += std::string("var_export([") + builtinTable[rowOf("isList", globalFunction)].phpName + "([1]), " +
               builtinTable[rowOf("is_dict", globalFunction)].phpName + "([\"a\"=>1]), " + builtinTable[rowOf("is_dict", globalFunction)].phpName + "([1,2]), " +
               builtinTable[rowOf("is_dict", globalFunction)].phpName + "(\"a\")]);\n";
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
    std::remove(ini.c_str());
}

}  // namespace
