/*
 * Builds the PHP text of nested expressions on a stack of levels, indexed by exprLevel, each with
 * its own text, type code and LevelConstant record. pushExpression saves the operand and operator
 * marks and conversionTarget in expressionStates and opens a cleared level; popExpression and its
 * variants put them back and hand the closed text to the parent. While recordingConstants is set,
 * only the integer, sign, product-operator and parenthesizing appenders update a level's
 * LevelConstant, so any other append leaves its `end` behind the text and the level holds no
 * constant. ExpressionLevelScope truncates the levels and the left-operand stacks back to what a
 * rule found on entry.
 */
#include "emit/expr_levels.h"

#include <cmath>

#include "emit/output.h"
#include "emit/state.h"
#include "semantic/messages.h"
#include "semantic/text_util.h"

namespace {
// Starting room for levels; reserveLevel grows all three level arrays together beyond it.
const size_t initialLevels = 128;
}

std::vector<std::string> exprText(initialLevels);
std::vector<int> exprType(initialLevels, 0);
std::vector<LevelConstant> exprConstant(initialLevels);
int exprLevel = 0;
// Positions in the current level's text, saved and restored across each pushExpression and
// popExpression pair, so they always refer to the level they were taken on.
int operandMark = 0;
int operatorMark = 0;
int conversionTarget = 0;
int exprStateDepth = 0;
bool recordingConstants = false;
std::vector<ExpressionState> expressionStates;
std::vector<int> leftTypeStack;
std::vector<std::string> savedOperandTexts;

// Unlike resetExpressions, this also resizes the arrays back to their initial room and empties
// every saved stack.
void resetExpressionLevels()
{
    exprText.assign(initialLevels, std::string());
    exprType.assign(initialLevels, 0);
    exprConstant.assign(initialLevels, LevelConstant());
    exprLevel = 0;
    operandMark = 0;
    operatorMark = 0;
    conversionTarget = 0;
    exprStateDepth = 0;
    recordingConstants = false;
    expressionStates.clear();
    leftTypeStack.clear();
    savedOperandTexts.clear();
}

// Makes sure the level `level` exists in both arrays.
static void reserveLevel(int level)
{
    size_t needed = static_cast<size_t>(level) + 1;
    if (exprText.size() < needed) {
        // Doubling keeps growth amortized: with 128 levels, asking for level 128 grows all three
        // arrays to 256.
        size_t size = exprText.size() * 2;
        if (size < needed)
            size = needed;
        exprText.resize(size);
        exprType.resize(size, 0);
        exprConstant.resize(size);
    }
}

static std::string& current()
{
    return exprText[exprLevel];
}

// --- Constants

namespace {

// PHP computes integer arithmetic exactly up to its integer range and goes
// over to floats beyond; a double holds both exactly below 2^53.
constexpr double exactLimit = 9007199254740992.0;

// Strictly below 2^53, so 2^53 itself already counts as inexact.
bool exact(double value) { return std::fabs(value) < exactLimit; }

// left = left op right as PHP computes it; false for a step that is not
// exact or divides by zero ("%" works on the integer parts).
bool applyOperator(double& left, char op, double right)
{
    switch (op) {
    case '+': left += right; break;
    case '-': left -= right; break;
    case '*': left *= right; break;
    case '/':
        if (right == 0)
            return false;
        left /= right;
        break;
    default: {
        // A fractional operand is truncated first: 7.9 % 2 takes fmod(7, 2) = 1.
        double a = std::trunc(left), b = std::trunc(right);
        if (b == 0)
            return false;
        left = std::fmod(a, b);
        break;
    }
    }
    return exact(left);
}

// The current level's record, before a piece is written: it reads on only
// from where it stopped.
LevelConstant& constantBefore()
{
    // A fresh record starts at the current length; if the level already held text, start() marks
    // it broken.
    LevelConstant& constant = exprConstant[exprLevel];
    size_t size = current().size();
    if (constant.end == LevelConstant::notStarted)
        constant.start(size);
    else if (constant.end != size)
        constant.broken = true;
    return constant;
}

void readOperand(LevelConstant& constant, bool known, double value)
{
    // Two operands in a row, or one whose text has no exact value, end the constant.
    if (!known || !constant.operandNext) {
        constant.broken = true;
        return;
    }
    // Unary minus signs read before this operand are applied here, then reset.
    if (constant.negated)
        value = -value;
    constant.negated = false;
    if (constant.productOperator == 0)
        constant.product = value;
    else if (!applyOperator(constant.product, constant.productOperator, value))
        constant.broken = true;
    constant.productOperator = 0;
    constant.operandNext = false;
}

// The value of everything read: the last product added to the sum.
bool constantValue(const LevelConstant& constant, size_t end, double& value)
{
    // A text that ends on an operator, or grew since the last recorded piece, has no value.
    if (constant.end != end || constant.broken || constant.operandNext)
        return false;
    double result = constant.product;
    // The pending product is folded into the sum last. For "2*3+4" the sum holds 6 with '+'
    // pending and the product holds 4, giving 10.
    if (constant.sumOperator != 0) {
        result = constant.sum;
        if (!applyOperator(result, constant.sumOperator, constant.product))
            return false;
    }
    value = result;
    return true;
}

}  // namespace

