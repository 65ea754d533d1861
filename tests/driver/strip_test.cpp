/*
 * Checks the comment stripper from driver/strip.h against a line-by-line reference kept in this
 * file. The reference applies the comment, quote, template, native-code and "#"-line rules one
 * character at a time. It carries inComment and openTextBlock from one line to the next, as the
 * real scanner's globals do. Table cases pin the expected code text of each line. Whole and random
 * texts then require appendPreparedText and the line-level appendCode to match the reference's
 * output and final state exactly. A last test shows which characters codeCharacters marks as code.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "driver/strip.h"

namespace {

// The comment rules character by character, a line at a time, as the
// scanner applied them before it worked on whole texts in blocks: the fast
// scanner must agree with it on every text.
namespace reference {

int inComment = 0;
// Holds '`' or '~' while a template or native block runs past a line end, 0 otherwise.
int openTextBlock = 0;

// Returns the index of the first a or b at or after i, or n when there is none; templates pass '`'
// twice.
size_t findEither(const char* line, size_t i, size_t n, char a, char b) {
    while (i < n && line[i] != a && line[i] != b)
        ++i;
    return i;
}

// Returns the start of the first occurrence of the two-character pair at or after from, or npos.
size_t findSub(const char* line, size_t from, size_t n, const char* pair) {
    for (size_t i = from; i + 1 < n; ++i)
        if (line[i] == pair[0] && line[i + 1] == pair[1])
            return i;
    return std::string::npos;
}

// Every byte up to 32, NUL and CR included, is blank. The unsigned cast keeps UTF-8 bytes above
// 127 from turning negative and counting as blank.
bool blank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// Appends the code of one line, line end included in n, to out. Returns false only when the whole
// line lies inside an open comment, leaving out as it was.
bool appendCode(const char* line, size_t n, std::string& out) {
    size_t i = 0;
    const size_t start = out.size();
    if (!openTextBlock) {
        // A "#" line is kept whole, minus trailing blanks, even inside a comment, and it neither
        // opens nor closes one. Returning here also leaves inComment set. A lone "#" with no line
        // end has n of 1 and misses this rule.
        if (n >= 2 && line[0] == '#') {
            while (n > 0 && blank(line[n - 1]))
                --n;
            out.append(line, n);
            return true;
        }
        if (inComment) {
            size_t close = n < 2 ? std::string::npos : findSub(line, 0, n, "*/");
            if (close == std::string::npos)
                return false;
            i = close + 2;
        }
    }
    // Any comment carried in from an earlier line has closed by this point.
    inComment = 0;
    // quote is local: a quoted text ends at the line end, unlike templates and native code.
    char quote = 0;
    while (i < n) {
        if (openTextBlock == '`') {
            // Backslash has no effect in a template; the closing backtick is copied and ends the
            // block.
            size_t end = findEither(line, i, n, '`', '`');
            if (end < n) {
                ++end;
                openTextBlock = 0;
            }
            out.append(line + i, end - i);
            i = end;
            continue;
        }
        if (openTextBlock == '~') {
            // Only "~~" closes native code, so a single '~' inside it is plain text.
            size_t end = findSub(line, i, n, "~~");
            if (end == std::string::npos) {
                out.append(line + i, n - i);
                i = n;
            } else {
                out.append(line + i, end + 2 - i);
                i = end + 2;
                openTextBlock = 0;
            }
            continue;
        }
        if (quote) {
            // A backslash copies itself and the next byte, so an escaped quote cannot end the
            // text. A backslash at the line end is copied alone.
            size_t end = findEither(line, i, n, '\\', quote);
            out.append(line + i, end - i);
            i = end;
            if (i >= n)
                break;
            out += line[i];
            ++i;
            if (line[i - 1] == '\\') {
                if (i < n) {
                    out += line[i];
                    ++i;
                }
            } else {
                quote = 0;
            }
            continue;
        }
        char c = line[i];
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '`') {
            openTextBlock = '`';
        } else if (c == '~' && i + 1 < n && line[i + 1] == '~') {
            openTextBlock = '~';
            out += "~~";
            i += 2;
            continue;
        } else if (c == '/' && i + 1 < n) {
            if (line[i + 1] == '/')
                break;
            if (line[i + 1] == '*') {
                size_t close = findSub(line, i + 1, n, "*/");
                if (close == std::string::npos) {
                    inComment = 1;
                    break;
                }
                i = close + 2;
                continue;
            }
        }
        out += c;
        ++i;
    }
    size_t end = out.size();
    // Inside an open block only line-end bytes are cut, so trailing spaces in a template survive.
    // Trimming never reaches text appended before this call.
    if (openTextBlock) {
        while (end > start && (out[end - 1] == '\n' || out[end - 1] == '\r'))
            --end;
    } else {
        while (end > start && blank(out[end - 1]))
            --end;
    }
    out.resize(end);
    return true;
}

