/*
 * Checks the low-level writers: the newline state that keeps empty lines from doubling,
 * three-blank indentation, if and else heads built from the current expression, the small token
 * writers, and opening, writing and closing the output file. Table cases rerun SetUp before and
 * TearDown after each case so fixture state does not leak between them. The file tests close the
 * fixture's output file and open a real one to read back what reached disk.
 */
#include "emit_fixture.h"

#include <functional>
#include <sys/stat.h>
#include <vector>

namespace {

using EmitOutput = EmitTest;

// The calls run in order from newlineState startState; text is the whole output and state the
// newlineState they leave.
struct NewlineCase {
    const char* name;
    std::vector<std::function<void()>> calls;
    int startState;
    const char* text;
    int state;
};

TEST_F(EmitOutput, NewlineStateNeverGivesTwoEmptyLines)
{
    // From these cases: 0 means inside a line, 1 at a line start, 2 after an empty line or a brace
    // line; emitNewlineOnce writes only from 0, emitBlankLine only to reach 2, emitNewline always
    // writes and leaves 1. In the last case emitIndent at level 0 writes nothing yet returns the
    // state to 0, so emitNewlineOnce writes again.
    const std::vector<NewlineCase> cases = {
        {"once inside a line", {emitNewlineOnce}, 0, "\n", 1},
        {"once at a line start", {emitNewlineOnce}, 1, "", 1},
        {"once after a brace", {emitOpenBrace, emitNewlineOnce}, 0, "\n{\n", 2},
        {"blank after close brace", {emitCloseBrace, emitBlankLine}, 0, "}\n\n", 2},
        {"second blank writes nothing", {emitCloseBrace, emitBlankLine, emitBlankLine}, 0,
         "}\n\n", 2},
        {"blank after a brace", {emitOpenBrace, emitBlankLine}, 0, "\n{\n", 2},
        {"statement end", {endStatement, emitNewlineOnce}, 0, ";\n", 1},
        {"call end", {endCallStatement, emitBlankLine, emitNewlineOnce}, 0, ");\n\n", 2},
        {"newline always writes", {emitNewline, emitNewline}, 2, "\n\n", 1},
        {"semicolon newline keeps state", {emitSemicolonNewline}, 0, ";\n", 0},
        {"indent starts a line", {emitNewline, emitIndent, emitNewlineOnce}, 1, "\n\n", 1},
    };
    for (const NewlineCase& c : cases) {
        SetUp();
        // Set after SetUp, so the fixture's own starting state does not override it.
        newlineState = c.startState;
        for (const auto& call : c.calls)
            call();
        EXPECT_EQ(output(), c.text) << c.name;
        EXPECT_EQ(newlineState, c.state) << c.name;
        TearDown();
    }
}

TEST_F(EmitOutput, IndentationIsThreeBlanksALevel)
{
    indentLevel = 2;
    emitOpenBrace();
    emitIndented("x;\n");
    emitCloseBrace();
    // Level 2 gives six blanks; the open brace starts a fresh line first because the state was 0.
    EXPECT_EQ(output(), "\n      {\n      x;\n      }\n");
}

TEST_F(EmitOutput, IndentDeltaAndNegativeLevels)
{
    indentLevel = 1;
    // Level 1 less one is level 0: no blanks. Level 3 less one writes six and keeps state 2.
    emitIndentDelta(-1);
    EXPECT_EQ(output(), "");
    indentLevel = 3;
    newlineState = 2;
    emitIndentDelta(-1);
    EXPECT_EQ(output(), "      ");
    EXPECT_EQ(newlineState, 2);
    // A negative level still indents: emitIndent and emitIndented together put six blanks before
    // "a".
    indentLevel = -2;
    emitIndent();
    emitIndented("a");
    EXPECT_EQ(output(), "      a");
}

TEST_F(EmitOutput, IfAndElseHeads)
{
    indentLevel = 1;
    exprAppend("$a>1");
    emitIfHead();
    EXPECT_EQ(output(), "if($a>1)\n   {\n");
    EXPECT_EQ(newlineState, 2);
    pushExpression();
    // The else head drops the pushed level and leaves level 0 empty, ready for the next condition.
    emitElseHead();
    EXPECT_EQ(output(), "if($a>1)\n   {\nelse\n   {\n");
    EXPECT_EQ(exprLevel, 0);
    EXPECT_EQ(currentExpression(), "");
}

TEST_F(EmitOutput, SmallWriters)
{
    emitText("a");
    emitText(std::string("b"));
    emitChar('c');
    emitText("d");
    emitLine("e");
    emitInt(-42);
    emitOpenParen();
    emitCloseParen();
    emitAssignChar();
    emitSemicolon();
    emitComma();
    headerLines = {"x", "y"};
    // The header lines are written back to back with no separator, giving "xy".
    emitHeaderLines();
    headerLines.clear();
    EXPECT_EQ(output(), "abcde\n-42()=;,xy");
}

// The look back over line ends reaches past a flush of the file's buffer:
// a line end that fills the buffer, one that flushes it, then one more
// would be a second empty line in a row, and is left out.
TEST_F(EmitOutput, NoSecondEmptyLineAcrossAFlush)
{
    std::fclose(outputFile);
    outputFile = nullptr;
    std::string name = ::testing::TempDir() + "velp_flush_test.php";
    ASSERT_TRUE(openOutputFile(name));
    struct stat status {};
    ASSERT_EQ(fstat(fileno(outputFile), &status), 0);
    // st_blksize stands for the stdio buffer size, with BUFSIZ when the system gives none.
    size_t buffer = status.st_blksize > 0 ? static_cast<size_t>(status.st_blksize) : BUFSIZ;
    // buffer-1 characters plus the next line end fill exactly one buffer.
    emitText(std::string(buffer - 1, 'x'));
    emitNewline();     // fills the buffer
    emitLineBreak();   // flushes it: an empty line
    emitLineBreak();   // a second one: left out
    emitText("y");
    closeOutputFile();
    FILE* written = std::fopen(name.c_str(), "rb");
    ASSERT_NE(written, nullptr);
    // Room for eight bytes more than expected, so extra line ends would show in the comparison.
    std::string text(buffer + 8, '\0');
    text.resize(std::fread(&text[0], 1, text.size(), written));
    std::fclose(written);
    std::remove(name.c_str());
    EXPECT_EQ(text, std::string(buffer - 1, 'x') + "\n\ny");
}

TEST_F(EmitOutput, NoOpenFileWritesNothingAndFailedOpenIsDetected)
{
    std::fclose(outputFile);
    outputFile = nullptr;
    emitText("lost");
    emitOpenBrace();
    // With no file, writers still move newlineState: the brace sets 2 and emitIndented sets 0.
    EXPECT_EQ(newlineState, 2);
    emitIndented("x");
    EXPECT_EQ(newlineState, 0);
    EXPECT_FALSE(openOutputFile("/nonexistent-dir/x.php"));
    EXPECT_EQ(outputFile, nullptr);

    std::string name = ::testing::TempDir() + "velp_output_test.php";
    ASSERT_TRUE(openOutputFile(name));
    emitText("<?php\n");
    closeOutputFile();
    EXPECT_EQ(outputFile, nullptr);
    FILE* written = std::fopen(name.c_str(), "rb");
    ASSERT_NE(written, nullptr);
    // Zeroed so the six bytes read stay terminated for EXPECT_STREQ.
    char text[16] = {};
    EXPECT_EQ(std::fread(text, 1, sizeof text, written), 6u);
    std::fclose(written);
    std::remove(name.c_str());
    EXPECT_STREQ(text, "<?php\n");
}

}  // namespace
