/*
 * Keeps the classes a program declares and answers questions about them. A ClassRecord holds one
 * class's attributes and methods and leaves the index of its last search in `found`. The
 * ClassTable indexes records by full name and by each dotted tail. SymbolTable opens and closes a
 * class with beginClass and endClass, which must pair because endClass restores the generator
 * counter that beginClass saved. Lookups of methods, constructors and attributes walk the parent
 * chain by name, each walk guarding against cycles, and where a chain ends at a class PHP defines
 * they fall back to PHP's own members. A cycle is reported once per set of classes until
 * forgetReportedCycles clears that record.
 */
#include "semantic/classes.h"

#include <algorithm>

#include "emit/declarations.h"
#include "emit/output.h"
#include "emit/state.h"
#include "semantic/messages.h"
#include "semantic/php_names.h"
#include "semantic/symbol_table.h"
#include "semantic/text_util.h"
#include "semantic/types.h"

// The table classList binds to when a symbol table has none of its own.
ClassTable classTable;

// Exact-name search; like the other finders it leaves its result in `found`, -1 when nothing
// matches, and findNextMethod continues from there.
int ClassRecord::findAttribute(const std::string& attributeName) {
    for (size_t i = 0; i < attributes.size(); ++i)
        if (attributes[i]->name == attributeName) return found = static_cast<int>(i);
    return found = -1;
}

int ClassRecord::findAttributeIgnoreCase(const std::string& attributeName) {
    for (size_t i = 0; i < attributes.size(); ++i)
        if (equalsIgnoreCaseBytes(attributes[i]->name, attributeName))
            return found = static_cast<int>(i);
    return found = -1;
}

int ClassRecord::findMethod(const std::string& methodName) {
    for (size_t i = 0; i < methods.size(); ++i)
        if (methods[i]->name == methodName) return found = static_cast<int>(i);
    return found = -1;
}

int ClassRecord::findMethodIgnoreCase(const std::string& methodName) {
    for (size_t i = 0; i < methods.size(); ++i)
        if (equalsIgnoreCaseBytes(methods[i]->name, methodName)) return found = static_cast<int>(i);
    return found = -1;
}

int ClassRecord::findStaticMethod(const std::string& methodName) {
    for (size_t i = 0; i < methods.size(); ++i)
        if (methods[i]->name == methodName && methods[i]->staticMark)
            return found = static_cast<int>(i);
    return found = -1;
}

// Continues the last search past `found`: after findMethod returned 2 it looks from 3; after a
// miss (found -1) it starts over at 0.
int ClassRecord::findNextMethod(const std::string& methodName) {
    for (size_t i = found < 0 ? 0 : found + 1; i < methods.size(); ++i)
        if (methods[i]->name == methodName) return found = static_cast<int>(i);
    return found = -1;
}

// A name already there in any case is reported, yet the symbol is still added, so a later
// exact-name search finds the earlier one first.
void ClassRecord::addAttribute(Symbol* symbol) {
    if (findAttributeIgnoreCase(symbol->name.str()) >= 0)
        reportErrorName(Msg::alreadyDeclared, symbol->name.str());
    attributes.push_back(symbol);
}

namespace {

// Overloads with the same parameter types (object parameters of the same
// class) are duplicates.
bool sameSignature(const FunctionRecord& added, const FunctionRecord& existing) {
    // Different counts are never duplicates, so an overload with one more parameter always passes.
    if (added.parameterTypes.size() != existing.parameterTypes.size()) return false;
    for (size_t i = 0; i < added.parameterTypes.size(); ++i) {
        int mine = added.parameterTypes[i] & symbolTypeMask;
        int theirs = existing.parameterTypes[i] & symbolTypeMask;
        // Types the matrix does not relate make the signatures distinct; for non-object types any
        // relation counts as the same.
        if (typeMatrix[mine][theirs] == 0) return false;
        if (mine == typeObject) {
            if (theirs != typeObject) return false;
            // A missing class index counts as 0, so two object parameters without one compare as
            // the same class.
            int myClass = i < added.parameterClassIndex.size() ? added.parameterClassIndex[i] : 0;
            int theirClass =
                i < existing.parameterClassIndex.size() ? existing.parameterClassIndex[i] : 0;
            if (myClass != theirClass) return false;
        }
    }
    return true;
}

}  // namespace

