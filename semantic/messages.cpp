/*
 * Holds the diagnostic message table and the reporters that print the compiler's diagnostics, one
 * line each on standard output, adding one to errorCount for each error. Simple reporters put the
 * source file name and line number in front of a message text looked up by code. Template
 * reporters copy a message into pendingMessage with startTemplate, fill each "$" left to right
 * with substituteArgument, then print the result. Texts come from messages.def and
 * loadErrorMessages can replace them at run time. reportNotDeclared uses the symbol table's name
 * sets so that each undeclared name is reported once per file.
 */
#include "semantic/messages.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <deque>
#include <fstream>

#include "emit/code_buffer.h"
#include "emit/expr_levels.h"
#include "emit/state.h"
#include "semantic/file_names.h"
#include "semantic/symbol_table.h"
#include "semantic/types.h"

// Built from messages.def by the MESSAGE macro, so index i holds the text of the i-th Msg; the
// null entry after the last text ends the table.
const char* errorMessages[errorMessageCount + 1] = {
#define MESSAGE(name, text) text,
#include "semantic/messages.def"
#undef MESSAGE
    nullptr,
};

int errorCount = 0;
int lineNumber = 1;
std::string pendingMessage;

namespace {

// Where the next "$" of pendingMessage is searched: text inserted by an
// earlier fill is never searched again. A message replaced since the last
// fill is searched from its start.
std::string::size_type pendingPosition = 0;
// Copy of pendingMessage as the last fill left it. When substituteArgument finds pendingMessage
// different from this copy, a new message was assigned, so the search starts again at 0.
std::string lastFilled;

// Source whose not-declared reports the symbol table's lists hold.
std::string reportedFile;

const char* messageText(int code) {
    // Out-of-range codes and null entries give an empty text, never a null pointer, so callers can
    // append the result directly.
    if (code < 0 || code >= errorMessageCount || !errorMessages[code]) return "";
    return errorMessages[code];
}

const char* messageText(Msg code) { return messageText(messageCode(code)); }

// Sets pendingPosition to 0 and sets lastFilled to the new text, so the first substituteArgument
// sees no change and searches from the start.
void startTemplate(Msg code) {
    pendingMessage = messageText(code);
    pendingPosition = 0;
    lastFilled = pendingMessage;
}

// Each report is one line of standard output, buffered: a flush per
// report cost a system call each. The runtime's error stream is tied to
// standard output, which is flushed before anything goes there, so the two
// still come out in order.
void writeLine(const std::string& text) {
    fputs(text.c_str(), stdout);
    fputc('\n', stdout);
}

// Gives sourceFileName + " L12: " when lineNumber is 12.
std::string locationPrefix() {
    return sourceFileName + " L" + intToText(lineNumber) + ": ";
}

// A report built in one reused buffer and written with one call.
std::string reportLine;

void startReportLine() {
    reportLine.clear();
    reportLine += sourceFileName;
    reportLine += " L";
    char digits[16];
    // to_chars writes decimal digits with no terminator and returns the end pointer; 16 chars are
    // enough for any 32-bit int and its sign.
    reportLine.append(digits, std::to_chars(digits, digits + sizeof digits, lineNumber).ptr);
    reportLine += ": ";
}

void writeReportLine() {
    // as fputs wrote it: the text up to a NUL byte
    reportLine.resize(std::strlen(reportLine.c_str()));
    reportLine += '\n';
    // One fwrite per report, after the text has been cut at its first NUL.
    fwrite(reportLine.data(), 1, reportLine.size(), stdout);
}
}  // namespace

// Prints only the location prefix, with no newline, and counts no error.
void printLocation() {
    fputs(locationPrefix().c_str(), stdout);
}

void reportError(Msg code) {
    reportErrorText(messageText(code));
}

// Every report made through here adds one to errorCount, whatever its text.
void reportErrorText(const std::string& text) {
    startReportLine();
    reportLine += text;
    writeReportLine();
    ++errorCount;
}

