// A syntax error costs its own line. Every golden source that translates
// without a diagnostic is taken again with one statement line spoiled in one
// of the ways people spoil lines (a "#" comment after the statement, a stray
// closer, stray numbers, an index inside an index, read or assigned). The
// spoiled line must be reported on its own line, with one syntax error at
// most; the line count stays; and the PHP of every other statement is still
// written. What the spoiled statement itself costs is measured against the
// same source with that line left empty: the PHP may differ from the
// original only where it differs with the line gone, and the reports on
// other lines may only be those that the line's absence brings.
//
// VELP_RECOVERY_SHARE=1 ./translate_tests --gtest_filter='LineRecoveryShare.*'
// prints the share of spoiled lines that cost only their own line, and
// those that cost more.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <antlr/ANTLRException.hpp>
#include <gtest/gtest.h>

#include "VelandroLexer.hpp"
#include "VelandroTokenTypes.hpp"
#include "harness.h"

namespace fs = std::filesystem;

namespace {

using T = VelandroTokenTypes;

struct Token {
    int type;
    int line;
    int lastLine;   // the line its text ends on
    std::string text;
};

// The tokens of a source (or of a prepared page); none after a lexical error.
std::vector<Token> tokensOf(const std::string& text, bool page)
{
    std::vector<Token> tokens;
    std::istringstream in(text);
    VelandroLexer lexer(in);
    lexer.setPageInput(page);
    try {
        for (;;) {
            antlr::RefToken token = lexer.nextToken();
            if (token->getType() == antlr::Token::EOF_TYPE)
                break;
            std::string body = token->getText();
            int ends = static_cast<int>(std::count(body.begin(), body.end(), '\n'));
            if (token->getType() == T::EOL || token->getType() == T::Q_COMMENT)
                ends = 0;   // its own line end
            tokens.push_back({token->getType(), token->getLine(), token->getLine() + ends, body});
        }
    } catch (const antlr::ANTLRException&) {
        tokens.clear();
    }
    return tokens;
}

// A token after which an expression or a list goes on on the next line.
bool continuesLine(int type)
{
    switch (type) {
    case T::COMMA: case T::EQUAL: case T::EQIF: case T::PLUS: case T::MINUS: case T::MUL:
    case T::DIV: case T::LITERAL_mod: case T::AND_BIN: case T::OR_BIN: case T::XOR_BIN:
    case T::SHIFT_LEFT: case T::SHIFT_RIGHT: case T::LITERAL_and: case T::LITERAL_or:
    case T::LITERAL_not: case T::NOT_BIN: case T::LEFTPAR: case T::LEFTSQUARE:
    case T::LEFTCURLY: case T::COLON: case T::QUESTION: case T::LITERAL_let:
    case T::STRING_LITERAL:   // strings on consecutive lines are one text
        return true;
    default:
        return false;
    }
}

// A token that begins a simple statement on a line of its own.
bool beginsSimpleStatement(int type, int next)
{
    switch (type) {
    case T::LITERAL_print: case T::LITERAL_echo: case T::ATCHAR:
        return true;
    case T::ID: case T::PHPID:
        return next == T::EQUAL || next == T::EQIF || next == T::LEFTPAR || next == T::DOT
            || next == T::LEFTSQUARE || next == T::PLUS || next == T::MINUS || next == T::MUL
            || next == T::DIV || next == T::COMMA;
    default:
        return false;
    }
}

// A line that holds one whole simple statement: where it begins, the name it
// starts with (or uses first), and its text.
struct StatementLine {
    int line;
    std::string name;
};

std::vector<StatementLine> statementLines(const std::vector<Token>& tokens)
{
    std::vector<StatementLine> lines;
    int depth = 0;
    int xmlDepth = 0;   // the lines of an XML literal hold its elements
    size_t i = 0;
    while (i < tokens.size()) {
        // the tokens of one line, up to its line end
        size_t end = i;
        bool plain = true;
        int depthBefore = depth + xmlDepth;
        while (end < tokens.size() && tokens[end].type != T::EOL && tokens[end].type != T::Q_COMMENT) {
            const Token& t = tokens[end];
            if (t.line != tokens[i].line || t.lastLine != t.line || t.type == T::HTML
                || t.type == T::OPENVEL || t.type == T::CLOSEVEL || t.type == T::NATIVECODE
                || t.type == T::TEMPLATE || t.type == T::XOPEN || t.type == T::SEMI)
                plain = false;
            if (t.type == T::LEFTPAR || t.type == T::LEFTSQUARE || t.type == T::LEFTCURLY)
                ++depth;
            if (t.type == T::RIGHTPAR || t.type == T::RIGHTSQUARE || t.type == T::RIGHTCURLY)
                --depth;
            xmlDepth += (t.type == T::XOPEN) - (t.type == T::XCLOSE);
            ++end;
        }
        bool lineEnd = end < tokens.size() && tokens[end].type == T::EOL;
        bool afterBreak = i == 0 || (tokens[i - 1].type == T::EOL
                                     && (i < 2 || !continuesLine(tokens[i - 2].type)));
        bool nextStartsAfresh = end + 1 >= tokens.size()
            || !(tokens[end + 1].type == T::STRING_LITERAL || tokens[end + 1].type == T::LITERAL_or
                 || tokens[end + 1].type == T::LITERAL_and || tokens[end + 1].type == T::LITERAL_let);
        if (end > i && plain && lineEnd && afterBreak && nextStartsAfresh && depthBefore == 0
            && depth == 0 && !continuesLine(tokens[end - 1].type)
            && beginsSimpleStatement(tokens[i].type, end > i + 1 ? tokens[i + 1].type : 0)) {
            std::string name = "v";
            for (size_t k = i; k < end; ++k)
                if (tokens[k].type == T::ID) {
                    name = tokens[k].text;
                    break;
                }
            lines.push_back({tokens[i].line, name});
        }
        i = end + 1;
    }
    return lines;
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The ways a line is spoiled: its new text from its indentation, its first
// token's text, the rest after that token, and a name it uses.
struct Spoil {
    const char* what;
    bool keepsStatement;   // the statement itself is whole: its PHP stays
    std::string (*apply)(const std::string& indent, const std::string& first,
                         const std::string& rest, const std::string& name);
};

const Spoil spoils[] = {
    {"a trailing comment", true,
     [](auto& indent, auto& first, auto& rest, auto&) { return indent + first + rest + "  # note"; }},
    {"a stray ) at the start", false,
     [](auto& indent, auto& first, auto& rest, auto&) { return indent + ") " + first + rest; }},
    {"a stray ) at the end", false,
     [](auto& indent, auto& first, auto& rest, auto&) { return indent + first + rest + " )"; }},
    {"a stray ] after the first token", false,
     [](auto& indent, auto& first, auto& rest, auto&) { return indent + first + " ]" + rest; }},
    {"stray numbers after the first token", false,
     [](auto& indent, auto& first, auto& rest, auto&) { return indent + first + " 7 8" + rest; }},
    {"stray numbers at the end", false,
     [](auto& indent, auto& first, auto& rest, auto&) { return indent + first + rest + " 7 8"; }},
    {"an index inside an index", false,
     [](auto& indent, auto&, auto&, auto& name) {
         return indent + "print " + name + "[" + name + "[0]]";
     }},
    {"an assignment through an index inside an index", false,
     [](auto& indent, auto&, auto&, auto& name) {
         return indent + name + "[" + name + "[0]] = 5";
     }},
};

struct Reports {
    std::multiset<std::string> elsewhere;   // the reports on other lines
    int onLine = 0;
    int syntaxOnLine = 0;
};

// Sorts the console lines of a translation by the line they report.
Reports reportsOf(const Translation& t, const std::string& name, int line)
{
    static const std::regex diagnostic("^(.*) L([0-9]+): (.*)$");
    static const std::regex runtime("^(.*):([0-9]+):([0-9]+): (.*)$");
    static const std::regex syntaxWords("syntax|case expected|block expected");
    Reports reports;
    auto take = [&](const std::string& text, const std::regex& form, bool runtimeReport) {
        for (const std::string& row : splitLines(text)) {
            std::smatch m;
            if (!std::regex_match(row, m, form) || m[1] != name)
                continue;   // the rest of a message whose token holds a line end
            if (std::stoi(m[2]) != line) {
                reports.elsewhere.insert(row);
                continue;
            }
            ++reports.onLine;
            if (runtimeReport || std::regex_search(row, syntaxWords))
                ++reports.syntaxOnLine;
        }
    };
    take(t.out, diagnostic, false);
    take(t.err, runtime, true);
    return reports;
}

// How many lines of `a` are not among its first or last lines that `b` has
// as well (the two runs not overlapping).
size_t linesNotShared(const std::string& a, const std::string& b)
{
    std::vector<std::string> x = splitLines(a), y = splitLines(b);
    size_t start = 0;
    while (start < x.size() && start < y.size() && x[start] == y[start])
        ++start;
    size_t end = 0;
    while (end < x.size() - start && end < y.size() - start
           && x[x.size() - 1 - end] == y[y.size() - 1 - end])
        ++end;
    return x.size() - start - end;
}

struct Source {
    fs::path file;
    bool page;
    std::string text;
};

struct Outcome {
    int lines = 0;
    std::vector<std::string> failures;   // what each line that cost more cost
};

// Translates one spoiled line and says what it cost beyond its own line,
// or "" when nothing.
std::string costBeyondLine(const Source& source, const std::string& name, int line,
                           const Spoil& spoil, const std::string& spoiled, const std::string& lineText,
                           const Translation& original, const Translation& without)
{
    startRun();
    Translation t = translate(spoiled, name, source.page ? StartRule::webPage : StartRule::sourceFile);
    Reports reports = reportsOf(t, name, line);
    Reports absent = reportsOf(without, name, line);
    std::ostringstream cost;
    if (t.escaped || !t.closed)
        cost << " the translation did not end;";
    if (reports.syntaxOnLine == 0)
        cost << " no syntax error reported on it;";
    if (reports.syntaxOnLine > 1)
        cost << " " << reports.syntaxOnLine << " syntax errors;";
    for (const std::string& row : reports.elsewhere)
        if (absent.elsewhere.count(row) < reports.elsewhere.count(row)) {
            cost << " a report on another line (" << row << ");";
            break;
        }
    if (t.lines != original.lines)
        cost << " " << t.lines - 1 << " lines counted instead of " << original.lines - 1 << ";";
    if (spoil.keepsStatement) {
        if (t.php != original.php)
            cost << " the PHP changed;";
    } else {
        // no more lines of the original PHP lost than with the line gone
        if (linesNotShared(original.php, t.php) > linesNotShared(original.php, without.php))
            cost << " PHP of other statements lost;";
    }
    if (cost.str().empty())
        return "";
    return source.file.parent_path().filename().string() + "/" + source.file.filename().string()
        + ":" + std::to_string(line) + " with " + spoil.what + ":" + cost.str() + "\n    "
        + lineText + "\n" + t.err.substr(0, 300);
}

Outcome spoilEachLine(const Source& source)
{
    Outcome outcome;
    std::string name = source.file.stem().string() + ".vel";
    StartRule rule = source.page ? StartRule::webPage : StartRule::sourceFile;
    std::vector<std::string> lines = splitLines(source.text);
    startRun();
    Translation original = translate(source.text, name, rule);
    for (const StatementLine& at : statementLines(tokensOf(source.text, source.page))) {
        std::string& text = lines[static_cast<size_t>(at.line - 1)];
        const std::string saved = text;
        size_t first = text.find_first_not_of(" \t");
        size_t firstEnd = text.find_first_of(" \t([.=,+-*/@", first + 1);
        if (text[first] == '@' || text[first] == '$')
            firstEnd = text.find_first_of(" \t([.=,+-*/", first + 1);
        if (firstEnd == std::string::npos)
            firstEnd = text.size();
        std::string indent = text.substr(0, first);
        std::string head = text.substr(first, firstEnd - first);
        std::string rest = text.substr(firstEnd);

        text = "";
        startRun();
        Translation without = translate(joinLines(lines), name, rule);
        for (const Spoil& spoil : spoils) {
            text = spoil.apply(indent, head, rest, at.name);
            ++outcome.lines;
            std::string cost = costBeyondLine(source, name, at.line, spoil, joinLines(lines), text,
                                              original, without);
            if (!cost.empty())
                outcome.failures.push_back(cost);
        }
        text = saved;
    }
    return outcome;
}

// The golden sources that translate without a diagnostic.
std::vector<fs::path> silentSources()
{
    std::vector<fs::path> sources;
    for (const fs::path& file : goldenCaseFiles()) {
        fs::path diag = file;
        if (!fs::exists(diag.replace_extension(".diag")))
            sources.push_back(file);
    }
    return sources;
}

Source load(const fs::path& file)
{
    return {file, file.extension() == ".page", readFile(file.string())};
}

class LineRecovery : public testing::TestWithParam<fs::path> {};

TEST_P(LineRecovery, SpoiledLineCostsOnlyItself)
{
    Outcome outcome = spoilEachLine(load(GetParam()));
    for (const std::string& failure : outcome.failures)
        ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(Sources, LineRecovery, testing::ValuesIn(silentSources()),
                         [](const testing::TestParamInfo<fs::path>& info) {
                             return goldenCaseName(info.param);
                         });

// A "#" comment after a complete statement, wherever the statement stands,
// is one syntax error at the "#": the PHP and the line count are those of
// the same code without the comment, also where the end of a page's code
// block cuts the comment short (it holds no line end then).
TEST(TrailingComment, CostsNothingButItsReport)
{
    struct Case {
        std::string text;   // "@" marks where the comment goes
        StartRule rule;
    };
    const std::vector<Case> cases = {
        {"int x = 0\nx = x + 1@\nprint x\n", StartRule::sourceFile},
        {"int x = 0\nint f(int a)@\n   global x\n   return a + x@\nprint f(1)@\n",
         StartRule::sourceFile},
        {"int x = 3\nwhile x > 0@\n   x = x - 1@\n   if x = 1@\n      break@\n   /if\n/while\n",
         StartRule::sourceFile},
        {"int[] a = [1]@\nfor int i in a@\n   print i@\n/for\ndo\n   a[0] = 2@\n/do until a[0] > 1@\n",
         StartRule::sourceFile},
        {"{||}<?vel int x = 0\nx = x + 1@ ?>{|<p>|}\n{||}<?vel print x@ ?>{||}\n", StartRule::webPage},
    };
    for (const Case& c : cases) {
        std::string plain, commented;
        int marks = 0;
        for (char ch : c.text) {
            if (ch == '@') {
                commented += "  # note";
                ++marks;
            } else {
                plain += ch;
                commented += ch;
            }
        }
        startRun();
        Translation without = translate(plain, "test.vel", c.rule);
        startRun();
        Translation with = translate(commented, "test.vel", c.rule);
        EXPECT_EQ(without.errors, 0) << plain << without.out << without.err;
        EXPECT_EQ(with.errors, marks) << commented;
        EXPECT_EQ(with.out, without.out) << commented;
        EXPECT_EQ(with.php, without.php) << commented;
        EXPECT_EQ(with.lines, without.lines) << commented;
        size_t reports = 0;
        for (size_t at = with.err.find("unexpected token: # note"); at != std::string::npos;
             at = with.err.find("unexpected token: # note", at + 1))
            ++reports;
        EXPECT_EQ(reports, static_cast<size_t>(marks)) << with.err;
    }
}

// The measure behind the test: the share of spoiled lines that cost only
// their own line, over all sources, by way of spoiling.
TEST(LineRecoveryShare, Measure)
{
    if (!std::getenv("VELP_RECOVERY_SHARE"))
        GTEST_SKIP() << "set VELP_RECOVERY_SHARE to measure";
    int total = 0;
    std::vector<std::string> failures;
    std::map<std::string, std::pair<int, int>> byWay;
    for (const fs::path& file : silentSources()) {
        Outcome outcome = spoilEachLine(load(file));
        total += outcome.lines;
        failures.insert(failures.end(), outcome.failures.begin(), outcome.failures.end());
    }
    for (const std::string& failure : failures)
        for (const Spoil& spoil : spoils)
            if (failure.find(std::string(" with ") + spoil.what + ":") != std::string::npos)
                ++byWay[spoil.what].first;
    std::cout << "spoiled lines: " << total << ", costing only their own line: "
              << total - static_cast<int>(failures.size()) << " ("
              << (total ? 100.0 * (total - static_cast<double>(failures.size())) / total : 0.0)
              << "%)\n";
    for (const Spoil& spoil : spoils)
        std::cout << "  " << spoil.what << ": " << byWay[spoil.what].first << " of "
                  << total / static_cast<int>(std::size(spoils)) << " cost more\n";
    for (const std::string& failure : failures)
        std::cout << failure << "\n";
}

}  // namespace
