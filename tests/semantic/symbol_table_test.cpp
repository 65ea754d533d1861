// The symbol table: search order, block scopes, the lookups with their
// marks, caches and "global" lines, and the not-declared reports.
#include "semantic_fixture.h"

namespace {

// The two helpers differ only in the lookup they run: lookupIdentifierInExpression for reads, and
// lookupIdentifier for assignment targets, which sets the assigned mark 64.
class Lookups : public SemanticTest {
public:
    // Looks `name` up for reading (or as a target) and returns the
    // diagnostics; codeBuffer and currentType hold the result.
    static std::string read(const std::string& name) {
        currentIdentifier = name;
        return diagnostics([] { lookupIdentifierInExpression(); });
    }
    static std::string assign(const std::string& name) {
        currentIdentifier = name;
        return diagnostics([] { lookupIdentifier(); });
    }
    // Clearing functionGlobals starts a new function, so a global used again emits a fresh
    // "global" line.
    static void enterFunction() {
        inFunction = 1;
        symbolTable.locals.clear();
        symbolTable.functionGlobals.clear();
    }
};

// foundScope tells where find matched: 1 globals, 4 locals, 3 a block, 2 class attributes, and 0
// with a return of -1 when nothing matched.
TEST_F(Lookups, FindSearchesBlocksLocalsThenGlobalsOrAttributes) {
    symbolTable.globals.push_back(symbol("x", 5));
    EXPECT_EQ(symbolTable.find("x"), 0);
    EXPECT_EQ(symbolTable.foundScope, 1);
    enterFunction();
    symbolTable.locals.push_back(symbol("x", 10));
    symbolTable.find("x");
    EXPECT_EQ(symbolTable.foundScope, 4);
    EXPECT_EQ(symbolTable.foundSymbol->flags, 10u);
    symbolTable.enterBlockScope();
    symbolTable.blockScopes[0].push_back(symbol("x", 7));
    symbolTable.enterBlockScope();
    symbolTable.enterBlockScope();
    symbolTable.blockScopes[2].push_back(symbol("x", 3));
    EXPECT_EQ(symbolTable.find("x"), 0);
    EXPECT_EQ(symbolTable.foundScope, 3);
    EXPECT_EQ(blockFoundDepth, 0);  // the outermost block wins
    EXPECT_EQ(symbolTable.foundSymbol->flags, 7u);
    // Only findIgnoreCase matches "X"; find is case sensitive, and its miss also resets foundScope
    // to 0.
    EXPECT_EQ(symbolTable.findIgnoreCase("X"), 0);
    EXPECT_EQ(symbolTable.find("X"), -1);
    EXPECT_EQ(symbolTable.foundScope, 0);
    for (int i = 0; i < 3; ++i) symbolTable.leaveBlockScope();
    EXPECT_EQ(blockDepth, -1);
    EXPECT_EQ(inBlockScope, 0);
    inFunction = 0;
    // With inFunction back at 0, an open class's attribute is what find matches, at scope 2.
    openClass("K")->addAttribute(symbol("x", 13));
    symbolTable.find("x");
    EXPECT_EQ(symbolTable.foundScope, 2);  // globals are not searched inside a class
    EXPECT_EQ(symbolTable.find("y"), -1);
}

TEST_F(Lookups, BlockScopesPastTheLimitAreReportedAndStillWork) {
    // Entering 130 blocks prints the limit message once, not once per extra block.
    EXPECT_EQ(diagnostics([] {
                  for (int i = 0; i < 130; ++i) symbolTable.enterBlockScope();
              }),
              "t.vel L1: too many nested blocks\n");
    // Depth keeps advancing past the limit. 130 entries give depth 129, and scopeCounterText
    // counts all 130.
    EXPECT_EQ(blockDepth, 129);
    EXPECT_EQ(symbolTable.scopeCounterText, "130");
    // Flags 5 | 64 give a symbol of type 5 already marked assigned, so reading it in the deepest
    // block prints nothing.
    symbolTable.blockScopes[blockDepth].push_back(symbol("deep", 5 | 64));
    EXPECT_EQ(read("deep"), "");
    EXPECT_EQ(currentType, 5);
    for (int i = 0; i < 130; ++i) symbolTable.leaveBlockScope();
    EXPECT_EQ(blockDepth, -1);
    EXPECT_EQ(inBlockScope, 0);
    symbolTable.leaveBlockScope();  // unbalanced: nothing below the outermost
    EXPECT_EQ(blockDepth, -1);
    EXPECT_TRUE(symbolTable.blockScopes[-1].empty());
}

// At top level the assigned mark 64 lives on the global symbol itself. A read copies the PHP text
// into codeBuffer and the type into currentType. An unmarked y is reported until an assignment
// sets 64 on it.
TEST_F(Lookups, TopLevelReadsAndTargets) {
    Symbol* x = symbol("x", 5 | 64);
    x->setPhpText("$x");
    Symbol* y = symbol("y", 10);
    symbolTable.globals = {x, y};
    EXPECT_EQ(read("x"), "");
    EXPECT_EQ(codeBuffer, "$x");
    EXPECT_EQ(currentType, 5);
    EXPECT_EQ(read("y"), "t.vel L1: \"y\" used before assignment\n");
    EXPECT_EQ(assign("y"), "");
    EXPECT_EQ(y->flags & 64, 64u);
    EXPECT_EQ(read("y"), "");
    currentType = 5;
    // z is reported once, currentType drops to 0, and later reads and assignments of z stay
    // silent.
    EXPECT_EQ(read("z"), "t.vel L1: \"z\" not declared\n");
    EXPECT_EQ(currentType, 0);
    EXPECT_EQ(read("z"), "");
    EXPECT_EQ(assign("z"), "");
    inLvalue = 1;  // names inside a target take the target's lookup
    EXPECT_EQ(read("x"), "");
    inLvalue = 0;
    // Top-level lookups never write a "global" line.
    EXPECT_EQ(output(), "");
}

TEST_F(Lookups, ConstantsAndEnumItemsCannotBeAssigned) {
    // The third argument is the kind. Kinds 4 and 3 refuse assignment, while kind 2 accepts it.
    symbolTable.globals = {symbol("K", 5 | 64, 4), symbol("RED", 5 | 64, 3), symbol("v", 5, 2)};
    EXPECT_EQ(assign("K"), "t.vel L1: \"K\" is constant, can't be assigned\n");
    EXPECT_EQ(assign("RED"), "t.vel L1: \"RED\" is constant, can't be assigned\n");
    EXPECT_EQ(assign("v"), "");
}

// Inside a function, the first read or write of a global prints "global $total;" once, and later
// uses print nothing more. The kind-3 RED prints no line.
TEST_F(Lookups, GlobalsUsedInAFunctionAreDeclaredOnce) {
    symbolTable.globals = {symbol("total", 5 | 64), symbol("RED", 5 | 64, 3)};
    enterFunction();
    EXPECT_EQ(read("total"), "");
    EXPECT_EQ(read("total"), "");
    EXPECT_EQ(assign("total"), "");
    EXPECT_EQ(read("RED"), "");
    EXPECT_EQ(output(), "global $total;\n");
    enterFunction();  // the next function declares it again
    EXPECT_EQ(assign("total"), "");
    EXPECT_EQ(output(), "global $total;\nglobal $total;\n");
    EXPECT_EQ(read("missing"), "t.vel L1: \"missing\" not declared\n");
}

// Inside a block, assigning a local marks a copy in the block's cache, not the local itself.
// Leaving the block drops the cache, so the local reads as unassigned again.
TEST_F(Lookups, LocalsAssignedInABlockStayUnassignedAfterIt) {
    enterFunction();
    Symbol* n = symbol("n", 5);
    symbolTable.locals = {n};
    symbolTable.enterBlockScope();
    EXPECT_EQ(assign("n"), "");
    EXPECT_EQ(n->flags & 64, 0u);
    ASSERT_EQ(symbolTable.blockCaches[0].size(), 1u);
    EXPECT_EQ(symbolTable.blockCaches[0][0]->flags, 5u | 64);
    EXPECT_EQ(read("n"), "");  // the block's cache carries the mark
    symbolTable.leaveBlockScope();
    EXPECT_EQ(read("n"), "t.vel L1: \"n\" used before assignment\n");
}

// A name from an outer block also gets a marked copy in the current block's cache
// (blockCaches[1]). A name declared in the current block is marked in place, so the cache stays at
// one entry.
TEST_F(Lookups, BlockNamesAndOuterBlocks) {
    symbolTable.enterBlockScope();
    Symbol* outer = symbol("i", 5);
    symbolTable.blockScopes[0].push_back(outer);
    symbolTable.enterBlockScope();
    EXPECT_EQ(read("i"), "t.vel L1: \"i\" used before assignment\n");
    EXPECT_EQ(assign("i"), "");
    EXPECT_EQ(outer->flags & 64, 0u);
    EXPECT_EQ(symbolTable.blockCaches[1].size(), 1u);
    EXPECT_EQ(read("i"), "");
    symbolTable.blockScopes[1].push_back(symbol("j", 10));
    EXPECT_EQ(assign("j"), "");
    EXPECT_EQ(read("j"), "");
    EXPECT_TRUE(symbolTable.blockCaches[1].size() == 1u);
    symbolTable.leaveBlockScope();
    symbolTable.leaveBlockScope();
}

// In a block of a function, the global line is written once. The cache then answers the second
// read, which adds no line.
TEST_F(Lookups, GlobalsInABlockOfAFunction) {
    symbolTable.globals = {symbol("g", 5 | 64)};
    enterFunction();
    symbolTable.enterBlockScope();
    EXPECT_EQ(read("g"), "");
    EXPECT_EQ(output(), "global $g;\n");
    EXPECT_EQ(read("g"), "");  // found in the block's cache now
    EXPECT_EQ(output(), "global $g;\n");
    symbolTable.leaveBlockScope();
    inFunction = 0;
    // A block at top level is no function, so assigning g prints no global line.
    symbolTable.enterBlockScope();  // at top level: no global line
    EXPECT_EQ(assign("g"), "");
    EXPECT_EQ(output(), "global $g;\n");
    symbolTable.leaveBlockScope();
}

// Inside a class, a global of the default kind is refused while kind 3 is allowed. An unknown name
// is "unknow scope" in the class body but "not declared" in a method.
TEST_F(Lookups, InsideAClass) {
    symbolTable.globals = {symbol("total", 5 | 64), symbol("RED", 5 | 64, 3)};
    ClassRecord* shape = openClass("Shape");
    Symbol* width = symbol("width", 5 | 64);
    Symbol* count = symbol("count", 5 | 64 | 128);
    shape->addAttribute(width);
    shape->addAttribute(count);
    // Class body.
    EXPECT_EQ(read("width"), "");
    EXPECT_EQ(read("total"), "t.vel L1: \"total\" not accessible from a class\n");
    EXPECT_EQ(read("RED"), "");
    EXPECT_EQ(read("nothing"), "t.vel L1: \"nothing\" unknow scope\n");
    // A method.
    enterFunction();
    EXPECT_EQ(read("width"), "");
    // In a method a plain attribute's text is its bare name, while the static attribute (128)
    // becomes "self::$count" for reads and targets, inside a block too.
    EXPECT_EQ(codeBuffer, "width");
    EXPECT_EQ(read("total"), "t.vel L1: \"total\" not accessible from a class\n");
    EXPECT_EQ(read("RED"), "");
    EXPECT_EQ(read("count"), "");
    EXPECT_EQ(codeBuffer, "self::$count");
    EXPECT_EQ(assign("count"), "");
    EXPECT_EQ(codeBuffer, "self::$count");
    symbolTable.enterBlockScope();
    EXPECT_EQ(read("count"), "");
    EXPECT_EQ(codeBuffer, "self::$count");
    EXPECT_EQ(assign("count"), "");
    EXPECT_EQ(codeBuffer, "self::$count");
    symbolTable.leaveBlockScope();
    EXPECT_EQ(output(), "");  // a static attribute is no global
    EXPECT_EQ(read("ghost"), "t.vel L1: \"ghost\" not declared\n");
    // The first report of ghost covers the later assignment, so the assignment prints nothing.
    EXPECT_EQ(assign("ghost"), "");  // reported once inside classes
}

TEST_F(Lookups, InheritedAttributesThroughTheParent) {
    ClassRecord* base = openClass("Base");
    base->addAttribute(symbol("size", 5 | 64));
    base->addAttribute(symbol("made", 5 | 64 | 128));
    // Closing Base before opening Box lets Box name it as parent; its attributes, static ones
    // included, are then found from Box's methods.
    symbolTable.endClass();
    openClass("Box", "Base");
    enterFunction();
    EXPECT_EQ(read("size"), "");
    EXPECT_EQ(currentType, 5);
    EXPECT_EQ(assign("made"), "");
    EXPECT_EQ(codeBuffer, "self::$made");
    EXPECT_EQ(output(), "");
}

TEST_F(Lookups, FunctionsAndFunctionNames) {
    FunctionRecord* f = function("f", {});
    // All three records are stored. Only the second, added without the true flag, reports the
    // repeated name.
    EXPECT_EQ(diagnostics([&] {
                  symbolTable.addFunction(f);
                  symbolTable.addFunction(function("f", {5}));
                  symbolTable.addFunction(function("f", {10}), true);
              }),
              "t.vel L1: \"f\" already declared\n");
    EXPECT_EQ(symbolTable.functions.size(), 3u);
    EXPECT_EQ(symbolTable.findFunction("f"), f);
    EXPECT_EQ(symbolTable.findGlobalFunctionIgnoreCase("F"), 0);
    EXPECT_EQ(symbolTable.findGlobalFunction("F"), -1);
    // Found by name however many come before, the first of each name.
    for (int i = 0; i < 3000; ++i)
        symbolTable.addFunction(function("g" + std::to_string(i), {}), true);
    FunctionRecord* upper = function("G7", {});
    symbolTable.addFunction(upper, true);
    // Indexes count every record added: f at 0 to 2, g0 at 3, so g2999 is 3002 and G7 is 3003. The
    // case-blind search stops at the first match, g7 at 3 + 7 = 10.
    EXPECT_EQ(symbolTable.findGlobalFunction("g2999"), 3002);
    EXPECT_EQ(symbolTable.findGlobalFunction("G7"), 3003);
    EXPECT_EQ(symbolTable.findGlobalFunctionIgnoreCase("G7"), 10);
    EXPECT_EQ(symbolTable.findFunction("G7"), upper);
    EXPECT_EQ(symbolTable.findGlobalFunction("g3000"), -1);

    // A global of type 21 makes findFunction return a record named "?" and set functionVariable to
    // 1. An unknown name also gets "?" but sets functionVariable to 0.
    symbolTable.globals.push_back(symbol("callback", 21 | 64));
    EXPECT_EQ(symbolTable.findFunction("callback")->name, "?");
    EXPECT_EQ(symbolTable.functionVariable, 1);
    EXPECT_EQ(symbolTable.findFunction("none")->name, "?");
    EXPECT_EQ(symbolTable.functionVariable, 0);

    ClassRecord* shape = openClass("Shape");
    FunctionRecord* method = function("f", {});
    shape->addMethod(method);
    // While a class is open, its method named f is returned before the global f.
    EXPECT_EQ(symbolTable.findFunction("f"), method);
    symbolTable.endClass();

    currentIdentifier = "main";
    EXPECT_EQ(diagnostics([] { declareFunctionName(); }), "");
    // The declared name is a global with flags 85, which is 21 | 64: type 21 already marked
    // assigned.
    EXPECT_EQ(symbolTable.globals.back()->flags, 85u);
    EXPECT_EQ(symbolTable.globals.back()->kind, static_cast<unsigned>(kindFunctionName));
    currentIdentifier = "MAIN";
    codeBuffer = "MAIN";
    // "MAIN" differs from "main" only in case and still counts as a duplicate, and the message
    // takes the name from codeBuffer.
    EXPECT_EQ(diagnostics([] { declareFunctionName(); }), "t.vel L1: \"MAIN\" duplicate name\n");
}

TEST_F(Lookups, UseFoundSymbolLoadsTheState) {
    // The flags 15 | 64 | 128 | 256 are split apart: type 15, then the assigned, static and
    // special-object marks each keep their bit value. The kind is 2, the class index 3, and the
    // PHP text goes to codeBuffer.
    Symbol* s = new Symbol("o", "$o", 15 | 64 | 128 | 256, 2, 3);
    symbolTable.foundSymbol = s;
    symbolTable.useFoundSymbol();
    EXPECT_EQ(currentType, 15);
    EXPECT_EQ(assignedFlag, 64);
    EXPECT_EQ(staticFlag, 128);
    EXPECT_EQ(specialObjectFlag, 256);
    EXPECT_EQ(currentKind, 2);
    EXPECT_EQ(currentClassIndex, 3);
    EXPECT_EQ(codeBuffer, "$o");
    enterFunction();
    symbolTable.locals.push_back(symbol("a", 16));
    // hasLocalNamed returns 1 or 0 and is case sensitive.
    EXPECT_EQ(symbolTable.hasLocalNamed("a"), 1);
    EXPECT_EQ(symbolTable.hasLocalNamed("A"), 0);
    EXPECT_TRUE(symbolTable.isLocalVar("a"));
}

// A top-level report goes to the global list only, and beginFile clears the lists, so the same
// name is reported again in the next file.
TEST_F(Lookups, NotDeclaredListsAreClearedForEachFile) {
    EXPECT_EQ(read("u"), "t.vel L1: \"u\" not declared\n");
    EXPECT_TRUE(symbolTable.isReportedGlobal("u"));
    EXPECT_FALSE(symbolTable.isReportedInClass("u"));
    symbolTable.beginFile();
    EXPECT_EQ(read("u"), "t.vel L1: \"u\" not declared\n");
}

}  // namespace

namespace {

// The names reported as not declared: each is found again whatever came
// after it, the case counts, and an empty name is a name too.
TEST(ReportedNames, EachNameOnceThroughGrowth) {
    // insert returns true only for a new name, and contains compares with case. The 5000 names
    // check lookups while the set grows. clear empties it so names can be added again.
    NameSet names;
    EXPECT_FALSE(names.contains("u0"));
    for (int i = 0; i < 5000; ++i)
        EXPECT_TRUE(names.insert("u" + std::to_string(i)));
    EXPECT_FALSE(names.insert("u0"));
    EXPECT_FALSE(names.insert("u4999"));
    EXPECT_TRUE(names.contains("u2500"));
    EXPECT_FALSE(names.contains("U2500"));
    EXPECT_FALSE(names.contains("u5000"));
    EXPECT_TRUE(names.insert(""));
    EXPECT_FALSE(names.insert(""));
    EXPECT_EQ(names.size(), 5001u);
    names.clear();
    EXPECT_FALSE(names.contains("u1"));
    EXPECT_TRUE(names.insert("u1"));
}

}  // namespace
