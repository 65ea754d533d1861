// Expression-text levels: the PHP text and type of each nested expression,
// the operand/operator marks, and the left-operand stacks of the operators.
// The level arrays grow as needed, so any nesting depth is safe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "emit/scoped_value.h"
#include "emit/state.h"

// What a level's text holds as a constant, read as the text is written
// (exprAppendInteger, exprAppendSign, exprAppendProductOperator and the
// parentheses of popExpressionParenthesized): a sum of products of signed
// integer operands, as PHP's precedence groups them.
struct LevelConstant {
    static constexpr size_t notStarted = static_cast<size_t>(-1);
    size_t end = notStarted;    // the end of the text read so far
    bool broken = false;        // other text stands there: no constant
    bool operandNext = true;    // a sign or an operand comes next
    bool negated = false;       // the signs read before that operand
    char sumOperator = 0;       // "+" or "-" before the product being read; 0 before the first
    char productOperator = 0;   // "*", "/" or "%" before the coming operand; 0 for none
    double sum = 0;             // set when sumOperator is
    double product = 0;         // set by the first operand

    // Nothing read yet: the text is read from its start.
    void restart() { end = notStarted; }
    // Before the first piece: a text that does not start with it holds no
    // constant.
    void start(size_t size)
    {
        end = size;
        broken = size != 0;
        operandNext = true;
        negated = false;
        sumOperator = 0;
        productOperator = 0;
    }
};

extern std::vector<std::string> exprText;   // text of each level (index exprLevel is current)
extern std::vector<int> exprType;           // type code of each level
extern std::vector<LevelConstant> exprConstant;  // constant of each level
extern int exprLevel;
extern int operandMark;
extern int operatorMark;
extern int conversionTarget;
extern int exprStateDepth;
// The marks a pushed level saved, put back when it is popped.
struct ExpressionState {
    int operandMark, operatorMark, conversionTarget;
};
extern std::vector<ExpressionState> expressionStates;
extern std::vector<int> leftTypeStack;
extern std::vector<std::string> savedOperandTexts;

// A new run: the levels as they are at the start, each empty, of type 0.
void resetExpressionLevels();

// --- Constants: a level's text that is one integer constant expression
// (integer operands, signs, "*", "/", "%", "+", "-" and parentheses, each
// step exact in a double, as PHP computes integers exactly up to 2^53)
// has its value recorded with it. Any other text written on the level, a
// step that is not exact, or a division by zero leaves it none.
//
// Only a bound's value is ever asked for (an index, a slice's or a range's
// bound, a for loop's step), so the pieces record it only while a bound is
// read, in a BoundConstants scope; elsewhere they are only written.

extern bool recordingConstants;

// A bound being read: the pieces written meanwhile, on its level and on the
// levels it opens, record their constants. Scopes nest (a call's argument
// inside a bound holds bounds of its own).
struct BoundConstants : ScopedValue<bool> {
    BoundConstants() : ScopedValue(recordingConstants, true) {}
};

// The value of an integer's PHP text ("12", "012" octal, "0b101", "0x1F")
// when a double holds it exactly.
bool exactIntegerValue(std::string_view text, double& value);
// An integer operand (a literal, zero, an enumeration item's value), its
// value recorded when its text has one.
void exprAppendInteger(std::string_view text);
// A sign, after a blank where the same sign stands before ("- -1" is no
// decrement); after an operand it adds or subtracts.
void exprAppendSign(char sign);
// "*", "/" or "%".
void exprAppendProductOperator(const char* text);
// Whether the current level's text, written as a bound, is one constant
// expression, and its value.
bool exprConstantValue(double& value);
// The current level's text as a bound, with its value when it is a constant.
Bound currentBound();

void exprAppend(const std::string& text);
void exprAppend(std::string&& text);
void exprAppendText(const char* text);
void exprAppendChar(char c);
void exprAppendNewline();
void exprAppendOpenParen();
void exprAppendCloseParen();
void exprAppendComma();
int exprLength();
std::string currentExpression();
void clearExpression();
void emitCurrentExpression();
void setExprType();
int exprTypeAt(int level);
void markOperandStart();
void markOperatorPosition();
char charAtOperatorMark();
void setCharAtOperatorMark(char c);
void insertAtOperandMark(const std::string& text);
void exprInsertAt(int position, const std::string& text);

