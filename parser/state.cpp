/*
 * Holds the parser's shared state as globals, with stacks that save and restore parts of it around
 * nested constructs: call frames of argument texts, nesting counters with names remembered before
 * an else, loop kinds, membership flags, identifier slots, index and reference contexts, and plain
 * int and string stacks. Each push has a matching pop that puts the saved values back. Popping an
 * empty stack does nothing or gives a neutral value, except the identifier, indice and reference
 * pops, which report a stack underflow.
 */
#include "parser/state.h"

#include "emit/code_buffer.h"
#include "semantic/builtins.h"

int argumentIndex = 0;
int callKind = 0;
int calleeIndex = 0;
const BuiltinEntry* calleeRow = nullptr;
std::string callPrefix;
int literalReceiver = 0;
int leadingComma = 0;
FunctionForm callForm = FunctionForm::plain;
int notInFlag = 0;
int loopKind = 0;
int referenceSegmentCount = 0;
int instanceMemberFlag = 0;
int sliceSeen = 0;
int lastJoinStatic = 0;
unsigned char silentCall = 0;
std::string rawText;
int staticAccess = 0;
std::string qualifiedClassName;
int inConstructor = 0;
long long enumCounter = 0;
Msg operatorWord = Msg::unknownError;
int whileStepCount = 0;
int forKeyValue = 0;
int rangeDescending = 0;
int stepNegative = 0;
Bound rangeStart;
Bound rangeEnd;
std::string rangeStep;
int initializerTargetType = 0;

unsigned char xmlTopLevel = 0;
unsigned char xmlAttributeWritten = 0;
unsigned char xmlElementClosed = 0;

// --- Call frames

int callDepth = 0;
int currentArgumentCount = 0;
std::vector<CallFrame> callFrames(1);
std::vector<SavedCall> currentCallStack;

// Gives the frame at the current call depth and grows the vector on demand, so every depth reached
// has a slot. For example, callDepth 2 with two frames resizes the vector to three.
static CallFrame& frame()
{
    if (callFrames.size() <= static_cast<size_t>(callDepth))
        callFrames.resize(static_cast<size_t>(callDepth) + 1);
    return callFrames[callDepth];
}

// Saves the caller's currentCall and methodTable.found, then opens an empty frame one level
// deeper. Each push needs a matching popCallFrame, which restores both values.
void pushCallFrame()
{
    SavedCall saved;
    saved.call = currentCall;
    saved.found = methodTable.found;
    currentCallStack.push_back(saved);
    ++callDepth;
    // A frame reused from an earlier deeper call may still hold old arguments; setting count to
    // zero hides them without freeing their texts.
    frame().count = 0;
    currentArgumentCount = 0;
}

void popCallFrame()
{
    if (currentCallStack.empty() || callDepth <= 0)
        return;   // pops follow pushes; nothing to restore
    SavedCall saved = currentCallStack.back();
    currentCallStack.pop_back();
    methodTable.found = saved.found;
    currentCall = saved.call;
    --callDepth;
    // addCallArgument kept the outer frame's count current, so the caller goes on appending after
    // its last argument.
    currentArgumentCount = frame().count;
}

// Writes at position currentArgumentCount, overwriting any stale entry there, and stores the
// current class index alongside the text.
void addCallArgument(const std::string& text)
{
    CallFrame& f = frame();
    if (f.arguments.size() <= static_cast<size_t>(currentArgumentCount))
        f.arguments.resize(static_cast<size_t>(currentArgumentCount) + 1);
    f.arguments[currentArgumentCount].text = text;
    f.arguments[currentArgumentCount].classIndex = currentClassIndex;
    ++currentArgumentCount;
    f.count = currentArgumentCount;
}

// An out-of-range index gives an empty text and leaves currentClassIndex unchanged. A valid index
// also sets currentClassIndex to the class recorded with that argument.
std::string callArgument(int index)
{
    CallFrame& f = frame();
    if (index < 0 || index >= f.count)
        return std::string();
    currentClassIndex = f.arguments[index].classIndex;
    return f.arguments[index].text;
}

int callArgumentCount() { return frame().count; }

std::vector<std::string> callArgumentTexts()
{
    CallFrame& f = frame();
    std::vector<std::string> texts;
    for (int i = 0; i < f.count; ++i)
        texts.push_back(f.arguments[static_cast<size_t>(i)].text);
    return texts;
}

// Only the counts are reset; the stored texts stay until the next addCallArgument overwrites them.
void clearCallArguments()
{
    frame().count = 0;
    currentArgumentCount = 0;
}

// --- Nesting counters: the index names the top; index 0 is the bottom slot.

std::vector<NestingCounter> nestingCounters(1);
int nestingCounterIndex = 0;

// A new top slot is cleared even when an earlier push left data there, so one construct's count
// and names do not carry into the next.
void pushCounter()
{
    ++nestingCounterIndex;
    if (nestingCounters.size() <= static_cast<size_t>(nestingCounterIndex))
        nestingCounters.resize(static_cast<size_t>(nestingCounterIndex) + 1);
    nestingCounters[nestingCounterIndex] = NestingCounter();
}

void popCounter()
{
    if (nestingCounterIndex > 0)
        --nestingCounterIndex;
}

int getCounter() { return nestingCounters[nestingCounterIndex].count; }
void incCounter() { ++nestingCounters[nestingCounterIndex].count; }

