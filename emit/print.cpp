#include "emit/print.h"

#include "emit/expr_levels.h"
#include "emit/output.h"
#include "emit/state.h"
#include "semantic/types.h"

namespace {

// What ends the line of a print, and what stands between its values and
// between an echo's.
const std::string printLineEnd = "\"\\n\"";
const char* const printSeparator = ", \" \", ";
const char* const echoSeparator = ",";

// The texts around the line end, each written in one go.
const std::string afterValues = ", " + printLineEnd;
const std::string afterArray = ");echo " + printLineEnd;
const std::string emptyLine = "echo " + printLineEnd;

}  // namespace

void emitPrint()
{
    if (exprLevel == 0 && isArrayType(exprTypeAt(0))) {
        emitText("print_r(");
        emitString(exprText[0]);
        emitString(afterArray);
    } else {
        emitEcho(true);
        emitString(afterValues);
    }
}

void emitEmptyPrint() { emitString(emptyLine); }

void emitEcho(bool spaced)
{
    emitText("echo ");
    for (int i = 0; i <= exprLevel; ++i) {
        if (i > 0)
            emitText(spaced ? printSeparator : echoSeparator);
        currentType = exprTypeAt(i);
        if (isArrayType(currentType) || currentType == typeVar) {
            emitText("var_export(");
            emitString(exprText[i]);
            emitText(",true)");
        } else if (currentType == typeTuple) {
            // the results of a function that gives several, as a list
            // of them prints
            emitText("implode(\" \",");
            emitString(exprText[i]);
            emitText(")");
        } else {
            emitString(exprText[i]);
        }
    }
}

void emitInput(const std::string& target, int targetType, const std::string& prompt)
{
    if (!prompt.empty()) {
        emitIndented("echo ");
        emitString(prompt);
        endStatement();
    }
    emitIndented(target + "=" + inputLineText(targetType));
}

std::string inputLineText(int targetType)
{
    // A number target takes the line as a number: a text there would make
    // PHP 8 throw on arithmetic when the line is no number (or at the end
    // of the input).
    // Every input reads the one standard input stream, named so that no
    // variable of the program's is taken: a stream opened and closed per
    // input would read ahead and drop the lines after the first. The whole
    // line, however long.
    std::string line = "rtrim(fgets(STDIN))";
    switch (targetType) {
    case typeInteger: case typeNatural:
        return "intVal(" + line + ")";
    case typeReal: case typeNumber:
        return "floatval(" + line + ")";
    case typeBoolean:
        return "!in_array(strtolower(" + line + "),array(\"\",\"0\",\"false\",\"no\",\"off\"),true)";
    default:
        return line;
    }
}