void resetExpressions();
void pushExpression();
void popExpression();
void pushExpressionLevel();
void popExpressionLevel();
void popExpressionAppend();
// `count` levels at once, as many pushExpression and popExpressionAppend
// calls would: an operator chain opens one level for each of its bit
// operators, for every operand chain, so the common case is inline.
void pushExpressions(int count);
void popExpressionsAppend(int count);
// Their rare parts: room for `levels` levels and `depth` saved states; the
// popping one level at a time; a popped level's text handed to its parent.
void reserveLevels(int levels, int depth);
void popExpressionsAppendEach(int count);
void appendPoppedLevel(std::string& text, std::string& parent);
void popExpressionParenthesized();
void pushExpressionState();
void popExpressionState();
void pushLeftType();
int popLeftType();
void saveLeftOperand();
std::string restoreLeftOperandText();

// The expression state a rule found on entry. A rule left through its error
// handler can leave levels pushed and operator stacks filled; the scope puts
// the level and what belongs to it back when the rule ends deeper than it
// began, so positions recorded on a level are only ever applied to it.
// Every expression has one: the common case, nothing left behind, costs a
// few comparisons.
class ExpressionLevelScope {
public:
    ExpressionLevelScope()
        : level_(exprLevel), stateDepth_(exprStateDepth), operandMark_(operandMark),
          operatorMark_(operatorMark), conversionTarget_(conversionTarget),
          leftTypes_(leftTypeStack.size()), savedTexts_(savedOperandTexts.size()),
          listOperators_(listOperatorStack.size())
    {
    }
    ~ExpressionLevelScope()
    {
        if (exprLevel > level_ || exprStateDepth > stateDepth_ || leftTypeStack.size() > leftTypes_ ||
            savedOperandTexts.size() > savedTexts_ || listOperatorStack.size() > listOperators_)
            restore();
    }
    ExpressionLevelScope(const ExpressionLevelScope&) = delete;
    ExpressionLevelScope& operator=(const ExpressionLevelScope&) = delete;

private:
    void restore();

    int level_, stateDepth_, operandMark_, operatorMark_, conversionTarget_;
    size_t leftTypes_, savedTexts_, listOperators_;
};

inline void pushExpressions(int count)
{
    const int level = exprLevel, depth = exprStateDepth;
    if (exprText.size() <= static_cast<size_t>(level + count) ||
        expressionStates.size() < static_cast<size_t>(depth + count))
        reserveLevels(level + count, depth + count);
    // Copied first: the text stores go through char pointers, which may
    // alias the marks.
    const ExpressionState state = {operandMark, operatorMark, conversionTarget};
    std::string* text = exprText.data() + level + 1;
    LevelConstant* constant = exprConstant.data() + level + 1;
    ExpressionState* saved = expressionStates.data() + depth;
    for (int i = 0; i < count; ++i) {
        saved[i] = state;
        text[i].clear();
        constant[i].restart();
    }
    exprLevel = level + count;
    exprStateDepth = depth + count;
}

inline void popExpressionsAppend(int count)
{
    // Levels in between with no text of their own pass the top one's text
    // straight down.
    const int level = exprLevel, depth = exprStateDepth;
    bool direct = level >= count && depth >= count;
    std::string* texts = exprText.data();
    for (int between = level - count + 1; direct && between < level; ++between)
        direct = texts[between].empty();
    if (!direct) {
        popExpressionsAppendEach(count);
        return;
    }
    exprLevel = level - count;
    exprStateDepth = depth - count;
    const ExpressionState& state = expressionStates[depth - count];
    operandMark = state.operandMark;
    operatorMark = state.operatorMark;
    conversionTarget = state.conversionTarget;
    if (!texts[level].empty())
        appendPoppedLevel(texts[level], texts[level - count]);
}
