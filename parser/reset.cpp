/*
 * Puts the parser's shared globals back to their starting values at two scopes. resetParserRun
 * clears what lasts for a whole run and then calls resetParserFile, which clears what lasts for
 * one input file, so a run reset always includes a file reset. Neither function emits or checks
 * anything; each only assigns.
 */
#include "parser/reset.h"

#include "parser/call_actions.h"
#include "parser/class_actions.h"
#include "parser/declaration_actions.h"
#include "parser/expression_actions.h"
#include "parser/function_actions.h"
#include "parser/head_actions.h"
#include "parser/literal_actions.h"
#include "parser/nesting.h"
#include "parser/print_actions.h"
#include "parser/state.h"
#include "parser/statement_actions.h"
#include "semantic/builtins.h"

void resetParserRun()
{
    rawText.clear();
    staticAccess = 0;
    qualifiedClassName.clear();
    enumCounter = 0;
    operatorWord = Msg::unknownError;
    whileStepCount = 0;
    forKeyValue = 0;
    rangeDescending = 0;
    stepNegative = 0;
    rangeStart.clear();
    rangeEnd.clear();
    rangeStep.clear();
    initializerTargetType = 0;
    xmlTopLevel = 0;
    xmlAttributeWritten = 0;
    xmlElementClosed = 0;
    declaredType = 0;
    namedTypeFlag = 0;
    declarationKind = 0;
    errorCatchingDeclaration = 0;
    inputPrompt.clear();
    headerOneLine = false;
    segmentSteps = 0;
    objectConversion = 0;
    argumentIndex = 0;
    callKind = 0;
    calleeIndex = 0;
    calleeRow = nullptr;
    loopKind = 0;
    instanceMemberFlag = 0;
    lastJoinStatic = 0;
    callPrefix.clear();
    literalReceiver = 0;
    leadingComma = 0;
    callForm = FunctionForm::plain;
    // These vectors keep one element rather than none because frame(), getCounter() and slot()
    // index by a depth that starts at 0, and getCounter() reads nestingCounters[0] without
    // resizing.
    callFrames.assign(1, CallFrame());
    nestingCounters.assign(1, NestingCounter());
    identifierStack.assign(1, IdentifierSlot());
    resetParserFile();
}

void resetParserFile()
{
    resetClassState();
    resetFunctionState();
    forgetExternClasses();
    forgetPhpBlocks();
    forgetStoringOperand();
    silentCall = 0;
    bitwiseOperand = 0;
    expressionNesting = 0;
    expressionOperators = 0;
    modifierText.clear();
    resetSkipState();
    callDepth = 0;
    currentArgumentCount = 0;
    currentCallStack.clear();
    notInFlagStack.clear();
    notInFlag = 0;
    identifierIndex = 0;
    indiceIdentifierStack.clear();
    indiceMemberStack.clear();
    indiceCodeStack.clear();
    // The index drops to the bottom slot while nestingCounters keeps its size; pushCounter()
    // clears each slot again when it reaches it.
    nestingCounterIndex = 0;
    loopKindStack.clear();
    intStack.clear();
    stringStack.clear();
    forgetSavedContexts();
    referenceSegmentCount = 0;
    sliceSeen = 0;
}
