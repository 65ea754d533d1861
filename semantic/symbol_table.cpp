/*
 * Implements scoped name lookup over several scopes: nested block scopes by depth, a function's
 * locals and the names it has already pulled in (functionGlobals), the current class's attributes,
 * and the file's globals and functions. find and findIn search these in a fixed order and leave
 * the hit in found, foundSymbol and foundScope. useFoundSymbol then copies the symbol's flags,
 * type, kind and PHP text into the emitter's shared state. lookupIdentifier (for targets) and
 * lookupIdentifierInExpression (for reads) walk the same scopes for currentIdentifier in an order
 * set by the context; they cache entries per block and emit global declarations where one is
 * needed. NameSet is a compact open-addressing string set that lets each undeclared name be
 * reported once.
 */
#include "semantic/symbol_table.h"

#include <cstring>

#include "emit/code_buffer.h"
#include "emit/declarations.h"
#include "emit/state.h"
#include "semantic/messages.h"
#include "semantic/text_util.h"
#include "semantic/types.h"

SymbolTable symbolTable;

// blockDepth is the innermost open block, -1 when none; blockFoundDepth is the depth of the last
// hit from findInDepths.
int blockDepth = -1;
int blockFoundDepth = -1;
int inClass = 0;
int inFunction = 0;
int inBlockScope = 0;

// Makes maxBlockDepth empty lists up front, so no depth below that limit needs the vector to grow.
BlockScopeList::BlockScopeList() {
    scopes.reserve(maxBlockDepth);
    while (size() < maxBlockDepth) scopes.push_back(std::make_unique<SymbolList>());
}

// A negative depth returns a cleared scratch list instead of indexing, so callers always get a
// list. A depth past the end grows the vector to reach it. Each list is held by unique_ptr, so a
// reference handed out earlier stays valid when the vector grows.
SymbolList& BlockScopeList::outside(int depth) {
    if (depth < 0) {
        scratch.clear();
        return scratch;
    }
    while (depth >= size()) scopes.push_back(std::make_unique<SymbolList>());
    return *scopes[static_cast<size_t>(depth)];
}

namespace {

// Linear search that skips null slots and returns the first match's index, or -1.
int indexIn(const std::vector<Symbol*>& scope, const std::string& name) {
    for (size_t i = 0; i < scope.size(); ++i)
        if (scope[i] && scope[i]->name == name) return static_cast<int>(i);
    return -1;
}

int indexInIgnoreCase(const std::vector<Symbol*>& scope, const std::string& name) {
    for (size_t i = 0; i < scope.size(); ++i)
        if (scope[i] && equalsIgnoreCaseBytes(scope[i]->name, name)) return static_cast<int>(i);
    return -1;
}

Symbol* symbolIn(std::vector<Symbol*>& scope, const std::string& name) {
    int index = indexIn(scope, name);
    return index < 0 ? nullptr : scope[index];
}

Symbol* symbolIn(const SymbolList& scope, const std::string& name) {
    int index = scope.indexOf(name);
    return index < 0 ? nullptr : scope[index];
}

}  // namespace

