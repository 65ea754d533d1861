/*
 * Tests the statement emitters piece by piece: each call either returns PHP text or writes it to
 * the fixture's output, and the result is compared as a string. A test that emits more than once
 * calls SetUp again first, so output() holds only the newest header.
 */
#include "emit_fixture.h"

#include <vector>

namespace {

using ControlStatements = EmitTest;

TEST_F(ControlStatements, BreakAndContinueFollowTheLoopKind)
{
    // a while body sits in do { } while(false): "break 2" leaves the while
    EXPECT_EQ(loopJumpText(false, forLoop), "break");
    EXPECT_EQ(loopJumpText(true, forLoop), "continue");
    EXPECT_EQ(loopJumpText(false, whileLoop), "break 2");
    EXPECT_EQ(loopJumpText(true, whileLoop), "break");
    EXPECT_EQ(loopJumpText(false, doLoop), "break");
    EXPECT_EQ(loopJumpText(true, doLoop), "continue");
}

TEST_F(ControlStatements, RangeHeaderByDirectionAndStep)
{
    // inclusive picks <= over <. A nonzero descending flips the comparison and, with no step,
    // gives +=-1. A step that isn't constant is tested for its sign at run time, choosing between
    // the two comparisons, as the $n rows show.
    struct Case {
        int inclusive, descending;
        const char* step;
        bool stepIsConstant;
        const char* php;
    };
    const std::vector<Case> cases = {
        {1, 0, "", false, "for($i=1;$i<=9;$i++)\n{\n"},
        {0, 0, "", false, "for($i=1;$i<9;$i++)\n{\n"},
        {1, 1, "", false, "for($i=1;$i>=9;$i+=-1)\n{\n"},
        {0, 2, "-2", true, "for($i=1;$i>9;$i+=-2)\n{\n"},
        {1, 0, "$n", false, "for($i=1;$n>0?$i<=9:$i>=9;$i+=$n)\n{\n"},
        {0, 1, "$n-1", false, "for($i=1;$n-1>0?$i<9:$i>9;$i+=$n-1)\n{\n"},
        {1, 0, "2*3", true, "for($i=1;$i<=9;$i+=2*3)\n{\n"},
    };
    for (const Case& c : cases) {
        // SetUp empties the output, so each case's header is compared alone.
        SetUp();
        emitRangeHeader("$i", "1", "9", c.inclusive, c.descending, c.step, c.stepIsConstant);
        EXPECT_EQ(output(), c.php);
    }
}

TEST_F(ControlStatements, StepCountingDown)
{
    EXPECT_EQ(negatedStep("3"), "-3");
    EXPECT_EQ(negatedStep("0x10"), "-0x10");
    // A lone token is negated directly; an expression is parenthesized first, so -(2*2) keeps its
    // grouping.
    EXPECT_EQ(negatedStep("2*2"), "-(2*2)");
}

// An integer bound that may hold nil (false) is taken as an integer; a
// number, a sum (an integer already) and a real stand as they are.
TEST_F(ControlStatements, RangeBoundsThatMayHoldNil)
{
    EXPECT_EQ(rangeBoundText("$n", typeInteger), "(int)($n)");
    EXPECT_EQ(rangeBoundText("$a[1]", typeNatural), "(int)($a[1])");
    EXPECT_EQ(rangeBoundText("f()", typeInteger), "(int)(f())");
    EXPECT_EQ(rangeBoundText("10", typeInteger), "10");
    EXPECT_EQ(rangeBoundText("-$n", typeInteger), "-$n");
    EXPECT_EQ(rangeBoundText("$n-1", typeInteger), "$n-1");
    EXPECT_EQ(rangeBoundText("$r", typeReal), "$r");
}

TEST_F(ControlStatements, AVarCollectionMayHoldAText)
{
    EXPECT_EQ(eitherKindCollection("$v"), "(is_string($v)?str_split($v):$v)");
    // The short form repeats $v, but a long operand must appear at most once, which find and rfind
    // agreeing shows.
    std::string longValue = "$a[" + std::string(300, '1') + "]";
    std::string text = eitherKindCollection(longValue);
    EXPECT_EQ(text.find(longValue), text.rfind(longValue));
}

TEST_F(ControlStatements, LoopsOverCollectionsAndTexts)
{
    emitForeachHeader("$a", "$k", "$v", true);
    EXPECT_EQ(output(), "foreach($a as $k => $v)\n{");

    SetUp();
    // a copy walked, so that the body may change the name
    emitTextLoopHeader("$s", "$c", "", false, "4");
    // The last argument names the index $__4 and the length $_L4. The copy's name $_I1 comes from
    // the generator counter, which the call raises to 1.
    EXPECT_EQ(output(), "$_I1=$s;\n$_L4=strlen($_I1);\nfor($__4 = 0; $__4 < $_L4; $__4++)\n{\n"
                        "   $c=$_I1[$__4];\n");
    EXPECT_EQ(generatorCounter, 1);

    // key and value: index, character
    SetUp();
    emitTextLoopHeader("$o->t", "$i", "$c", true, "2");
    EXPECT_EQ(output(), "$_I1=$o->t;\n$_L2=strlen($_I1);\nfor($__2 = 0; $__2 < $_L2; $__2++)\n"
                        "{\n   $i=$__2;\n   $c=$_I1[$__2];\n");
}

}  // namespace
