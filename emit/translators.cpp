#include "emit/translators.h"

#include <cctype>
#include <cstdlib>

#include "emit/code_buffer.h"
#include "emit/expr_levels.h"
#include "emit/output.h"
#include "emit/state.h"
#include "semantic/file_names.h"
#include "semantic/messages.h"
#include "semantic/symbols.h"
#include "semantic/types.h"

std::vector<std::string> interpolationPieces;
std::string leftOperandText;
std::string rightOperandText;
std::string setOperationText;

// Backslash, double quote and "$" would end or interpolate a PHP
// double-quoted string: each gets a backslash.
static std::string escapeForDoubleQuotes(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == '"' || c == '$')
            out += '\\';
        out += c;
    }
    return out;
}

namespace {

// The folder as it is on disk, links resolved, with a "/" after it; false
// when it cannot be said (it is not there).
bool resolvedFolder(const std::string& folder, std::string& resolved)
{
    char* real = realpath(folder.empty() ? "." : folder.c_str(), nullptr);
    if (!real)
        return false;
    resolved = real;
    std::free(real);
    if (resolved.empty() || resolved.back() != '/')
        resolved += '/';
    return true;
}

// `file` as the folder `from` sees it. PHP's __DIR__ is the including
// file's folder with its links resolved, and a path from there is followed
// on disk: so the path goes between the two folders as they are on disk,
// and only when one is not there between their names.
std::string pathFromFolder(const std::string& from, const std::string& file)
{
    size_t slash = file.rfind('/');
    std::string fileFolder = slash == std::string::npos ? "" : file.substr(0, slash + 1);
    std::string realFrom, realFileFolder;
    if (resolvedFolder(from, realFrom) && resolvedFolder(fileFolder, realFileFolder)) {
        std::string relative = relativeFileName(realFrom, realFileFolder + file.substr(slash + 1));
        if (!relative.empty())
            return relative;
    }
    return relativeFileName(from, file);
}

}  // namespace

std::string includedFileText(const std::string& path, const std::string& includingFile,
                             const std::string& includeFolder)
{
    const bool fromRoot = !path.empty() && (path[0] == '/' || (path.size() >= 2 && path[1] == ':'));
    if (!fromRoot) {
        size_t slash = includingFile.rfind('/');
        std::string folder = slash == std::string::npos ? "" : includingFile.substr(0, slash + 1);
        std::string relative = pathFromFolder(folder, includeFolder + path);
        if (!relative.empty())
            return "__DIR__.\"/" + escapeForDoubleQuotes(relative) + "\"";
    }
    return "\"" + escapeForDoubleQuotes(path) + "\"";
}

std::string includeTarget(const std::string& literal, const std::string& includingFile,
                          const std::string& includeFolder)
{
    std::string path = stripQuotes(literal);
    size_t dot = path.rfind('.');
    if (dot != std::string::npos && equalsIgnoreCase(path.substr(dot), ".vel"))
        path.erase(dot);
    return includedFileText(path + phpExtension, includingFile, includeFolder);
}