namespace {

// 32-bit hash: each byte is XORed in, then the value is multiplied by a fixed odd constant;
// NameSet masks the result down to its slot count.
uint32_t hashReported(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace

// Names are stored back to back in chars. starts[i] is where name i begins, and the next start, or
// the end of chars, is where it ends.
std::string_view NameSet::at(uint32_t i) const {
    size_t end = i + 1 < starts.size() ? starts[i + 1] : chars.size();
    return std::string_view(chars).substr(starts[i], end - starts[i]);
}

// Linear probing over a power-of-two slot array. A slot holds a name's index + 1, so 0 means empty
// and ends the probe. Returns the matching slot, or null; a set with no slots yet finds nothing.
const uint32_t* NameSet::find(const std::string& name) const {
    if (slots.empty()) return nullptr;
    const size_t mask = slots.size() - 1;
    for (size_t i = hashReported(name) & mask;; i = (i + 1) & mask) {
        if (slots[i] == 0) return nullptr;
        if (at(slots[i] - 1) == name) return &slots[i];
    }
}

// Doubles the slot count (64 the first time) and inserts every name again, including the one just
// appended, which is why insert returns right after calling it.
void NameSet::grow() {
    slots.assign(slots.empty() ? 64 : slots.size() * 2, 0);
    const size_t mask = slots.size() - 1;
    for (uint32_t n = 0; n < starts.size(); ++n) {
        size_t i = hashReported(at(n)) & mask;
        while (slots[i] != 0) i = (i + 1) & mask;
        slots[i] = n + 1;
    }
}

bool NameSet::insert(const std::string& name) {
    if (find(name)) return false;
    starts.push_back(static_cast<uint32_t>(chars.size()));
    chars += name;
    // Grows when the set would be more than three quarters full, e.g. at the 49th name with 64
    // slots (196 > 192); this keeps an empty slot for find to stop on. The first insert always
    // grows, since the slot array starts empty.
    if (starts.size() * 4 > slots.size() * 3) {
        grow();
        return true;
    }
    const size_t mask = slots.size() - 1;
    size_t i = hashReported(name) & mask;
    while (slots[i] != 0) i = (i + 1) & mask;
    // starts.size() after the push is the new name's index plus one, the stored form.
    slots[i] = static_cast<uint32_t>(starts.size());
    return true;
}

void NameSet::clear() {
    chars.clear();
    starts.clear();
    slots.clear();
}

// Per-file reset: points classes at the global classTable, closes all block scopes, clears the
// class and function flags and forgets the names already reported.
void SymbolTable::beginFile() {
    classes = &classTable;
    blockDepth = -1;
    blockFoundDepth = -1;
    inBlockScope = 0;
    inClass = 0;
    inFunction = 0;
    reportedNames.clear();
    reportedClassNames.clear();
}

// Opens depth blockDepth + 1 with empty symbol and cache lists, then adds one to scopeCounter and
// refreshes its text.
void SymbolTable::enterBlockScope() {
    int depth = blockDepth + 1;
    if (depth == maxBlockDepth) reportErrorText("too many nested blocks");
    blockDepth = depth;
    blockFoundDepth = -1;
    blockScopes[depth].clear();
    blockCaches[depth].clear();
    inBlockScope = 1;
    ++scopeCounter;
    updateScopeCounterText();
}

// Records the sizes of the lists a lookup may append to, functionGlobals and the current block's
// cache, so that forgetNamesSince can cut them back.
SymbolTable::NamesMet SymbolTable::namesMet() {
    NamesMet mark;
    mark.functionGlobals = functionGlobals.size();
    mark.depth = blockDepth;
    if (blockDepth >= 0) mark.blockCache = blockCaches[blockDepth].size();
    return mark;
}

void SymbolTable::forgetNamesSince(const NamesMet& mark) {
    if (functionGlobals.size() > mark.functionGlobals) functionGlobals.resize(mark.functionGlobals);
    // The block cache is cut only if the same depth is still innermost; at any other depth that
    // cache has been cleared since or belongs to another block.
    if (mark.depth >= 0 && mark.depth == blockDepth) blockCaches[blockDepth].truncate(mark.blockCache);
}

// Clears the innermost block's lists and pops one depth; inBlockScope stays 1 while an outer block
// is still open. With no block open, it only clears inBlockScope.
void SymbolTable::leaveBlockScope() {
    int depth = blockDepth;
    if (depth < 0) {
        inBlockScope = 0;
        return;
    }
    inBlockScope = depth > 0 ? 1 : 0;
    blockScopes[depth].clear();
    blockCaches[depth].clear();
    blockDepth = depth - 1;
    --scopeCounter;
}

int SymbolTable::find(const std::string& name) { return findIn(name, false); }

int SymbolTable::findIgnoreCase(const std::string& name) { return findIn(name, true); }

// Search order: open blocks, outermost first (foundScope 3); then locals when in a function (4);
// then globals outside a class (1), or the current class's attributes inside one (2). Globals are
// never searched inside a class. A miss sets found to -1 and foundScope to 0 but leaves
// foundSymbol as it was.
int SymbolTable::findIn(const std::string& name, bool ignoreCase) {
    if (inBlockScope && findInDepths(blockScopes, name, ignoreCase)) {
        foundSymbol = blockScopes[blockFoundDepth][found];
        foundScope = 3;
        return found;
    }
    if (inFunction &&
        (found = ignoreCase ? locals.indexOfIgnoreCase(name) : locals.indexOf(name)) >= 0) {
        foundSymbol = locals[found];
        foundScope = 4;
        return found;
    }
    if (!inClass) {
        if ((found = ignoreCase ? globals.indexOfIgnoreCase(name) : globals.indexOf(name)) >= 0) {
            foundSymbol = globals[found];
            foundScope = 1;
            return found;
        }
    } else if (currentClass &&
               (found = ignoreCase ? currentClass->findAttributeIgnoreCase(name)
                                   : currentClass->findAttribute(name)) >= 0) {
        foundSymbol = currentClass->attributes[found];
        foundScope = 2;
        return found;
    }
    found = -1;
    foundScope = 0;
    return -1;
}

bool SymbolTable::findInBlocks(const std::string& name) {
    return findInDepths(blockScopes, name, false);
}

bool SymbolTable::findInBlocksIgnoreCase(const std::string& name) {
    return findInDepths(blockScopes, name, true);
}

bool SymbolTable::findInBlockCaches() { return findInDepths(blockCaches, currentIdentifier, false); }

// Scans depths from 0 up, so an outer block's entry wins over an inner one with the same name; a
// hit sets blockFoundDepth and found.
bool SymbolTable::findInDepths(BlockScopeList& lists, const std::string& name, bool ignoreCase) {
    for (int depth = 0; depth <= blockDepth; ++depth) {
        int index = ignoreCase ? lists[depth].indexOfIgnoreCase(name) : lists[depth].indexOf(name);
        if (index >= 0) {
            blockFoundDepth = depth;
            found = index;
            return true;
        }
    }
    found = -1;
    return false;
}

int SymbolTable::findWorking(const std::string& name) { return found = indexIn(workingScope, name); }

int SymbolTable::findWorkingIgnoreCase(const std::string& name) {
    return found = indexInIgnoreCase(workingScope, name);
}

// Both the name and the type bits of flags must match.
int SymbolTable::findWorkingTyped(const std::string& name, int type) {
    for (size_t i = 0; i < workingScope.size(); ++i) {
        Symbol* symbol = workingScope[i];
        if (symbol && symbol->name == name && static_cast<int>(symbol->flags & symbolTypeMask) == type)
            return found = static_cast<int>(i);
    }
    return found = -1;
}

int SymbolTable::findLocalIgnoreCase(const std::string& name) {
    return found = locals.indexOfIgnoreCase(name);
}

int SymbolTable::findGlobalIgnoreCase(const std::string& name) {
    return found = globals.indexOfIgnoreCase(name);
}

// Copies the symbol's class index, its assigned, static and special-object bits, its type and its
// kind into the emitter's globals. A null foundSymbol leaves all of them unchanged.
void SymbolTable::useFoundSymbol() {
    if (!foundSymbol) return;
    currentClassIndex = foundSymbol->classIndex;
    assignedFlag = foundSymbol->flags & symbolAssigned;
    staticFlag = foundSymbol->flags & symbolStatic;
    specialObjectFlag = foundSymbol->flags & symbolSpecialObject;
    elementsAreArrays = (foundSymbol->flags & symbolArrayElements) != 0;
    currentType = foundSymbol->flags & symbolTypeMask;
    currentKind = static_cast<int>(foundSymbol->kind);
    // A name's text is usually the name, which the caller has just put in
    // codeBuffer: comparing costs less than copying it again.
    const std::string_view text = foundSymbol->phpText();
    if (codeBuffer.size() != text.size() ||
        std::memcmp(codeBuffer.data(), text.data(), text.size()) != 0)
        codeBuffer = text;
}

// Gives 0 when the name is not found; a symbol of function type also sets functionVariable.
int SymbolTable::foundSymbolType(const std::string& name) {
    if (find(name) < 0) return 0;
    int type = foundSymbol->flags & symbolTypeMask;
    if (type == typeFunction) functionVariable = 1;
    return type;
}

int SymbolTable::hasLocalNamed(const std::string& name) { return locals.indexOf(name) >= 0; }

bool SymbolTable::isLocalVar(const std::string& name) {
    for (Symbol* symbol : locals)
        if (symbol && symbol->name == name && (symbol->flags & symbolTypeMask) == typeVar) return true;
    return false;
}

bool SymbolTable::isReportedGlobal(const std::string& name) { return reportedNames.contains(name); }

bool SymbolTable::isReportedInClass(const std::string& name) {
    return reportedClassNames.contains(name);
}

void SymbolTable::updateScopeCounterText() { scopeCounterText = intToText(scopeCounter); }

namespace {

// Sets bit 0x20 of every byte, which lower-cases ASCII letters, so "Foo" and "FOO" both give
// "foo"; the key is used only for equality.
std::string foldedName(const std::string& name) {
    std::string key(name);
    for (char& c : key) c = static_cast<char>(static_cast<unsigned char>(c) | 0x20);
    return key;
}

}  // namespace

// emplace keeps the first index stored for a name, so a later duplicate never replaces it.
void SymbolTable::indexFunction(size_t i) {
    if (functions[i]) {
        functionsByName.emplace(functions[i]->name, static_cast<int>(i));
        functionsByFoldedName.emplace(foldedName(functions[i]->name), static_cast<int>(i));
    }
}

// Index of the first function of that name, -1 when none.
int SymbolTable::indexedFunction(const std::string& name, bool ignoreCase) {
    // Functions are indexed lazily, only those appended since the last call. If the list has
    // shrunk below the count already indexed, both maps are rebuilt from the start.
    if (functionsIndexed > functions.size()) {
        functionsByName.clear();
        functionsByFoldedName.clear();
        functionsIndexed = 0;
    }
    while (functionsIndexed < functions.size()) indexFunction(functionsIndexed++);
    const auto& index = ignoreCase ? functionsByFoldedName : functionsByName;
    auto it = index.find(ignoreCase ? foldedName(name) : name);
    return it == index.end() ? -1 : it->second;
}

// Unless noCheck is set, an exact-case duplicate is reported but still appended, and the index
// keeps pointing at the first one.
void SymbolTable::addFunction(FunctionRecord* record, bool noCheck) {
    if (!record) return;
    if (!noCheck && indexedFunction(record->name, false) >= 0)
        reportErrorName(Msg::alreadyDeclared, record->name);
    functions.push_back(record);
}

int SymbolTable::findGlobalFunctionIgnoreCase(const std::string& name) {
    return found = indexedFunction(name, true);
}

int SymbolTable::findGlobalFunction(const std::string& name) {
    return found = indexedFunction(name, false);
}

// Inside a class the order is: the class's own methods, then inherited ones (with an access
// check), then methods of a PHP parent class; after that, the file's functions by exact name. With
// no match it returns a new empty FunctionRecord, and it sets functionVariable when the name is a
// variable of function type.
FunctionRecord* SymbolTable::findFunction(const std::string& name) {
    functionVariable = 0;
    if (inClass && currentClass) {
        int index = currentClass->findMethod(name);
        if (index >= 0) return currentClass->methods[index];
        std::string owner;
        if (FunctionRecord* inherited = findInheritedMethod(name, owner)) {
            checkMemberAccess(owner, inherited->visibility, name);
            return inherited;
        }
        if (FunctionRecord* inherited = phpInheritedMethod(name)) return inherited;
    }
    int index = indexedFunction(name, false);
    if (index >= 0) return functions[static_cast<size_t>(index)];
    if (find(name) >= 0 && (foundSymbol->flags & symbolTypeMask) == typeFunction) functionVariable = 1;
    return new FunctionRecord();
}

// Function names share the globals list. A case-insensitive clash with any global is reported as a
// duplicate and nothing is added.
void declareFunctionName() {
    if (symbolTable.findGlobalIgnoreCase(currentIdentifier) >= 0) {
        reportErrorName(Msg::duplicateName, codeBuffer);
        return;
    }
    symbolTable.globals.push_back(new Symbol(currentIdentifier, 85, kindFunctionName, 0));
}

// --- Lookups of a name (currentIdentifier) for writing and for reading

namespace {

void use(Symbol* symbol) {
    symbolTable.foundSymbol = symbol;
    symbolTable.useFoundSymbol();
}

void mark(Symbol* symbol) { symbol->flags |= symbolAssigned; }

// A static attribute of the current class is written self::$name: it is a
// class property, not a global.
void useStaticAttributeText(Symbol* symbol) {
    if (symbol->flags & symbolStatic) codeBuffer = "self::$" + stripDollar(std::string(symbol->phpText()));
}

// Adds a copy of the current lookup state (name, codeBuffer text, kind, class index) with the
// given flags to the innermost block's cache, so later lookups in the block find it before the
// outer scopes.
void cache(unsigned flags) {
    symbolTable.blockCaches[blockDepth].push_back(
        new Symbol(currentIdentifier, codeBuffer, flags, static_cast<uint32_t>(currentKind),
                   currentClassIndex));
}

// Searches the cache of every open block, outermost first, for currentIdentifier.
Symbol* cacheEntry() {
    if (!symbolTable.findInBlockCaches()) return nullptr;
    return symbolTable.blockCaches[blockFoundDepth][symbolTable.found];
}

Symbol* outerBlockEntry() {
    if (!symbolTable.findInBlocks(currentIdentifier)) return nullptr;
    return symbolTable.blockScopes[blockFoundDepth][symbolTable.found];
}

Symbol* classAttribute() {
    ClassRecord* owner = symbolTable.currentClass;
    if (!owner) return nullptr;
    int index = owner->findAttribute(currentIdentifier);
    return index < 0 ? nullptr : owner->attributes[index];
}

// assignedFlag comes from the last useFoundSymbol, so this must run after use.
void checkAssigned() {
    if (assignedFlag == 0) reportErrorName(Msg::usedBeforeAssignment, currentIdentifier);
}

// An enumeration item or a function's name: a value of the file's that a
// function or a class reads with no "global" line (it is no variable).
bool isFileValue(const Symbol* symbol) {
    return symbol->kind == kindEnumItem || symbol->kind == kindFunctionName;
}

// Lookup steps for a target; false when the lookup ended early (no
// constant check).
bool findTarget() {
    // The context sets the order of the search: top level uses globals, and a class body uses
    // attributes. A function checks locals, then names it has pulled in, then attributes or
    // globals. A block checks its cache, itself, outer blocks, then the function, class and global
    // scopes. False means not found, or a cached or pulled-in name was hit; lookupIdentifier then
    // skips its constant check.
    SymbolTable& table = symbolTable;
    const std::string& name = currentIdentifier;
    bool inBlock = inBlockScope != 0;
    Symbol* symbol;

    if (!inBlock && !inFunction && !inClass) {
        if (!(symbol = symbolIn(table.globals, name))) return reportNotDeclared(name), false;
        use(symbol);
        mark(symbol);
        return true;
    }
    if (!inBlock && !inFunction) {
        if (!(symbol = classAttribute())) return reportNotDeclared(name), false;
        use(symbol);
        mark(symbol);
        return true;
    }
    if (!inBlock) {
        if ((symbol = symbolIn(table.locals, name))) {
            use(symbol);
            mark(symbol);
            return true;
        }
        if ((symbol = symbolIn(table.functionGlobals, name))) {
            // Already pulled into this function by an earlier lookup, so nothing is marked or
            // emitted again.
            use(symbol);
            return false;
        }
        if (inClass) {
            if ((symbol = classAttribute())) {
                use(symbol);
                mark(symbol);
                if (symbol->flags & symbolStatic)
                    useStaticAttributeText(symbol);
                else
                    table.functionGlobals.push_back(symbol);
                return true;
            }
            if (loadClassAttribute(name)) return true;
            return reportNotDeclared(name), false;
        }
        if (!(symbol = symbolIn(table.globals, name))) return reportNotDeclared(name), false;
        use(symbol);
        // A global written in a function needs a global declaration emitted first; from then on it
        // counts as assigned.
        emitGlobalDeclaration();
        assignedFlag = symbolAssigned;
        mark(symbol);
        table.functionGlobals.push_back(symbol);
        return true;
    }

    // In a block scope.
    if ((symbol = cacheEntry())) {
        use(symbol);
        return false;
    }
    if ((symbol = symbolIn(table.blockScopes[blockDepth], name))) {
        use(symbol);
        mark(symbol);
        return true;
    }
    if ((symbol = outerBlockEntry())) {
        use(symbol);
        // An outer block's unassigned variable is cached in this block as assigned; the outer
        // symbol's own flags stay unassigned.
        if (!(symbol->flags & symbolAssigned)) cache(currentType | symbolAssigned);
        return true;
    }
    if (inFunction) {
        if ((symbol = symbolIn(table.functionGlobals, name))) {
            use(symbol);
            return false;
        }
        if ((symbol = symbolIn(table.locals, name))) {
            use(symbol);
            if (!(symbol->flags & symbolAssigned)) cache(currentType | symbolAssigned);
            return true;
        }
    }
    if (inClass) {
        if ((symbol = classAttribute())) {
            use(symbol);
            if (inFunction) useStaticAttributeText(symbol);
            // The cache entry keeps the type and the static bit but not the assigned bit.
            if (!(symbol->flags & symbolAssigned)) cache(currentType | staticFlag);
            return true;
        }
        if (loadClassAttribute(name)) return true;
        return reportNotDeclared(name), false;
    }
    if (!(symbol = symbolIn(table.globals, name))) return reportNotDeclared(name), false;
    use(symbol);
    // A global written inside a block is cached as assigned; inside a function its global
    // declaration is also emitted.
    cache(currentType | symbolAssigned);
    if (inFunction) emitGlobalDeclaration();
    return true;
}

// A global read from a class body: only an enumeration item is visible
// there, anything else is reported. False when no global has the name.
bool readGlobalFromClass(const std::string& name) {
    Symbol* symbol = symbolIn(symbolTable.globals, name);
    if (!symbol) return false;
    use(symbol);
    // Enumeration items and function names can be read from a class and are checked for
    // assignment; any other global is reported but still used.
    if (isFileValue(symbol))
        checkAssigned();
    else
        reportErrorName(Msg::notAccessibleFromClass, name);
    return true;
}

}  // namespace

void lookupIdentifier() {
    if (!findTarget()) return;
    // Writing to any kind from kindEnumItem to lastConstantKind is reported as assigning a
    // constant.
    if (currentKind >= kindEnumItem && currentKind <= lastConstantKind) {
        reportErrorName(Msg::constantAssigned, currentIdentifier);
        // an enumeration item's text is its value: "$5=..." would not parse
        codeBuffer = currentIdentifier;
    }
}

// Reads search in a different order from targets: a block's own entries come before its cache, and
// in a class a class attribute may be loaded before the attribute list is searched. currentType
// starts at 0, so a miss leaves the expression untyped.
void lookupIdentifierInExpression() {
    if (inLvalue) {
        lookupIdentifier();
        return;
    }
    currentType = 0;
    SymbolTable& table = symbolTable;
    const std::string& name = currentIdentifier;
    bool inBlock = inBlockScope != 0;
    Symbol* symbol;

    if (!inBlock && !inFunction && !inClass) {
        if (!(symbol = symbolIn(table.globals, name))) return reportNotDeclared(name);
        use(symbol);
        checkAssigned();
        return;
    }
    // In a class body outside a method, attributes come first, then the globals through
    // readGlobalFromClass; a name found nowhere is reported as of unknown scope.
    if (!inBlock && !inFunction) {
        if (loadClassAttribute(name)) return;
        if ((symbol = classAttribute())) {
            // a value that uses it is set by the constructor or after the class
            use(symbol);
            useStaticAttributeText(symbol);
            return;
        }
        if (readGlobalFromClass(name)) return;
        reportErrorName(Msg::unknownScope, name);
        return;
    }
    if (!inBlock) {
        if ((symbol = symbolIn(table.locals, name))) {
            use(symbol);
            checkAssigned();
            return;
        }
        // A name already pulled into this function is used as it is, with no assignment check.
        if ((symbol = symbolIn(table.functionGlobals, name))) return use(symbol);
        if (inClass) {
            if ((symbol = classAttribute())) {
                use(symbol);
                if (symbol->flags & symbolStatic)
                    useStaticAttributeText(symbol);
                else
                    table.functionGlobals.push_back(symbol);
                return;
            }
            if (loadClassAttribute(name)) return;
            if (readGlobalFromClass(name)) return;
            return reportNotDeclared(name);
        }
        if (!(symbol = symbolIn(table.globals, name))) return reportNotDeclared(name);
        use(symbol);
        // Enumeration items and function names need no global line, yet the symbol is still added
        // to functionGlobals.
        if (!isFileValue(symbol)) emitGlobalDeclaration();
        table.functionGlobals.push_back(symbol);
        return;
    }

    // In a block scope.
    if ((symbol = symbolIn(table.blockScopes[blockDepth], name))) {
        use(symbol);
        checkAssigned();
        return;
    }
    if ((symbol = cacheEntry())) return use(symbol);
    if ((symbol = outerBlockEntry())) {
        use(symbol);
        checkAssigned();
        return;
    }
    if (inFunction) {
        if ((symbol = symbolIn(table.locals, name))) {
            use(symbol);
            checkAssigned();
            return;
        }
        if ((symbol = symbolIn(table.functionGlobals, name))) return use(symbol);
    }
    if (inClass) {
        if (loadClassAttribute(name)) return;
        if ((symbol = classAttribute())) {
            use(symbol);
            if (inFunction) useStaticAttributeText(symbol);
            return;
        }
        if ((symbol = symbolIn(table.globals, name))) {
            use(symbol);
            if (!isFileValue(symbol)) reportErrorName(Msg::notAccessibleFromClass, name);
            return;
        }
        return reportNotDeclared(name);
    }
    if (!(symbol = symbolIn(table.globals, name))) return reportNotDeclared(name);
    use(symbol);
    // Outside a function, or for an enumeration item or function name, the global is read directly
    // with an assignment check. Only inside a function is a global line emitted and the symbol
    // cached for this block, keeping its assigned bit.
    if (!inFunction || isFileValue(symbol)) {
        checkAssigned();
        return;
    }
    emitGlobalDeclaration();
    cache(currentType | assignedFlag);
}
