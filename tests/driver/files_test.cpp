/*
 * Tests the driver's file handling: how a given name becomes the source, base and target names,
 * the exit when the source is missing, the compile summary line and its effect on the target's
 * time, and the reading of config lines and files. The driver takes its input from globals and
 * leaves its results in globals, so each case sets those globals before the call and reads them
 * after it. Fixtures built on ScratchDir work in a scratch directory, where write creates files
 * and setTime sets their times.
 */
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

#include "driver/config.h"
#include "driver/console.h"
#include "driver/files.h"
#include "driver/state.h"
#include "scratch.h"
#include "semantic/messages.h"

namespace {

class Files : public ScratchDir {};

TEST_F(Files, SetFileNames) {
    // A name gets ".vel" added unless it already ends in it, in any case. The base is that name
    // without ".vel", and the target is the base plus ".php". So "x.txt" gives base "x.txt", and
    // ".vel" alone gives an empty base.
    struct Case {
        const char* given;
        const char* source;
        const char* base;
        const char* target;
    } cases[] = {
        {"prog", "prog.vel", "prog", "prog.php"},
        {"prog.vel", "prog.vel", "prog", "prog.php"},
        {"PROG.VEL", "PROG.VEL", "PROG", "PROG.php"},
        {"x.txt", "x.txt.vel", "x.txt", "x.txt.php"},
        {"d.v/prog", "d.v/prog.vel", "d.v/prog", "d.v/prog.php"},
        {".vel", ".vel", "", ".php"},
    };
    // The dot in "d.v" must not be taken for an extension, so "d.v/prog" still gets ".vel" added.
    ASSERT_EQ(mkdir("d.v", 0755), 0);
    for (const Case& c : cases) {
        // The source must exist before setFileNames runs, or the run ends, as the next test shows.
        write(c.source, "");
        sourceFileName = c.given;
        setFileNames();
        EXPECT_EQ(sourceFileName, c.source);
        EXPECT_EQ(baseName, c.base);
        EXPECT_EQ(targetFileName, c.target);
    }
    // ".vel" alone becomes ".vel.php" here, while "a.VeL" loses its extension whatever its case.
    EXPECT_EQ(targetNameFor(".vel"), ".vel.php");
    EXPECT_EQ(targetNameFor("a.VeL"), "a.php");
}

TEST_F(Files, MissingSourceEndsTheRun) {
    sourceFileName = "nofile";
    EXPECT_EXIT(setFileNames(), ::testing::ExitedWithCode(1), "");
}

TEST_F(Files, SummaryLines) {
    struct Case {
        int errors;
        int quietMode;
        const char* line;
    } cases[] = {
        {0, 0, "prog.php, compiled 12 lines\n"},
        {0, 1, ""},
        {1, 0, "prog.php, compiled 12 lines, there is 1 error\n"},
        {3, 1, "prog.php, compiled 12 lines, there are 3 errors\n"},
    };
    write("prog.vel", "");
    write("prog.php", "");
    sourceFileName = "prog.vel";
    targetFileName = "prog.php";
    // A lineNumber of 13 is reported as "compiled 12 lines".
    lineNumber = 13;
    for (const Case& c : cases) {
        // Both times are set again for each case, because a case with errors moves the target two
        // seconds back.
        setTime("prog.vel", 2000000);
        setTime("prog.php", 2000000);
        // Quiet hides the line only when there are no errors: the case with 3 errors and quiet set
        // still prints.
        quiet = c.quietMode;
        testing::internal::CaptureStdout();
        printCompileSummary(c.errors);
        fflush(stdout);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
        // Errors set the target back to two seconds before its source.
        EXPECT_EQ(modificationTime("prog.php").tv_sec, c.errors ? 1999998 : 2000000);
    }
    // quiet is a global, so it is reset here to keep later tests from inheriting it.
    quiet = 0;
}

TEST(ConfigFile, Lines) {
    struct Case {
        const char* line;
        int result;
        const char* key;
        const char* value;
    } cases[] = {
        {"# comment = x\n", 1, "", ""},
        {"no equal sign\n", 0, "", ""},
        {"  key  =  value \t\r\n", 1, "key", "value"},
        {"a=b=c\n", 1, "a", "b=c"},
        {"  # not a comment = 1\n", 1, "# not a comment", "1"},
        {"k=\xc3\xa9\n", 1, "k", "\xc3\xa9"},
    };
    for (const Case& c : cases) {
        // Both globals are cleared so that a line that sets nothing shows empty strings rather
        // than the last case's values.
        configKey.clear();
        configValue.clear();
        EXPECT_EQ(parseConfigLine(c.line), c.result) << c.line;
        EXPECT_EQ(configKey, c.key) << c.line;
        EXPECT_EQ(configValue, c.value) << c.line;
    }
}

TEST_F(Files, ConfigFileReadWhetherOrNotThere) {
    // A missing file still reads as success. After the file is read, the last line's key is kept,
    // and quiet and verbose stay 0.
    EXPECT_TRUE(readConfigFile("velp.ini"));
    write("velp.ini", "quiet = 1\nverbose=1\n");
    EXPECT_TRUE(readConfigFile("velp.ini"));
    EXPECT_EQ(configKey, "verbose");
    EXPECT_EQ(quiet, 0);
    EXPECT_EQ(verbose, 0);
}

}  // namespace
