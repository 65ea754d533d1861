#include "emit/statements.h"

#include <cctype>

#include "emit/calls.h"
#include "emit/code_buffer.h"
#include "emit/output.h"
#include "emit/state.h"
#include "emit/translators.h"
#include "semantic/text_util.h"

namespace {

struct LoopJump {
    const char* breakText;
    const char* continueText;
};

// By loop kind. A while body is wrapped in do { } while(false), so that its
// step still runs after a "continue": "break 2" leaves the while and "break"
// the wrapper.
const LoopJump loopJumps[] = {
    {"break", "continue"},    // for
    {"break 2", "break"},     // while
    {"break", "continue"},    // do
};

// By inclusive (row) and counting down (column).
const char* const rangeComparisons[2][2] = {
    {"<", ">"},     // "--": end excluded
    {"<=", ">="},   // "..": end included
};

bool isPlainNumber(const std::string& text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return std::isdigit(static_cast<unsigned char>(text[0])) != 0;
}

}  // namespace

std::string loopJumpText(bool isContinue, int kind)
{
    const LoopJump& jump = loopJumps[kind == whileLoop ? 1 : kind == doLoop ? 2 : 0];
    return isContinue ? jump.continueText : jump.breakText;
}

// for-in over a range:  for int i in lo .. hi [step st]
// writes: for($i=lo;$i<=hi;$i++) (the comparison and update by the table and
// the constant bounds and step); with a step that is no constant the step's
// sign decides the direction at run time:
//   for($i=lo;$st>0?$i<=hi:$i>=hi;$i+=$st)
void emitRangeHeader(const std::string& variable, const std::string& start,
                     const std::string& end, int inclusive, int descending,
                     const std::string& step, bool stepIsConstant)
{
    const char* const* comparisons = rangeComparisons[inclusive ? 1 : 0];
    bool runTimeStep = !step.empty() && !stepIsConstant;
    // Built in one text: a chain of "+" would make a temporary per piece.
    std::string head;
    head.reserve(24 + 4 * variable.size() + start.size() + 2 * end.size() + 2 * step.size());
    head += "for(";
    head += variable;
    head += '=';
    head += start;
    head += ';';
    if (runTimeStep) {
        head += step;
        head += ">0?";
        head += variable;
        head += comparisons[0];
        head += end;
        head += ':';
    }
    head += variable;
    head += comparisons[runTimeStep || descending ? 1 : 0];
    head += end;
    head += ';';
    head += variable;
    if (!step.empty()) {
        head += "+=";
        head += step;
    } else {
        head += descending ? "+=-1" : "++";
    }
    head += ')';
    emitString(head);
    emitOpenBrace();
}

void emitIdleLoopHeader()
{
    emitText("while(false)");
    emitOpenBrace();
}

std::string rangeBoundText(const std::string& text, int type)
{
    // arithmetic gives an integer of a nil already
    bool value = isVariableText(text) || looksLikeCall(text);
    return value && mayHoldNil(type, text) ? asInteger(text) : text;
}

std::string negatedStep(const std::string& step)
{
    return isPlainNumber(step) ? "-" + step : "-(" + step + ")";
}

// a var collection:  for c in v
// writes: (is_string($v)?str_split($v):$v), so that a text gives its
// characters as a text collection does
std::string eitherKindCollection(const std::string& collection)
{
    RepeatedText value = repeatedText(collection);
    return "(is_string(" + value.first + ")?str_split(" + value.again + "):" + value.again + ")";
}

void emitForeachHeader(const std::string& collection, const std::string& variable,
                       const std::string& valueVariable, bool keyValue)
{
    std::string head;
    head.reserve(16 + collection.size() + variable.size() + valueVariable.size());
    head += "foreach(";
    head += collection;
    head += " as ";
    head += variable;
    if (keyValue) {
        head += " => ";
        head += valueVariable;
    }
    head += ")\n";
    emitString(head);
    emitIndented("{");
}

void emitTextLoopHeader(std::string text, const std::string& variable,
                        const std::string& valueVariable, bool keyValue,
                        const std::string& scopeText)
{
    incGenerator();
    std::string index = "$__" + scopeText;
    std::string length = "$_L" + scopeText;
    // The loop walks a copy: the body may change the text, a name too.
    std::string temp = newTempName();
    emitString(temp + "=" + text);
    endStatement();
    emitIndent();
    text = temp;
    emitString(length + "=strlen(" + text + ")");
    endStatement();
    emitIndented("for(" + index + " = 0; " + index + " < " + length + "; " + index + "++)");
    emitOpenBrace();
    // the key is the index and the value the character
    std::string character = text + "[" + index + "]";
    if (keyValue) {
        emitIndentDelta(1);
        emitString(variable + "=" + index);
        endStatement();
        emitIndentDelta(1);
        emitString(valueVariable + "=" + character);
    } else {
        emitIndentDelta(1);
        emitString(variable + "=" + character);
    }
    endStatement();
}