// Every earlier method of the name, in any case, is marked overloaded, and `found` ends at the
// last of them. A signature matching any of them is reported and the record is not added. The new
// record is marked overloaded only when such a method existed, so a lone method keeps mark 0.
void ClassRecord::addMethod(FunctionRecord* record) {
    bool overloaded = false;
    for (size_t i = 0; i < methods.size(); ++i) {
        FunctionRecord* existing = methods[i];
        if (!equalsIgnoreCaseBytes(existing->name, record->name)) continue;
        if (existing->overloadMark == 0) existing->overloadMark = 1;
        found = static_cast<int>(i);
        overloaded = true;
        if (sameSignature(*record, *existing)) {
            reportErrorName(Msg::alreadyDeclared, record->name);
            return;
        }
    }
    record->overloadMark = overloaded ? 1 : 0;
    methods.push_back(record);
}

// Indexes only the records added since the last call. When the table shrank, or its first or last
// indexed record was replaced, the index is thrown away and rebuilt from 0.
void ClassTable::updateIndex() const {
    if (indexed > size() || (indexed > 0 && ((*this)[0] != firstIndexed ||
                                             (*this)[indexed - 1] != lastIndexed))) {
        byKey.clear();
        indexed = 0;
    }
    for (; indexed < size(); ++indexed) {
        const ClassRecord* record = (*this)[indexed];
        int i = static_cast<int>(indexed);
        // The first record of a name keeps the exact slot; a later class of the same full name
        // never takes it, and checkAmbiguous reports that case instead.
        Named& named = byKey[record->name];
        if (named.exact < 0) named.exact = i;
        // Each tail after a dot becomes a key too: "a.b.C" adds "b.C" and "C", each kept for the
        // first class that has it.
        for (size_t dot = record->name.find('.'); dot != std::string::npos;
             dot = record->name.find('.', dot + 1)) {
            Named& tail = byKey[record->name.substr(dot + 1)];
            if (tail.tail < 0) tail.tail = i;
        }
    }
    // Kept so the next call can notice a replacement at either end.
    firstIndexed = empty() ? nullptr : front();
    lastIndexed = empty() ? nullptr : back();
}

// The first class of that name, else the first whose name ends with "."
// and the name.
int ClassTable::indexOf(const std::string& className) const {
    updateIndex();
    auto named = byKey.find(className);
    if (named == byKey.end()) return -1;
    // An exact name beats a tail, so "C" finds a class named "C" even when "a.C" was declared
    // first.
    return named->second.exact >= 0 ? named->second.exact : named->second.tail;
}

// Reports only when a later record has the same full name as record i; an index out of range is
// passed over, so a failed search (-1) reports nothing.
void ClassTable::checkAmbiguous(int i) const {
    if (i < 0 || i >= static_cast<int>(size())) return;
    for (size_t j = i + 1; j < size(); ++j) {
        if ((*this)[j]->name == (*this)[i]->name) {
            reportErrorName(Msg::ambiguous, (*this)[i]->name);
            return;
        }
    }
}

// --- Class operations of the symbol table

ClassTable& SymbolTable::classList() {
    // The first call binds the shared table; classAt and walkClassChain read it without binding.
    if (!classes) classes = &classTable;
    return *classes;
}

ClassRecord* SymbolTable::classAt(int i) const {
    const ClassTable& list = classes ? *classes : classTable;
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return list[i];
}

namespace {

// Classes whose parent chain was reported as a cycle.
std::vector<const ClassRecord*> cyclicClasses;

// Reports a parent chain that comes back to one of its classes, once for
// the classes of that cycle.
void reportCycle(const std::vector<const ClassRecord*>& chain, const std::string& parentName) {
    // A chain sharing a class with a cycle already reported stays silent, so a cycle of three
    // classes gives one error, not three.
    for (const ClassRecord* record : chain)
        if (std::find(cyclicClasses.begin(), cyclicClasses.end(), record) != cyclicClasses.end())
            return;
    cyclicClasses.insert(cyclicClasses.end(), chain.begin(), chain.end());
    reportErrorName(Msg::cannotBeUsedHere, parentName);
}

}  // namespace