// The lines of a text as a line reader cuts them, each with its line end:
// LF, CR or CRLF, as the lexer counts lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < text.size()) {
        size_t eol = text.find_first_of("\r\n", from);
        size_t next = eol == std::string::npos ? text.size() : eol + 1;
        if (eol != std::string::npos && text[eol] == '\r' && next < text.size() &&
            text[next] == '\n')
            ++next;
        lines.push_back(text.substr(from, next - from));
        from = next;
    }
    return lines;
}

// Each line adds one LF whatever its original end. A line wholly inside a comment adds an empty
// line, so line numbers stay the same.
std::string preparedText(const std::string& text) {
    inComment = 0;
    openTextBlock = 0;
    std::string out;
    for (const std::string& line : linesOf(text)) {
        appendCode(line.data(), line.size(), out);
        out += '\n';
    }
    return out;
}

}  // namespace reference

struct StripCase {
    const char* name;
    std::vector<std::string> lines;      // as read, line ends included
    std::vector<std::string> expected;   // the code text of each
};

// gtest calls this to name a case in its failure messages.
void PrintTo(const StripCase& c, std::ostream* os) {
    *os << c.name;
}

class StripComments : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripComments, CodeTextLineForLine) {
    const StripCase& c = GetParam();
    // State carries from line to line within a case, so each case starts it fresh.
    resetCommentState();
    ASSERT_EQ(c.lines.size(), c.expected.size());
    for (size_t i = 0; i < c.lines.size(); ++i) {
        std::string line = c.lines[i];
        EXPECT_EQ(stripComments(line), c.expected[i]) << "line " << i + 1;
    }
}

const StripCase stripCases[] = {
    {"LineCommentCut", {"x = 1 // one\n"}, {"x = 1"}},
    {"LineCommentInStringKept", {"print \"a // b\" // c\n"}, {"print \"a // b\""}},
    {"EscapedQuoteKeepsString", {"print \"a\\\" // b\" // c\n"}, {"print \"a\\\" // b\""}},
    {"EscapedBackslashEndsString", {"print \"a\\\\\" // c\n"}, {"print \"a\\\\\""}},
    {"SingleQuotes", {"print 'it // s' /* x */\n"}, {"print 'it // s'"}},
    {"InlineCommentJoinsSides", {"a = 1 /* one */ + 2\n"}, {"a = 1  + 2"}},
    {"SlashStarSlashIsWhole", {"a /*/ b\n"}, {"a  b"}},
    {"CommentOverLines",
     {"a = 1 /* start\n", "middle // x\n", "still\n", "end */ b = 2\n", "c\n"},
     {"a = 1", "", "", " b = 2", "c"}},
    {"HashLineKeptInsideComment",
     {"/* open\n", "# note /* here\n", "*/ x\n"},
     {"", "# note /* here", " x"}},
    {"HashLineOpensNoComment", {"# a /* b\n", "c\n"}, {"# a /* b", "c"}},
    {"BlankLineBecomesEmpty", {"   \t \r\n"}, {""}},
    {"LeadingBlanksStay", {"   x   \r\n"}, {"   x"}},
    {"HighBytesAreNotBlanks", {"print \"caf\xc3\xa9\" // \xc3\xa9\n", "# d\xc3\xa9j\xc3\xa0\n"},
     {"print \"caf\xc3\xa9\"", "# d\xc3\xa9j\xc3\xa0"}},
    {"TemplateOverLinesKeepsSlashes",
     {"t = `http://a /* b\n", "  c // d   \n", "e` // gone\n"},
     {"t = `http://a /* b", "  c // d   ", "e`"}},
    {"TemplateBackslashIsPlain", {"t = `a\\` // gone\n"}, {"t = `a\\`"}},
    {"NativeCodeOverLinesKeepsSlashes",
     {"~~ $a = 1; // php\n", "/* php */ ~~ // gone\n"},
     {"~~ $a = 1; // php", "/* php */ ~~"}},
    {"NativeCodeOnOneLine", {"~~ a // b ~~ // c\n"}, {"~~ a // b ~~"}},
};