bool exactIntegerValue(std::string_view text, double& value)
{
    // A decimal of at most 15 digits is below 2^53: the common case.
    const size_t size = text.size();
    // At most 15 digits is at most 999,999,999,999,999, below 2^53, so no exactness check is
    // needed; a leading '0' is left to the octal branch.
    if (size != 0 && size <= 15 && text[0] != '0') {
        long long total = 0;
        for (char c : text) {
            unsigned digit = static_cast<unsigned char>(c) - '0';
            if (digit > 9)
                return false;
            total = total * 10 + digit;
        }
        value = static_cast<double>(total);
        return true;
    }
    int base = 10;
    size_t at = 0;
    if (size > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        at = 2;
    } else if (size > 1 && text[0] == '0' && (text[1] == 'b' || text[1] == 'B')) {
        base = 2;
        at = 2;
    } else if (size != 0 && text[0] == '0') {
        base = 8;
    }
    // A bare "0x" or "0b" prefix has no digits and is rejected.
    if (at == size)
        return false;
    double total = 0;
    for (; at < size; ++at) {
        int digit = digitValue(text[at]);
        if (digit < 0 || digit >= base)
            return false;
        total = total * base + digit;
        // Each step is checked, so a long hex literal fails as soon as it reaches 2^53.
        if (!exact(total))
            return false;
    }
    value = total;
    return true;
}

void exprAppendInteger(std::string_view text)
{
    // Outside a BoundConstants scope only the text is written and no record is kept.
    if (!recordingConstants) {
        current() += text;
        return;
    }
    LevelConstant& constant = constantBefore();
    current() += text;
    double value = 0;
    bool known = exactIntegerValue(text, value);
    readOperand(constant, known, value);
    constant.end = current().size();
}

void exprAppendSign(char sign)
{
    LevelConstant* recorded = recordingConstants ? &constantBefore() : nullptr;
    std::string& text = current();
    // Writing "--" would make PHP read a decrement, so a blank is inserted; that blank leaves the
    // level no constant.
    if (!text.empty() && text.back() == sign) {
        text += ' ';
        if (recorded)
            recorded->broken = true;
    }
    text += sign;
    if (!recorded)
        return;
    LevelConstant& constant = *recorded;
    constant.end = text.size();
    // A sign where an operand is due is unary: only '-' toggles the negation, and '+' changes
    // nothing.
    if (constant.operandNext) {
        if (sign == '-')
            constant.negated = !constant.negated;
        return;
    }
    // A binary sign closes the product read so far: it becomes the sum, or is folded into it with
    // the earlier sign.
    if (constant.sumOperator == 0)
        constant.sum = constant.product;
    else if (!applyOperator(constant.sum, constant.sumOperator, constant.product))
        constant.broken = true;
    constant.sumOperator = sign;
    constant.operandNext = true;
}

void exprAppendProductOperator(const char* text)
{
    if (!recordingConstants) {
        current() += text;
        return;
    }
    LevelConstant& constant = constantBefore();
    current() += text;
    constant.end = current().size();
    // An operator where an operand is due, as in "2**3", ends the constant.
    if (constant.operandNext)
        constant.broken = true;
    constant.productOperator = text[0];
    constant.operandNext = true;
}