// Output shape: location prefix, then the name in double quotes, a blank, then the message text.
void reportErrorName(Msg code, const std::string& name) {
    startReportLine();
    reportLine += '"';
    reportLine += name;
    reportLine += "\" ";
    reportLine += messageText(code);
    writeReportLine();
    ++errorCount;
}

// Written without the location prefix, yet still counted as an error.
void internalError(int number) {
    writeLine("Internal error [" + intToText(number) + "] line " + intToText(lineNumber));
    ++errorCount;
}

// exit flushes the stdio buffers, so reports buffered by writeReportLine still appear before the
// process ends.
void fatalInternalError(int number) {
    internalError(number);
    exit(1);
}

void fatal(const std::string& text) {
    writeLine(text);
    exit(1);
}

// Prints two lines and counts two errors: the internal error 0 line, then the stack name.
void stackUnderflowError(const std::string& stackName) {
    internalError(0);
    reportErrorText("stack underflow in " + stackName);
}

void unknownActionError(const std::string& text, int number) {
    reportErrorText("unknown action #" + intToText(number) + " on " + text);
}

void syntaxError() { reportError(Msg::syntaxError); }

void alreadyDeclaredError(const std::string& name) { reportErrorName(Msg::alreadyDeclared, name); }

// Reports the text in codeBuffer as the duplicated name and always returns 0.
int duplicateNameError() {
    reportErrorName(Msg::duplicateName, codeBuffer);
    return 0;
}

// Clears currentType and currentKind so the expression goes on untyped. Names met inside a class
// go to reportedClassNames, all others to reportedNames. A repeat of a name already in its set is
// dropped silently and not counted.
void reportNotDeclared(const std::string& name) {
    currentType = 0;
    currentKind = 0;
    // Each file reports its own undeclared names.
    if (reportedFile != sourceFileName) {
        reportedFile = sourceFileName;
        symbolTable.reportedNames.clear();
        symbolTable.reportedClassNames.clear();
    }
    NameSet& reported = inClass ? symbolTable.reportedClassNames : symbolTable.reportedNames;
    // insert returns false when the name is already in the set.
    if (!reported.insert(name)) return;
    reportErrorName(Msg::notDeclared, name);
}

// Replaces the first "$" at or after pendingPosition and moves the position past the inserted
// text, so a "$" inside an argument is never filled. Example: "$ and $" with "a$" gives "a$ and $"
// at position 2, then "b" gives "a$ and b". When no "$" is left, the argument is dropped and the
// position moves to the end.
void substituteArgument(const std::string& text) {
    if (pendingMessage != lastFilled) pendingPosition = 0;
    std::string::size_type at = pendingMessage.find('$', pendingPosition);
    if (at == std::string::npos) {
        pendingPosition = pendingMessage.size();
    } else {
        pendingMessage.replace(at, 1, text);
        pendingPosition = at + text.size();
    }
    lastFilled = pendingMessage;
}

void substituteTypeName(int type) { substituteArgument(typeName(type)); }

void resetReporters() {
    pendingMessage.clear();
    pendingPosition = 0;
    lastFilled.clear();
    reportedFile.clear();
}

// The cantSolveExpression template's "$" marks are filled in this order: the operator word, then
// the left type name, then the right type name.
void reportOperatorTypeError(Msg word, int left, int right) {
    startTemplate(Msg::cantSolveExpression);
    substituteArgument(messageText(word));
    substituteTypeName(left);
    substituteTypeName(right);
    reportErrorText(pendingMessage);
}

void reportRequiredType(Msg kindWord) {
    startTemplate(Msg::requiredFound);
    substituteArgument(messageText(kindWord));
    substituteTypeName(currentType);
    reportErrorText(pendingMessage);
}

void reportAlreadyDeclaredIn(Msg scopeWord) {
    startTemplate(Msg::alreadyDeclaredScope);
    substituteArgument(codeBuffer);
    substituteArgument(messageText(scopeWord));
    reportErrorText(pendingMessage);
}

