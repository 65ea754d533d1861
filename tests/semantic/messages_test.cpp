// Reporters: exact lines on standard output and the error count.
#include "semantic_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

class Reporters : public SemanticTest {
protected:
    // Runs the base SetUp first and only then sets the file name and line, so every report here
    // starts with "a.vel L12: " rather than the "t.vel L1: " prefix seen in the lookup tests.
    void SetUp() override {
        SemanticTest::SetUp();
        sourceFileName = "a.vel";
        lineNumber = 12;
    }
    // Returns the text that the action writes to standard output, so each test can compare whole
    // lines, newlines included.
    template <typename Action>
    static std::string captured(Action action) {
        return diagnostics(action);
    }
};

// The codes are listed (velp -!) and replaced (errors.fr) by number: a
// message keeps its code.
TEST_F(Reporters, TableHoldsATextPerCodeThenNull) {
    // Code 0 has a real text, and code 69 is an empty string rather than a null entry.
    EXPECT_STREQ(errorMessages[0], "unknown error");
    EXPECT_STREQ(errorMessages[46], "not declared");
    EXPECT_STREQ(errorMessages[69], "");
    EXPECT_STREQ(errorMessages[79], "\"$\" not declared, or \"$\" method not defined");
    // Slots 0 to errorMessageCount - 1 each hold a text, and slot errorMessageCount holds the null
    // that ends the table, so the array has errorMessageCount + 1 entries.
    for (int code = 0; code < errorMessageCount; ++code)
        EXPECT_NE(errorMessages[code], nullptr) << code;
    EXPECT_EQ(errorMessages[errorMessageCount], nullptr);
}

// Each case pairs a reporter with the exact line it must print, so a wrong prefix, wording, plural
// or missing newline fails under the case's name.
TEST_F(Reporters, PlainReportersWriteOneCountedLine) {
    struct Case {
        const char* what;
        void (*report)();
        const char* line;
    };
    // Worth noting in the table: the internal error has its own prefix and shows no file name. An
    // empty word from scopeNone still leaves the space after the quoted name. In these lines type
    // 5 prints as integer, 10 as text and 29 as int array. "arguments" is plural only for 2 here,
    // since 0 prints "0 argument".
    const Case cases[] = {
        {"code", [] { reportError(Msg::caseExpected); }, "a.vel L12: case expected\n"},
        {"text", [] { reportErrorText("ERROR_EQUAL"); }, "a.vel L12: ERROR_EQUAL\n"},
        {"name", [] { reportErrorName(Msg::notDeclared, "x"); }, "a.vel L12: \"x\" not declared\n"},
        {"empty word", [] { reportErrorName(Msg::scopeNone, "x"); }, "a.vel L12: \"x\" \n"},
        {"internal", [] { internalError(5001); }, "Internal error [5001] line 12\n"},
        {"unknown action", [] { unknownActionError("$s", 3); },
         "a.vel L12: unknown action #3 on $s\n"},
        {"syntax", [] { syntaxError(); }, "a.vel L12: syntax error\n"},
        {"already declared", [] { alreadyDeclaredError("f"); },
         "a.vel L12: \"f\" already declared\n"},
        {"what is", [] { reportWhatIs("x"); }, "a.vel L12: what is x?\n"},
        {"bad syntax", [] { reportBadSyntax(Msg::wordCall); }, "a.vel L12: bad call syntax\n"},
        {"operator", [] { reportOperatorTypeError(Msg::wordBoolean, 10, 5); },
         "a.vel L12: can't solve boolean expression on text and integer\n"},
        {"cant assign", [] { reportCantAssign(29, 10); },
         "a.vel L12: can't assign to int array, from text\n"},
        {"assign count", [] { reportAssignCount(3, 2); },
         "a.vel L12: 3 required, attempting to assign 2 values\n"},
        {"instance", [] { reportInstanceRequired("n", "integer"); },
         "a.vel L12: n is integer, instance required\n"},
        {"call type", [] { reportCallTypeError(Msg::badArgumentIn, "f", 5, 10); },
         "a.vel L12: bad argument in \"f\" call, integer expected, text found\n"},
        {"one argument", [] { reportArgumentCount("f", 1, 3); },
         "a.vel L12: \"f\" requires 1 argument, 3 found\n"},
        {"two arguments", [] { reportArgumentCount("f", 2, 0); },
         "a.vel L12: \"f\" requires 2 arguments, 0 found\n"},
        {"no argument", [] { reportArgumentCount("f", 0, 1); },
         "a.vel L12: \"f\" requires 0 argument, 1 found\n"},
        {"return count", [] { reportReturnCount("g", 2, 1); },
         "a.vel L12: \"g\" must return 2 and not 1 values\n"},
    };
    for (const Case& c : cases) {
        // Reset before every case, so the check below sees only the increment of this one report.
        errorCount = 0;
        EXPECT_EQ(captured(c.report), c.line) << c.what;
        EXPECT_EQ(errorCount, 1) << c.what;
    }
}

