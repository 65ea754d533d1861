// Process-wide state that only the parser's actions read, and the
// save-and-restore stacks they keep it on. What the model reads too lives
// in emit/state.h. Plain C++: no ANTLR here. The stacks grow as needed;
// restores with nothing saved behave as each comment says.
#pragma once

#include <string>
#include <vector>

#include "emit/state.h"
#include "semantic/messages.h"
#include "semantic/symbol_table.h"

struct BuiltinEntry;
enum class FunctionForm : int;  // semantic/builtins.h

// --- The call being read
extern int argumentIndex;               // the call's form while its arguments are read
extern int callKind;                    // what the call being read calls: one of the kinds below
constexpr int callUserFunction = 0;     // a function or method of the program
constexpr int callMember = 1;           // a method of an object or a class
constexpr int callPredefinedFunction = 2;
constexpr int callPredefinedMethod = 3;
constexpr int callUnknownFunction = 4;  // a name nothing declares, written as called
constexpr int callJavaMember = 5;       // a method of a java object
constexpr int callConstructor = 6;
extern int calleeIndex;                 // the class a constructor call makes
extern const BuiltinEntry* calleeRow;   // the predefined function being called
extern std::string callPrefix;          // before the called name: "new ", "$this->", "self::"
extern int literalReceiver;             // the chain's receiver is a literal
extern int leadingComma;                // the receiver stands first: "," before the arguments
extern FunctionForm callForm;           // form of the predefined function being called

// --- Expressions, loops and references
extern int notInFlag;
extern int loopKind;                    // 0 for, 1 while, 2 do
extern int referenceSegmentCount;
extern int instanceMemberFlag;
extern int sliceSeen;
extern int lastJoinStatic;

// --- The other rules' state
extern unsigned char silentCall;      // the next call is written with "@"
extern std::string rawText;           // last native-code block or interpolated template
extern int staticAccess;              // the current reference segment names a class
extern std::string qualifiedClassName;
extern int inConstructor;
extern long long enumCounter;   // next counted enumeration value
// The message word of the product operator just read: wordMultiply,
// wordDivide or wordModulo.
extern Msg operatorWord;
extern int whileStepCount;
extern int forKeyValue;
extern int rangeDescending;
extern int stepNegative;
extern Bound rangeStart;              // the bounds of a range test or a for loop's range
extern Bound rangeEnd;
extern std::string rangeStep;
extern int initializerTargetType;     // type of the target the next value goes to

// XML literal flags.
extern unsigned char xmlTopLevel;           // the element read is the outermost
extern unsigned char xmlAttributeWritten;   // the element has written an attribute
extern unsigned char xmlElementClosed;      // the element's start tag is closed

// --- Call frames: the arguments' texts of each call being read
const int maxCallArguments = 8;   // most arguments a predefined method row declares

struct CallArgument {
    std::string text;
    int classIndex = 0;
};
struct CallFrame {
    std::vector<CallArgument> arguments;   // grows past maxCallArguments
    int count = 0;
};
struct SavedCall {
    FunctionRecord* call = nullptr;
    const BuiltinEntry* found = nullptr;
};

extern int callDepth;
extern int currentArgumentCount;
extern std::vector<CallFrame> callFrames;     // frame d is callFrames[d]
extern std::vector<SavedCall> currentCallStack;

void pushCallFrame();
void popCallFrame();        // with no frame open: nothing happens
void addCallArgument(const std::string& text);
std::string callArgument(int index);
int callArgumentCount();
// The texts of the open frame's arguments, in order.
std::vector<std::string> callArgumentTexts();
// The open frame starts again from its first argument (the next step of a
// chain stores its own arguments there).
void clearCallArguments();

// --- Named stacks
// A chain of if and else (a composite if, the cases of a do): the else
// branches it opened, and the names its function had met before the first
// of them.
struct NestingCounter {
    int count = 0;
    bool namesMarked = false;
    SymbolTable::NamesMet names;
};
extern std::vector<NestingCounter> nestingCounters;   // index is nestingCounterIndex
extern int nestingCounterIndex;
void pushCounter();
void popCounter();          // at the bottom: nothing happens
int getCounter();
void incCounter();
// As an else of the chain opens: the names met so far are kept, the first
// time.
void rememberNamesBeforeElse();
// As the chain's else branches close: what they met is forgotten (their
// global lines ran only where they ran).
void forgetNamesOfElses();

extern std::vector<int> loopKindStack;
void pushLoopKind();
void popLoopKind();         // nothing saved: nothing happens

extern std::vector<int> notInFlagStack;
void pushNotInFlag();
void popNotInFlag();        // nothing saved: nothing happens

struct IdentifierSlot {
    std::string name;
    int type = 0;
};
extern std::vector<IdentifierSlot> identifierStack;
extern int identifierIndex;
void setIdentifierSlot(const std::string& text);
void nextIdentifierSlot();
std::string identifierSlotName();
int identifierSlotType();
void popIdentifierSlot();   // at 0: underflow "identifier"

extern std::vector<std::string> indiceIdentifierStack;
extern std::vector<std::string> indiceMemberStack;
extern std::vector<std::string> indiceCodeStack;
void pushIndiceContext();
void popIndiceContext();    // nothing saved: underflow "indice"

void pushReference();
void popReference();        // nothing saved: underflow "reference"
size_t referenceDepth();
// Pops the contexts saved since the depth was taken, restoring the oldest.
void restoreReferenceDepth(size_t depth);
// No reference context saved.
void forgetSavedContexts();

extern std::vector<int> intStack;
void pushInt(int value);
int popInt();               // nothing saved: 0

extern std::vector<std::string> stringStack;
void pushString(const std::string& text);
std::string popString();    // nothing saved: ""
