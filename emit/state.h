// Current-declaration, reference and assignment-target state that the
// model reads, whoever sets it. Everything here is process-wide. What only
// the parser's actions read lives in parser/state.h.
#pragma once

#include <string>
#include <vector>

struct FunctionRecord;

// --- Current-declaration state
// currentKind, and the kind a symbol keeps. The kinds from kindEnumItem to
// lastConstantKind are read-only.
constexpr int kindDeclaration = 1;
constexpr int kindAssignment = 2;
constexpr int kindEnumItem = 3;
constexpr int kindConstant = 4;
constexpr int kindFunctionName = 5;     // a function's name, a value: the text naming it
constexpr int lastConstantKind = 5;

extern int currentType;                 // type code of what was just analysed
extern std::string currentIdentifier;   // name just declared or referenced
extern std::string memberName;          // name after a class or object, or the called name
extern std::string ownerClassName;      // class of a member access
extern int ownerClassIndex;             // class index of ownerClassName, -1 when unknown
extern int currentKind;                 // how the name was declared: one of the kinds below
extern int currentClassIndex;           // class table index of the type just read, or a mark below
// Class indexes that name no class of the table.
constexpr int noClassIndex = -3;        // a keyword type
constexpr int javaClassIndex = -4;      // a java. or javax. class
constexpr int namedTypeClassIndex = -5; // a type named by a define
extern int assignedFlag;                // symbolAssigned mark of the symbol last used
extern int staticFlag;                  // symbolStatic mark of the symbol last used
extern int specialObjectFlag;           // symbolSpecialObject mark of the symbol last used
extern unsigned arrayElementsMark;      // symbolArrayElements while the declared type holds arrays
extern int elementsAreArrays;           // the name last used holds arrays, until its first index
extern FunctionRecord* currentCall;     // record of the call being checked
extern FunctionRecord* currentFunction; // record of the function being defined
extern int staticMethodMarker;
extern int inLvalue;                    // an assignment target is being parsed
extern char assignOperator;             // '=' plain, '<' '>' shifts, else a compound operator
extern int returnValueIndex;            // next result of a call spread over several targets
extern int assignTargetCount;
extern std::string deferredText;
extern int generatorCounter;            // number of the next "$_I%d" temporary
extern int expressionTempCounter;       // "$_E%d" temporaries of the file so far

// Set by the parser's actions, read by the declaration and slice emitters.
extern int staticModifier;            // symbolStatic while the declaration carries "static", else 0
extern int rangeInclusive;            // 1 after "..", 0 after "--"

// A bound of a slice or a range as its expression level left it: the PHP
// text, and the value the level recorded when the text is one constant.
struct Bound {
    std::string text;
    bool constant = false;
    double value = 0;

    void clear()
    {
        text.clear();
        constant = false;
        value = 0;
    }
};

extern Bound sliceStart;              // slice bounds, with empty texts when omitted
extern Bound sliceEnd;

// --- Reference and assignment-target state
// What the reference just translated reaches: one of the access kinds below.
extern int referenceAccessKind;
constexpr int accessName = 1;
constexpr int accessElementOrCall = 2;
constexpr int accessSlice = 3;
constexpr int accessWholeArray = 4;
constexpr int accessMultiValueCall = 5;   // a call returning several values
extern std::string lvalueText;    // text of the target addLvalue stores
extern int lvalueFlag;            // type the context expects (target or parameter type)
extern int rvalueFlag;            // type of the last read reference
extern int indexedContainerType;  // type of the container of the last indexed reference
extern int indexedByText;         // that reference's index is a text (a key)
extern int sliceContainerType;    // type of the container of the slice being translated

void setAssignOperator(char op);
void incGenerator();
void decGenerator();   // below 1: underflow "generator", counter unchanged

// --- Set-operator codes, pushed as an operator is read, popped as its
// translator writes it.
extern std::vector<int> listOperatorStack;
void pushListOperator(int code);
int popListOperator();      // nothing saved: 0, no report
