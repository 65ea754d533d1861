/*
 * Holds the shared code buffer and the PHP names of a for loop's variables, with the helpers that
 * turn names into PHP variable text. takesDollar decides whether a "$" goes in front: a bare name
 * takes one, while a call or a Class:: member does not. evaluatedOnce and repeatedText keep a long
 * text, or a part that calls something, from being written or run twice by assigning it to a "$_E"
 * temporary where it first stands. splitCall finds a call's "(" and its last "->" or "::" outside
 * brackets, and splitArrowAccess and splitStaticAccess cut the text at the rvalue cursor there.
 */
#include "emit/code_buffer.h"

#include <cctype>

#include "emit/assign.h"
#include "emit/expr_levels.h"
#include "emit/state.h"
#include "semantic/messages.h"
#include "semantic/text_util.h"
#include "semantic/types.h"

std::string codeBuffer;
std::string forVariable;
std::string forValueVariable;

void setCodeBuffer(const std::string& text) { codeBuffer = text; }
void setCodeBufferChar(char c) { codeBuffer.assign(1, c); }
void appendCodeBuffer(const std::string& text) { codeBuffer += text; }
void appendCodeBufferChar(char c) { codeBuffer += c; }

std::string stripDollar(const std::string& text)
{
    if (!text.empty() && text[0] == '$')
        return text.substr(1);
    return text;
}

std::string codeBufferWithoutDollar() { return stripDollar(codeBuffer); }

static bool isNameChar(char c)
{
    // isalnum of the "C" locale, the one the compiler runs in.
    unsigned char lower = static_cast<unsigned char>(c) | 0x20;
    // OR-ing 0x20 folds upper-case letters onto lower case, so one range test covers both: 'A'
    // (0x41) becomes 'a' (0x61). Digits are tested on c itself, since folding would also let other
    // characters land in that range.
    return (c >= '0' && c <= '9') || (lower >= 'a' && lower <= 'z') || c == '_';
}

// A class-qualified text (Shape::$count, Shape::CONST) is complete as it
// stands: a "$" in front would turn it into a different expression.
static bool isStaticMemberText(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && isNameChar(text[i]))
        ++i;
    // "Shape::$count" stops i at 5, and the two characters there are "::", so it is true; a text
    // starting with "::" leaves i at 0 and is false.
    return i > 0 && text.substr(i, 2) == "::";
}

bool takesDollar(std::string_view text)
{
    if (!text.empty() && text[0] == '$')
        return false;
    // A bare name, the usual case, is neither a call nor a class member.
    size_t i = 0;
    while (i < text.size() && isNameChar(text[i]))
        ++i;
    // Every character is a name character, as in "count", which becomes "$count"; an empty text
    // also ends here and takes a "$".
    if (i == text.size())
        return true;
    return !looksLikeCall(text) && !isStaticMemberText(text);
}

std::string_view withoutDollar(const std::string& text)
{
    std::string_view view(text);
    if (!view.empty() && view[0] == '$')
        view.remove_prefix(1);
    return view;
}

std::string dollarName(const std::string& text)
{
    if (!takesDollar(text))
        return text;
    std::string name;
    name.reserve(text.size() + 1);
    name += '$';
    name += text;
    return name;
}

// "$" + name, unless it already begins with "$", built in the target.
static void setWithDollar(std::string& target, const std::string& name)
{
    if (!name.empty() && name[0] == '$') {
        target = name;
        return;
    }
    // The target and the name are the same string, as in setForVariable(forVariable): clearing the
    // target first would empty the name, so the "$" is inserted in place.
    if (&target == &name) {
        target.insert(0, 1, '$');
        return;
    }
    target.clear();
    target += '$';
    target += name;
}

void setForVariable(const std::string& name) { setWithDollar(forVariable, name); }
void setForValueVariable(const std::string& name) { setWithDollar(forValueVariable, name); }

// The name depends only on generatorCounter, so calls made while the counter stays the same return
// the same name.
std::string newTempName() { return "$_I" + std::to_string(generatorCounter); }

