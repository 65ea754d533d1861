/*
 * Checks the types of assignments and operators against a table of allowed type pairs, using a
 * type matrix that is built at compile time. Each cell holds the result of putting a value or
 * right operand of one type into a target or left operand of another. A cell of 0 means the pair
 * is not allowed. The check functions read shared parser state (assignOperator, specialObjectFlag,
 * the lvalue and rvalue cursors, returnValueIndex), report through the message functions, and most
 * of them leave the result type in currentType for the next step. Names and empty values are
 * generated from semantic/types.def, one line per type code, so their order matches the codes.
 * translateMultipleAssignment is called once per target. It expects returnValueIndex to be 0 at
 * the first target and advances it itself.
 */
#include "semantic/types.h"

#include "emit/assign.h"
#include "emit/code_buffer.h"
#include "emit/state.h"
#include "semantic/messages.h"
#include "semantic/symbol_table.h"

// Indexed by type code. The entry at typeCodeCount is "?", and a final nullptr ends the table.
// typeName relies on the "?" entry when asked for typeCodeCount itself.
const char* const typeNames[typeCodeCount + 2] = {
#define TYPE_CODE(name, text, empty) text,
#include "semantic/types.def"
#undef TYPE_CODE
    "?", nullptr,
};

namespace {
// The text of each type's empty value, in the same order as typeNames. defaultValueOf is the only
// reader shown, and it checks the range first.
const char* const emptyValues[typeCodeCount] = {
#define TYPE_CODE(name, text, empty) empty,
#include "semantic/types.def"
#undef TYPE_CODE
};

// One entry of the type matrix: a row (assignment target or left operand),
// the result, and the columns (value or right operand) that give it, up to
// the first typeUnknown. Every cell no entry lists is 0: not allowed.
struct MatrixEntry {
    // Type code of the assignment target or left operand, and the first index of the cell.
    int row;
    // Stored in each listed cell. It must not be 0, since 0 reads as a pair that is not allowed.
    int result;
    // Entries list only a few columns. The rest are value-initialized, and the loop in matrixOf
    // stops at the first typeUnknown.
    int columns[typeCodeCount];
};

// By row, the row's own type first.
constexpr MatrixEntry matrixEntries[] = {
    {typeVoid, typeVoid, {typeVoid}},
    {typeByte, typeByte, {typeByte, typeText, typeCharPtr, typeScalar, typeClass, typeBytePtr,
                          typeChar}},
    {typeByte, typeNumber, {typeNumber, typeNil}},
    {typeByte, typeInteger, {typeInteger}},
    {typeByte, typeReal, {typeReal}},
    {typeByte, typeObject, {typeObject}},
    {typeByte, typeVar, {typeVar}},
    {typeBoolean, typeBoolean, {typeBoolean, typeNumber, typeVar, typeScalar, typeNil, typeClass}},
    {typeBoolean, typeObject, {typeDir, typeObject}},
    {typeNumber, typeNumber, {typeByte, typeNumber, typeInteger, typeLong, typeReal, typeNatural,
                              typeSmallReal, typeVar, typeScalar, typeNil, typeClass}},
    {typeNumber, typeBoolean, {typeBoolean}},
    {typeNumber, typeObject, {typeObject}},
    {typeInteger, typeInteger, {typeByte, typeInteger, typeNatural, typeScalar, typeNil,
                                typeClass}},
    {typeInteger, typeNumber, {typeNumber}},
    {typeInteger, typeReal, {typeReal}},
    {typeInteger, typeObject, {typeObject}},
    {typeInteger, typeVar, {typeVar}},
    {typeLong, typeLong, {typeLong, typeScalar, typeClass}},
    {typeLong, typeNumber, {typeNumber, typeNil}},
    {typeLong, typeObject, {typeObject}},
    {typeLong, typeVar, {typeVar}},
    {typeReal, typeReal, {typeByte, typeInteger, typeReal, typeNatural, typeVar, typeScalar,
                          typeClass}},
    {typeReal, typeNumber, {typeNumber, typeNil}},
    {typeReal, typeObject, {typeObject}},
    {typeNatural, typeNatural, {typeInteger, typeNatural, typeVar, typeScalar, typeClass}},
    {typeNatural, typeNumber, {typeNumber, typeNil}},
    {typeNatural, typeReal, {typeReal}},
    {typeNatural, typeObject, {typeObject}},
    {typeSmallReal, typeSmallReal, {typeSmallReal, typeVar, typeScalar, typeClass}},
    {typeSmallReal, typeNumber, {typeNumber, typeNil}},
    {typeSmallReal, typeObject, {typeObject}},
    {typeText, typeText, {typeText, typeVar, typeSequence, typeCharPtr, typeScalar, typeNil,
                          typeClass, typeBytePtr, typeChar}},
    {typeText, typeByte, {typeByte}},
    {typeText, typeObject, {typeObject}},
    {typeText, typeFunction, {typeFunction}},
    {typeArray, typeArray, {typeArray, typeVar, typeList, typeSequence, typeNil, typeIntArray,
                            typeTextArray, typeNaturalArray, typeRealArray, typeNumberArray,
                            typeObjectArray}},
    {typeDict, typeDict, {typeArray, typeDict, typeVar, typeList, typeSequence, typeNil,
                          typeIntArray, typeTextArray, typeNaturalArray, typeRealArray,
                          typeNumberArray, typeObjectArray}},
    {typeFile, typeFile, {typeFile, typeVar, typeNil, typeClass}},
    {typeFile, typeObject, {typeObject}},
    {typeDir, typeDir, {typeDir, typeVar, typeScalar, typeNil, typeClass}},
    {typeDir, typeObject, {typeObject}},
    {typeObject, typeObject, {typeByte, typeBoolean, typeNumber, typeInteger, typeLong, typeReal,
                              typeNatural, typeSmallReal, typeText, typeArray, typeDict, typeFile,
                              typeDir, typeObject, typeVar, typeList, typeSequence, typeCharPtr,
                              typeNil, typeClass, typeBytePtr, typeChar}},
    {typeObject, typeFunction, {typeFunction}},
    {typeVar, typeVar, {typeByte, typeInteger, typeLong, typeNatural, typeVar, typeScalar, typeNil,
                        typeClass, typeIntArray, typeTextArray, typeNaturalArray, typeRealArray,
                        typeNumberArray, typeObjectArray}},
    {typeVar, typeBoolean, {typeBoolean}},
    {typeVar, typeNumber, {typeNumber}},
    {typeVar, typeReal, {typeReal}},
    {typeVar, typeSmallReal, {typeSmallReal}},
    {typeVar, typeText, {typeText, typeCharPtr, typeBytePtr, typeChar}},
    {typeVar, typeArray, {typeArray}},
    {typeVar, typeDict, {typeDict}},
    {typeVar, typeFile, {typeFile}},
    {typeVar, typeDir, {typeDir}},
    {typeVar, typeObject, {typeObject}},
    {typeVar, typeList, {typeList, typeSequence}},
    {typeVar, typeFunction, {typeFunction}},
    {typeTuple, typeTuple, {typeClass}},
    {typeTuple, typeList, {typeList, typeSequence}},
    {typeList, typeList, {typeVar, typeTuple, typeList, typeSequence, typeNil, typeClass,
                          typeIntArray, typeTextArray, typeNaturalArray, typeRealArray,
                          typeNumberArray, typeObjectArray, typeFileArray}},
    {typeList, typeArray, {typeArray}},
    {typeList, typeDict, {typeDict}},
    {typeList, typeObject, {typeObject}},
    {typeSequence, typeSequence, {typeNil, typeClass}},
    {typeSequence, typeText, {typeText, typeCharPtr, typeBytePtr, typeChar}},
    {typeSequence, typeArray, {typeArray}},
    {typeSequence, typeDict, {typeDict}},
    {typeSequence, typeObject, {typeObject}},
    {typeSequence, typeList, {typeVar, typeTuple, typeList, typeSequence}},
    {typeSequence, typeIntArray, {typeIntArray}},
    {typeSequence, typeTextArray, {typeTextArray}},
    {typeSequence, typeNaturalArray, {typeNaturalArray}},
    {typeSequence, typeRealArray, {typeRealArray}},
    {typeSequence, typeNumberArray, {typeNumberArray}},
    {typeSequence, typeObjectArray, {typeObjectArray}},
    {typeSequence, typeFileArray, {typeFileArray}},
    {typeJava, typeJava, {typeJava, typeClass}},
    {typeFunction, typeFunction, {typeText, typeObject, typeFunction, typeCharPtr, typeNil,
                                  typeClass, typeBytePtr, typeChar}},
    {typeFunction, typeVar, {typeVar}},
    {typeCharPtr, typeCharPtr, {typeCharPtr, typeScalar, typeClass, typeBytePtr, typeChar}},
    {typeCharPtr, typeByte, {typeByte}},
    {typeCharPtr, typeText, {typeText, typeVar, typeSequence, typeNil}},
    {typeCharPtr, typeObject, {typeObject}},
    {typeCharPtr, typeFunction, {typeFunction}},
    {typeScalar, typeScalar, {typeScalar, typeNil, typeClass}},
    {typeScalar, typeByte, {typeByte}},
    {typeScalar, typeBoolean, {typeBoolean}},
    {typeScalar, typeNumber, {typeNumber}},
    {typeScalar, typeInteger, {typeInteger}},
    {typeScalar, typeLong, {typeLong}},
    {typeScalar, typeReal, {typeReal}},
    {typeScalar, typeNatural, {typeNatural}},
    {typeScalar, typeSmallReal, {typeSmallReal}},
    {typeScalar, typeText, {typeText, typeSequence}},
    {typeScalar, typeObject, {typeObject}},
    {typeScalar, typeVar, {typeVar}},
    {typeScalar, typeCharPtr, {typeCharPtr, typeBytePtr, typeChar}},
    {typeNil, typeNil, {typeNil, typeClass}},
    {typeNil, typeByte, {typeByte}},
    {typeNil, typeBoolean, {typeBoolean}},
    {typeNil, typeNumber, {typeNumber, typeReal}},
    {typeNil, typeInteger, {typeInteger}},
    {typeNil, typeSmallReal, {typeSmallReal}},
    {typeNil, typeText, {typeText, typeCharPtr, typeBytePtr, typeChar}},
    {typeNil, typeArray, {typeArray}},
    {typeNil, typeDict, {typeDict}},
    {typeNil, typeFile, {typeFile}},
    {typeNil, typeDir, {typeDir}},
    {typeNil, typeObject, {typeObject}},
    {typeNil, typeVar, {typeLong, typeNatural, typeVar}},
    {typeNil, typeList, {typeList, typeSequence}},
    {typeNil, typeFunction, {typeFunction}},
    {typeNil, typeScalar, {typeScalar}},
    {typeClass, typeClass, {typeClass}},
    {typeClass, typeByte, {typeByte}},
    {typeClass, typeBoolean, {typeBoolean}},
    {typeClass, typeNumber, {typeNumber, typeReal}},
    {typeClass, typeInteger, {typeInteger}},
    {typeClass, typeSmallReal, {typeSmallReal}},
    {typeClass, typeText, {typeText}},
    {typeClass, typeArray, {typeArray}},
    {typeClass, typeDict, {typeDict}},
    {typeClass, typeFile, {typeFile}},
    {typeClass, typeDir, {typeDir}},
    {typeClass, typeObject, {typeObject}},
    {typeClass, typeVar, {typeLong, typeNatural, typeVar}},
    {typeClass, typeList, {typeTuple, typeList}},
    {typeClass, typeSequence, {typeSequence}},
    {typeClass, typeJava, {typeJava}},
    {typeClass, typeFunction, {typeFunction}},
    {typeClass, typeCharPtr, {typeCharPtr, typeBytePtr, typeChar}},
    {typeClass, typeScalar, {typeScalar}},
    {typeClass, typeNil, {typeNil}},
    {typeXml, typeXml, {typeXml}},
    {typeBytePtr, typeByte, {typeByte}},
    {typeBytePtr, typeText, {typeText, typeVar, typeSequence, typeNil}},
    {typeBytePtr, typeObject, {typeObject}},
    {typeBytePtr, typeFunction, {typeFunction}},
    {typeBytePtr, typeCharPtr, {typeCharPtr, typeScalar, typeClass, typeBytePtr, typeChar}},
    {typeChar, typeByte, {typeByte}},
    {typeChar, typeText, {typeText, typeVar, typeSequence, typeNil}},
    {typeChar, typeObject, {typeObject}},
    {typeChar, typeFunction, {typeFunction}},
    {typeChar, typeCharPtr, {typeCharPtr, typeScalar, typeClass, typeBytePtr, typeChar}},
    {typeIntArray, typeIntArray, {typeList, typeSequence, typeIntArray}},
    {typeIntArray, typeArray, {typeArray}},
    {typeIntArray, typeDict, {typeDict}},
    {typeIntArray, typeObject, {typeObject}},
    {typeIntArray, typeList, {typeVar, typeTuple, typeNil, typeClass}},
    {typeTextArray, typeTextArray, {typeList, typeSequence, typeTextArray}},
    {typeTextArray, typeArray, {typeArray}},
    {typeTextArray, typeDict, {typeDict}},
    {typeTextArray, typeObject, {typeObject}},
    {typeTextArray, typeList, {typeVar, typeTuple, typeNil, typeClass}},
    {typeNaturalArray, typeNaturalArray, {typeList, typeSequence, typeNaturalArray}},
    {typeNaturalArray, typeArray, {typeArray}},
    {typeNaturalArray, typeDict, {typeDict}},
    {typeNaturalArray, typeObject, {typeObject}},
    {typeNaturalArray, typeList, {typeVar, typeTuple, typeNil, typeClass}},
    {typeRealArray, typeRealArray, {typeList, typeSequence, typeRealArray}},
    {typeRealArray, typeArray, {typeArray}},
    {typeRealArray, typeDict, {typeDict}},
    {typeRealArray, typeObject, {typeObject}},
    {typeRealArray, typeList, {typeVar, typeTuple, typeNil, typeClass}},
    {typeNumberArray, typeNumberArray, {typeList, typeSequence, typeNumberArray}},
    {typeNumberArray, typeArray, {typeArray}},
    {typeNumberArray, typeDict, {typeDict}},
    {typeNumberArray, typeObject, {typeObject}},
    {typeNumberArray, typeList, {typeVar, typeTuple, typeNil, typeClass}},
    {typeObjectArray, typeObjectArray, {typeList, typeSequence, typeObjectArray}},
    {typeObjectArray, typeArray, {typeArray}},
    {typeObjectArray, typeDict, {typeDict}},
    {typeObjectArray, typeObject, {typeObject}},
    {typeObjectArray, typeList, {typeVar, typeTuple, typeNil, typeClass}},
    {typeFileArray, typeFileArray, {typeList, typeSequence, typeFileArray}},
    {typeFileArray, typeArray, {typeArray}},
    {typeFileArray, typeDict, {typeDict}},
    {typeFileArray, typeObject, {typeObject}},
    {typeFileArray, typeList, {typeVar, typeTuple, typeNil, typeClass}},
};

// The matrix the entries make; a cell listed twice does not compile.
constexpr TypeMatrix matrixOf(const MatrixEntry* entries, size_t count) {
    // Value-initialized, so every cell starts at 0 (not allowed) until an entry sets it.
    TypeMatrix matrix{};
    for (size_t i = 0; i < count; ++i) {
        // Example: the entry {typeInteger, typeNumber, {typeNumber}} sets
        // cells[typeInteger][typeNumber] to typeNumber. The loop then meets the first unlisted
        // column and stops.
        for (int column : entries[i].columns) {
            if (column == typeUnknown) break;
            // Throwing during constant evaluation makes listedMatrix ill-formed. So two entries
            // naming the same row and column stop the build instead of letting the later entry
            // silently win.
            if (matrix.cells[entries[i].row][column] != 0) throw "a cell listed twice";
            matrix.cells[entries[i].row][column] = static_cast<unsigned char>(entries[i].result);
        }
    }
    return matrix;
}

// Being constexpr forces matrixOf to run at compile time, which turns the duplicate check into a
// compile error.
constexpr TypeMatrix listedMatrix =
    matrixOf(matrixEntries, sizeof matrixEntries / sizeof matrixEntries[0]);

}  // namespace

