#include "emit_fixture.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace {

using EmitExprLevels = EmitTest;

TEST_F(EmitExprLevels, NestedLevelsAppendToTheLevelBelow)
{
    exprAppend("$x=");
    pushExpression();
    exprAppend("$a+$b");
    popExpressionParenthesized();
    exprAppendChar('*');
    exprAppendChar(0);
    pushExpression();
    exprAppendText("2");
    popExpressionAppend();
    EXPECT_EQ(exprLevel, 0);
    EXPECT_EQ(currentExpression(), "$x=($a+$b)*2");
    EXPECT_EQ(exprLength(), 12);
}

// Deep nesting stays linear: a level closing into an empty parent hands
// over its text, it is not copied (each closing copied the whole text, in
// time and memory quadratic in the nesting).
TEST_F(EmitExprLevels, ClosedLevelMovesIntoAnEmptyParent)
{
    const std::string inner(1000, 'a');
    pushExpression();
    pushExpression();
    exprAppend(inner);
    const char* buffer = exprText[exprLevel].data();
    popExpressionAppend();
    EXPECT_EQ(exprText[exprLevel].data(), buffer);
    popExpressionParenthesized();
    EXPECT_EQ(exprLevel, 0);
    EXPECT_EQ(currentExpression(), "(" + inner + ")");

    // A parent with text of its own keeps it in front.
    resetExpressions();
    exprAppend("$x=");
    pushExpression();
    exprAppend("1");
    popExpressionAppend();
    EXPECT_EQ(currentExpression(), "$x=1");
}

// A long left operand saved for a list operator ("|", "&", "^") and taken
// back is handed over, not copied: a chain of them copied its whole text at
// each operator.
TEST_F(EmitExprLevels, SavedLeftOperandIsHandedOver)
{
    exprAppend(std::string(1000, 'b'));
    const char* buffer = exprText[exprLevel].data();
    saveLeftOperand();
    EXPECT_EQ(currentExpression(), "");
    std::string left = restoreLeftOperandText();
    EXPECT_EQ(left.data(), buffer);
    exprAppend(std::move(left));
    EXPECT_EQ(exprText[exprLevel].data(), buffer);
    EXPECT_EQ(popLeftType(), currentType);
}

TEST_F(EmitExprLevels, MarksAreKeptPerLevel)
{
    exprAppend("$a");
    markOperandStart();
    exprAppend("+");
    markOperatorPosition();
    EXPECT_EQ(charAtOperatorMark(), 0);   // the mark stands at the end
    setCharAtOperatorMark('-');
    EXPECT_EQ(currentExpression(), "$a+");
    operatorMark = 2;
    EXPECT_EQ(charAtOperatorMark(), '+');
    setCharAtOperatorMark('-');
    conversionTarget = 7;

    pushExpression();
    EXPECT_EQ(currentExpression(), "");
    exprAppend("zz");
    markOperatorPosition();
    conversionTarget = 3;
    popExpressionAppend();

    EXPECT_EQ(operatorMark, 2);
    EXPECT_EQ(operandMark, 2);
    EXPECT_EQ(conversionTarget, 7);
    insertAtOperandMark("(int)");
    EXPECT_EQ(currentExpression(), "$a(int)-zz");
    exprInsertAt(0, "[");
    exprInsertAt(99, "never");
    exprInsertAt(exprLength(), "never");
    EXPECT_EQ(currentExpression(), "[$a(int)-zz");
}

TEST_F(EmitExprLevels, InsertAtOperandMarkAfterClearStaysInside)
{
    exprAppend("abcdef");
    markOperandStart();
    clearExpression();
    exprAppend("ab");
    insertAtOperandMark("X");
    EXPECT_EQ(currentExpression(), "abX");
}