bool exprConstantValue(double& value)
{
    return constantValue(exprConstant[exprLevel], current().size(), value);
}

Bound currentBound()
{
    Bound bound;
    bound.text = current();
    bound.constant = exprConstantValue(bound.value);
    return bound;
}

void exprAppend(const std::string& text) { current() += text; }

// A text built for the level is taken whole when the level is empty.
void exprAppend(std::string&& text)
{
    std::string& level = current();
    // The caller's string receives the level's former empty string in exchange.
    if (level.empty())
        level.swap(text);
    else
        level += text;
}

void exprAppendText(const char* text)
{
    if (text)
        current() += text;
}

void exprAppendChar(char c)
{
    if (c != 0)
        current() += c;
}

void exprAppendNewline() { current() += '\n'; }
void exprAppendOpenParen() { current() += '('; }
void exprAppendCloseParen() { current() += ')'; }
void exprAppendComma() { current() += ','; }
int exprLength() { return static_cast<int>(current().size()); }
std::string currentExpression() { return current(); }
void clearExpression()
{
    current().clear();
    // Restarting keeps the next piece from being compared with the length of the cleared text.
    exprConstant[exprLevel].restart();
}
void emitCurrentExpression() { emitText(current()); }
// Stores the global currentType as the current level's type code.
void setExprType() { exprType[exprLevel] = currentType; }

int exprTypeAt(int level)
{
    // Out-of-range levels read as type 0 rather than failing.
    if (level < 0 || static_cast<size_t>(level) >= exprType.size())
        return 0;
    return exprType[level];
}

void markOperandStart() { operandMark = exprLength(); }
void markOperatorPosition() { operatorMark = exprLength(); }

char charAtOperatorMark()
{
    const std::string& text = current();
    // An out-of-range mark reads as the character 0, and setCharAtOperatorMark then writes
    // nothing.
    if (operatorMark < 0 || static_cast<size_t>(operatorMark) >= text.size())
        return 0;
    return text[operatorMark];
}

void setCharAtOperatorMark(char c)
{
    std::string& text = current();
    if (operatorMark >= 0 && static_cast<size_t>(operatorMark) < text.size())
        text[operatorMark] = c;
}

void insertAtOperandMark(const std::string& text)
{
    std::string& level = current();
    // The mark was taken from this level's length, but a cleared level can
    // be shorter since: never insert past the end.
    size_t at = operandMark < 0 ? 0 : static_cast<size_t>(operandMark);
    if (at > level.size())
        at = level.size();
    level.insert(at, text);
}

void exprInsertAt(int position, const std::string& text)
{
    std::string& level = current();
    // A position at or past the end inserts nothing, so nothing is ever appended here.
    if (position >= 0 && static_cast<size_t>(position) < level.size())
        level.insert(static_cast<size_t>(position), text);
}

// Only level 0 and the state depth are reset; the marks, the left-operand stacks and the arrays'
// room stay as they are.
void resetExpressions()
{
    exprLevel = 0;
    exprText[0].clear();
    exprConstant[0].restart();
    exprStateDepth = 0;
}

void pushExpression()
{
    ++exprLevel;
    reserveLevel(exprLevel);
    current().clear();
    exprConstant[exprLevel].restart();
    pushExpressionState();
}

void popExpression()
{
    if (exprLevel == 0)
        stackUnderflowError("expression");
    else
        --exprLevel;
    popExpressionState();
}

// Unlike pushExpression, it saves no marks and must be paired with popExpressionLevel, not
// popExpression, or the state depth goes out of step.
void pushExpressionLevel()
{
    ++exprLevel;
    reserveLevel(exprLevel);
    current().clear();
    exprConstant[exprLevel].restart();
}

void popExpressionLevel()
{
    if (exprLevel == 0)
        stackUnderflowError("expression");
    else
        --exprLevel;
}

// A closed level's text is moved into its parent, not copied: an empty
// parent (the usual case, a nested operand on a level of its own) takes the
// text whole, so deep nesting costs no more than the text once.
static void appendClosedLevel(std::string& text)
{
    std::string& parent = current();
    if (parent.empty())
        parent.swap(text);
    else
        parent += text;
}