// Text put into a placeholder is not scanned again. "$x" taken from codeBuffer fills the first
// "$", yet the later placeholder "as $" still gets the scope word.
TEST_F(Reporters, DollarInsideInsertedTextIsNoPlaceholder) {
    codeBuffer = "$x";
    EXPECT_EQ(captured([] { reportAlreadyDeclaredIn(Msg::scopeGlobal); }),
              "a.vel L12: \"$x\" already declared as global\n");
    codeBuffer = "$";
    // The name "$$" holds two dollars, and it still appears verbatim while "integer" and "text"
    // fill the placeholders after it.
    EXPECT_EQ(captured([] { reportCallTypeError(Msg::badReturnTypeIn, "$$", 5, 10); }),
              "a.vel L12: bad return type in \"$$\" call, integer expected, text found\n");
}

TEST_F(Reporters, ExtraFillsChangeNothing) {
    // Builds the pending text from the badSyntax entry, "bad $ syntax", without printing or
    // counting anything.
    pendingMessage = errorMessages[messageCode(Msg::badSyntax)];
    substituteArgument("if");  // fills the one placeholder
    std::string filled = pendingMessage;
    EXPECT_EQ(filled, "bad if syntax");
    substituteArgument("again");
    EXPECT_EQ(pendingMessage, filled);
}

// Only the "found" part comes from currentType; here type 3 prints as boolean.
TEST_F(Reporters, RequiredTypeNamesTheCurrentType) {
    currentType = 3;
    EXPECT_EQ(captured([] { reportRequiredType(Msg::requiredSequence); }),
              "a.vel L12: sequence required, found boolean\n");
}

// One call prints an internal error with code 0 and then the located message, and each of the two
// lines adds to errorCount.
TEST_F(Reporters, StackUnderflowWritesTwoLinesAndCountsTwo) {
    EXPECT_EQ(captured([] { stackUnderflowError("scan"); }),
              "Internal error [0] line 12\na.vel L12: stack underflow in scan\n");
    EXPECT_EQ(errorCount, 2);
}

// The name comes from codeBuffer rather than from an argument, and the function returns 0 after
// printing.
TEST_F(Reporters, DuplicateNameUsesTheCodeBuffer) {
    codeBuffer = "$y";
    int result = 1;
    EXPECT_EQ(captured([&] { result = duplicateNameError(); }), "a.vel L12: \"$y\" duplicate name\n");
    EXPECT_EQ(result, 0);
}

// Prints only the prefix, with no newline, so a caller can finish the line itself; it counts no
// error.
TEST_F(Reporters, LocationAloneIsNotCounted) {
    EXPECT_EQ(captured([] { printLocation(); }), "a.vel L12: ");
    EXPECT_EQ(errorCount, 0);
}