namespace {
// Whether a text calls something other than the array literal: a call named
// twice would run twice.
bool holdsCall(const std::string& text)
{
    for (size_t at = text.find('('); at != std::string::npos; at = text.find('(', at + 1)) {
        size_t start = at;
        // Walks back over the name before "(": "array(1)" does not count, "f(x)" does, and a
        // grouping "(" with no name before it leaves start equal to at and does not count.
        while (start > 0 && (std::isalnum(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == '_'))
            --start;
        if (start < at && text.compare(start, at - start, "array") != 0)
            return true;
    }
    return false;
}
}

std::string evaluatedOnce(const std::string& text, const std::string& part)
{
    // Only a part that holds a call and stands at least twice is replaced. For example,
    // "f($a)+f($a)" with part "f($a)" becomes "($_E1=f($a))+$_E1".
    size_t first = part.empty() || !holdsCall(part) ? std::string::npos : text.find(part);
    if (first == std::string::npos || text.find(part, first + part.size()) == std::string::npos)
        return text;
    RepeatedText once = repeatedText(part);
    std::string out = text.substr(0, first) + once.first;
    // Each search resumes after the end of the last match, so overlapping occurrences are not
    // counted.
    for (size_t at = first + part.size(), next; at < text.size(); at = next + part.size()) {
        next = text.find(part, at);
        if (next == std::string::npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, next - at) + once.again;
    }
    return out;
}

RepeatedText repeatedText(const std::string& text)
{
    // Each call past this test takes a new temporary number, even for the same text.
    if (text.size() <= longRepeatedText && !holdsCall(text))
        return {text, text};
    std::string temp = "$_E" + std::to_string(++expressionTempCounter);
    return {"(" + temp + "=" + text + ")", temp};
}

void wrapArrayLiteral()
{
    std::string text = currentExpression();
    popExpression();
    exprAppend("array(" + text + ")");
}

namespace {
// Where a call text splits into receiver and called name: the first "(" that
// stands outside brackets, and the last "->" or "::" before it (also outside
// brackets), so arguments and indexes never move the split.
struct CallSplit {
    size_t paren = std::string::npos;   // the call's "("
    size_t join = std::string::npos;    // the last "->" or "::" before it
};

CallSplit splitCall(const std::string& text)
{
    CallSplit split;
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Brackets are counted so that "->" or "(" inside an index never moves the split. In
        // "$o->list[$i]->get($x)", paren is the "(" after get and join is the last "->".
        if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if (depth == 0) {
            if (c == '(') {
                split.paren = i;
                break;
            }
            if (i + 1 < text.size() &&
                ((c == '-' && text[i + 1] == '>') || (c == ':' && text[i + 1] == ':'))) {
                split.join = i;
                // Skips the pair's second character, so it is not read again as the start of
                // another pair.
                ++i;
            }
        }
    }
    return split;
}
}

std::string splitArrowAccess()
{
    std::string text = rvalueList.atCursor().text;
    CallSplit split = splitCall(text);
    if (split.paren == std::string::npos) {
        internalError(5001);
        return std::string();
    }
    // "$o->get(1)" gives "get", and "f(1)" with no join gives "f".
    size_t start = split.join == std::string::npos ? 0 : split.join + 2;
    return text.substr(start, split.paren - start);
}

std::string splitStaticAccess()
{
    std::string text = rvalueList.atCursor().text;
    CallSplit split = splitCall(text);
    // Without a "::" before the call's "(", or with the text starting with it, "?" stands for the
    // receiver. "$Shape::make(1)" gives "Shape".
    if (split.join == std::string::npos || split.join == 0 || split.paren == std::string::npos)
        return "?";
    size_t start = text[0] == '$' ? 1 : 0;
    return text.substr(start, split.join - start);
}

std::string stripQuotes(const std::string& text)
{
    if (text.empty())
        return text;
    char first = text[0];
    size_t start = (first == '"' || first == '\'' || first == '`') ? 1 : 0;
    size_t end = text.size();
    char last = text[end - 1];
    if (end > start && (last == '"' || last == '\'' || first == '`'))
        --end;
    return text.substr(start, end - start);
}