// Lets the next compilation report the same cycles again.
void forgetReportedCycles() { cyclicClasses.clear(); }

// Saves the generator counter for endClass and opens a scope. The record enters the table at once,
// so the class's own body can find it by name.
void SymbolTable::beginClass(const std::string& name) {
    inClass = 1;
    constructorWritten = 0;
    savedClassGeneratorCounter = static_cast<unsigned>(generatorCounter);
    constructorLines.clear();
    currentClass = new ClassRecord();
    currentClass->name = name;
    currentClass->typeCode = typeClass;
    currentClass->flags = currentIdentifier == "dom" ? 256 : 0;
    classList().push_back(currentClass);
    ++scopeCounter;
    updateScopeCounterText();
}

void SymbolTable::setParentClass(const std::string& name) {
    if (!currentClass) return;
    currentClass->parentName = name;
    // A class may not be its own ancestor: the walks along the chain would
    // never end and PHP refuses the class.
    std::vector<const ClassRecord*> seen;
    std::string next = name;
    // Walks up from the new parent. Reaching the class being declared reports the cycle with that
    // class added to it; an unknown ancestor or a loop among other classes ends the walk silently,
    // since those are reported where the chain is searched.
    while (!next.empty()) {
        int index = classList().indexOf(next);
        if (index < 0) return;
        const ClassRecord* ancestor = classList()[index];
        if (ancestor == currentClass) {
            seen.push_back(currentClass);
            reportCycle(seen, name);
            return;
        }
        if (std::find(seen.begin(), seen.end(), ancestor) != seen.end()) return;
        seen.push_back(ancestor);
        next = ancestor->parentName;
    }
}

void SymbolTable::endClass() {
    inClass = 0;
    // A class that gathered constructor lines but wrote no constructor gets one generated here;
    // flushConstructorLines marks the written case.
    if (constructorWritten == 0 && !constructorLines.empty()) emitGeneratedConstructor(*this);
    --scopeCounter;
    // Restores the counter beginClass saved, so numbering inside the class does not carry past it.
    generatorCounter = static_cast<int>(savedClassGeneratorCounter);
    ++completedClassCount;
}

bool SymbolTable::isConstructor(const FunctionRecord* record) {
    if (!record || !currentClass) return false;
    // Only an exact match names a constructor: "Point" in class "point" is reported and treated as
    // an ordinary method.
    if (record->name == currentClass->name) return true;
    if (equalsIgnoreCaseBytes(record->name, currentClass->name))
        reportErrorName(Msg::differentCase, record->name + " and " + currentClass->name);
    return false;
}

void SymbolTable::flushConstructorLines() {
    for (const std::string& line : constructorLines) emitIndented(line);
    constructorWritten = 1;
}

// Leaves the index in `found` for the foundClass accessors below.
int SymbolTable::isClassName(const std::string& name) {
    found = classList().indexOf(name);
    return found != -1;
}

int SymbolTable::classIndexOrError(const std::string& name) {
    int index = classList().indexOf(name);
    if (index == -1) reportErrorName(Msg::classNotDefined, name);
    return index;
}

std::string SymbolTable::className(int i) const {
    ClassRecord* record = classAt(i);
    // A failed search gives unknownName rather than an empty name.
    return record ? record->name : unknownName;
}

std::string SymbolTable::foundClassName() {
    // Reports a later class of the same full name before giving the found one's name.
    classList().checkAmbiguous(found);
    return className(found);
}

int SymbolTable::foundClassType() const {
    ClassRecord* record = classAt(found);
    return record ? record->typeCode : 0;
}

int SymbolTable::foundClassFlags() const {
    ClassRecord* record = classAt(found);
    return record ? record->flags : 0;
}

