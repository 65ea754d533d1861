/*
 * Produces PHP text for function heads: parameter lists that leave out defaults PHP could never
 * use, a check that a text is a constant expression PHP accepts at compile time, and the
 * #[\ReturnTypeWillChange] line.
 */
#include "emit/functions.h"

#include <cctype>

#include "emit/output.h"
#include "semantic/text_util.h"

std::string parameterListText(const std::vector<ParameterText>& parameters)
{
    std::string text;
    bool requiredAfter = false;
    std::vector<bool> keepDefault(parameters.size(), true);
    // Scanning from the end marks each default that has a required parameter after it: "&$a=1",
    // "$b", "$c=2" joins as "&$a,$b,$c=2".
    for (size_t i = parameters.size(); i-- > 0;) {
        if (parameters[i].defaultText.empty())
            requiredAfter = true;
        else if (requiredAfter)
            keepDefault[i] = false;
    }
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0)
            text += ",";
        text += parameters[i].name;
        if (keepDefault[i])
            text += parameters[i].defaultText;
    }
    return text;
}

bool isConstantExpressionText(const std::string& text)
{
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        char c = text[i];
        if (c == '"' || c == '\'') {
            // a string; a double-quoted one may interpolate a variable
            char quote = c;
            // Text after a backslash is skipped along with it; an unterminated string runs to the
            // end of the text, and the text is accepted.
            for (++i; i < n && text[i] != quote; ++i) {
                if (text[i] == '\\') {
                    ++i;
                } else if (quote == '"' && text[i] == '$' && i + 1 < n &&
                           (isPhpNameChar(text[i + 1]) || text[i + 1] == '{')) {
                    return false;
                }
            }
            ++i;
            continue;
        }
        if (c == '$')
            return false;
        if (isPhpNameChar(c)) {
            size_t start = i;
            while (i < n && isPhpNameChar(text[i]))
                ++i;
            std::string word = text.substr(start, i - start);
            // Numbers such as "0x1F" or "1e5" are read as one word and skipped.
            if (std::isdigit(static_cast<unsigned char>(word[0])))
                continue;
            if (word == "new" || word == "clone" || word == "function" || word == "fn")
                return false;
            // a cast: "(int)"
            if (start > 0 && text[start - 1] == '(' && i < n && text[i] == ')')
                return false;
            size_t next = i;
            while (next < n && text[next] == ' ')
                ++next;
            // A name followed by "(" is a call, so "strlen('a')" is rejected while "array(1,2)"
            // passes.
            if (next < n && text[next] == '(' && word != "array")
                return false;
            // "A::$x" reads a static property and is rejected; "self::X", a class constant,
            // passes.
            if (next + 1 < n && text[next] == ':' && text[next + 1] == ':' &&
                next + 2 < n && text[next + 2] == '$')
                return false;
            continue;
        }
        ++i;
    }
    return true;
}

void emitReturnTypeWillChange()
{
    emitIndented("#[\\ReturnTypeWillChange]");
    emitNewline();
}
