/*
 * Checks the translators that turn parsed pieces into PHP text: include paths resolved against the
 * including file, quote changes, template interpolation, nil arguments, intval wrapping, element
 * removal, membership and set operators. Most tests set fixture globals such as leftOperandText,
 * rightOperandText and currentType, call one translator, and compare what it returns, writes to
 * output() or leaves in setOperationText. BitwiseAndSetOperators drives operators in parser order:
 * save the left operand, push the operator code, build the right operand, translate, then check
 * that every stack is empty again.
 */
#include "emit_fixture.h"

#include <unistd.h>
#include <vector>

#include "semantic/file_names.h"

namespace {

using EmitTranslators = EmitTest;

struct TextCase {
    const char* input;
    const char* expected;
};

// The PHP file an include loads, named from the including file's folder
// (__DIR__), where the include's name is taken from the main file's folder.
TEST_F(EmitTranslators, IncludeTargets)
{
    // literal is the source text with its quotes. The .vel ending is matched without regard to
    // case, so 'UTIL.VEL' gives UTIL.php. Only the last .vel goes, so a.vel.vel gives a.vel.php,
    // while any other ending is kept with .php added, as util.inc.php shows.
    struct Case {
        const char* literal;
        const char* file;     // the including file
        const char* folder;   // the main file's folder
        const char* expected;
    } cases[] = {
        {"\"lib/util.vel\"", "main.vel", "./", "__DIR__.\"/lib/util.php\""},
        {"\"util.inc\"", "main.vel", "./", "__DIR__.\"/util.inc.php\""},
        {"'UTIL.VEL'", "main.vel", "./", "__DIR__.\"/UTIL.php\""},
        {"\"a.vel.vel\"", "main.vel", "./", "__DIR__.\"/a.vel.php\""},
        {"\"noext\"", "main.vel", "./", "__DIR__.\"/noext.php\""},
        // quotes, "$" and backslashes stay what they are in PHP's string
        {"'my \"$x\\y.vel'", "main.vel", "./", "__DIR__.\"/my \\\"\\$x\\\\y.php\""},
        // an included file in a folder of the main file's
        {"\"lib.vel\"", "src/sub/a.vel", "src/", "__DIR__.\"/../lib.php\""},
        {"\"sub/a.vel\"", "src/main.vel", "src/", "__DIR__.\"/sub/a.php\""},
        {"\"x/../b.vel\"", "./src/./main.vel", "./src/", "__DIR__.\"/b.php\""},
        {"\"../up.vel\"", "main.vel", "./", "__DIR__.\"/../up.php\""},
        {"\"lib.vel\"", "/p/src/sub/a.vel", "/p/src/", "__DIR__.\"/../lib.php\""},
        // from the root or a drive: as it is
        {"\"/opt/lib.vel\"", "src/main.vel", "src/", "\"/opt/lib.php\""},
        {"\"c:\\\\x\\\\$y\\\".vel\"", "main.vel", "./", "\"c:\\\\\\\\x\\\\\\\\\\$y\\\\\\\".php\""},
    };
    // Worked: lib.vel included from src/sub/a.vel with main folder src/ is src/lib.vel, which seen
    // from src/sub/ is ../lib.php after __DIR__. Dot segments such as ./src/./main.vel and
    // x/../b.vel are normalized first, giving b.php. An absolute path is kept without __DIR__.
    for (const Case& c : cases)
        EXPECT_EQ(includeTarget(c.literal, c.file, c.folder), c.expected) << c.literal << " in " << c.file;
}

// A folder that climbs past what it shares with the file is seen from the
// root: the working folder's own name comes in.
TEST_F(EmitTranslators, IncludeTargetFromAFolderAboveTheWorkingOne)
{
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    std::string here = cwd;
    // The last component of the absolute working folder is that folder's own name.
    std::string name = here.substr(here.rfind('/') + 1);
    // Climbing from ../other/ leaves the working folder, so the way back must name it:
    // ../<name>/lib.php.
    EXPECT_EQ(relativeFileName("../other/", "lib.php"), "../" + name + "/lib.php");
    // An absolute path inside the working folder, seen from ./, shrinks to the bare file name.
    EXPECT_EQ(relativeFileName("./", here + "/lib.php"), "lib.php");
}

TEST_F(EmitTranslators, QuoteConversions)
{
    // Only characters that double quotes treat specially are escaped: the double quote, $ and both
    // braces. An already escaped \$ is kept as written rather than escaped twice.
    EXPECT_EQ(toDoubleQuoted("'a\"b$c{d}'"), "\"a\\\"b\\$c\\{d\\}\"");
    EXPECT_EQ(toDoubleQuoted("'a\\$b'"), "\"a\\$b\"");
    EXPECT_EQ(toDoubleQuoted("''"), "\"\"");
    EXPECT_EQ(toSingleQuoted("\"abc\""), "'abc'");
    EXPECT_EQ(toSingleQuoted("abc"), "abc");
}

// pieces is what interpolationPieces holds after the split: quoted text runs and variables, with a
// "." between each pair. found tells whether any variable was seen.
struct InterpolationCase {
    const char* literal;
    std::vector<std::string> pieces;
    bool found;
};

TEST_F(EmitTranslators, SplitInterpolation)
{
    const std::vector<InterpolationCase> cases = {
        {"`Hello $name!`", {"\"Hello \"", ".", "$name", ".", "\"!\""}, true},
        {"`plain text`", {"\"plain text\""}, false},
        {"``", {"\"\""}, false},
        {"`$a`", {"$a"}, true},
        {"`$a$b`", {"$a", ".", "$b"}, true},
        {"`$my_var.`", {"$my_var", ".", "\".\""}, true},
        {"`cost: \\$5 or \\$x`", {"\"cost: \\$5 or \\$x\""}, false},
        {"`50$ and $`", {"\"50\\$ and \\$\""}, false},
        {"`$$x`", {"\"\\$\"", ".", "$x"}, true},
        {"`say \"hi\" $who`", {"\"say \\\"hi\\\" \"", ".", "$who"}, true},
        {"`${x} $1`", {"\"\\${x} \\$1\""}, false},
        {"`a\\n$x\\`", {"\"a\\n\"", ".", "$x", ".", "\"\\\\\""}, true},
        {"`$x->y`", {"$x", ".", "\"->y\""}, true},
    };
    // Worked: `Hello $name!` becomes "Hello ", $name and "!" joined by dots. A $ that starts no
    // name ($5, ${x}, a trailing $) stays text with the $ escaped. $$x gives a literal \$ then $x,
    // and a variable ends before -> or a dot.
    for (const InterpolationCase& c : cases) {
        std::string literal = c.literal;
        EXPECT_EQ(splitInterpolation(literal), c.found) << c.literal;
        EXPECT_EQ(interpolationPieces, c.pieces) << c.literal;
    }
    // The split also rewrites its argument in place, stripping the backquotes.
    std::string changed = "`x $y`";
    splitInterpolation(changed);
    EXPECT_EQ(changed, "x $y");
}

TEST_F(EmitTranslators, NilArguments)
{
    // a user function takes null; PHP's own takes the typed parameter's
    // empty value
    // a user function's typed parameter holds what a declaration would
    EXPECT_EQ(nilArgumentText(5, false), "false");
    EXPECT_EQ(nilArgumentText(10, false), "\"\"");
    EXPECT_EQ(nilArgumentText(29, false), "array()");
    EXPECT_EQ(nilArgumentText(15, false), "null");
    EXPECT_EQ(nilArgumentText(16, false), "null");
    EXPECT_EQ(nilArgumentText(10, true), "\"\"");
    EXPECT_EQ(nilArgumentText(5, true), "0");
    EXPECT_EQ(nilArgumentText(3, true), "false");
    EXPECT_EQ(nilArgumentText(30, true), "array()");
    EXPECT_EQ(nilArgumentText(16, true), "null");
}

TEST_F(EmitTranslators, IntvalConversion)
{
    // The answer depends on the pair and its order: 5 with 7 needs the wrap, 7 with 10 does not,
    // and 5 with itself does not.
    EXPECT_FALSE(needsIntval(5, 24));
    EXPECT_FALSE(needsIntval(5, 5));
    EXPECT_TRUE(needsIntval(5, 7));
    EXPECT_FALSE(needsIntval(7, 10));
    EXPECT_EQ(wrapIntval("$x/2"), "intVal($x/2)");
}

TEST_F(EmitTranslators, ReturnValues)
{
    FunctionRecord f("f");
    f.addReturnType(5);
    f.addReturnType(10);
    currentFunction = &f;
    // The first value, $r/2 with type 4, comes out wrapped in intVal; the second, $t with type 7,
    // stays bare. The two calls leave returnedTypes as {4, 7} and cursor at 2.
    exprAppend("$r/2");
    currentType = 4;
    emitReturnValue();
    clearExpression();
    exprAppend("$t");
    currentType = 7;
    emitReturnValue();
    // f is local, so the global pointer is reset before f goes out of scope.
    currentFunction = nullptr;
    EXPECT_EQ(output(), "intVal($r/2)$t");
    EXPECT_EQ(f.returnedTypes, (std::vector<int>{4, 7}));
    EXPECT_EQ(f.cursor, 2);
}

TEST_F(EmitTranslators, FileStoreAndIndentedExpression)
{
    // With the flag, the lines are joined by a newline; without it, implode gets the array alone
    // and joins with nothing between.
    EXPECT_EQ(fileStoreText("$lines", "$f", true), "file_put_contents($f,implode(\"\\n\",$lines))");
    EXPECT_EQ(fileStoreText("$lines", "\"x.txt\"", false),
              "file_put_contents(\"x.txt\",implode($lines))");
    indentLevel = 2;
    // Three spaces per level: level 2 gives six before x.
    emitIndentedExpression("x");
    EXPECT_EQ(currentExpression(), "      x");
}

TEST_F(EmitTranslators, ElementRemovals)
{
    // The last bracket pair is the position and everything before it is the array: m[1][$i+2]
    // splices $m[1] at $i+2. Brackets are matched, so a[b[1]] takes b[1] whole. Only the array
    // name gains a $. A name with no brackets writes nothing, here and for removal by value.
    translateArrayRemoveAt("a[3]");
    translateArrayRemoveAt("m[1][$i+2]");
    translateArrayRemoveAt("a[b[1]]");
    translateArrayRemoveAt("this->list[0]");
    translateArrayRemoveAt("noindex");
    translateArrayRemoveValue("d[$k]");
    translateArrayRemoveValue("d[\"x\"][\"y\"]");
    translateArrayRemoveValue("d");
    EXPECT_EQ(output(),
              "array_splice($a,3,1);\n"
              "array_splice($m[1],$i+2,1);\n"
              "array_splice($a,b[1],1);\n"
              "array_splice($this->list,0,1);\n"
              "unset($d[$k]);\n"
              "unset($d[\"x\"][\"y\"]);\n");
}

TEST_F(EmitTranslators, Membership)
{
    // translateInList takes both operand texts and picks the call from currentType: a strpos
    // search for code 10, in_array for the others here, strict for 30 and 34.
    leftOperandText = "$x";
    rightOperandText = "$c";
    const std::vector<std::pair<int, const char*>> cases = {
        {11, "in_array($x,$c)"}, {12, "in_array($x,$c)"},  {29, "in_array($x,$c)"},
        {35, "in_array($x,$c)"}, {10, "(strpos($c,$x)!==false)"}, {30, "in_array($x,$c,true)"},
        {34, "in_array($x,$c,true)"},
    };
    for (const auto& c : cases) {
        currentType = c.first;
        EXPECT_EQ(translateInList(), c.second) << c.first;
    }
    // a text is looked for as a text; numbers compare by value
    currentType = 11;
    // When given, the argument is the searched value's type: with 10 or 15 the search turns
    // strict, with 5 it stays loose.
    EXPECT_EQ(translateInList(10), "in_array($x,$c,true)");
    EXPECT_EQ(translateInList(5), "in_array($x,$c)");
    currentType = 32;
    EXPECT_EQ(translateInList(5), "in_array($x,$c)");
    // an object is found by identity
    currentType = 11;
    EXPECT_EQ(translateInList(15), "in_array($x,$c,true)");
    currentType = 5;
    // result starts as "?" so the check shows the call really returned empty for a type with no
    // rule.
    std::string result = "?";
    std::string text = diagnostics([&] { result = translateInList(); });
    EXPECT_EQ(result, "");
    EXPECT_EQ(text, "t.vel L1: unknown type in InList\n");
}

TEST_F(EmitTranslators, SetOperations)
{
    leftOperandText = "$a";
    rightOperandText = "$b";
    // Codes 1, 2 and 3 give intersection, union without repeats and symmetric difference, each
    // left in setOperationText.
    translateListSetOp(1);
    EXPECT_EQ(setOperationText, "array_intersect($a,$b)");
    translateListSetOp(2);
    EXPECT_EQ(setOperationText, "array_unique(array_merge($a,$b))");
    translateListSetOp(3);
    EXPECT_EQ(setOperationText,
              "array_unique(array_merge(array_diff($a,$b),array_diff($b,$a)))");
    translateListSetOp(9);
    EXPECT_EQ(setOperationText,
              "array_unique(array_merge(array_diff($a,$b),array_diff($b,$a)))");
    // a list is numbered again
    translateListSetOp(1, true);
    EXPECT_EQ(setOperationText, "array_values(array_intersect($a,$b))");
    translateListSetOp(9, true);
    EXPECT_EQ(setOperationText, "array_values(array_intersect($a,$b))");
    // objects by identity: each function is a closure of in_array(...,true)
    translateListSetOp(3, true, true);
    // Both names are PHP expressions. For true they are closure texts built on in_array(...,true)
    // against $b; for false, plain array_diff.
    std::string diff = setDifferenceName(true), unique = setUniqueName(true);
    EXPECT_EQ(setOperationText, "array_values(" + unique + "(array_merge(" + diff + "($a,$b)," +
                                    diff + "($b,$a))))");
    EXPECT_NE(diff.find("in_array($x,$b,true)"), std::string::npos);
    EXPECT_EQ(std::string(setDifferenceName(false)), "array_diff");
}

struct ListOperatorCase {
    int leftType;
    int rightType;
    int code;   // 1 "&", 2 "|", 3 "^"
    const char* text;
    int type;
    const char* report;
};

// The operator rules save the left operand and the code, then translate
// the right operand on the same level.
TEST_F(EmitTranslators, BitwiseAndSetOperators)
{
    // Worked: 29 | 5 wraps the scalar right side in array($r), merges, removes repeats and
    // renumbers; 12 & 16 casts the right side with (array). Rows with a report also pin the text
    // and type left behind.
    const std::vector<ListOperatorCase> cases = {
        {5, 5, 2, "$l|$r", 5, ""},
        {7, 5, 1, "(int)($l)&$r", 7, ""},
        {5, 8, 3, "$l^$r", 5, ""},
        {16, 5, 3, "$l^$r", 5, ""},
        {11, 11, 2, "array_values(array_unique(array_merge($l,$r)))", 11, ""},
        {12, 16, 1, "array_intersect($l,(array)($r))", 12, ""},
        {16, 11, 3,
         "array_values(array_unique(array_merge(array_diff((array)($l),$r),array_diff($r,(array)($l)))))",
         11, ""},
        {29, 5, 2, "array_values(array_unique(array_merge($l,array($r))))", 29, ""},
        {12, 12, 2, "array_unique(array_merge($l,$r))", 12, ""},
        {11, 12, 1, "array_values(array_intersect($l,$r))", 18,
         "t.vel L1: can't solve array expression on array and dict\n"},
        {10, 10, 2, "$r", 10, "t.vel L1: can't solve such expression on text and text\n"},
        {5, 10, 2, "$l|$r", 3, "t.vel L1: can't solve binary expression on integer and text\n"},
    };
    for (const ListOperatorCase& c : cases) {
        // Each row starts from a fresh fixture and ends with TearDown, so one row's stacks can't
        // leak into the next.
        SetUp();
        exprAppend("$l");
        currentType = c.leftType;
        saveLeftOperand();
        pushListOperator(c.code);
        exprAppend("$r");
        currentType = c.rightType;
        std::string text = diagnostics(translateListOperator);
        EXPECT_EQ(currentExpression(), c.text) << c.leftType << " " << c.rightType;
        EXPECT_EQ(currentType, c.type) << c.leftType << " " << c.rightType;
        EXPECT_EQ(text, c.report) << c.leftType << " " << c.rightType;
        EXPECT_TRUE(leftTypeStack.empty());
        EXPECT_TRUE(savedOperandTexts.empty());
        EXPECT_TRUE(listOperatorStack.empty());
        TearDown();
    }
}

TEST_F(EmitTranslators, ApplyListOperator)
{
    leftOperandText = "$a";
    rightOperandText = "$b";
    pushListOperator(1);
    currentType = 11;
    // With code 1 pushed and currentType 11, it writes the intersection; with type 5, it only
    // reports.
    applyListOperator();
    EXPECT_EQ(setOperationText, "array_intersect($a,$b)");
    currentType = 5;
    std::string text = diagnostics(applyListOperator);
    EXPECT_EQ(text, "t.vel L1: this operator requires either two booleans or two arrays\n");
}

}  // namespace