void reportCantAssign(int target, int value) {
    startTemplate(Msg::cantAssign);
    substituteTypeName(target);
    substituteTypeName(value);
    reportErrorText(pendingMessage);
}

void reportAssignCount(int targets, int values) {
    startTemplate(Msg::assignCount);
    substituteArgument(intToText(targets));
    substituteArgument(intToText(values));
    reportErrorText(pendingMessage);
}

void reportBadSyntax(Msg word) {
    startTemplate(Msg::badSyntax);
    substituteArgument(messageText(word));
    reportErrorText(pendingMessage);
}

void reportInstanceRequired(const std::string& a, const std::string& b) {
    startTemplate(Msg::instanceRequired);
    substituteArgument(a);
    substituteArgument(b);
    reportErrorText(pendingMessage);
}

void reportCallTypeError(Msg code, const std::string& name, int expected, int found) {
    startTemplate(Msg::callTypeMismatch);
    substituteArgument(messageText(code));
    substituteArgument(name);
    substituteTypeName(expected);
    substituteTypeName(found);
    reportErrorText(pendingMessage);
}

void reportArgumentCount(const std::string& name, int expected, int found) {
    startTemplate(Msg::argumentCount);
    substituteArgument(name);
    substituteArgument(intToText(expected));
    // The third "$" gets "s" only when two or more arguments are expected, so both 1 and 0 read
    // without it.
    substituteArgument(expected >= 2 ? "s" : "");
    substituteArgument(intToText(found));
    reportErrorText(pendingMessage);
}

void reportReturnCount(const std::string& name, int declared, int returned) {
    startTemplate(Msg::returnCount);
    substituteArgument(name);
    substituteArgument(intToText(declared));
    substituteArgument(intToText(returned));
    reportErrorText(pendingMessage);
}

// Prints each code and its text, starting from code 1 and stopping at the first null entry.
void dumpErrorMessages() {
    for (int code = 1; code <= errorMessageCount && errorMessages[code]; ++code)
        printf("%0d %s\n", code, errorMessages[code]);
    fflush(stdout);
}

// Reads "code text" lines from errors.fr in the working directory, replaces errorMessages[code]
// with each valid one and prints it. A missing file changes nothing. Lines starting with '#',
// lines with no blank and codes out of range are skipped. A number field longer than three
// characters ends the load.
void loadErrorMessages() {
    // deque push_back never moves the strings already stored, so the c_str pointers kept in
    // errorMessages stay valid; static makes them outlive this call.
    static std::deque<std::string> loaded;  // keeps the loaded texts alive
    std::ifstream in("errors.fr");
    std::string line;
    while (std::getline(in, line)) {
        // Drops a trailing carriage return so files with CRLF line ends read the same as LF files.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '#') continue;
        std::string::size_type blank = line.find(' ');
        if (blank == std::string::npos) continue;
        std::string number = line.substr(0, blank);
        if (number.size() > 3) break;
        int code = parseIntLiteral(number);
        if (code < 0 || code >= errorMessageCount) continue;
        loaded.push_back(line.substr(blank + 1));
        errorMessages[code] = loaded.back().c_str();
        printf("%d) %s\n", code, errorMessages[code]);
    }
    fflush(stdout);
}

void semanticError() { reportError(Msg::semanticError); }

void notAStatementError() { reportError(Msg::notAStatement); }

void reportPendingMessage() { reportErrorText(pendingMessage); }

void reportWhatIs(const std::string& text) { reportErrorText("what is " + text + "?"); }

// Accepts integer, natural, text and char-pointer indexes. Any other type reports the current
// expression, and that type is still returned.
int checkIndexType() {
    if (currentType == typeInteger || currentType == typeNatural ||
        currentType == typeText || currentType == typeCharPtr)
        return currentType;
    reportErrorName(Msg::invalidIndex, currentExpression());
    return currentType;
}