TEST_F(EmitExprLevels, UnderflowsAreReportedAndCounted)
{
    std::string text = diagnostics([] { popExpression(); });
    EXPECT_EQ(text,
              "Internal error [0] line 1\nt.vel L1: stack underflow in expression\n"
              "Internal error [0] line 1\nt.vel L1: stack underflow in expression stack\n");
    EXPECT_EQ(errorCount, 4);
    EXPECT_EQ(exprLevel, 0);

    text = diagnostics([] { EXPECT_EQ(popLeftType(), 0); });
    EXPECT_EQ(text, "Internal error [0] line 1\nt.vel L1: stack underflow in left type\n");
    text = diagnostics([] { popExpressionLevel(); });
    EXPECT_EQ(text, "Internal error [0] line 1\nt.vel L1: stack underflow in expression\n");
    text = diagnostics([] { EXPECT_EQ(restoreLeftOperandText(), ""); });
    EXPECT_EQ(text, "");
}

TEST_F(EmitExprLevels, PushExpressionLevelLeavesTheMarks)
{
    operandMark = 4;
    pushExpressionLevel();
    exprAppend("x");
    markOperandStart();
    popExpressionLevel();
    EXPECT_EQ(operandMark, 1);
    EXPECT_EQ(exprStateDepth, 0);
}

TEST_F(EmitExprLevels, LeftOperandsWaitForTheRightOne)
{
    exprAppend("$a");
    currentType = 11;
    saveLeftOperand();
    EXPECT_EQ(currentExpression(), "");
    currentType = 5;
    pushLeftType();
    EXPECT_EQ(popLeftType(), 5);
    EXPECT_EQ(popLeftType(), 11);
    EXPECT_EQ(restoreLeftOperandText(), "$a");
}

TEST_F(EmitExprLevels, TypesOfLevels)
{
    currentType = 10;
    setExprType();
    pushExpression();
    currentType = 11;
    setExprType();
    EXPECT_EQ(exprTypeAt(0), 10);
    EXPECT_EQ(exprTypeAt(1), 11);
    EXPECT_EQ(exprTypeAt(-1), 0);
    EXPECT_EQ(exprTypeAt(1 << 20), 0);
}

// Nesting far beyond 128 levels (a thousand parentheses) stays defined.
TEST_F(EmitExprLevels, DeepNestingGrows)
{
    const int depth = 3000;
    for (int i = 0; i < depth; ++i) {
        exprAppend("f(");
        currentType = 5;
        pushLeftType();
        pushExpression();
        markOperandStart();
    }
    exprAppend("1");
    for (int i = 0; i < depth; ++i) {
        popExpressionAppend();
        exprAppend(")");
        EXPECT_EQ(popLeftType(), 5);
    }
    EXPECT_EQ(exprLevel, 0);
    EXPECT_EQ(exprStateDepth, 0);
    EXPECT_EQ(currentExpression().size(), static_cast<size_t>(depth * 3 + 1));
    EXPECT_EQ(errorCount, 0);
}

// Writes `bound`, pieces apart by blanks, on the current level as the
// bound rules do: integers, signs, product operators, "(" and ")" around a
// level of their own, and any other piece as an operand of no known value.
void writeBound(const std::string& bound)
{
    BoundConstants constants;
    std::istringstream pieces(bound);
    std::string piece;
    while (pieces >> piece) {
        if (piece == "(")
            pushExpression();
        else if (piece == ")")
            popExpressionParenthesized();
        else if (piece == "+" || piece == "-")
            exprAppendSign(piece[0]);
        else if (piece == "*" || piece == "/" || piece == "%")
            exprAppendProductOperator(piece.c_str());
        else if (std::isdigit(static_cast<unsigned char>(piece[0])))
            exprAppendInteger(piece);
        else
            exprAppend(piece);
    }
}