std::string toDoubleQuoted(const std::string& literal)
{
    if (literal.size() <= 2)
        return "\"\"";
    std::string inner = literal.substr(1, literal.size() - 2);
    std::string out = "\"";
    for (size_t i = 0; i < inner.size(); ++i) {
        char c = inner[i];
        if ((c == '"' || c == '$' || c == '{' || c == '}') && (i == 0 || inner[i - 1] != '\\'))
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string toSingleQuoted(const std::string& text)
{
    std::string copy = text;
    if (!copy.empty() && copy[0] == '"') {
        copy[0] = '\'';
        copy[copy.size() - 1] = '\'';
    }
    return copy;
}

namespace {
bool isNameStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool isNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// A literal stretch of a template as a PHP double-quoted string. Escape
// pairs the template already holds (\n, \$, \" ...) keep their PHP meaning,
// as in a template without names; a bare quote or "$" is escaped, and a
// backslash at the very end is doubled so that it cannot eat the quote.
std::string quoteLiteralPiece(const std::string& text)
{
    std::string out = "\"";
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\') {
            if (i + 1 < text.size()) {
                out += c;
                out += text[++i];
            } else {
                out += "\\\\";
            }
        } else if (c == '"' || c == '$') {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void addPiece(const std::string& piece)
{
    if (!interpolationPieces.empty())
        interpolationPieces.push_back(".");
    interpolationPieces.push_back(piece);
}
}

bool splitInterpolation(std::string& literal)
{
    interpolationPieces.clear();
    literal = stripQuotes(literal);
    bool found = false;
    size_t start = 0;
    bool inVar = false;
    for (size_t i = 0; i < literal.size(); ++i) {
        char c = literal[i];
        if (inVar) {
            if (isNameChar(c))
                continue;
            addPiece(literal.substr(start, i - start));
            inVar = false;
            start = i;
        }
        bool escaped = i > 0 && literal[i - 1] == '\\';
        if (c == '$' && i + 1 < literal.size() && isNameStart(literal[i + 1]) && !escaped) {
            found = true;
            if (i > start)
                addPiece(quoteLiteralPiece(literal.substr(start, i - start)));
            start = i;
            inVar = true;
        }
    }
    std::string rest = literal.substr(start);
    if (inVar)
        addPiece(rest);
    else if (!rest.empty() || interpolationPieces.empty())
        addPiece(quoteLiteralPiece(rest));
    return found;
}

bool needsIntval(int targetType, int sourceType)
{
    return targetType == typeInteger && sourceType != typeInteger && sourceType != typeNil;
}

std::string wrapIntval(const std::string& text)
{
    return "intVal(" + text + ")";
}

std::string nilArgumentText(int parameterType, bool predefined)
{
    if (!predefined) {
        // what a declaration of the parameter's type holds of nil, so that
        // the parameter passes on no null PHP would deprecate
        bool typed = parameterType == typeText || parameterType == typeCharPtr ||
                     parameterType == typeBoolean || isArrayType(parameterType) ||
                     (parameterType >= typeByte && parameterType <= typeSmallReal);
        return typed ? defaultValueOf(parameterType) : "null";
    }
    switch (parameterType) {
    case typeText: case typeCharPtr:
        return "\"\"";
    case typeBoolean:
        return "false";
    case typeByte: case typeNumber: case typeInteger: case typeLong: case typeReal:
    case typeNatural: case typeSmallReal:
        return "0";
    default:
        return isArrayType(parameterType) ? "array()" : "null";
    }
}

bool isFractional(int type) { return type == typeReal || type == typeNumber; }

bool mayHoldNil(int type, const std::string& text)
{
    if (type != typeInteger && type != typeNatural && type != typeByte && type != typeLong)
        return false;
    // a number written out holds itself, and a sign or "~" gives an integer
    return !text.empty() && text[0] != '~' && text[0] != '-' && text[0] != '+' &&
           text.find_first_not_of("0123456789") != std::string::npos;
}

std::string asInteger(const std::string& text) { return "(int)(" + text + ")"; }

std::string cutFraction(std::string text, int type)
{
    if (isFractional(type))
        return "(int)(" + text + ")";
    return text;
}

// one of several values of a return:  return a, b
// writes the value, intVal(...) for an integer result, and for nil the
// result type's empty value ("" for a text, array() for an array, false
// otherwise), as a single value does
void emitReturnValue()
{
    if (!currentFunction) {
        emitCurrentExpression();
        return;
    }
    if (currentType == typeNil)
        emitString(defaultValueOf(currentFunction->returnTypeAt()));
    else if (currentFunction->returnTypeAt() == typeInteger && currentType != typeInteger)
        emitString(wrapIntval(currentExpression()));
    else
        emitCurrentExpression();
    currentFunction->addReturnedType(currentType);
    ++currentFunction->cursor;
}

void emitIndentedExpression(const std::string& text)
{
    std::string indentation;
    for (int i = 0; i < indentLevel; ++i)
        indentation += "   ";
    exprAppend(indentation + text);
}

std::string fileStoreText(const std::string& listText, const std::string& fileText, bool lines)
{
    return "file_put_contents(" + fileText + ",implode(" + (lines ? "\"\\n\"," : "") + listText +
           "))";
}

namespace {
// Splits an element text such as m[1][2] at its last bracket pair: the
// container m[1] and the index 2. False when the text does not end in one.
bool splitLastIndex(const std::string& element, std::string& container, std::string& index)
{
    if (element.empty() || element.back() != ']')
        return false;
    int depth = 0;
    for (size_t i = element.size(); i-- > 0;) {
        char c = element[i];
        if (c == ']') {
            ++depth;
        } else if (c == '[') {
            if (--depth == 0) {
                if (i == 0)
                    return false;
                container = element.substr(0, i);
                index = element.substr(i + 1, element.size() - i - 2);
                return true;
            }
        }
    }
    return false;
}
}

void translateArrayRemoveAt(const std::string& element)
{
    std::string container, index;
    if (!splitLastIndex(element, container, index))
        return;
    emitString("array_splice(" + dollarName(container) + "," + index + ",1);\n");
}

void translateArrayRemoveValue(const std::string& element)
{
    std::string container, index;
    if (!splitLastIndex(element, container, index))
        return;
    emitString("unset(" + dollarName(element) + ");\n");
}

// membership in an array, a dict or a text:  x in a
// writes: in_array($x,$a), strict (in_array($x,$a,true)) when the subject or
// the elements are texts: "1" is not "1.0"; numbers stay loose, so an
// integer finds its value in a real array
std::string translateInList(int subjectType)
{
    int type = currentType;
    if (type == typeArray || type == typeDict || (type >= typeIntArray && type <= typeFileArray))
        return inArrayText(leftOperandText, rightOperandText, subjectType, type);
    if (type == typeText)
        return "(strpos(" + rightOperandText + "," + leftOperandText + ")!==false)";
    reportErrorText("unknown type in InList");
    return std::string();
}

std::string inArrayText(const std::string& subject, const std::string& container, int subjectType,
                        int containerType)
{
    bool texts = subjectType == typeText || subjectType == typeCharPtr ||
                 elementType(containerType) == typeText;
    bool strict = texts || comparedByIdentity(subjectType) || comparedByIdentity(containerType);
    return "in_array(" + subject + "," + container + (strict ? ",true)" : ")");
}

namespace {
// Elements kept or dropped by identity (===), keys kept as the set
// functions keep them.
const char* const identityDiff =
    "(function($a,$b){return array_filter($a,function($x)use($b){return !in_array($x,$b,true);});})";
const char* const identityIntersect =
    "(function($a,$b){return array_filter($a,function($x)use($b){return in_array($x,$b,true);});})";
// the first of equal elements stays, as array_unique keeps it
const char* const identityUnique =
    "(function($a){return array_filter($a,function($x,$k)use($a){return array_search($x,$a,true)"
    "===$k;},ARRAY_FILTER_USE_BOTH);})";
}

bool comparedByIdentity(int type)
{
    return type == typeObject || type == typeObjectArray;
}

const char* setDifferenceName(bool identity) { return identity ? identityDiff : "array_diff"; }

const char* setUniqueName(bool identity) { return identity ? identityUnique : "array_unique"; }

bool isListType(int type)
{
    return type == typeArray || type == typeList || (type >= typeIntArray && type <= typeFileArray);
}

size_t bracketEnd(const std::string& text, size_t at)
{
    int depth = 0;
    for (size_t i = at; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\'' || c == '"') {
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == '\\')
                    ++i;
            if (i >= text.size())
                return std::string::npos;
        } else if (c == '[' || c == '(') {
            ++depth;
        } else if (c == ']' || c == ')') {
            if (--depth == 0)
                return i + 1;
        }
    }
    return std::string::npos;
}

namespace {
// The text inside an array_values(...) that encloses all of it; the text
// itself otherwise.
std::string withoutListValues(const std::string& text)
{
    static const std::string head = "array_values(";
    if (text.compare(0, head.size(), head) != 0 || text.back() != ')' ||
        bracketEnd(text, head.size() - 1) != text.size())
        return text;
    return text.substr(head.size(), text.size() - 1 - head.size());
}
}

// the set operators on arrays:  a & b, a | b, a ^ b (and their compound forms)
// writes: array_intersect(L,R), array_unique(array_merge(L,R)),
// array_unique(array_merge(array_diff(L,R),array_diff(R,L))); on a list
// (`list`) in array_values(...), so that its elements are numbered from 0 again
void translateListSetOp(int code, bool list, bool identity)
{
    const std::string& l = leftOperandText;
    const std::string& r = rightOperandText;
    const std::string diff = setDifferenceName(identity), unique = setUniqueName(identity);
    switch (code) {
    case 1:
        setOperationText = (identity ? identityIntersect : "array_intersect") + ("(" + l + "," + r + ")");
        break;
    case 2:
        setOperationText = unique + "(array_merge(" + l + "," + r + "))";
        break;
    case 3: {
        // each operand stands twice
        RepeatedText left = repeatedText(l), right = repeatedText(r);
        setOperationText = unique + "(array_merge(" + diff + "(" + left.first + "," + right.first +
                           ")," + diff + "(" + right.again + "," + left.again + ")))";
        break;
    }
    default:
        return;
    }
    if (list)
        setOperationText = "array_values(" + setOperationText + ")";
}

void translateListOperator()
{
    int left = popLeftType();
    bool identity = comparedByIdentity(left) || comparedByIdentity(currentType);
    // a var operand may hold a single value: as an array it is one
    bool castLeft = left == typeVar, castRight = currentType == typeVar;
    if (left == typeVar)
        left = currentType;
    bool arrays = false;
    // a single value taken as a typed array is written as one
    bool wrapRight = false;
    if (left >= typeIntArray && left <= typeFileArray) {
        wrapRight = !isArrayType(currentType) && currentType != typeVar && currentType != typeNil;
        if (left != currentType)
            setArrayOfType(elementType(currentType));
        arrays = true;
    } else if (left == 2 || left == 4 || left == 5 || left == 7 || left == 8) {
        int rightType = currentType;
        checkBitwise(left, currentType);
        std::string right = currentExpression();
        clearExpression();
        int code = popListOperator();
        const char* op = code == 2 ? "|" : code == 1 ? "&" : "^";
        exprAppend(cutFraction(restoreLeftOperandText(), left) + op + cutFraction(right, rightType));
        return;
    } else if (left == typeArray || left == typeDict || left == typeList) {
        arrays = true;
    }
    if (!arrays) {
        reportOperatorTypeError(Msg::wordSuch, left, currentType);
        // Keep the saved text and code paired with their type.
        restoreLeftOperandText();
        popListOperator();
        return;
    }
    checkArrayOperand(left, currentType);
    leftOperandText = restoreLeftOperandText();
    rightOperandText = currentExpression();
    if (wrapRight)
        rightOperandText = "array(" + rightOperandText + ")";
    if (castLeft)
        leftOperandText = "(array)(" + leftOperandText + ")";
    if (castRight)
        rightOperandText = "(array)(" + rightOperandText + ")";
    clearExpression();
    int code = popListOperator();
    // The result of a list is numbered again: an operand that was needs no
    // numbers of its own, and a chain of set operators nests a call less a
    // step.
    if (isListType(left))
        leftOperandText = withoutListValues(leftOperandText);
    if (isArrayKind(currentType))
        translateListSetOp(code, isListType(left), identity);
    else
        reportError(Msg::needsBooleansOrArrays);
    exprAppend(setOperationText);
}

void applyListOperator()
{
    int code = popListOperator();
    if (isArrayKind(currentType))
        translateListSetOp(code);
    else
        reportError(Msg::needsBooleansOrArrays);
}
