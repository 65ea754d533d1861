#include "parser/print_actions.h"

#include "emit/emit.h"
#include "parser/expression_actions.h"
#include "parser/literal_actions.h"
#include "parser/state.h"
#include "semantic/semantic.h"

std::string inputPrompt;

// --- Print, echo, input

// printStatement: "print" expression (comma expression)*
// writes: the print of the values (emitPrint)
void writePrintList() { emitPrint(); }

// inputStatement: "input" (STRING_LITERAL comma)? lvalue
// writes: the input into the target (emitInput);
// checks: input can fill the target (code 2)
void translateInput()
{
    int targetType = currentType;
    switch (targetType) {
    case typeBoolean: case typeNumber: case typeInteger: case typeReal: case typeNatural:
    case typeText: case typeBytePtr:
        break;
    default:
        reportError(Msg::semanticError);
    }
    // The target as the target rule wrote it (a PHP name leaves no code buffer).
    std::string target = currentExpression();
    if (target.empty())
        target = codeBuffer;
    emitInput(target, targetType, inputPrompt.empty() ? "" : phpStringLiteral(inputPrompt));
}

// --- The steps of the print rules

// printStatement, echoStatement: expression ( comma expression )*
// writes: nothing yet; the value, null for a nil one, and its type are kept
void takePrintValue()
{
    fillNilValue(0);
    setExprType();
}

// printStatement: "print" alone
// writes: the print of an empty line (emitEmptyPrint)
void writeEmptyPrint()
{
    emitEmptyPrint();
    resetRvalues();
}
