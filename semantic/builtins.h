// The predefined methods of the basic types and the predefined global
// functions, with the index that finds them.
#pragma once

#include <string>
#include <vector>

// The PHP a predefined method's call writes: one form a line in
// emit/call_forms.def, with its text.
enum class CallForm : int {
    none = 0,  // no form: reported as an unknown action
#define CALL_FORM(name, ...) name,
#include "emit/call_forms.def"
#undef CALL_FORM
};

// An argument PHP 8 refuses with a ValueError where PHP 7 gave a value; the
// call is written so that the edge value gives what it means.
enum class ArgumentEdge : int {
    none = 0,
    count,       // a negative count repeats nothing
    padding,     // an empty padding pads with blanks
    path,        // an empty name or command fails: the call gives false
    length,      // a length below 1 reads nothing: ""
    separator,   // an empty separator splits into characters
};

// How the call rule writes a predefined function.
enum class FunctionForm : int {
    plain = 0,             // P(args)
    swapByTemporary = 2,   // $t=a0;a0=a1;a1=$t
    pluralSuffix = 3,      // (a0>1?"s":"")
    callOpenedByName = 6,  // P opens the call with its first arguments: P,args)
    signOfValue = 7,       // ((a0)?intVal((a0)/abs(a0)):0)
};

// The forms the call rule writes whole from the arguments, after the list.
constexpr bool builtFromArguments(FunctionForm form)
{
    return form == FunctionForm::swapByTemporary || form == FunctionForm::pluralSuffix ||
           form == FunctionForm::signOfValue;
}

// Argument types of a row: a TypeCode, noArgument where there is none, and
// optionalArgument added to the type of one that may be left out.
constexpr int noArgument = 0;
constexpr int optionalArgument = 128;
constexpr int argumentTypeMask = optionalArgument - 1;

// Method rows: whether the method changes its receiver.
constexpr int keepsReceiver = 0;
constexpr int changesReceiver = 1;

// The receiver of a global-function row: no type code.
constexpr int noReceiver = -1;
// The receiver of a row a var takes, in place of the array's, when it
// holds an array (arrayRowNamed); no type's search finds it.
constexpr int varHoldingArray = -2;

// One row of builtinTable, found by its receiver and name. Method rows use
// receiver, modifies, kind, argumentCount, argumentTypes[0..1] and result;
// global-function rows have noReceiver and use special, argumentCount,
// argumentTypes[0..3] and result. An argument count of -1 is any.
struct BuiltinEntry {
    const char* name;
    const char* phpName;
    int receiver;          // method rows: the receiver's TypeCode; noReceiver
    int modifies;          // method rows: keepsReceiver or changesReceiver
    CallForm kind;         // method rows
    FunctionForm special;  // function rows
    int argumentCount;
    int argumentTypes[4];
    int result;
    ArgumentEdge edge = ArgumentEdge::none;
    int edgeArgument = 0;   // the argument the edge concerns, from 0

    bool isFunction() const { return receiver == noReceiver; }
};

// The row with an edge on one of its arguments.
constexpr BuiltinEntry guarding(BuiltinEntry row, int argument, ArgumentEdge edge)
{
    row.edge = edge;
    row.edgeArgument = argument;
    return row;
}

// Every row: the predefined methods and the predefined functions.
extern const BuiltinEntry builtinTable[];
extern const int builtinRowCount;

// Whether the row is typed text but its PHP function gives false (or null)
// at the end of its input: readline, read, readdir, key, getcwd, filetype.
// Its call is written strval(...), so that the value compares as a text
// ("!=" writes "!==": `line != ""` must end a loop over readline).
bool textOrFalse(const BuiltinEntry& row);

// The rows by receiver and name, a name found whatever its case.
class MethodTable {
public:
    const BuiltinEntry* found = nullptr;  // row of the last search, null after a failed one

    MethodTable();
    // The method of that name on a value of the type: a typed array's is
    // the array's, a dict's its own or else the array's, a var's that of
    // the first receiver of varReceivers that has one.
    const BuiltinEntry* findForType(const std::string& name, int type);
    const BuiltinEntry* findGlobalFunction(const std::string& name);
    const BuiltinEntry* findDictMethod(const std::string& name);
    // The method of that name a var takes when it holds an array: its own
    // row for that, or the array's; null when none. `found` stays as it is.
    const BuiltinEntry* arrayRowNamed(const std::string& name) const;
    // The found function's argument types, as the call's parameters.
    void pushFunctionParameters();
    int checkFunctionArguments(const BuiltinEntry* row);
    int checkMethodArguments(const BuiltinEntry* row, bool report = true);

private:
    // Open addressing over a power of two: each row at the slot its
    // receiver and folded name hash to, or after it.
    std::vector<const BuiltinEntry*> slots_;

    const BuiltinEntry* rowNamed(int receiver, const std::string& name) const;
    int checkRowArguments(const BuiltinEntry& row, int positions, bool report = true);
};

extern MethodTable methodTable;
