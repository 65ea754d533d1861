/*
 * Tests how assignment statements are translated into PHP text. Each case loads target and value
 * lists through the global translation state, runs the assignment translator, and compares two
 * things: the PHP written to the fixture's memory stream and the diagnostics printed on standard
 * output. fillLists is the one path by which cases build a statement. It clears the lists, feeds
 * each target through the globals addLvalue reads, adds the values, then sets the target count,
 * return index and operator. Slice rows must record their slice with translateIntervalAssign
 * before the target is added.
 */
#include "emit_fixture.h"

#include <algorithm>
#include <vector>

namespace {

using EmitAssign = EmitTest;

// One target as addLvalue receives it: its text, its type code, how it is accessed, and, for
// element targets, the type code of the indexed container, which stays zero when there is none.
struct Target {
    const char* text;
    int type;
    int access;          // referenceAccessKind
    int container = 0;   // indexedContainerType
};

// One value as addRvalueTyped takes it: its text, its type code and its kind.
struct Value {
    const char* text;
    int type;
    int kind;
};

// One row of the assignment table. The operator is a single character, with '<' and '>' written
// for the shifts as the rows show. The expected report is the standard-output text, empty when
// nothing is printed.
struct AssignCase {
    const char* name;
    std::vector<Target> targets;
    char op;
    std::vector<Value> values;
    const char* php;
    const char* report;
};

// addLvalue takes no arguments, so each target's fields are put into the globals just before it is
// called. The values go in only after all the targets.
void fillLists(const std::vector<Target>& targets, const std::vector<Value>& values, char op)
{
    // Clearing first keeps targets and values left by the fixture or an earlier row from joining
    // this statement.
    resetAssignLists();
    for (const Target& t : targets) {
        lvalueText = t.text;
        currentType = t.type;
        referenceAccessKind = t.access;
        indexedContainerType = t.container;
        addLvalue();
    }
    for (const Value& v : values)
        addRvalueTyped(v.text, v.type, v.kind);
    // The count comes from the vector size after the loop, so the empty "nothing" row gives zero
    // targets and writes nothing.
    assignTargetCount = static_cast<int>(targets.size());
    returnValueIndex = 0;
    setAssignOperator(op);
}

TEST_F(EmitAssign, AssignmentForms)
{
    // Rows trace the statement shapes. Matching counts pair target with value. One list value
    // spread over several targets goes into the temporary $_I1 and is read with reset and next. A
    // single scalar value is also stored in $_I1 and copied to each target. When the counts differ
    // ("counts differ": 3 targets, 2 values), nothing is written and the mismatch is reported.
    const std::vector<AssignCase> cases = {
        {"pairs", {{"$a", 5, 1}, {"$b", 5, 1}}, '=', {{"1", 5, 2}, {"2", 5, 2}},
         "$a=1;\n   $b=2;\n", ""},
        {"list spread", {{"$a", 16, 1}, {"$b", 16, 1}}, '=', {{"$x", 11, 6}},
         "$_I1=$x;\n   $a=reset($_I1);\n   $b=next($_I1);\n", ""},
        {"typed array spread", {{"$a", 5, 1}, {"$b", 5, 1}}, '=', {{"$v", 29, 3}},
         "$_I1=$v;\n   $a=reset($_I1);\n   $b=next($_I1);\n", ""},
        {"one value copied", {{"$a", 5, 1}, {"$b", 5, 1}}, '=', {{"5", 5, 2}},
         "$_I1=5;\n   $a=$_I1;\n   $b=$_I1;\n", ""},
        {"copy to a slice", {{"$a", 16, 1}, {"$b", 16, 3}}, '=', {{"5", 5, 2}},
         "$_I1=5;\n   $a=$_I1;\n   b=$_I1;\n", "t.vel L1: illegal interval\n"},
        {"counts differ", {{"$a", 5, 1}, {"$b", 5, 1}, {"$c", 5, 1}}, '=',
         {{"1", 5, 2}, {"2", 5, 2}}, "", "t.vel L1: 3 required, attempting to assign 2 values\n"},
        {"text element +", {{"$s[1]", 10, 2}}, '+', {{"\"x\"", 10, 2}}, "$s[1].=\"x\";\n", ""},
        {"compound on integer", {{"$n", 5, 1}}, '-', {{"1", 5, 2}}, "$n-=1;\n", ""},
        {"integer /", {{"$n", 5, 1}}, '/', {{"2", 5, 2}}, "$n=intVal($n/2);\n", ""},
        {"integer + real", {{"$n", 5, 1}}, '+', {{"$r", 7, 2}}, "$n=intVal($n+$r);\n", ""},
        {"integer - real sum", {{"$a[1]", 5, 2}}, '-', {{"-$r+1", 7, 2}},
         "$a[1]=intVal($a[1]-(-$r+1));\n", ""},
        {"integer * number", {{"$n", 5, 1}}, '*', {{"1.5", 4, 2}}, "$n=intVal($n*1.5);\n", ""},
        {"integer + var", {{"$n", 5, 1}}, '+', {{"$v", 16, 2}}, "$n+=intVal($v);\n", ""},
        {"shift left", {{"$n", 5, 1}}, '<', {{"2", 5, 2}}, "$n<<=2;\n", ""},
        {"shift right", {{"$n", 5, 1}}, '>', {{"2", 5, 2}}, "$n>>=2;\n", ""},
        {"intVal", {{"$n", 5, 1}}, '=', {{"2.5", 7, 2}}, "$n=intVal(2.5);\n", ""},
        {"nil to a scalar", {{"$n", 5, 1}}, '=', {{"null", 24, 2}}, "$n=false;\n",
         "t.vel L1: can't assign to integer, from nil\n"},
        {"static member", {{"Counter::$total", 5, 1}}, '+', {{"1", 5, 2}},
         "Counter::$total+=1;\n", ""},
        {"remove dict element", {{"$d[$k]", 16, 2, 12}}, '=', {{"null", 24, 2}},
         "unset($d[$k]);\n", ""},
        {"remove array element", {{"$a[2]", 16, 2, 11}}, '=', {{"null", 24, 2}},
         "array_splice($a,2,1);\n", ""},
        {"remove nested element", {{"$m[1][2]", 16, 2, 11}}, '=', {{"null", 24, 2}},
         "array_splice($m[1],2,1);\n", ""},
        {"remove text character", {{"$s[1]", 10, 2, 10}}, '=', {{"null", 24, 2}}, "",
         "t.vel L1: arrays required here\n"},
        {"array +", {{"$x", 11, 4}}, '+', {{"$y", 11, 2}}, "$x=array_merge($x,$y);\n", ""},
        {"array + nil", {{"$x", 11, 4}}, '+', {{"null", 24, 2}},
         "$x=array_merge($x,array());\n", ""},
        {"array - array", {{"$x", 11, 4}}, '-', {{"$y", 11, 2}},
         "$x=array_values(array_diff($x,$y));\n", ""},
        {"array - dict", {{"$x", 11, 4}}, '-', {{"$y", 12, 2}},
         "$x=array_values(array_diff($x,$y));\n", ""},
        {"typed array - typed array", {{"$x", 30, 4}}, '-', {{"$y", 30, 2}},
         "$x=array_values(array_diff($x,$y));\n", ""},
        {"dict - array", {{"$x", 12, 4}}, '-', {{"$y", 11, 2}}, "$x=array_diff($x,$y);\n", ""},
        {"dict + dict", {{"$x", 12, 4}}, '+', {{"$y", 12, 2}}, "$x=array_replace($x,$y);\n", ""},
        {"var + dict", {{"$x", 16, 1}}, '+', {{"$y", 12, 2}},
         "$x=array_replace((array)($x),$y);\n", ""},
        {"array |", {{"$x", 11, 4}}, '|', {{"$y", 11, 2}},
         "$x=array_values(array_unique(array_merge($x,$y)));\n", ""},
        {"array &", {{"$x", 11, 4}}, '&', {{"$y", 11, 2}},
         "$x=array_values(array_intersect($x,$y));\n", ""},
        {"array #", {{"$x", 11, 4}}, '#', {{"$y", 11, 2}},
         "$x=array_values(array_intersect($x,$y));\n", ""},
        {"array ^", {{"$x", 11, 4}}, '^', {{"$y", 11, 2}},
         "$x=array_values(array_unique(array_merge(array_diff($x,$y),array_diff($y,$x))));\n", ""},
        {"dict &", {{"$x", 12, 4}}, '&', {{"$y", 12, 2}}, "$x=array_intersect($x,$y);\n", ""},
        {"array =", {{"$x", 11, 4}}, '=', {{"$y", 11, 2}}, "$x=$y;\n", ""},
        {"array *", {{"$x", 11, 4}}, '*', {{"$y", 11, 2}}, "",
         "t.vel L1: can't solve multiply expression on array and array\n"},
        {"array %", {{"$x", 11, 4}}, '%', {{"$y", 11, 2}}, "",
         "t.vel L1: can't solve modulo expression on array and array\n"},
        {"array <<", {{"$x", 12, 4}}, '<', {{"$y", 11, 2}}, "",
         "t.vel L1: can't solve shift expression on dict and array\n"},
        {"member array +", {{"$p->items", 11, 1}}, '+', {{"$y", 11, 2}},
         "$p->items=array_merge($p->items,$y);\n", ""},
        {"element array -", {{"$m[0]", 11, 2}}, '-', {{"$y", 12, 2}},
         "$m[0]=array_values(array_diff($m[0],$y));\n", ""},
        {"unknown access kind", {{"$x", 5, 7}}, '=', {{"1", 5, 2}}, "",
         "Internal error [5002] line 1\n"},
        {"nothing", {}, '=', {}, "", ""},
    };
    for (const AssignCase& c : cases) {
        // SetUp is called again for every row. It closes the stream left by the previous row and
        // resets the emit and semantic state, so each row starts with empty output and a fresh
        // error count. On the first row it also replaces the stream gtest's own SetUp opened.
        SetUp();
        // With indentLevel 1, every statement line after the first starts with three spaces, as in
        // "pairs", whose second line is "   $b=2;".
        indentLevel = 1;
        fillLists(c.targets, c.values, c.op);
        // diagnostics captures standard output around the translator call, so the report is
        // compared apart from the PHP written to the memory stream.
        std::string text = diagnostics(translateAssignment);
        EXPECT_EQ(output(), c.php) << c.name;
        EXPECT_EQ(text, c.report) << c.name;
        // No row may leave generatorCounter raised; it must be back at zero after each
        // translation.
        EXPECT_EQ(generatorCounter, 0) << c.name;
        // gtest calls TearDown once more after the test ends. That second call is harmless because
        // closeStream sets the stream and buffer to null after freeing them.
        TearDown();
    }
}

// A row whose single target is a slice of $a: the container's type code, the start and end bounds,
// the operator, one value, and the expected PHP and report.
struct SliceTargetCase {
    const char* name;
    int type;
    Bound start;
    Bound end;
    char op;
    Value value;
    const char* php;
    const char* report;
};

TEST_F(EmitAssign, SliceTargets)
{
    const std::vector<SliceTargetCase> cases = {
        {"nil removes", 11, known(1), known(2), '=', {"null", 24, 2}, "array_splice($a,1,2);\n", ""},
        {"array value", 11, known(1), known(2), '=', {"$b", 11, 6}, "array_splice($a,1,2,$b);\n", ""},
        {"dict nil", 12, known(1), known(2), '=', {"null", 24, 2},
         "$a=array_diff_key($a,array_slice($a,1,2,true));\n", ""},
        {"dict value", 12, known(1), omitted(), '=', {"$b", 12, 6},
         "$a=array_replace(array_slice($a,0,1,true),$b);\n", ""},
        {"compound", 11, known(0), omitted(), '+', {"$b", 11, 6}, "array_splice($a,0,count($a),$b);\n",
         "t.vel L1: ERROR_EQUAL\n"},
    };
    for (const SliceTargetCase& c : cases) {
        SetUp();
        // translateIntervalAssign records the slice from codeBuffer and the slice globals, so
        // these must be set before it runs and before the target is added.
        codeBuffer = "$a";
        sliceContainerType = c.type;
        sliceStart = c.start;
        sliceEnd = c.end;
        rangeInclusive = 1;
        translateIntervalAssign(assignInterval);
        // What the value's translation may leave behind must not matter.
        codeBuffer = "$other";
        // Overwriting the container and both bounds with 9 checks that the emitted text uses what
        // was recorded. "nil removes" must still give array_splice($a,1,2), not anything built
        // from $other or 9.
        sliceStart = sliceEnd = known(9);
        rangeInclusive = 0;
        // Access kind 3 is the one the slice rows use for the target. The table's "copy to a
        // slice" row shows that same kind being rejected as an illegal interval when no slice was
        // recorded.
        fillLists({{"$a", c.type, 3}}, {c.value}, c.op);
        std::string text = diagnostics(translateAssignment);
        EXPECT_EQ(output(), c.php) << c.name;
        EXPECT_EQ(text, c.report) << c.name;
        TearDown();
    }
}

// Each slice target writes its own slice, not the one recorded last.
TEST_F(EmitAssign, TwoSliceTargets)
{
    resetAssignLists();
    const char* containers[] = {"$a", "$b"};
    const int starts[] = {0, 2};
    // Each container records its slice right before its own target is added. This pairing is what
    // lets each target write its own slice: $a starts at 0, $b at 2, and both ends are omitted.
    for (int i = 0; i < 2; ++i) {
        codeBuffer = lvalueText = containers[i];
        sliceContainerType = currentType = 11;
        sliceStart = known(starts[i]);
        sliceEnd = omitted();
        rangeInclusive = 1;
        translateIntervalAssign(assignInterval);
        referenceAccessKind = 3;
        addLvalue();
    }
    addRvalueTyped("$x", 11, 6);
    addRvalueTyped("$y", 11, 6);
    setAssignOperator('=');
    translateAssignment();
    // With the end omitted, start 0 splices count($a) elements. Start 2 gives the length
    // max(0,-1-(2)+count($b)+1), which for a count of 5 works out to -1-2+5+1 = 3.
    EXPECT_EQ(output(), "array_splice($a,0,count($a),$x);\n"
                        "array_splice($b,2,max(0,-1-(2)+count($b)+1),$y);\n");
}

TEST_F(EmitAssign, ErrorCatchingForm)
{
    indentLevel = 1;
    // The text-typed target compares the caught value with an empty string and gets an else branch
    // resetting $error. The later targets compare with false and get no else, as the expected
    // output shows.
    fillLists({{"$t", 10, 1}}, {{"f()", 10, 2}}, '=');
    translateErrorAssign();
    fillLists({{"$n", 5, 1}}, {{"g()", 16, 2}}, '=');
    translateErrorAssign();
    fillLists({{"$r", 7, 1}}, {{"null", 24, 2}}, '=');
    translateErrorAssign();
    // Empty lists still write a statement, with empty value and target texts, and report both
    // types as unknown.
    fillLists({}, {}, '=');
    std::string text = diagnostics(translateErrorAssign);
    EXPECT_EQ(text, "t.vel L1: can't assign to unknow type, from unknow type\n");
    EXPECT_EQ(output(),
              "if(($error=@(f()))!=\"\" || $t===null)$t=$error;\n"
              "   else $error=false;\n"
              "if(($error=@(intVal(g())))!==false || $n===null) $n=$error;\n"
              "if(($error=@(false))!==false || $r===null) $r=$error;\n"
              "if(($error=@())!==false || $===null) $=$error;\n");
}

TEST_F(EmitAssign, ListCursorsStayInside)
{
    fillLists({{"$a", 5, 1}}, {{"1", 5, 2}}, '=');
    // Stepping three times past a one-item list leaves the cursor at count + 1 = 2. Reads there
    // give empty text and zero codes instead of going past the end.
    nextLvalue();
    nextLvalue();
    nextLvalue();
    EXPECT_EQ(lvalueList.cursor, 2);   // count + 1 at most
    EXPECT_EQ(currentLvalue(), "");
    EXPECT_EQ(lvalueAccessKind(), 0);
    EXPECT_EQ(lvalueType(), 0);
    EXPECT_EQ(nextRvalue(), "1");
    EXPECT_EQ(nextRvalue(), "");
    EXPECT_EQ(rvalueType(), 0);
    EXPECT_EQ(rvalueFlagAt(), 0);
    setRvalueType(11);   // past the end: ignored
    EXPECT_EQ(lastLvalue(), 0);
    EXPECT_EQ(prevLvalue(), 0);
    // Rewinding puts the cursor back on the one value, so this time the type write takes effect
    // and reads back as 11.
    rewindRvalues();
    setRvalueType(11);
    EXPECT_EQ(rvalueType(), 11);
    // resetRvalues empties only the value list; the single target stays counted.
    resetRvalues();
    EXPECT_EQ(rvalueList.count, 0);
    EXPECT_EQ(lvalueList.count, 1);
    resetAssignLists();
    // A full reset is expected to leave assignedFlag at 64, not zero.
    EXPECT_EQ(assignedFlag, 64);
}

TEST_F(EmitAssign, AdderFieldsAndExpressionTargets)
{
    exprAppend("$x[1]");
    currentType = 10;
    referenceAccessKind = 2;
    lvalueFlag = 10;
    indexedContainerType = 30;
    // addLvalueExpr takes the target text from the expression buffer that exprAppend filled. It
    // copies type, access kind, flag and container type from the globals as they stand at the
    // call.
    addLvalueExpr();
    rvalueFlag = 18;
    currentType = 29;
    // Unlike addRvalueTyped, addRvalue takes its type and flag from the globals and leaves the
    // value kind at 0.
    addRvalue("$v");
    EXPECT_EQ(currentLvalue(), "$x[1]");
    EXPECT_EQ(lvalueType(), 10);
    EXPECT_EQ(lvalueAccessKind(), 2);
    EXPECT_EQ(lvalueFlagAt(), 10);
    EXPECT_EQ(lvalueList.atCursor().containerType, 30);
    EXPECT_EQ(rvalueKind(), 0);
    EXPECT_EQ(rvalueType(), 29);
    EXPECT_EQ(rvalueFlagAt(), 18);
}

// A statement with a thousand targets and values is written in full.
TEST_F(EmitAssign, ThousandPairs)
{
    std::vector<Target> targets;
    std::vector<Value> values;
    // All names are built before any pointer is taken. Growing this vector afterwards could move
    // the strings whose c_str pointers the targets hold.
    std::vector<std::string> names;
    for (int i = 0; i < 1000; ++i)
        names.push_back("$v" + std::to_string(i));
    for (const std::string& name : names) {
        targets.push_back({name.c_str(), 5, 1});
        values.push_back({"7", 5, 2});
    }
    fillLists(targets, values, '=');
    translateAssignment();
    std::string php = output();
    // One line per pair, with no indentation because indentLevel is left at its reset value; the
    // last line, "$v999=7;\n", is exactly 9 characters.
    EXPECT_EQ(std::count(php.begin(), php.end(), '\n'), 1000);
    EXPECT_EQ(php.substr(php.size() - 9), "$v999=7;\n");
    EXPECT_EQ(errorCount, 0);
}

TEST_F(EmitAssign, ErrorCatchingDeclarationLine)
{
    // an empty text is a failure, as in the assignment
    EXPECT_EQ(errorDeclarationText("$w", 10), "$error=$w!=\"\"?$w:false");
    // A text-typed value is turned into false when it is empty. A value of the other type shown is
    // assigned as it stands.
    EXPECT_EQ(errorDeclarationText("$n", 5), "$error=$n");
}

}  // namespace
