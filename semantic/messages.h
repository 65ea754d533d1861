// Diagnostics: the message table and the reporters that print and count
// the compiler's own diagnostics on standard output.
#pragma once

#include <string>

// The messages by name (semantic/messages.def); a code is a message.
enum class Msg : int {
#define MESSAGE(name, text) name,
#include "semantic/messages.def"
#undef MESSAGE
};

constexpr int messageCode(Msg m) { return static_cast<int>(m); }

// The scope word of a scope the symbol table found a name in (foundScope).
constexpr Msg scopeWordOf(int foundScope)
{
    return static_cast<Msg>(messageCode(Msg::scopeNone) + foundScope);
}
static_assert(messageCode(Msg::scopeFunction) - messageCode(Msg::scopeNone) == 4,
              "the scope words follow the found scopes, 0 nowhere to 4 locals");

// Message texts by code, then a null entry. Entries are mutable so that
// loadErrorMessages can replace them.
constexpr int errorMessageCount = 0
#define MESSAGE(name, text) +1
#include "semantic/messages.def"
#undef MESSAGE
    ;
extern const char* errorMessages[errorMessageCount + 1];

extern int errorCount;              // errors of the file being compiled
extern int lineNumber;              // current line of the file being compiled
extern std::string pendingMessage;  // template being filled by a reporter

void printLocation();
void reportError(Msg code);
void reportErrorText(const std::string& text);
void reportErrorName(Msg code, const std::string& name);
void internalError(int number);
[[noreturn]] void fatalInternalError(int number);
[[noreturn]] void fatal(const std::string& text);
void stackUnderflowError(const std::string& stackName);
void unknownActionError(const std::string& text, int number);
void syntaxError();
void alreadyDeclaredError(const std::string& name);
int duplicateNameError();
void reportNotDeclared(const std::string& name);

// Template filling: each "$" of pendingMessage is filled once, left to right.
void substituteArgument(const std::string& text);
void substituteTypeName(int type);

void reportOperatorTypeError(Msg word, int left, int right);
void reportRequiredType(Msg kindWord);   // a required-kind word
void reportAlreadyDeclaredIn(Msg scopeWord);
void reportCantAssign(int target, int value);
void reportAssignCount(int targets, int values);
void reportBadSyntax(Msg word);
void reportInstanceRequired(const std::string& a, const std::string& b);
void reportCallTypeError(Msg code, const std::string& name, int expected, int found);
void reportArgumentCount(const std::string& name, int expected, int found);
void reportReturnCount(const std::string& name, int declared, int returned);

// A new run: no template being filled, no file whose undeclared names were
// reported.
void resetReporters();

void dumpErrorMessages();
void loadErrorMessages();

void semanticError();
void notAStatementError();
void reportPendingMessage();
void reportWhatIs(const std::string& text);
int checkIndexType();