TEST_F(EmitExprLevels, ConstantsAreComputedWithPrecedence)
{
    struct Case {
        const char* bound;
        const char* php;
        bool constant;
        double value;
    };
    const std::vector<Case> cases = {
        {"10", "10", true, 10},
        {"2 * 3", "2*3", true, 6},
        {"1 + 2 * 3", "1+2*3", true, 7},
        {"( 1 + 2 ) * 3", "(1+2)*3", true, 9},
        {"- ( 1 - 3 )", "-(1-3)", true, 2},
        {"- 2 * - 3", "-2*-3", true, 6},
        {"7 / 2", "7/2", true, 3.5},
        {"7 % 3", "7%3", true, 1},
        {"7 / 2 % 2", "7/2%2", true, 1},
        {"10 - 2 - 3", "10-2-3", true, 5},
        {"012", "012", true, 10},  // octal, as PHP reads it
        {"0x1F", "0x1F", true, 31},
        {"0b101", "0b101", true, 5},
        {"- + 1", "-+1", true, -1},
        {"1 - + 1", "1-+1", true, 0},
        {"9007199254740991", "9007199254740991", true, 9007199254740991.0},
        // exact in a double, as PHP computes integers, or no constant
        {"9007199254740992", "9007199254740992", false, 0},
        {"4503599627370496 * 2", "4503599627370496*2", false, 0},
        {"99999999999999999999", "99999999999999999999", false, 0},
        {"", "", false, 0},
        {"$n", "$n", false, 0},
        {"2 * $n", "2*$n", false, 0},
        {"( $n ) + 1", "($n)+1", false, 0},
        {"1 / 0", "1/0", false, 0},
        {"5 % 0", "5%0", false, 0},
        {"08", "08", false, 0},
        {"0x", "0x", false, 0},
        {"1.5", "1.5", false, 0},
        {"f(2)", "f(2)", false, 0},
        {"2 *", "2*", false, 0},
        {"* 2", "*2", false, 0},
        // a sign after the same sign stands after a blank: no constant
        {"- - 1", "- -1", false, 0},
        {"1 - - 1", "1- -1", false, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        writeBound(c.bound);
        EXPECT_EQ(currentExpression(), c.php) << c.bound;
        double value = 0;
        EXPECT_EQ(exprConstantValue(value), c.constant) << c.bound;
        if (c.constant) {
            EXPECT_EQ(value, c.value) << c.bound;
        }
    }
    // parentheses nest as deep as levels do
    SetUp();
    std::string deep;
    for (int i = 0; i < 20000; ++i)
        deep += "( ";
    deep += "- 1";
    for (int i = 0; i < 20000; ++i)
        deep += " )";
    writeBound(deep);
    double value = 0;
    EXPECT_TRUE(exprConstantValue(value));
    EXPECT_EQ(value, -1);
}

// A level's value is that of the text written since the level was opened
// or emptied, and text written otherwise leaves it none.
TEST_F(EmitExprLevels, ConstantsBelongToTheTextWritten)
{
    double value = 0;
    writeBound("12");
    clearExpression();
    exprAppend("$x");
    writeBound("+ 1");
    EXPECT_FALSE(exprConstantValue(value));

    SetUp();
    writeBound("$x");
    clearExpression();
    writeBound("5");
    EXPECT_TRUE(exprConstantValue(value));
    EXPECT_EQ(value, 5);

    SetUp();
    writeBound("5");
    exprAppendText(";");
    EXPECT_FALSE(exprConstantValue(value));

    // a level opened again starts afresh
    SetUp();
    pushExpression();
    writeBound("$x + 1");
    popExpressionAppend();
    clearExpression();
    pushExpression();
    writeBound("3");
    EXPECT_TRUE(exprConstantValue(value));
    EXPECT_EQ(value, 3);
    pushExpressions(2);
    writeBound("4 * 2");
    EXPECT_TRUE(exprConstantValue(value));
    EXPECT_EQ(value, 8);
}

// Constants are recorded while a bound is read, and only then: a bound read
// inside another (in a call's argument) leaves the outer one recording, and
// what is written after the bound leaves it no value.
TEST_F(EmitExprLevels, ConstantsAreRecordedWhileABoundIsRead)
{
    double value = 0;
    exprAppendInteger("5");
    EXPECT_FALSE(exprConstantValue(value));

    SetUp();
    {
        BoundConstants bound;
        exprAppendInteger("2");
        pushExpression();
        writeBound("7");
        popExpressionAppend();
        clearExpression();
        exprAppendInteger("2");
        exprAppendProductOperator("*");
        exprAppendInteger("3");
        EXPECT_TRUE(exprConstantValue(value));
        EXPECT_EQ(value, 6);
    }
    EXPECT_FALSE(recordingConstants);
    exprAppendProductOperator("*");
    exprAppendInteger("5");
    EXPECT_FALSE(exprConstantValue(value));
    EXPECT_EQ(currentExpression(), "2*3*5");
}

}  // namespace
