// Declarations in the scopes a body opens: fields of a class body and
// statements of a function body or a block. The test opens the scope itself
// and hands the lines to the rules those bodies call, then has PHP show
// what the lines declare.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VelandroLexer.hpp"
#include "VelandroParser.hpp"
#include "semantic/file_names.h"
#include "emit/emit.h"
#include "harness.h"
#include "parser/declaration_actions.h"
#include "parser/file_actions.h"
#include "parser/reference_actions.h"
#include "parser/state.h"
#include "semantic/semantic.h"

namespace {

struct FieldCase {
    const char* source;
    const char* fields;   // the fields PHP sees: visibility, "static", name=default
};

// The fields of the class the member lines make, as PHP sees them.
std::string classFields(const std::string& folder, const std::string& members)
{
    writeFile(folder + "/check.php",
              "<?php\nclass C\n{\n" + members + "}\n"
              "$r = new ReflectionClass('C');\n"
              "$d = $r->getDefaultProperties();\n"
              "foreach ($r->getProperties() as $p)\n"
              "    echo $p->isPrivate() ? 'private' : ($p->isProtected() ? 'protected' : 'public'),\n"
              "         $p->isStatic() ? ' static' : '', ' ', $p->getName(), '=',\n"
              "         var_export($d[$p->getName()], true), \"\\n\";\n");
    CommandResult run = runCommand("php -d error_reporting=-1 " + folder + "/check.php");
    return run.out + run.err;
}

TEST(ClassFields, ModifiersStandInPlaceOfVar)
{
    const std::vector<FieldCase> cases = {
        {"int a = 1\n", "public a=1\n"},
        {"int a, b\n", "public a=0\npublic b=0\n"},
        {"private int a = 1, b\n", "private a=1\nprivate b=0\n"},
        {"protected static text s, t\n", "protected static s=''\nprotected static t=''\n"},
        {"static array list\n", "public static list=array (\n)\n"},
        {"const int K = 2\n", "public K=2\n"},
        {"volatile int v\n", "public v=0\n"},
    };
    for (const FieldCase& c : cases) {
        startRun();
        std::string folder = makeTempFolder();
        std::string target = folder + "/c.php";
        sourceFileName = "c.vel";
        resetFileState();
        ASSERT_TRUE(openOutputFile(target));
        symbolTable.beginClass("C");
        indentLevel = 1;

        std::istringstream input(c.source);
        VelandroLexer lexer(input);
        VelandroParser parser(lexer);
        beginDeclaration();
        while (parser.LA(1) == VelandroParser::LITERAL_static ||
               parser.LA(1) == VelandroParser::LITERAL_private ||
               parser.LA(1) == VelandroParser::LITERAL_protected ||
               parser.LA(1) == VelandroParser::LITERAL_volatile ||
               parser.LA(1) == VelandroParser::LITERAL_const)
            parser.modifier();
        parser.typedDeclaration();
        closeOutputFile();
        symbolTable.endClass();

        EXPECT_EQ(errorCount, 0) << c.source;
        EXPECT_EQ(classFields(folder, readFile(target)), c.fields) << c.source;
        std::filesystem::remove_all(folder);
    }
}

struct StatementCase {
    const char* source;
    bool inBlock;
    const char* values;   // what the statements leave, run in a function; null: not run
    const char* out;      // diagnostics
    bool inMethod = false;   // the function is a method of a class
};

// The variables and constants that `statements` leave, run as the body of a
// function (of a method with `inMethod`): name=value a line.
std::string definedValues(const std::string& folder, const std::string& statements, bool inMethod)
{
    std::string body = "function t()\n{\n" + statements + "return get_defined_vars();\n}\n";
    std::string call = "t()";
    if (inMethod) {
        body = "class C\n{\n" + body + "}\n";
        call = "(new C)->t()";
    }
    writeFile(folder + "/check.php",
              "<?php\n" + body + "foreach (" + call + " as $k => $v)\n"
              "    echo $k, '=', var_export($v, true), \"\\n\";\n"
              "foreach (get_defined_constants(true)['user'] ?? [] as $k => $v)\n"
              "    echo $k, '=', var_export($v, true), \"\\n\";\n");
    CommandResult run = runCommand("php -d error_reporting=-1 " + folder + "/check.php");
    return run.out + run.err;
}

TEST(StatementDeclarations, FunctionAndBlockScopes)
{
    const std::vector<StatementCase> cases = {
        {"int x = 1\nx + 2\n", false, "x=3\n", ""},
        {"const int K = 3\nint n = K\n", false, "n=3\nK=3\n", ""},
        // no static or private variable in a function: the rest is declared
        {"static int s = 1\nprivate int p\n", false, "p=0\n",
         "d.vel L1: can't use this feature here\n"},
        {"int x\ntext x\n", false, "x=''\n", "d.vel L2: \"x\" already declared in function\n"},
        {"int x\nint x\n", true, "x=0\n", "d.vel L2: \"x\" already declared in a block\n"},
        {"int[] a = 1, b\na[0] = 2.5\n", true,
         "a=array (\n  0 => 2,\n)\nb=array (\n)\n", ""},
        // PHP keeps $GLOBALS for itself
        {"int GLOBALS = 1\n", false, nullptr,
         "d.vel L1: \"GLOBALS\" already declared in builtins\n"},
        // "this" is an object only in a method: elsewhere PHP stops on $this
        {"var v = this\n", false, "v=\\C::__set_state(array(\n))\n", "", true},
        {"var v = this\n", false, nullptr, "d.vel L1: can't use this feature here\n"},
    };
    for (const StatementCase& c : cases) {
        startRun();
        std::string folder = makeTempFolder();
        std::string target = folder + "/d.php";
        sourceFileName = "d.vel";
        resetFileState();
        ASSERT_TRUE(openOutputFile(target));
        inFunction = 1;
        if (c.inMethod)
            symbolTable.beginClass("C");
        if (c.inBlock)
            symbolTable.enterBlockScope();
        indentLevel = 1;

        testing::internal::CaptureStdout();
        std::istringstream input(c.source);
        VelandroLexer lexer(input);
        VelandroParser parser(lexer);
        while (parser.LA(1) != antlr::Token::EOF_TYPE)
            parser.statement();
        std::string out = testing::internal::GetCapturedStdout();
        closeOutputFile();
        if (c.inMethod)
            symbolTable.endClass();

        if (c.values) {
            EXPECT_EQ(definedValues(folder, readFile(target), c.inMethod), c.values) << c.source;
        }
        EXPECT_EQ(out, c.out) << c.source;
        std::filesystem::remove_all(folder);
    }
    resetFileState();
}

}  // namespace
