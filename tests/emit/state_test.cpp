/*
 * Checks the emitter's saved-state stacks. A pop with nothing saved either reports an underflow or
 * quietly returns 0. The generator counter and the list-operator stack hold thousands of entries
 * and unwind in reverse order.
 */
#include "emit_fixture.h"

#include <functional>
#include <vector>

namespace {

using EmitState = EmitTest;

TEST_F(EmitState, RestoresWithNothingSaved)
{
    errorCount = 0;
    EXPECT_EQ(diagnostics(decGenerator),
              "Internal error [0] line 1\nt.vel L1: stack underflow in generator\n");
    EXPECT_EQ(errorCount, 2);
    EXPECT_EQ(generatorCounter, 0);
    errorCount = 0;
    EXPECT_EQ(diagnostics([] { EXPECT_EQ(popListOperator(), 0); }), "");
    EXPECT_EQ(errorCount, 0);
}

// The stacks take far more than the 128 entries of the data model.
TEST_F(EmitState, StacksGrowBeyondTheirModelSize)
{
    const int n = 2000;
    for (int i = 0; i < n; ++i) {
        // Codes cycle through 1, 2 and 3, so the pop loop checks order as well as count; for
        // example, i = 1999 pushes 2.
        pushListOperator(1 + i % 3);
        incGenerator();
    }
    for (int i = n - 1; i >= 0; --i) {
        EXPECT_EQ(popListOperator(), 1 + i % 3);
        decGenerator();
    }
    EXPECT_EQ(generatorCounter, 0);
    EXPECT_EQ(errorCount, 0);
}

}  // namespace