// "a.b.C" gives "C"; a name without a dot is its own short name.
std::string SymbolTable::shortClassName(const std::string& name) {
    std::string::size_type dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

std::string SymbolTable::foundShortClassName() const { return shortClassName(className(found)); }

const std::string& SymbolTable::classNameOfInstance(const std::string& name, bool report) {
    // Returns a reference into the class record or to unknownName. When there is no symbol, or the
    // symbol has no class, it reports only if asked.
    const Symbol* symbol = find(name) >= 0 ? foundSymbol : nullptr;
    // an attribute a parent declares is the subclass's own
    if (!symbol && inClass) symbol = inheritedAttribute(name);
    if (symbol && symbol->classIndex >= 0) {
        const ClassRecord* record = classAt(symbol->classIndex);
        return record ? record->name : unknownName;
    }
    if (report) reportErrorName(Msg::notDeclaredInstance, name);
    return unknownName;
}

FunctionRecord* SymbolTable::findMethodOf(const std::string& name, const std::string& method) {
    // The name is tried first as a class, then as an instance whose class is looked up.
    if (isClassName(name)) return findMethod(name, method, true);
    return findMethod(classNameOfInstance(name, true), method, true);
}

namespace {

// Walks a parent chain from className: visit(record) returns true to stop.
// An unknown class reports 29 and ends the walk (visit gets an empty
// record); a chain that comes back to a class already seen ends it too.
// A class PHP defines that no file declares ends it silently: the result
// is its name (empty when the walk ends otherwise).
template <typename Visit>
std::string walkClassChain(SymbolTable& table, std::string className, Visit visit,
                           bool emptyOnUnknown) {
    std::vector<const ClassRecord*> seen;
    while (true) {
        // Reads classes, or else the shared table, directly, as classAt does, without binding
        // classList.
        int index = table.classes ? table.classes->indexOf(className) : classTable.indexOf(className);
        if (index < 0) {
            // The chain stops at PHP's class without error and returns its name, so callers can
            // search PHP's members there.
            if (isPhpExtendableClass(className)) return className;
            reportErrorName(Msg::classNotDefined, className);
            if (emptyOnUnknown) {
                // A fresh empty record keeps foundClass from being left at the previous search's
                // class.
                table.foundClass = new ClassRecord();
                visit(table.foundClass);
            }
            return std::string();
        }
        ClassRecord* record = table.classes ? (*table.classes)[index] : classTable[index];
        if (std::find(seen.begin(), seen.end(), record) != seen.end()) {
            // Names the class met twice; reportCycle stays silent when this cycle was already
            // reported.
            reportCycle(seen, record->name);
            return std::string();
        }
        seen.push_back(record);
        // Each visited record becomes foundClass, so after a hit it is the class that declares the
        // member.
        table.foundClass = record;
        if (visit(record)) return std::string();
        if (record->parentName.empty()) return std::string();
        className = record->parentName;
    }
}


// The record of a call of PHP's method, made for the call as a predefined
// one's is: any arguments pass.
FunctionRecord* uncheckedRecord(const std::string& name, int result, bool isStatic) {
    // unchecked lets any argument list pass, as for a predefined function.
    FunctionRecord* record = new FunctionRecord(name);
    record->unchecked = true;
    record->staticMark = isStatic ? symbolStatic : 0;
    record->addReturnType(result);
    return record;
}

// A public method of PHP's class, with the result PHP gives it.
FunctionRecord* phpMethodRecord(const std::string& method, const PhpMethod& found) {
    return uncheckedRecord(method, found.resultType, found.isStatic);
}

// The constructor a class runs from PHP's class it extends.
FunctionRecord* phpConstructorRecord(const std::string& className) {
    return uncheckedRecord(className, typeVoid, false);
}

}  // namespace

FunctionRecord* SymbolTable::findMethod(const std::string& className, const std::string& method,
                                        bool report) {
    FunctionRecord* result = nullptr;
    std::string owner;
    // Searches declared classes up the chain by exact name; the first class that declares the
    // method wins, so a subclass's method hides its parent's.
    std::string phpClass = walkClassChain(*this, className, [&](ClassRecord* record) {
        int index = record->findMethod(method);
        if (index < 0) return false;
        result = record->methods[index];
        owner = record->name;
        return true;
    }, true);
    if (result) {
        // Visibility is checked against the declaring class, not the class the search began at.
        if (report) checkMemberAccess(owner, result->visibility, method);
        return result;
    }
    // PHP's method is tried only when the chain ends at PHP's class.
    if (!phpClass.empty()) {
        PhpMethod found = findPhpMethod(phpClass, method);
        if (found.found) return phpMethodRecord(method, found);
    }
    if (report) reportErrorName(Msg::methodNotFound, method);
    // Never null: a failed search gives an empty record, so callers need no null check.
    return new FunctionRecord();
}

FunctionRecord* SymbolTable::findStaticMethod(const std::string& className,
                                              const std::string& method) {
    FunctionRecord* result = nullptr;
    std::string phpClass = walkClassChain(*this, className, [&](ClassRecord* record) {
        // Only methods marked static count; a non-static method of that name is passed over, and
        // the search goes on to the parent.
        int index = record->findStaticMethod(method);
        if (index < 0) return false;
        result = record->methods[index];
        return true;
    }, true);
    if (result) return result;
    if (!phpClass.empty()) {
        PhpMethod found = findPhpMethod(phpClass, method);
        // PHP's method must be static too. A failure always reports: this search has no quiet
        // mode.
        if (found.found && found.isStatic) return phpMethodRecord(method, found);
    }
    reportErrorName(Msg::methodNotFound, method);
    return new FunctionRecord();
}

FunctionRecord* SymbolTable::findConstructor(const std::string& className) {
    FunctionRecord* result = nullptr;
    bool generated = false;
    std::string phpClass = walkClassChain(*this, className, [&](ClassRecord* record) {
        // A constructor is named by the full class name or by its short name: "a.b.C" tries
        // "a.b.C", then "C".
        int index = record->findMethod(record->name);
        if (index < 0) index = record->findMethod(shortClassName(record->name));
        if (index >= 0) {
            result = record->methods[index];
            return true;
        }
        // A class whose constructor will be generated also stops the walk, without a record, so
        // its parents' constructors are not used.
        generated = hasGeneratedConstructor(record->name);
        return generated;
    }, true);
    // PHP's constructor is used only when no class on the way has one; a negative count from
    // phpConstructorArguments means there is none.
    if (!result && !generated && !phpClass.empty() && phpConstructorArguments(phpClass) >= 0)
        return phpConstructorRecord(className);
    return result ? result : new FunctionRecord();
}

// className is both input and output: it ends as the declaring class's name, or empty when no
// class has the attribute. An unknown class is reported, but here visit gets no empty record.
Symbol* SymbolTable::findAttribute(std::string& className, const std::string& name) {
    Symbol* result = nullptr;
    std::string owner;
    walkClassChain(*this, className, [&](ClassRecord* record) {
        int index = record->findAttribute(name);
        if (index < 0) return false;
        result = record->attributes[index];
        owner = record->name;
        return true;
    }, false);
    className = owner;
    return result;
}

namespace {

// Visits the classes of a class's parent chain until `visit` says true,
// silently: the chain's faults are reported where it is searched by name.
template <typename Visit>
bool anyParentOf(ClassTable& classes, const ClassRecord* start, Visit visit) {
    if (!start) return false;
    // The start counts as seen but is not visited: only its ancestors are, and a chain that leads
    // back to it ends the walk.
    std::vector<const ClassRecord*> seen{start};
    std::string next = start->parentName;
    while (!next.empty()) {
        int index = classes.indexOf(next);
        if (index < 0) return false;
        ClassRecord* record = classes[index];
        if (std::find(seen.begin(), seen.end(), record) != seen.end()) return false;
        seen.push_back(record);
        if (visit(record)) return true;
        next = record->parentName;
    }
    return false;
}

// The same along the current class's chain.
template <typename Visit>
bool anyParent(SymbolTable& table, Visit visit) {
    // False while no class table is bound, that is, before classList was first called.
    return table.classes && anyParentOf(*table.classes, table.currentClass, visit);
}

}  // namespace

bool SymbolTable::isInheritedMethod(const std::string& name) {
    if (anyParent(*this, [&](ClassRecord* record) { return record->findMethod(name) >= 0; }))
        return true;
    std::string phpClass = inClass ? phpAncestor(currentClass) : std::string();
    return !phpClass.empty() && findPhpMethod(phpClass, name).found;
}

// The PHP class at the top of a record's chain, or "" when the chain ends at a class with no
// parent, at an unknown non-PHP name, or in a loop.
std::string SymbolTable::phpAncestor(const ClassRecord* record) {
    std::vector<const ClassRecord*> seen;
    while (record && std::find(seen.begin(), seen.end(), record) == seen.end()) {
        seen.push_back(record);
        if (record->parentName.empty()) return std::string();
        int index = classList().indexOf(record->parentName);
        // PHP's own class, also when an extern declaration names it
        if (index < 0 || isPhpExtendableClass(record->parentName))
            return isPhpExtendableClass(record->parentName) ? record->parentName : std::string();
        record = classList()[index];
    }
    return std::string();
}

FunctionRecord* SymbolTable::phpInheritedMethod(const std::string& name) {
    if (!inClass || !currentClass) return nullptr;
    std::string phpClass = phpAncestor(currentClass);
    if (phpClass.empty()) return nullptr;
    PhpMethod found = findPhpMethod(phpClass, name);
    return found.found ? phpMethodRecord(name, found) : nullptr;
}

bool SymbolTable::phpTakesMethod(const ClassRecord* record, const FunctionRecord& method,
                                 bool* needsAttribute) {
    // needsAttribute starts false and is set only once PHP's method is found.
    if (needsAttribute) *needsAttribute = false;
    // a class of a file on the way that declares it is the one PHP checks
    // the method against
    bool declared = false;
    // A class declared between the record and PHP's class that has the method is the one
    // overridden, so PHP's rules do not apply. The walk stops at the first name PHP defines.
    anyParentOf(classList(), record, [&](ClassRecord* parent) {
        if (isPhpExtendableClass(parent->name)) return true;
        return declared = parent->findMethod(method.name) >= 0;
    });
    if (declared) return true;
    std::string phpClass = phpAncestor(record);
    PhpOverride php = phpClass.empty() ? PhpOverride() : findPhpOverride(phpClass, method.name);
    // A method PHP's class lacks is always allowed.
    if (!php.found) return true;
    if (needsAttribute) *needsAttribute = php.resultWillBeDeclared;
    // A method PHP fixes, or one whose static mark differs from PHP's, cannot override it.
    if (php.fixed || (method.staticMark != 0) != php.isStatic) return false;
    // Visibility may not narrow: private is never allowed, and protected only over PHP's protected
    // method.
    if (method.visibility == visibilityPrivate ||
        (method.visibility == visibilityProtected && !php.isProtected))
        return false;
    // Every parameter PHP passes must be taken: a PHP total of 2 refuses a method with 1.
    int own = static_cast<int>(method.parameterTypes.size());
    if (own < php.total) return false;
    // a parameter is optional when it and every one after it have a default
    int required = 0;
    for (int i = 0; i < own; ++i) {
        // Any parameter marked parameterAlias refuses the override.
        if (method.parameterTypes[i] & parameterAlias) return false;
        if (!(method.parameterTypes[i] & parameterDefaulted)) required = i + 1;
    }
    // Example: parameters (a, b = 1, c) give required 3, because c has no default, so PHP's
    // required 2 refuses the method; (a, b = 1, c = 2) give 1 and pass.
    return required <= php.required;
}

bool SymbolTable::inheritsPhpAttribute(const ClassRecord* record, const Symbol& attribute) {
    // Asks phpPropertyForbids about the attribute's name, visibility, static mark and type against
    // the PHP class at the top of the chain; false when there is none.
    std::string phpClass = phpAncestor(record);
    return !phpClass.empty() && phpPropertyForbids(phpClass, attribute.name.str(),
                                                   attribute.visibility,
                                                   (attribute.flags & symbolStatic) != 0,
                                                   static_cast<int>(attribute.flags & symbolTypeMask));
}

std::string SymbolTable::phpAttributeType(const ClassRecord* record, const std::string& name) {
    std::string phpClass = phpAncestor(record);
    // "" when no PHP class ends the chain.
    return phpClass.empty() ? std::string() : phpPropertyType(phpClass, name);
}

FunctionRecord* SymbolTable::findInheritedMethod(const std::string& name, std::string& owner,
                                                 bool phpClassesToo) {
    FunctionRecord* result = nullptr;
    // Searches the current class's ancestors only, not the class itself; the first ancestor that
    // declares the method sets owner.
    anyParent(*this, [&](ClassRecord* record) {
        // an extern declaration of PHP's own class (no file names a class
        // so) stands for PHP's
        if (!phpClassesToo && isPhpExtendableClass(record->name))
            return false;
        int index = record->findMethod(name);
        if (index < 0) return false;
        result = record->methods[index];
        owner = record->name;
        return true;
    });
    return result;
}

bool SymbolTable::isInheritedAttribute(const std::string& name) {
    return inheritedAttribute(name) != nullptr;
}

Symbol* SymbolTable::inheritedAttribute(const std::string& name) {
    Symbol* found = nullptr;
    // Ancestors only: the class's own attributes are left to the caller's own search.
    anyParent(*this, [&](ClassRecord* record) {
        int index = record->findAttribute(name);
        if (index >= 0) found = record->attributes[index];
        return found != nullptr;
    });
    return found;
}

bool SymbolTable::isParentClassName(const std::string& name) const {
    // A plain comparison with parentClassName; no class search is made.
    return name == parentClassName;
}

ClassRecord* SymbolTable::findClass(const std::string& name) {
    int index = classList().indexOf(name);
    if (index < 0) {
        reportErrorName(Msg::classNotDefined, name);
        // Reports and returns a new empty record, so callers never see null.
        return new ClassRecord();
    }
    return classList()[index];
}

// Continues an overload search from index start in foundClass, then from 0 in each parent,
// matching memberName exactly.
FunctionRecord* SymbolTable::nextOverload(int start) {
    std::vector<const ClassRecord*> seen;
    ClassRecord* record = foundClass;
    int from = start < 0 ? 0 : start;
    while (record && std::find(seen.begin(), seen.end(), record) == seen.end()) {
        seen.push_back(record);
        for (size_t i = from; i < record->methods.size(); ++i) {
            if (record->methods[i]->name == memberName) {
                // A hit updates the record's `found`, foundClass and foundMethod, so the search
                // can go on from found + 1.
                record->found = static_cast<int>(i);
                foundClass = record;
                return foundMethod = record->methods[i];
            }
        }
        if (record->parentName.empty()) break;
        int index = classList().indexOf(record->parentName);
        record = index < 0 ? nullptr : classList()[index];
        from = 0;
    }
    // Once the chain is done, foundMethod is null, while the returned value is an empty record,
    // not null.
    foundMethod = nullptr;
    return new FunctionRecord();
}

bool SymbolTable::isClassOrParent(const std::string& name) {
    if (!currentClass) return false;
    if (currentClass->name == name) return true;
    return anyParent(*this, [&](ClassRecord* record) { return record->name == name; });
}

void SymbolTable::checkMemberAccess(const std::string& ownerName, int visibility,
                                    const std::string& name) {
    // Outside a class only public members pass. Private requires the current class to be the
    // owner; protected requires the owner to be the current class or one of its ancestors, so a
    // parent cannot reach its subclass's protected member.
    if (visibility == visibilityPublic) return;
    bool allowed = false;
    if (inClass && currentClass) {
        if (visibility == visibilityPrivate)
            allowed = currentClass->name == ownerName;
        else
            allowed = isClassOrParent(ownerName);
    }
    if (!allowed) reportErrorName(Msg::notAccessibleFromClass, name);
}

int SymbolTable::foundClassIndex(const std::string& name) {
    // -1 when the name is no symbol; otherwise the symbol's classIndex, which may itself be
    // negative.
    if (find(name) >= 0 && foundSymbol) return foundSymbol->classIndex;
    return -1;
}

void SymbolTable::addClassIfMissing(const std::string& name, int typeCode) {
    // A name found exactly or as a dotted tail counts as present, so "C" is not added when "a.C"
    // exists.
    if (classList().indexOf(name) >= 0) return;
    ClassRecord* record = new ClassRecord();
    record->name = name;
    record->typeCode = typeCode;
    classList().push_back(record);
}
