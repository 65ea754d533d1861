// Translators of constructs whose PHP form is more than a token-for-token
// copy: include targets, interpolation, intVal, file store, element
// removal, membership and the set operators.
#pragma once

#include <string>
#include <vector>

#include "emit/code_buffer.h"

extern std::vector<std::string> interpolationPieces;
extern std::string leftOperandText;
extern std::string rightOperandText;
extern std::string setOperationText;

// Past the bracket ("(" or "[") that opens at `at`, quoted texts skipped;
// npos when it does not close.
size_t bracketEnd(const std::string& text, size_t at);
// The PHP file `path` of an include, as written in `includingFile` and
// named from `includeFolder`: an expression that names it from the
// including file's own folder (__DIR__), so that the working folder (and
// PHP's include path) never decides which file is loaded, the path going
// between the two folders as they are on disk, links resolved; a name from
// the root (or a drive) as it is. Escaped for PHP's double quotes.
std::string includedFileText(const std::string& path, const std::string& includingFile,
                             const std::string& includeFolder);
// The same for the PHP file of a Velandro include, `literal` being its name
// (quotes and all).
std::string includeTarget(const std::string& literal, const std::string& includingFile,
                          const std::string& includeFolder);
std::string toDoubleQuoted(const std::string& literal);
std::string toSingleQuoted(const std::string& text);
bool splitInterpolation(std::string& literal);
bool needsIntval(int targetType, int sourceType);
std::string wrapIntval(const std::string& text);
// A nil argument: null, but for a typed parameter of a predefined function,
// which PHP 8.1 deprecates null for, that type's empty value ("", 0,
// false, array()), and for one of a user function's, what a declaration
// of its type holds of nil ("", false, array()): it may pass it on to one.
std::string nilArgumentText(int parameterType, bool predefined);
// Bits, remainders, keys and positions are an integer's: a real or number
// operand is cut to one in so many words, since PHP 8 deprecates cutting a
// fraction silently. Any other text is returned as it is.
bool isFractional(int type);
std::string cutFraction(std::string text, int type);
// Whether an integer's text may hold nil, which leaves false in it: any
// but a number written out. "~" throws on false, and a loop counts on
// false without end: such an integer is taken as one, (int)(text), 0 for
// nil.
bool mayHoldNil(int type, const std::string& text);
std::string asInteger(const std::string& text);
void emitReturnValue();
void emitIndentedExpression(const std::string& text);
// array "store":  file_put_contents(file,implode("\n",list)), without the
// separator when `lines` is false
std::string fileStoreText(const std::string& listText, const std::string& fileText, bool lines);
void translateArrayRemoveAt(const std::string& element);
void translateArrayRemoveValue(const std::string& element);
// `subjectType`: the type of the value looked for.
std::string translateInList(int subjectType = 0);
// in_array(subject,container), strict when texts or objects are compared.
std::string inArrayText(const std::string& subject, const std::string& container, int subjectType,
                        int containerType);
// Whether values of the type (an object, an array of objects) are one
// element of a set only when they are one object: PHP's set functions
// compare elements as texts, which an object has none of, and in_array
// and array_search by ==, which walks a cycle of objects without end.
bool comparedByIdentity(int type);
// The PHP function that takes the difference of two arrays, keeping the
// first's keys, and the one that drops repeated elements: by identity, a
// closure of this writer's (array_filter and in_array(...,true)).
const char* setDifferenceName(bool identity);
const char* setUniqueName(bool identity);
// An array whose elements are numbered: an array, a list, a typed array.
bool isListType(int type);
// `list`: the left operand is a list, whose result is numbered again;
// `identity`: the elements are objects, compared by identity.
void translateListSetOp(int code, bool list = false, bool identity = false);
void translateListOperator();
void applyListOperator();
