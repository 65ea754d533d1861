/*
 * Defines, with their starting values, the process-wide state that the translation actions share,
 * plus small helpers over it: the assignment-operator setter, the counter behind the "$_I%d"
 * temporaries, and the stack of set-operator codes, which are pushed and popped in nested order.
 */
#include "emit/state.h"

#include "semantic/messages.h"

int currentType = 0;
std::string currentIdentifier;
std::string memberName;
std::string ownerClassName;
int ownerClassIndex = -1;
int currentKind = 0;
int currentClassIndex = 0;
int assignedFlag = 0;
int staticFlag = 0;
int specialObjectFlag = 0;
unsigned arrayElementsMark = 0;
int elementsAreArrays = 0;
FunctionRecord* currentCall = nullptr;
FunctionRecord* currentFunction = nullptr;
int staticMethodMarker = 0;
int inLvalue = 0;
char assignOperator = '=';
int returnValueIndex = 0;
int assignTargetCount = 0;
std::string deferredText;
int generatorCounter = 0;
int expressionTempCounter = 0;

int staticModifier = 0;
// Starts at 0, the reading after "--", so a range read before any operator has set it excludes its
// end.
int rangeInclusive = 0;
Bound sliceStart;
Bound sliceEnd;

int referenceAccessKind = 0;
std::string lvalueText;
int lvalueFlag = 0;
int rvalueFlag = 0;
int indexedContainerType = 0;
int indexedByText = 0;
int sliceContainerType = 0;

void setAssignOperator(char op) { assignOperator = op; }

void incGenerator() { ++generatorCounter; }

void decGenerator()
{
    if (generatorCounter < 1)
        stackUnderflowError("generator");
    else
        --generatorCounter;
}

// --- Set-operator codes

std::vector<int> listOperatorStack;

void pushListOperator(int code) { listOperatorStack.push_back(code); }

int popListOperator()
{
    if (listOperatorStack.empty())
        return 0;
    // The code pushed most recently comes back first, so each nested list gets its own operator
    // back.
    int code = listOperatorStack.back();
    listOperatorStack.pop_back();
    return code;
}