// Setting currentType and currentKind first shows that a report resets both to 0. Repeat reports
// are suppressed per name, per situation (top level or inClass) and per file. In total: the
// top-level x, the class x, and x in b.vel count 3.
TEST_F(Reporters, NotDeclaredOncePerNameAndSituationAndFile) {
    currentType = 5;
    currentKind = 2;
    EXPECT_EQ(captured([] { reportNotDeclared("x"); }), "a.vel L12: \"x\" not declared\n");
    EXPECT_EQ(currentType, 0);
    EXPECT_EQ(currentKind, 0);
    EXPECT_EQ(captured([] { reportNotDeclared("x"); }), "");
    inClass = 1;
    EXPECT_EQ(captured([] { reportNotDeclared("x"); }), "a.vel L12: \"x\" not declared\n");
    EXPECT_EQ(captured([] { reportNotDeclared("x"); }), "");
    inClass = 0;
    // A later file reports the name again.
    sourceFileName = "b.vel";
    EXPECT_EQ(captured([] { reportNotDeclared("x"); }), "b.vel L12: \"x\" not declared\n");
    EXPECT_EQ(errorCount, 3);
}

TEST_F(Reporters, DumpListsCodesFromOne) {
    std::string listing = captured([] { dumpErrorMessages(); });
    // rfind with position 0 tests that the listing starts with these two lines.
    EXPECT_EQ(listing.rfind("1 syntax error\n2 semantic error\n", 0), 0u);
    // The empty text of code 69 still gets its own line, "69 " with the trailing space.
    EXPECT_NE(listing.find("\n69 \n"), std::string::npos);
    // every code but 0, each on its line
    std::string expected;
    // Builds the whole expected listing from the table, so any skipped, reordered or extra line
    // fails the check.
    for (int code = 1; code < errorMessageCount; ++code)
        expected += std::to_string(code) + " " + errorMessages[code] + "\n";
    EXPECT_EQ(listing, expected);
}

}  // namespace

namespace {

// Only codes inside the table are applied and echoed as "code) text". "#" lines, 999 and -1 are
// skipped. Nothing after the line "1234 fin" takes effect, which is why code 8 keeps its text.
TEST_F(Reporters, LoadedMessagesReplaceTheirCodesOnly) {
    // mkdtemp replaces the X's and creates a fresh directory. Switching into it means
    // loadErrorMessages reads only the file written here.
    char directory[] = "/tmp/velp_messages_XXXXXX";
    ASSERT_NE(mkdtemp(directory), nullptr);
    std::string previous = std::filesystem::current_path();
    std::filesystem::current_path(directory);
    {
        std::ofstream file("errors.fr");
        file << "# comment\n46 non déclaré\n999 hors table\n-1 négatif\n7 cas attendu\n1234 fin\n8 jamais\n";
    }
    // Copies the terminator slot too, so the whole table, null included, can be restored at the
    // end.
    const char* saved[errorMessageCount + 1];
    std::copy(errorMessages, errorMessages + errorMessageCount + 1, saved);
    std::string echoed = captured([] { loadErrorMessages(); });
    // The working directory is restored and the directory removed before any expectation runs.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(directory);
    EXPECT_EQ(echoed, "46) non déclaré\n7) cas attendu\n");
    EXPECT_STREQ(errorMessages[46], "non déclaré");
    EXPECT_STREQ(errorMessages[7], "cas attendu");
    EXPECT_STREQ(errorMessages[8], "case block expected");
    EXPECT_EQ(errorMessages[errorMessageCount], nullptr);
    // Reporters read the live table, so the loaded text appears in the next report.
    EXPECT_EQ(captured([] { reportErrorName(Msg::notDeclared, "x"); }),
              "a.vel L12: \"x\" non déclaré\n");
    // Without this restore, later tests would see the loaded texts instead of the built-in ones.
    std::copy(saved, saved + errorMessageCount + 1, errorMessages);
}

}  // namespace