// Records the symbol table's met names once per slot; a second call before forgetNamesOfElses
// keeps the first mark.
void rememberNamesBeforeElse()
{
    NestingCounter& chain = nestingCounters[nestingCounterIndex];
    if (chain.namesMarked)
        return;
    chain.names = symbolTable.namesMet();
    chain.namesMarked = true;
}

// Forgets the names met since the mark and clears it, so the next rememberNamesBeforeElse sets a
// fresh one. Without a mark this does nothing.
void forgetNamesOfElses()
{
    NestingCounter& chain = nestingCounters[nestingCounterIndex];
    if (!chain.namesMarked)
        return;
    symbolTable.forgetNamesSince(chain.names);
    chain.namesMarked = false;
}

// --- Loop kinds and membership flags

std::vector<int> loopKindStack;

void pushLoopKind() { loopKindStack.push_back(loopKind); }

void popLoopKind()
{
    if (loopKindStack.empty())
        return;
    loopKind = loopKindStack.back();
    loopKindStack.pop_back();
}

std::vector<int> notInFlagStack;

void pushNotInFlag() { notInFlagStack.push_back(notInFlag); }

void popNotInFlag()
{
    if (notInFlagStack.empty())
        return;
    notInFlag = notInFlagStack.back();
    notInFlagStack.pop_back();
}

// --- Identifier slots

std::vector<IdentifierSlot> identifierStack(1);
int identifierIndex = 0;

// nextIdentifierSlot only increments the index, and the slot is created here on first access. A
// slot that was never set therefore reads as a default-constructed one.
static IdentifierSlot& slot()
{
    if (identifierStack.size() <= static_cast<size_t>(identifierIndex))
        identifierStack.resize(static_cast<size_t>(identifierIndex) + 1);
    return identifierStack[identifierIndex];
}

void setIdentifierSlot(const std::string& text)
{
    IdentifierSlot& s = slot();
    s.name = text;
    s.type = currentType;
}

void nextIdentifierSlot() { ++identifierIndex; }

std::string identifierSlotName() { return slot().name; }
int identifierSlotType() { return slot().type; }

// Index 0 is the bottom slot and is never popped: trying reports an underflow and leaves the index
// at 0.
void popIdentifierSlot()
{
    if (identifierIndex < 1) {
        stackUnderflowError("identifier");
        return;
    }
    --identifierIndex;
}

// --- Index contexts

std::vector<std::string> indiceIdentifierStack;
std::vector<std::string> indiceMemberStack;
std::vector<std::string> indiceCodeStack;

// Saves the identifier, member name and code buffer, which a bound's own expression overwrites, so
// popIndiceContext can give the enclosing reference its text back.
void pushIndiceContext()
{
    indiceIdentifierStack.push_back(currentIdentifier);
    indiceMemberStack.push_back(memberName);
    indiceCodeStack.push_back(codeBuffer);
}

void popIndiceContext()
{
    if (indiceIdentifierStack.empty()) {
        stackUnderflowError("indice");
        return;
    }
    currentIdentifier = indiceIdentifierStack.back();
    memberName = indiceMemberStack.back();
    codeBuffer = indiceCodeStack.back();
    indiceIdentifierStack.pop_back();
    indiceMemberStack.pop_back();
    indiceCodeStack.pop_back();
}

// --- Reference contexts

namespace {
struct ReferenceContext {
    int argumentIndex;
    int currentType;
    std::string currentIdentifier;
    std::string codeBuffer;
    int calleeIndex;
    const BuiltinEntry* calleeRow;
    int callKind;
    int currentClassIndex;
};
std::vector<ReferenceContext> referenceStack;
}

// Snapshots the call and lookup state that a nested reference overwrites; popReference restores
// all eight fields together.
void pushReference()
{
    referenceStack.push_back(ReferenceContext{argumentIndex, currentType, currentIdentifier,
                                              codeBuffer, calleeIndex, calleeRow, callKind,
                                              currentClassIndex});
}

void popReference()
{
    if (referenceStack.empty()) {
        stackUnderflowError("reference");
        return;
    }
    ReferenceContext& saved = referenceStack.back();
    argumentIndex = saved.argumentIndex;
    currentType = saved.currentType;
    currentIdentifier = saved.currentIdentifier;
    codeBuffer = saved.codeBuffer;
    calleeIndex = saved.calleeIndex;
    calleeRow = saved.calleeRow;
    callKind = saved.callKind;
    currentClassIndex = saved.currentClassIndex;
    referenceStack.pop_back();
}

size_t referenceDepth() { return referenceStack.size(); }

// Unwinds to a depth taken earlier with referenceDepth(); a depth at or above the current size
// does nothing.
void restoreReferenceDepth(size_t depth)
{
    while (referenceStack.size() > depth)
        popReference();
}

void forgetSavedContexts() { referenceStack.clear(); }

// --- Plain stacks: their callers pop only what they pushed; an empty pop
// gives a neutral value instead of reading outside the stack.

std::vector<int> intStack;

void pushInt(int value) { intStack.push_back(value); }

int popInt()
{
    if (intStack.empty())
        return 0;
    int value = intStack.back();
    intStack.pop_back();
    return value;
}

std::vector<std::string> stringStack;

void pushString(const std::string& text) { stringStack.push_back(text); }

std::string popString()
{
    if (stringStack.empty())
        return std::string();
    std::string text = stringStack.back();
    stringStack.pop_back();
    return text;
}
