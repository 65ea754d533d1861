// The parser's own state: the call frames that keep each call's arguments,
// and the save-and-restore stacks of the actions.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "emit/emit.h"
#include "harness.h"
#include "parser/state.h"
#include "semantic/semantic.h"

namespace {

// Each test starts from `startRun` with `sourceFileName` set to "t.vel", the name the underflow
// reports carry ("t.vel L1: ...").
class ParserState : public ::testing::Test {
protected:
    void SetUp() override
    {
        startRun();
        sourceFileName = "t.vel";
    }

    // Runs `action` and returns what it printed on standard output.
    template <class Action>
    static std::string diagnostics(Action action)
    {
        ::testing::internal::CaptureStdout();
        // Capture starts before `action` runs, and `GetCapturedStdout` ends it, so each call
        // returns only that action's output.
        action();
        return ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(ParserState, EveryArgumentIsStored)
{
    // a predefined method's text is built from its frame: no argument may
    // be dropped (merge takes any number)
    pushCallFrame();
    // `currentClassIndex` is set before each argument is added, and `callArgument(9)` later gives
    // back 9, so the frame keeps a class index with each argument.
    for (int i = 0; i < 12; ++i) {
        currentClassIndex = i;
        addCallArgument("a" + std::to_string(i));
    }
    EXPECT_EQ(currentArgumentCount, 12);
    EXPECT_EQ(callArgumentCount(), 12);
    currentClassIndex = -5;
    // With 12 arguments the indexes run 0..11, so 12 is out of range: it gives "" and leaves
    // `currentClassIndex` at -5.
    EXPECT_EQ(callArgument(12), "");
    EXPECT_EQ(currentClassIndex, -5);
    EXPECT_EQ(callArgument(9), "a9");
    EXPECT_EQ(currentClassIndex, 9);
    EXPECT_EQ(callArgument(-1), "");
    EXPECT_EQ(callArgumentTexts().size(), 12u);
    EXPECT_EQ(callArgumentTexts().back(), "a11");
    popCallFrame();
}

TEST_F(ParserState, NestedCallFramesRestoreTheOuterCall)
{
    FunctionRecord outer("outer"), inner("inner");
    const BuiltinEntry outerRow{}, innerRow{};   // the rows each call found
    // These are nulled before the first push so that the last pop can be checked against null.
    currentCall = nullptr;
    methodTable.found = nullptr;
    // `currentCall` and `methodTable.found` are set after each push, so the next push saves them
    // and its pop brings them back.
    pushCallFrame();   // the outer call's frame
    currentCall = &outer;
    methodTable.found = &outerRow;
    addCallArgument("$x");
    addCallArgument("$y");

    pushCallFrame();   // a call inside the second argument
    currentCall = &inner;
    methodTable.found = &innerRow;
    addCallArgument("1");
    EXPECT_EQ(callDepth, 2);
    EXPECT_EQ(currentArgumentCount, 1);
    popCallFrame();

    EXPECT_EQ(currentCall, &outer);
    EXPECT_EQ(methodTable.found, &outerRow);
    EXPECT_EQ(currentArgumentCount, 2);
    EXPECT_EQ(callArgument(1), "$y");
    popCallFrame();
    EXPECT_EQ(currentCall, nullptr);
    EXPECT_EQ(methodTable.found, nullptr);
    EXPECT_EQ(callDepth, 0);

    // A pop at depth 0 must neither go negative nor report an underflow.
    popCallFrame();   // an unpaired pop changes nothing
    EXPECT_EQ(callDepth, 0);
}

TEST_F(ParserState, DeepCallNestingGrows)
{
    // Each of the 1000 frames holds its own argument at index 0, and popping in reverse order
    // shows that each one is intact.
    for (int i = 0; i < 1000; ++i) {
        pushCallFrame();
        addCallArgument(std::to_string(i));
    }
    for (int i = 999; i >= 0; --i) {
        EXPECT_EQ(callArgument(0), std::to_string(i));
        popCallFrame();
    }
    EXPECT_EQ(callDepth, 0);
}

// Each case pairs one stack's pop with the name its underflow report should give.
struct UnderflowCase {
    const char* name;
    std::function<void()> pop;
    const char* stack;   // name in the report, or null for a silent pop
};

TEST_F(ParserState, RestoresWithNothingSaved)
{
    const std::vector<UnderflowCase> cases = {
        {"identifier", popIdentifierSlot, "identifier"},
        {"indice", popIndiceContext, "indice"},
        {"reference", popReference, "reference"},
        {"loop kind", popLoopKind, nullptr},
        {"not in", popNotInFlag, nullptr},
        {"counter", popCounter, nullptr},
        {"int", [] { EXPECT_EQ(popInt(), 0); }, nullptr},
        {"string", [] { EXPECT_EQ(popString(), ""); }, nullptr},
    };
    for (const UnderflowCase& c : cases) {
        // Reset for each case, so the count checked below comes from this pop alone.
        errorCount = 0;
        std::string text = diagnostics(c.pop);
        if (c.stack) {
            EXPECT_EQ(text, std::string("Internal error [0] line 1\nt.vel L1: stack underflow in ") +
                                c.stack + "\n")
                << c.name;
            // The one reported underflow counts as two errors, one for each line printed.
            EXPECT_EQ(errorCount, 2) << c.name;
        } else {
            EXPECT_EQ(text, "") << c.name;
            EXPECT_EQ(errorCount, 0) << c.name;
        }
    }
    // Popping the empty identifier slot stack leaves the index at 0.
    EXPECT_EQ(identifierIndex, 0);
}

TEST_F(ParserState, SavedValuesComeBack)
{
    loopKind = 1;
    pushLoopKind();
    loopKind = 2;
    popLoopKind();
    EXPECT_EQ(loopKind, 1);

    currentIdentifier = "a";
    memberName = "m";
    codeBuffer = "$a";
    pushIndiceContext();
    currentIdentifier = memberName = codeBuffer = "?";
    popIndiceContext();
    EXPECT_EQ(currentIdentifier + memberName + codeBuffer, "am$a");

    argumentIndex = 3;
    currentType = 10;
    currentIdentifier = "s";
    codeBuffer = "$s";
    const BuiltinEntry row{};
    calleeIndex = 27;
    calleeRow = &row;
    callKind = 2;
    currentClassIndex = 4;
    // Eight values are saved here; all of them are changed below, so the checks prove that
    // `popReference` restores each one.
    pushReference();
    argumentIndex = currentType = callKind = currentClassIndex = 0;
    calleeIndex = -1;
    calleeRow = nullptr;
    currentIdentifier = codeBuffer = "";
    popReference();
    EXPECT_EQ(argumentIndex, 3);
    EXPECT_EQ(currentType, 10);
    EXPECT_EQ(currentIdentifier, "s");
    EXPECT_EQ(codeBuffer, "$s");
    EXPECT_EQ(calleeIndex, 27);
    EXPECT_EQ(calleeRow, &row);
    EXPECT_EQ(callKind, 2);
    EXPECT_EQ(currentClassIndex, 4);
}

TEST_F(ParserState, CountersAndSlots)
{
    // Each push starts a new counter: the inner one reads 2 after two increments, and the pop
    // brings back the outer one at 1.
    pushCounter();
    incCounter();
    pushCounter();
    incCounter();
    incCounter();
    EXPECT_EQ(getCounter(), 2);
    popCounter();
    EXPECT_EQ(getCounter(), 1);
    popCounter();

    currentType = 10;
    // The slot keeps the name together with `currentType` at the time it is set;
    // `nextIdentifierSlot` moves on, and the pop returns to "first" with type 10.
    setIdentifierSlot("first");
    nextIdentifierSlot();
    currentType = 5;
    setIdentifierSlot("second");
    EXPECT_EQ(identifierSlotName(), "second");
    EXPECT_EQ(identifierSlotType(), 5);
    popIdentifierSlot();
    EXPECT_EQ(identifierSlotName(), "first");
    EXPECT_EQ(identifierSlotType(), 10);
}

// Every growing stack takes far more than the 128 entries of the data model.
TEST_F(ParserState, StacksGrowBeyondTheirModelSize)
{
    // 2000 entries on each of five stacks, far past 128.
    const int n = 2000;
    for (int i = 0; i < n; ++i) {
        pushCounter();
        incCounter();
        currentType = i % 36;
        setIdentifierSlot("v" + std::to_string(i));
        nextIdentifierSlot();
        pushInt(i);
        pushString(std::to_string(i));
    }
    for (int i = n - 1; i >= 0; --i) {
        // Each counter was incremented once after its push, so each reads 1 as the counters are
        // popped in reverse order.
        EXPECT_EQ(getCounter(), 1);
        popCounter();
        popIdentifierSlot();
        EXPECT_EQ(identifierSlotName(), "v" + std::to_string(i));
        EXPECT_EQ(popInt(), i);
        EXPECT_EQ(popString(), std::to_string(i));
    }
    // No stack reported an underflow while the 2000 entries were pushed and popped.
    EXPECT_EQ(errorCount, 0);
}

}  // namespace