void popExpressionAppend()
{
    if (exprLevel == 0) {
        // At level 0 popExpression reports the underflow and the level stays, so the moved text
        // goes back onto that same level.
        std::string text = std::move(current());
        popExpression();
        appendClosedLevel(text);
        return;
    }
    // The closed level keeps its storage for the next one opened there;
    // a short text is copied, a long one handed over whole.
    std::string& text = current();
    // `text` stays valid after the pop: popping changes the index but not the vector that holds
    // the strings.
    popExpression();
    std::string& parent = current();
    if (text.empty())
        return;
    if (parent.empty() && text.size() > 15)
        parent.swap(text);
    else
        parent += text;
    text.clear();
}

void reserveLevels(int levels, int depth)
{
    reserveLevel(levels);
    if (expressionStates.size() < static_cast<size_t>(depth))
        expressionStates.resize(depth);
}

void popExpressionsAppendEach(int count)
{
    for (int i = 0; i < count; ++i)
        popExpressionAppend();
}

// Same hand-over as in popExpressionAppend, for popExpressionsAppend's direct path: only texts
// over 15 characters are swapped whole.
void appendPoppedLevel(std::string& text, std::string& parent)
{
    if (parent.empty() && text.size() > 15)
        parent.swap(text);
    else
        parent += text;
    text.clear();
}

void popExpressionParenthesized()
{
    double value = 0;
    // The inner value is read before popping, while the inner level is still current.
    bool known = recordingConstants && exprConstantValue(value);
    std::string text = std::move(current());
    popExpression();
    text.insert(text.begin(), '(');
    text += ')';
    if (!recordingConstants) {
        appendClosedLevel(text);
        return;
    }
    // The parenthesized text counts as one operand of the parent: in "2*(3+4)" the 7 inside is
    // read after the '*', giving 14.
    LevelConstant& constant = constantBefore();
    appendClosedLevel(text);
    readOperand(constant, known, value);
    constant.end = current().size();
}

void pushExpressionState()
{
    size_t depth = static_cast<size_t>(exprStateDepth);
    if (expressionStates.size() <= depth)
        expressionStates.resize(depth + 1);
    // Slots beyond the depth are reused, not cleared, so expressionStates only grows.
    expressionStates[depth] = {operandMark, operatorMark, conversionTarget};
    ++exprStateDepth;
}

void popExpressionState()
{
    if (exprStateDepth <= 0) {
        stackUnderflowError("expression stack");
        return;
    }
    --exprStateDepth;
    const ExpressionState& state = expressionStates[exprStateDepth];
    operandMark = state.operandMark;
    operatorMark = state.operatorMark;
    conversionTarget = state.conversionTarget;
}

void pushLeftType() { leftTypeStack.push_back(currentType); }

int popLeftType()
{
    if (leftTypeStack.empty()) {
        stackUnderflowError("left type");
        return 0;
    }
    int type = leftTypeStack.back();
    leftTypeStack.pop_back();
    return type;
}

void saveLeftOperand()
{
    // The type pushed here is taken back by popLeftType; the text is taken back by
    // restoreLeftOperandText, which returns an empty string when nothing is saved.
    leftTypeStack.push_back(currentType);
    savedOperandTexts.push_back(std::move(current()));
    // Clearing also restarts the level's constant record, so the right operand is read from the
    // start.
    clearExpression();
}

std::string restoreLeftOperandText()
{
    if (savedOperandTexts.empty())
        return std::string();
    std::string text = std::move(savedOperandTexts.back());
    savedOperandTexts.pop_back();
    return text;
}

void ExpressionLevelScope::restore()
{
    // The level and marks are put back only when the rule ended deeper than it began; a shallower
    // end is left as it is.
    if (exprLevel > level_ || exprStateDepth > stateDepth_) {
        exprLevel = level_;
        exprStateDepth = stateDepth_;
        operandMark = operandMark_;
        operatorMark = operatorMark_;
        conversionTarget = conversionTarget_;
    }
    // The stacks are only cut back, never refilled, so entries popped inside the rule stay popped.
    if (leftTypeStack.size() > leftTypes_)
        leftTypeStack.resize(leftTypes_);
    if (savedOperandTexts.size() > savedTexts_)
        savedOperandTexts.resize(savedTexts_);
    if (listOperatorStack.size() > listOperators_)
        listOperatorStack.resize(listOperators_);
}