// The table other files use. It is copied from the compile-time matrix, so lookups at run time do
// no building.
const TypeMatrix typeMatrix = listedMatrix;

// The element type of each typed array. The entry n places after typeIntArray belongs to the typed
// array n codes past typeIntArray, so typeIntArray gives typeInteger. elementType is the reader,
// and it relies on typeIntArray..typeFileArray being seven consecutive codes.
const int typedArrayElement[7] = {
    typeInteger, typeText, typeNatural, typeReal, typeNumber, typeObject, typeFile,
};

// Indexed by element type code: the typed array that holds that element, or 0 where there is none.
// setArrayOfType leaves currentType unchanged on 0.
const int typedArrayOfElement[typeCodeCount] = {
    0, 0, 0, 0, typeNumberArray, typeIntArray, 0, typeRealArray, typeNaturalArray, 0,
    typeTextArray, 0, 0, typeFileArray, typeObjectArray, typeObjectArray, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

std::string typeName(int type) {
    // Accepts 0 through typeCodeCount. The last code maps to the "?" entry. Anything outside that
    // range is an internal error, and the caller gets "error" as its text.
    if (type < 0 || type > typeCodeCount) {
        internalError(3001);
        return "error";
    }
    return typeNames[type];
}

// Relies on the typed arrays forming one unbroken run of codes from typeIntArray to typeFileArray.
bool isTypedArray(int type) { return type >= typeIntArray && type <= typeFileArray; }

int elementType(int type) {
    // A type that is not a typed array is its own element. So typeArray stays typeArray, and
    // typeIntArray becomes typeInteger.
    return isTypedArray(type) ? typedArrayElement[type - typeIntArray] : type;
}

bool isArrayType(int type) {
    // The plain arrays (array, dict, list) and every typed array. isArrayKind answers the same.
    return type == typeArray || type == typeDict || type == typeList || isTypedArray(type);
}

bool isArrayKind(int type) { return isArrayType(type); }

void setArrayOfType(int type) {
    // The declared element type is itself an array, and no typed array holds arrays. So the result
    // is a plain typeArray, with arrayElementsMark recording that its elements are arrays.
    if (isArrayType(type)) {
        // An array of arrays: no typed array has arrays for elements.
        currentType = typeArray;
        arrayElementsMark = symbolArrayElements;
        return;
    }
    // The range check guards the table index. For an element with no typed array, currentType
    // keeps its earlier value.
    if (type >= 0 && type < typeCodeCount && typedArrayOfElement[type] != 0)
        currentType = typedArrayOfElement[type];
}

std::string defaultValueOf(int type) {
    // A code outside the table gets "false" as its empty value instead of an error.
    if (type < 0 || type >= typeCodeCount) return "false";
    return emptyValues[type];
}

bool isAssignable(int element, int value) {
    // A typeVar on either side, or two equal types, always pass. Beyond that, only widening is
    // accepted. typeInteger goes into typeNumber, typeReal or typeNatural, and typeReal and
    // typeNatural go only into typeNumber. Example: isAssignable(typeNumber, typeInteger) is true,
    // while isAssignable(typeInteger, typeNumber) is false.
    if (element == value || value == typeVar || element == typeVar) return true;
    if (value == typeInteger)
        return element == typeNumber || element == typeInteger || element == typeReal ||
               element == typeNatural;
    if (value == typeReal || value == typeNatural) return element == typeNumber;
    return false;
}

namespace {

// Any assignment operator other than plain '=', such as '+=', counts as compound.
bool compoundOperator() { return assignOperator != '='; }

void checkByMatrix(int target, int value) {
    if (typeMatrix[target][value] == 0) reportCantAssign(target, value);
}

}  // namespace

// A typeVar target takes anything. Array and dict targets skip the check for compound operators
// but use the matrix for '='. An object target takes only an object, or text and char pointers
// while specialObjectFlag is set. Other targets go to the matrix, and typed arrays get their own
// rules below.
void checkAssignment(int target, int value) {
    if (target == typeVar) return;
    if (target == typeArray || target == typeDict) {
        if (compoundOperator()) return;
        checkByMatrix(target, value);
        return;
    }
    if (target == typeObject) {
        if (value == typeObject) return;
        if (specialObjectFlag && (value == typeText || value == typeCharPtr)) return;
        reportCantAssign(target, value);
        return;
    }
    if (isTypedArray(target)) {
        // A typed array target takes a list or nil as a whole. Another typed array must be exactly
        // the same kind, so an int array into a real array is reported.
        if (value == typeList || value == typeNil) return;
        if (isTypedArray(value)) {
            if (value != target) reportCantAssign(target, value);
            return;
        }
        // A single value is checked against the element type. For '=' the matrix decides. For
        // example, typeReal into typeIntArray passes, because cell [typeInteger][typeReal] is
        // typeReal. For a compound operator the stricter isAssignable decides, so the same
        // typeReal is reported as an array operator error.
        int element = elementType(target);
        if (!compoundOperator()) {
            if (typeMatrix[element][value] == 0) reportCantAssign(target, value);
        } else if (!isAssignable(element, value)) {
            reportOperatorTypeError(Msg::wordArray, target, value);
        }
        return;
    }
    checkByMatrix(target, value);
}

// The same widening rule as isAssignable, reported as a plain assignment error.
void checkAssignable(int element, int value) {
    if (!isAssignable(element, value)) reportCantAssign(element, value);
}

void checkElementAssign(int container, int value) {
    int element = elementType(container);
    // The element of a typed container must take the value by widening. For a plain container,
    // elementType returns the container type itself.
    if (element != value && !isAssignable(element, value))
        reportOperatorTypeError(Msg::wordArray, container, value);
}

void checkArithmetic(int left, int right, Msg word) {
    // The cell gives the result type of left op right. Example: cell [typeInteger][typeNumber] is
    // typeNumber, so integer plus number yields typeNumber.
    int result = typeMatrix[left][right];
    if (result == 0) {
        reportOperatorTypeError(word, left, right);
        // Clears the result type so the enclosing expression has no type to carry forward.
        currentType = 0;
        return;
    }
    // Division with an integer left operand always yields typeNumber, even though cell
    // [typeInteger][typeInteger] is typeInteger.
    currentType = (word == Msg::wordDivide && left == typeInteger) ? typeNumber : result;
}

void checkLogical(int left, int right) {
    // Each operand's row must allow a typeBoolean value. The result is typeBoolean even when an
    // operand is reported, so checking goes on.
    if (typeMatrix[left][typeBoolean] == 0 || typeMatrix[right][typeBoolean] == 0)
        reportOperatorTypeError(Msg::wordBoolean, left, right);
    currentType = typeBoolean;
}

namespace {

// The only types a bitwise operator takes. Arrays, text and objects are all refused.
bool isBitwiseOperand(int type) {
    return type == typeByte || type == typeBoolean || type == typeNumber || type == typeInteger ||
           type == typeReal || type == typeNatural || type == typeVar;
}

bool isPlainArray(int type) { return type == typeArray || type == typeDict || type == typeList; }

}  // namespace

void checkBitwise(int left, int right) {
    // The result takes the left operand's type. For example, natural & integer gives typeNatural.
    if (isBitwiseOperand(left) && isBitwiseOperand(right)) {
        currentType = left;
        return;
    }
    reportOperatorTypeError(Msg::wordBinary, left, right);
    // After an error the result is forced to typeBoolean so the rest of the expression can still
    // be checked.
    currentType = typeBoolean;
}

void checkRelational(int left, int right) {
    // Comparison needs the pair to be allowed in the matrix, and always yields typeBoolean.
    if (typeMatrix[left][right] == 0) reportOperatorTypeError(Msg::wordRelational, left, right);
    currentType = typeBoolean;
}

void checkOperandForOperator(int value, int container) {
    // A typed array needs a value its element takes by widening. Text, plain arrays, dict, object,
    // var and char pointer containers take any value. Every other container is reported and sets
    // currentType to 0.
    if (isTypedArray(container)) {
        if (isAssignable(elementType(container), value)) {
            currentType = typeBoolean;
            return;
        }
    } else if (container == typeText || container == typeArray || container == typeDict ||
               container == typeObject || container == typeVar || container == typeCharPtr) {
        currentType = typeBoolean;
        return;
    }
    reportErrorName(Msg::operatorMismatch, typeName(container));
    currentType = 0;
}

void checkArrayOperand(int left, int right) {
    // A typeVar left operand with a plain array on the right takes the array's type.
    if (left != right && left == typeVar && isPlainArray(right)) {
        currentType = right;
        return;
    }
    // Two operands of the same array type keep that type. Two typeVar operands yield typeArray.
    // Two equal operands of any other type fall through to the error.
    if (left == right) {
        if (isPlainArray(left) || isTypedArray(left)) {
            currentType = left;
            return;
        }
        if (left == typeVar) {
            currentType = typeArray;
            return;
        }
    }
    // A plain array on the left with typeVar on the right keeps the left type.
    if (right == typeVar && isPlainArray(left)) {
        currentType = left;
        return;
    }
    reportOperatorTypeError(Msg::wordArray, left, right);
    // After an error the result is typeList, so later checks on the expression still see an array.
    currentType = typeList;
}

void checkSameArrayType(int left, int right) {
    // Only an exact match passes. On a mismatch currentType becomes typeList, and on a match it is
    // left unchanged.
    if (left == right) return;
    reportOperatorTypeError(Msg::wordArray, left, right);
    currentType = typeList;
}

void requireSequence() {
    // The typeSequence row of the matrix decides which current types count as a sequence. Text,
    // list, the typed arrays and others pass.
    if (typeMatrix[typeSequence][currentType] == 0) reportRequiredType(Msg::requiredDynamicList);
}

void requireList() {
    // Same check as requireSequence, against the typeList row, with the same message.
    if (typeMatrix[typeList][currentType] == 0) reportRequiredType(Msg::requiredDynamicList);
}

void checkStaticAttribute() {
    // Reports when the identifier before the member names a class but staticFlag is 0.
    if (symbolTable.isClassName(currentIdentifier) && staticFlag == 0)
        reportErrorName(Msg::notStaticAttribute, memberName);
}

// These read the entry at the current cursor of the lvalue or rvalue list, so they depend on the
// cursor being set for the target now being checked.
int lvalueType() { return lvalueList.atCursor().type; }

int rvalueKind() { return rvalueList.atCursor().kind; }

int rvalueType() { return rvalueList.atCursor().type; }

namespace {

// The record of the function whose results a multiple assignment spreads,
// or null when there is none. Only the first target reports a missing
// function: the later ones look for the same call.
FunctionRecord* spreadFunction(bool report) {
    // The text splits into a receiver before a static or arrow access and the called name after
    // it. "?" means there is no receiver.
    std::string receiver = splitStaticAccess();
    std::string called = splitArrowAccess();
    // With no receiver, or with "this" inside a class, a method of the current class is tried
    // first. After that comes a global function, matched without regard to case.
    if (receiver == "?" || (receiver == "this" && inClass)) {
        if (inClass && symbolTable.currentClass) {
            FunctionRecord* method = symbolTable.findMethod(symbolTable.currentClass->name, called, false);
            // A failed search returns a record named unknownName, not null, so the name has to be
            // checked.
            if (method->name != unknownName) return method;
        }
        int index = symbolTable.findGlobalFunctionIgnoreCase(called);
        if (index >= 0) return symbolTable.functions[index];
        if (report) reportErrorName(Msg::functionNotDefined, called);
        return nullptr;
    }
    FunctionRecord* record;
    // When reporting, findMethodOf resolves the receiver and reports failures itself. When silent,
    // the owner class is worked out here, and a method is looked up only if that class is listed,
    // so no message is produced.
    if (report) {
        record = symbolTable.findMethodOf(receiver, called);
    } else {
        std::string owner = symbolTable.isClassName(receiver)
                                ? receiver
                                : symbolTable.classNameOfInstance(receiver, false);
        record = symbolTable.classes && symbolTable.classes->indexOf(owner) >= 0
                     ? symbolTable.findMethod(owner, called, false)
                     : nullptr;
    }
    // Both a null record and an unknownName record come back as null, so callers have only one
    // failure to test.
    return (!record || record->name == unknownName) ? nullptr : record;
}

}  // namespace

void translateMultipleAssignment() {
    int target = lvalueType();
    // Any rvalue kind other than 5 is a single value, checked directly. Kind 5 spreads a
    // function's results across the targets.
    if (rvalueKind() != 5) {
        checkAssignment(target, rvalueType());
        return;
    }
    // Each call takes the next target position. Only position 0 reports a missing function, so the
    // error appears once rather than once per target.
    int index = returnValueIndex++;
    FunctionRecord* function = spreadFunction(index == 0);
    if (!function) return;
    int count = static_cast<int>(function->returnTypes.size());
    int value = 0;
    // Example: a function with two results assigned to four targets. Positions 0 and 1 get the two
    // result types. Position 2 equals the count and reports the mismatch once. Position 3 is only
    // checked against type 0, with no count message.
    if (index >= 0 && index < count) {
        value = function->returnTypes[index];
    } else if (index == count) {
        // The first target past the function's last result.
        reportAssignCount(assignTargetCount, count);
    }
    checkAssignment(target, value);
}

int checkSameScalar(int a, int b) {
    // Scalar types on either side fold to typeScalar, so an integer and a text compare equal.
    // Otherwise types must match exactly. The second type is returned as given, not folded.
    int foldedA = (a == typeBoolean || a == typeNumber || a == typeInteger || a == typeReal ||
                   a == typeNatural || a == typeText || a == typeDir) ? typeScalar : a;
    int foldedB = (b == typeBoolean || b == typeNumber || b == typeInteger || b == typeReal ||
                   b == typeNatural || b == typeText) ? typeScalar : b;
    if (foldedA != foldedB) reportCantAssign(foldedA, foldedB);
    return b;
}

// Relies on typeNaturalArray through typeNumberArray being consecutive codes in the enum.
bool isTypedNumberArray(int type) { return type >= typeNaturalArray && type <= typeNumberArray; }

bool isRealKind(int type) { return type == typeNumber || type == typeReal || type == typeNatural; }
