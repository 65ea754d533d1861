/*
 * Puts the emitter back in its starting state for a new run. resetEmitRun closes any open output
 * file and clears the run-wide state: header lines, generated constructors, expression levels and
 * the translator's fields. It ends by calling resetEmitFile, which clears the state tied to one
 * output file.
 */
#include "emit/reset.h"

#include "emit/assign.h"
#include "emit/code_buffer.h"
#include "emit/declarations.h"
#include "emit/expr_levels.h"
#include "emit/output.h"
#include "emit/slices.h"
#include "emit/state.h"
#include "emit/translators.h"
#include "semantic/symbols.h"

void resetEmitRun()
{
    // Closing comes first because closeOutputFile releases a held capture and may raise
    // unwrittenTargets, so the count is zeroed only after it.
    closeOutputFile();
    unwrittenTargets = 0;
    headerLines.clear();
    forgetGeneratedConstructors();
    resetExpressionLevels();

    currentType = 0;
    currentIdentifier.clear();
    memberName.clear();
    ownerClassName.clear();
    ownerClassIndex = -1;
    currentKind = 0;
    currentClassIndex = 0;
    assignedFlag = 0;
    staticFlag = 0;
    specialObjectFlag = 0;
    arrayElementsMark = 0;
    elementsAreArrays = 0;
    currentCall = nullptr;
    currentFunction = nullptr;
    assignOperator = '=';
    returnValueIndex = 0;
    assignTargetCount = 0;
    deferredText.clear();
    generatorCounter = 0;
    rangeInclusive = 0;
    sliceStart.clear();
    sliceEnd.clear();
    referenceAccessKind = 0;
    lvalueText.clear();
    lvalueFlag = 0;
    rvalueFlag = 0;
    indexedContainerType = 0;
    indexedByText = 0;
    sliceContainerType = 0;
    memberVisibility = visibilityPublic;

    codeBuffer.clear();
    forVariable.clear();
    forValueVariable.clear();
    lvalueList = LvalueList();
    rvalueList = RvalueList();
    codeCallsWritten = 0;
    readInterval = Interval();
    assignInterval = Interval();
    interpolationPieces.clear();
    leftOperandText.clear();
    rightOperandText.clear();
    setOperationText.clear();

    resetEmitFile();
}

void resetEmitFile()
{
    // Text held in a capture is dropped here, not written; through resetEmitRun it was already
    // released when the file closed.
    emitCapture = nullptr;
    indentLevel = 0;
    newlineState = 0;
    resetExpressions();
    leftTypeStack.clear();
    savedOperandTexts.clear();
    listOperatorStack.clear();
    inLvalue = 0;
    staticModifier = 0;
    staticMethodMarker = 0;
    inParameterList = 0;
    expressionTempCounter = 0;
}