INSTANTIATE_TEST_SUITE_P(Lines, StripComments, ::testing::ValuesIn(stripCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A line opening a comment is trimmed in place. A line wholly inside the comment yields "" but is
// left as read, and the comment stays open.
TEST(StripCommentsState, WholeCommentLineLeavesLineUnchanged) {
    resetCommentState();
    std::string open = "x /* a\n";
    stripComments(open);
    EXPECT_EQ(open, "x");
    std::string inside = "  inside  \n";
    EXPECT_EQ(stripComments(inside), "");
    EXPECT_EQ(inside, "  inside  \n");
    EXPECT_EQ(inComment, 1);
}

using namespace std::string_literals;

// Texts that put every rule at a block boundary or the end of the input.
const std::string wholeTexts[] = {
    ""s,
    "x"s,
    "#"s,
    "#x"s,
    "#\n/* a\n#\n*/ b"s,
    "a = 1\r\nb = 2 // two\r\n"s,
    "last line without an end   "s,
    "nul\0byte \0\n\0\n"s,
    "print \"a very long text that runs past sixteen bytes // kept\" // cut\n"s,
    "x = 'quoted \\' text past a block of sixteen' /* gone */ + y\n"s,
    "t = `a template over\r\n lines // kept   \r\n and its end` // cut\n"s,
    "~~ native code over   \nlines ~ with a tilde ~~~ after\n"s,
    "0123456789abcde/* a comment that closes after the block ends */ z\n"s,
    "0123456789abcdef\"unclosed quote at the end\\"s,
    "/* opened\n   all comment, longer than sixteen bytes\n*/"s,
    "/*/ whole */ x\n/*\n"s,
    "print 1 // c\rprint 2\rprint 3\r"s,
    "a /* b\rc */ d\r\re\r\n# f\rg"s,
    "t = `a\rb\r\r\nc` // x\r~~ d\re ~~\r"s,
};

TEST(PreparedText, WholeTextsAgreeWithLineRules) {
    for (const std::string& text : wholeTexts) {
        resetCommentState();
        std::string prepared;
        appendPreparedText(text.data(), text.size(), prepared);
        // Both the text and the state left at the end must match, since a following text would
        // start from that state.
        EXPECT_EQ(prepared, reference::preparedText(text)) << "text: " << text;
        EXPECT_EQ(inComment, reference::inComment) << "text: " << text;
        EXPECT_EQ(openTextBlock, reference::openTextBlock) << "text: " << text;
    }
}

// A CR alone ends a line as LF and CRLF do, as the lexer counts lines: a
// comment ends with its line, and the copy has one LF line for each.
TEST(PreparedText, EveryLineEndIsOne) {
    struct Case {
        std::string text, prepared;
    } cases[] = {
        {"print 1 // c\rprint 2\rprint 3\r", "print 1\nprint 2\nprint 3\n"},
        {"a // x\r\nb // y\nc // z\rd", "a\nb\nc\nd\n"},
        {"t = `x\r\ry` // z\rw", "t = `x\n\ny`\nw\n"},
        {"# k\r/* a\rb */ c\r", "# k\n\n c\n"},
    };
    for (const Case& c : cases) {
        resetCommentState();
        std::string prepared;
        appendPreparedText(c.text.data(), c.text.size(), prepared);
        EXPECT_EQ(prepared, c.prepared) << c.text;
    }
}

TEST(PreparedText, KeepsLineNumbersAndEnds) {
    resetCommentState();
    std::string prepared;
    const std::string text = "a // x\r\n/* b\nc */ d\n\ne";
    appendPreparedText(text.data(), text.size(), prepared);
    // The comment's middle line becomes empty, and the last line, which had no end, gains an LF.
    EXPECT_EQ(prepared, "a\n\n d\n\ne\n");
}

// Random texts over the characters the rules look at: the whole-text scan,
// and the one-line scan a line at a time, against the line rules.
TEST(PreparedText, RandomTextsAgreeWithLineRules) {
    const char alphabet[] = "ab #/*\"'`~\\\r\n\t";
    // A fixed seed makes any failing text reproducible.
    std::mt19937 random(12345);
    // sizeof counts the terminating NUL, and the range is inclusive, so NUL bytes appear in the
    // texts.
    std::uniform_int_distribution<size_t> pick(0, sizeof alphabet - 1);  // the NUL too
    std::uniform_int_distribution<size_t> length(0, 160);
    for (int round = 0; round < 20000; ++round) {
        std::string text(length(random), ' ');
        // Every other text mostly plain, so that runs cross whole blocks.
        for (char& c : text)
            c = round % 2 && random() % 8 ? 'a' : alphabet[pick(random)];
        resetCommentState();
        std::string prepared;
        appendPreparedText(text.data(), text.size(), prepared);
        ASSERT_EQ(prepared, reference::preparedText(text)) << "text: " << text;
        ASSERT_EQ(inComment, reference::inComment) << "text: " << text;
        ASSERT_EQ(openTextBlock, reference::openTextBlock) << "text: " << text;

        // The second pass feeds the line-level appendCode the same lines the reference reads, with
        // both states carried through.
        resetCommentState();
        reference::inComment = 0;
        reference::openTextBlock = 0;
        for (const std::string& line : reference::linesOf(text)) {
            std::string fast;
            std::string slow;
            // The return values must agree too, since they tell the caller whether the line lay
            // wholly inside a comment.
            ASSERT_EQ(appendCode(line.data(), line.size(), fast),
                      reference::appendCode(line.data(), line.size(), slow))
                << "line: " << line;
            ASSERT_EQ(fast, slow) << "line: " << line;
        }
    }
}


// The characters of prepared text that stand in code, shown as the text
// with every other character made '.': quoted texts (to their quote or the
// line end), templates and native code (over lines), "#" lines (indented
// too; a "#" after code is no line of its own).
TEST(PreparedText, CodeCharacters) {
    struct Case {
        const char* prepared;
        const char* code;
    } cases[] = {
        {"a = \"<?vel\" + 'x\\'y' + b\n", "a = ....... + ...... + b\n"},
        {"# <?vel\n  # x\nx # y\n", ".......\n  ...\nx # y\n"},
        {"print \"open\n<?vel\n", "print .....\n<?vel\n"},
        {"t = `a\n<?vel` <?vel\n", "t = ..\n...... <?vel\n"},
        {"~~ a\n# b ~~ # c\n", "....\n...... # c\n"},
        {"x ~ y \"a\\\\\" z\n", "x ~ y ..... z\n"},
    };
    for (const Case& c : cases) {
        const std::string prepared = c.prepared;
        const std::vector<bool> code = codeCharacters(prepared);
        std::string shown = prepared;
        for (size_t i = 0; i < shown.size(); ++i)
            if (!code[i] && shown[i] != '\n')
                shown[i] = '.';
        EXPECT_EQ(shown, c.code) << c.prepared;
    }
}

}  // namespace
