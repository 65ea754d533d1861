/*
 * Checks how slices container[start..end] (inclusive) and container[start--end] (exclusive) become
 * PHP: array_slice or substr for reads, and array_splice, array_replace or substr concatenation
 * for assignments. Each case sets codeBuffer, sliceContainerType, sliceStart, sliceEnd and
 * rangeInclusive; a read runs translateIntervalRead, which rewrites codeBuffer, and an assignment
 * runs translateIntervalAssign, then sets the value text and has translateInterval build the
 * statement. Bounds with a whole int value fold into numbers, while run-time bounds produce max
 * and count arithmetic that shifts negative indexes by the container's length. Diagnostics printed
 * during each translation are captured and compared.
 */
#include "emit_fixture.h"

#include <vector>

namespace {

using EmitSlices = EmitTest;

struct SliceCase {
    const char* container;
    int type;            // 10 text, 11 array, 12 dict
    Bound start;         // bounds as the reference rule leaves them
    Bound end;
    int inclusive;       // 1 "..", 0 "--"
    const char* value;   // null for a read; "false" removes the slice
    const char* php;
    const char* report;  // diagnostics printed, "" for none
};

// Marks cases expected to print no diagnostics.
const char* const none = "";

TEST_F(EmitSlices, SlicesBecomePhpCalls)
{
    // Worked lengths: [1..3] keeps 3-1+1 = 3 elements and [1--3] keeps 2; with an omitted end the
    // inclusive form runs to the end, while the exclusive one passes -1 and drops the last
    // element. A run-time start uses max($i,-count($a)), so a start counted back past the first
    // element starts at it, and each negative bound adds count($a) through the (x<0) factors.
    // Bounds that run backwards give length 0, and a text assignment then inserts the value at the
    // start.
    const std::vector<SliceCase> cases = {
        // reads of arrays
        {"$a", 11, known(1), known(3), 1, nullptr, "array_slice($a,1,3)", none},
        {"$a", 11, known(1), known(3), 0, nullptr, "array_slice($a,1,2)", none},
        {"$a", 11, known(2), omitted(), 1, nullptr, "array_slice($a,2)", none},
        {"$a", 11, known(2), omitted(), 0, nullptr, "array_slice($a,2,-1)", none},
        {"$a", 11, runTime("$i"), known(3), 1, nullptr,
         "array_slice($a,$i,max(0,3-(max($i,-count($a)))+count($a)*((3<0)-($i<0))+1))", none},
        {"$a", 11, known(-3), known(-1), 1, nullptr, "array_slice($a,-3)", none},
        // a start counted back past the first element starts at it: the
        // end counts from the end
        {"$a", 11, known(-3), known(-2), 1, nullptr, "array_slice($a,-3,-1)", none},
        {"$a", 11, known(-10), known(-2), 0, nullptr, "array_slice($a,-10,-2)", none},
        {"$s", 10, known(-10), known(-2), 1, nullptr, "substr($s,-10,-1)", none},
        {"$a", 11, known(-10), known(-2), 1, "$b", "array_splice($a,-10,-1,$b)", none},
        // bounds that run backwards: nothing
        {"$a", 11, known(3), known(1), 1, nullptr, "array_slice($a,3,0)", none},
        {"$a", 11, known(-1), known(-3), 1, nullptr, "array_slice($a,-1,-2)", none},
        {"$s", 10, known(5), known(2), 1, nullptr, "substr($s,5,0)", none},
        {"$a", 11, known(3), known(1), 1, "$b", "array_splice($a,3,0,$b)", none},
        {"$s", 10, known(5), known(2), 1, "\"X\"", "$s=substr($s,0,5).\"X\".substr($s,5)", none},
        {"$a", 11, omitted(), known(-2), 1, nullptr, "array_slice($a,0,-1)", none},
        {"$a", 11, known(1), known(-2), 1, nullptr,
         "array_slice($a,1,max(0,-2-(1)+count($a)+1))", none},
        {"$a", 11, known(1), runTime("$j"), 1, nullptr,
         "array_slice($a,1,max(0,$j-(1)+count($a)*($j<0)+1))", none},
        {"$a", 11, known(-1), known(3), 1, nullptr,
         "array_slice($a,-1,max(0,3-(max(-1,-count($a)))-count($a)+1))", none},
        {"$a", 11, runTime("$i"), runTime("$j"), 0, nullptr,
         "array_slice($a,$i,max(0,$j-(max($i,-count($a)))+count($a)*(($j<0)-($i<0))))", none},
        {"$a", 11, omitted(), known(-2), 0, nullptr, "array_slice($a,0,-2)", none},
        {"$a", 11, known(1), known(-2), 0, nullptr,
         "array_slice($a,1,max(0,-2-(1)+count($a)))", none},
        {"$d", 12, known(1), known(2), 1, nullptr, "array_slice($d,1,2,true)", none},
        {"$d", 12, known(1), omitted(), 1, nullptr, "array_slice($d,1,null,true)", none},
        {"$d", 12, known(1), omitted(), 0, nullptr, "array_slice($d,1,-1,true)", none},
        // bounds by their values: octal counts in its base; parentheses and
        // values beyond an int keep the forms of the run
        {"$a", 11, known("010", 8), known(9), 1, nullptr, "array_slice($a,010,2)", none},
        {"$a", 11, known("(3-1)", 2), known(4), 1, nullptr,
         "array_slice($a,(3-1),max(0,4-(max((3-1),-count($a)))+count($a)*((4<0)-((3-1)<0))+1))", none},
        {"$a", 11, known(1), known("3000000000", 3e9), 1, nullptr,
         "array_slice($a,1,max(0,3000000000-(1)+count($a)*(3000000000<0)+1))", none},
        // reads of texts
        {"$s", 10, known(0), known(2), 1, nullptr, "substr($s,0,3)", none},
        {"$s", 10, omitted(), known(-2), 1, nullptr, "substr($s,0,-1)", none},
        {"$s", 10, known(1), known(-1), 1, nullptr, "substr($s,1)", none},
        {"$s", 10, known(1), known(3), 1, nullptr, "substr($s,1,3)", none},
        {"$s", 10, known(0), runTime("$j"), 1, nullptr,
         "substr($s,0,max(0,$j-(0)+strlen($s)*($j<0)+1))", none},
        {"$s", 10, omitted(), runTime("$j"), 0, nullptr,
         "substr($s,0,max(0,$j-(0)+strlen($s)*($j<0)))", none},
        {"$s", 10, known(1), runTime("$j"), 1, nullptr,
         "substr($s,1,max(0,$j-(1)+strlen($s)*($j<0)+1))", none},
        {"$s", 10, known(1), known(-2), 1, nullptr,
         "substr($s,1,max(0,-2-(1)+strlen($s)*(-2<0)+1))", none},
        {"$s", 10, known(1), known(-2), 0, nullptr, "substr($s,1,max(0,-2-(1)+strlen($s)*(-2<0)))",
         "t.vel L1: this range symbol should not be used\n"},
        // assignments to arrays
        {"$a", 11, known(1), known(2), 1, "false", "array_splice($a,1,2)", none},
        {"$a", 11, known(1), known(2), 1, "$b", "array_splice($a,1,2,$b)", none},
        {"$a", 11, known(0), omitted(), 1, "$b", "array_splice($a,0,count($a),$b)", none},
        {"$a", 11, known(2), omitted(), 1, "$b",
         "array_splice($a,2,max(0,-1-(2)+count($a)+1),$b)", none},
        {"$a", 11, known(0), omitted(), 0, "$b", "array_splice($a,0,-1,$b)", none},
        {"$a", 11, runTime("$i"), known(3), 1, "$b",
         "array_splice($a,$i,max(0,3-(max($i,-count($a)))+count($a)*((3<0)-($i<0))+1),$b)", none},
        // -1 reaches the end however it is written
        {"$a", 11, known(0), known("0-1", -1), 1, "$b", "array_splice($a,0,count($a),$b)", none},
        // assignments to dicts
        {"$d", 12, known(1), omitted(), 1, "$b",
         "$d=array_replace(array_slice($d,0,1,true),$b)", none},
        {"$d", 12, known(1), known(3), 1, "$b",
         "$d=array_replace(array_slice($d,0,1,true),$b,array_slice($d,3+1,null,true))", none},
        {"$d", 12, known(0), omitted(), 1, "$b", "$d=$b", none},
        {"$d", 12, omitted(), known(3), 0, "$b",
         "$d=array_replace($b,array_slice($d,3,null,true))", none},
        {"$d", 12, known(1), omitted(), 0, "$b",
         "$d=array_replace(array_slice($d,0,1,true),$b,array_slice($d,-1,null,true))", none},
        {"$d", 12, known(1), known(-1), 0, "$b",
         "$d=array_replace(array_slice($d,0,1,true),$b,array_slice($d,-1,null,true))", none},
        {"$d", 12, known(1), runTime("$j"), 1, "$b",
         "$d=array_replace(array_slice($d,0,1,true),$b,array_slice($d,$j+1+count($d)*($j<0),null,"
         "true))",
         none},
        {"$d", 12, known(0), known("0-1", -1), 1, "$b", "$d=$b", none},
        {"$d", 12, known(1), known("0-1", -1), 1, "$b",
         "$d=array_replace(array_slice($d,0,1,true),$b)", none},
        // assignments to texts
        {"$s", 10, known(0), known(1), 1, "\"\"", "$s=substr($s,2)", none},
        {"$s", 10, known(1), known(2), 1, "\"X\"", "$s=substr($s,0,1).\"X\".substr($s,3)", none},
        {"$s", 10, known(1), known(3), 0, "'Y'", "$s=substr($s,0,1).'Y'.substr($s,3)", none},
        {"$s", 10, known(2), omitted(), 1, "\"X\"", "$s=substr($s,0,2).\"X\"", none},
        {"$s", 10, known(0), known(-2), 1, "\"X\"", "$s=\"X\".substr($s,-1)", none},
        {"$s", 10, omitted(), omitted(), 1, "\"X\"", "$s=substr($s,0,0).\"X\"", none},
        {"$s", 10, known(1), runTime("$j"), 1, "''",
         "$s=substr($s,0,1).substr($s,max(1,$j+1+strlen($s)*($j<0)))", none},
        {"$s", 10, known(0), runTime("$j"), 1, "\"\"", "$s=substr($s,max(0,$j+1+strlen($s)*($j<0)))", none},
        {"$s", 10, known(2), omitted(), 0, "\"X\"",
         "$s=substr($s,0,2).\"X\".substr(substr($s,2),-1)", none},
        {"$s", 10, omitted(), omitted(), 0, "\"X\"", "$s=\"X\".substr($s,-1)", none},
        {"$s", 10, known(2), omitted(), 0, "\"\"", "$s=substr($s,0,2).substr(substr($s,2),-1)", none},
        {"$s", 10, known(2), omitted(), 1, "\"\"", "$s=substr($s,0,2)", none},
        {"$s", 10, runTime("$i"), known(3), 1, "\"X\"",
         "$s=substr($s,0,$i).\"X\".substr($s,max(0,$i+strlen($s)*($i<0),3+1))", none},
    };
    // No SetUp runs between cases; each case overwrites every input the translation reads.
    for (const SliceCase& c : cases) {
        codeBuffer = c.container;
        sliceContainerType = c.type;
        sliceStart = c.start;
        sliceEnd = c.end;
        rangeInclusive = c.inclusive;
        std::string php;
        std::string text = diagnostics([&] {
            if (!c.value) {
                translateIntervalRead(readInterval);
                php = codeBuffer;
            } else {
                translateIntervalAssign(assignInterval);
                // The assignment step leaves only the container in codeBuffer, so the statement is
                // built once valueText is set.
                EXPECT_EQ(codeBuffer, c.container);
                assignInterval.valueText = c.value;
                php = translateInterval(assignInterval);
            }
        });
        // Rebuilds the source form, such as $a[1..3] = $b, for failure messages.
        std::string where = std::string(c.container) + "[" + c.start.text +
                            (c.inclusive ? ".." : "--") + c.end.text + "]" + (c.value ? " = " : "") +
                            (c.value ? c.value : "");
        EXPECT_EQ(php, c.php) << where;
        EXPECT_EQ(text, c.report) << where;
    }
}

TEST_F(EmitSlices, ConstantBounds)
{
    struct Case {
        Bound bound;
        bool constant;
        int value;
    };
    // Here a bound is constant when its value is a whole number an int holds and its text is
    // decimal, possibly signed or with arithmetic; otherwise constantBoundValue gives 0.
    const std::vector<Case> cases = {
        {known(-2), true, -2},
        {known("+7", 7), true, 7},
        {known("3*2", 6), true, 6},
        {known("16-16", 0), true, 0},
        // an octal literal counts in its base
        {known("010", 8), true, 8},
        {known("-2147483647", -2147483647), true, -2147483647},
        // no whole value an int holds: a bound of the run
        {runTime("3*2^1"), false, 0},
        {known("7/2", 3.5), false, 0},
        {runTime("$i"), false, 0},
        {runTime("2.5"), false, 0},
        {known("3000000000", 3e9), false, 0},
        {known("-3000000000", -3e9), false, 0},
        {runTime("99999999999999999999"), false, 0},
        // parentheses and other bases keep the forms of the run
        {known("(3-1)", 2), false, 0},
        {known("0x1F", 31), false, 0},
        {known("0b101", 5), false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isConstantBound(c.bound), c.constant) << c.bound.text;
        EXPECT_EQ(constantBoundValue(c.bound), c.value) << c.bound.text;
    }
}

// A value no int holds is never narrowed into one: the bounds are the
// run's.
TEST_F(EmitSlices, HugeConstantsStayDefined)
{
    codeBuffer = "$a";
    sliceContainerType = 11;
    // Values beyond an int keep their written text in the run-time form.
    sliceStart = known("-99999999999999999999", -1e20);
    sliceEnd = known("99999999999999999999", 1e20);
    rangeInclusive = 1;
    translateIntervalRead(readInterval);
    EXPECT_EQ(codeBuffer,
              "array_slice($a,-99999999999999999999,max(0,99999999999999999999-(max(-99999999999999999999,-count($a)))"
              "+count($a)*((99999999999999999999<0)-(-99999999999999999999<0))+1))");
}

TEST_F(EmitSlices, UnknownIntervalKindIsIllegal)
{
    Interval interval;
    std::string php;
    // A default Interval has no known operation, so translation returns empty text and reports an
    // illegal interval.
    std::string text = diagnostics([&] { php = translateInterval(interval); });
    EXPECT_EQ(php, "");
    EXPECT_EQ(text, "t.vel L1: illegal interval\n");
    EXPECT_STREQ(intervalOperationNames[0], "unknow");
    EXPECT_STREQ(intervalOperationNames[1], "insert");
}

TEST_F(EmitSlices, SameSignConstantsInRunTimeArithmetic)
{
    Interval interval;
    interval.container = "$a";
    interval.lowerText = "1";
    interval.upperText = "3";
    interval.lowerKind = boundConstant;
    interval.upperKind = boundConstant;
    std::string php;
    // Bounds of the same kind here each print an internal-error line, with one number for constant
    // pairs and another for negative pairs; the constant pair still gives end minus the
    // parenthesized start.
    std::string text = diagnostics([&] { php = translateNegativeIndex(interval, true); });
    EXPECT_EQ(php, "3-(1)");
    EXPECT_EQ(text, "Internal error [1001] line 1\n");
    interval.lowerKind = interval.upperKind = boundNegative;
    text = diagnostics([&] { php = translateNegativeIndex(interval, false); });
    EXPECT_EQ(text, "Internal error [1002] line 1\n");
}

}  // namespace
