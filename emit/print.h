// The PHP forms of print, echo and input.
#pragma once

#include <string>

// print a, b: the values of expression levels 0 to exprLevel
// writes: echo a, " ", b, "\n", or print_r(a);echo "\n" for a lone array
void emitPrint();

// print alone
// writes: echo "\n"
void emitEmptyPrint();

// echo a, b: the values of expression levels 0 to exprLevel, apart as print
// writes them when `spaced`
// writes: echo a,b, an array or a var value through var_export(v,true),
// the results of a function that gives several through implode(" ",r)
void emitEcho(bool spaced);

// input "prompt", target: `prompt` the prompt's PHP literal, or empty
// writes: echo "prompt"; (with a prompt) and target= the line as
// inputLineText reads it
void emitInput(const std::string& target, int targetType, const std::string& prompt);

// input into a target of the type:  input n
// writes: rtrim(fgets(STDIN)), in intVal() or floatval() for a number,
// and for a boolean false when the line is "", "0", "false", "no" or "off"
std::string inputLineText(int targetType);
