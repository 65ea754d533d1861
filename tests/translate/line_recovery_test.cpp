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
// The mistakes in a program's structure follow below (StructureRecovery).
//
// VELP_RECOVERY_SHARE=1 ./translate_tests --gtest_filter='LineRecoveryShare.*'
// prints the share of spoiled lines (and of structural mistakes) that cost
// only their own line, by way of spoiling, and those that cost more.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <antlr/ANTLRException.hpp>
#include <gtest/gtest.h>

#include "VelandroLexer.hpp"
#include "VelandroTokenTypes.hpp"
#include "driver/strip.h"
#include "harness.h"
#include "parser/statement_actions.h"

namespace fs = std::filesystem;

namespace {

using T = VelandroTokenTypes;

struct Token {
    int type;
    int line;
    int column;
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
            tokens.push_back({token->getType(), token->getLine(), token->getColumn(), token->getLine() + ends,
                              body});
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

// The lines of two texts, and how many first and how many last lines they
// share (the two runs not overlapping).
struct SharedEnds {
    std::vector<std::string> x, y;
    size_t start = 0, end = 0;
    SharedEnds(const std::string& a, const std::string& b) : x(splitLines(a)), y(splitLines(b))
    {
        while (start < x.size() && start < y.size() && x[start] == y[start])
            ++start;
        while (end < x.size() - start && end < y.size() - start
               && x[x.size() - 1 - end] == y[y.size() - 1 - end])
            ++end;
    }
};

// What a spoiled translation costs beside its own line: a translation that
// did not end, a report on another line that `expected` has not, a line
// count other than `lines`.
void costOtherwise(std::ostream& cost, const Translation& t, const Reports& reports, const Reports& expected,
                   int lines)
{
    if (t.escaped || !t.closed)
        cost << " the translation did not end;";
    for (const std::string& row : reports.elsewhere)
        if (expected.elsewhere.count(row) < reports.elsewhere.count(row)) {
            cost << " a report on another line (" << row << ");";
            break;
        }
    if (t.lines != lines)
        cost << " " << t.lines - 1 << " lines counted instead of " << lines - 1 << ";";
}

// How many lines of `a` are not among its first or last lines that `b` has
// as well.
size_t linesNotShared(const std::string& a, const std::string& b)
{
    SharedEnds ends(a, b);
    return ends.x.size() - ends.start - ends.end;
}

// How many lines of `a` are not in `b`, in their order (the lines a longest
// common run of lines leaves out), between their first and last lines
// that `b` shares.
size_t linesLost(const std::string& a, const std::string& b)
{
    SharedEnds ends(a, b);
    const std::vector<std::string>& x = ends.x;
    const std::vector<std::string>& y = ends.y;
    size_t start = ends.start;
    size_t n = x.size() - start - ends.end, m = y.size() - start - ends.end;
    if (n == 0 || m == 0 || n * m > 1000000)
        return n;
    std::vector<std::vector<size_t>> common(n + 1, std::vector<size_t>(m + 1, 0));
    for (size_t i = 1; i <= n; ++i)
        for (size_t j = 1; j <= m; ++j)
            common[i][j] = x[start + i - 1] == y[start + j - 1] ? common[i - 1][j - 1] + 1
                                                                 : std::max(common[i - 1][j], common[i][j - 1]);
    return n - common[n][m];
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
    if (reports.syntaxOnLine == 0)
        cost << " no syntax error reported on it;";
    if (reports.syntaxOnLine > 1)
        cost << " " << reports.syntaxOnLine << " syntax errors;";
    costOtherwise(cost, t, reports, absent, original.lines);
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

// Cases whose bodies and members stand at their definition's column: a
// spoiled line there is a statement where the block may end, and ends it,
// as a missing closer's line does.
bool bodiesAtDefinitionColumn(const fs::path& file)
{
    return goldenCaseName(file) == "functions_unindented_bodies";
}

TEST_P(LineRecovery, SpoiledLineCostsOnlyItself)
{
    if (bodiesAtDefinitionColumn(GetParam()))
        GTEST_SKIP() << "bodies at their definition's column";
    Outcome outcome = spoilEachLine(load(GetParam()));
    for (const std::string& failure : outcome.failures)
        ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(Sources, LineRecovery, testing::ValuesIn(silentSources()),
                         [](const testing::TestParamInfo<fs::path>& info) {
                             return goldenCaseName(info.param);
                         });

// --- Mistakes in a program's structure
//
// The same sources, each spoiled once in its structure: a C-style "==" in a
// condition, a stray ")" after a block header, a block closed by the wrong
// closing keyword, a function without its final "return", a class without
// its "/class", a lexical mistake, a text left open, an include or extern
// line after code, a "return" in a try block, a function head without its
// "(". Each must cost one report, at the mistake's line (for a missing
// closer, where it is found missing), and nothing else: the reports on
// other lines, the line count and the PHP are those of a reference source
// that says what the mistake should leave (the condition null, the header
// whole, the line gone), and the PHP passes "php -l". A header's mistake is
// reported in the words of its statement where it has some ("bad if
// syntax", "bad declaration syntax"), else in the runtime's form. A sample
// of the program generator's programs is spoiled too.

// A source as the structural spoils read it: its lines, its tokens, the
// tokens of each line and the line of its end.
struct SourceView {
    std::vector<std::string> lines;
    std::vector<Token> tokens;
    std::vector<std::vector<size_t>> onLine;   // by line - 1: the tokens that begin there
    int endLine = 0;                           // the line of the end of the input
    bool hasTemplate = false;

    explicit SourceView(const Source& source)
        : lines(splitLines(source.text)), tokens(tokensOf(source.text, source.page))
    {
        onLine.resize(lines.size() + 1);
        for (size_t i = 0; i < tokens.size(); ++i) {
            if (tokens[i].line >= 1 && static_cast<size_t>(tokens[i].line) <= onLine.size())
                onLine[static_cast<size_t>(tokens[i].line - 1)].push_back(i);
            hasTemplate = hasTemplate || tokens[i].type == T::TEMPLATE;
        }
        endLine = static_cast<int>(lines.size()) + 1;
    }
    // The tokens of line `line` (1-based), none past the end.
    const std::vector<size_t>& at(int line) const
    {
        static const std::vector<size_t> none;
        return line >= 1 && static_cast<size_t>(line) <= onLine.size()
            ? onLine[static_cast<size_t>(line - 1)] : none;
    }
    int firstType(int line) const { return at(line).empty() ? 0 : tokens[at(line)[0]].type; }
    int secondType(int line) const { return at(line).size() < 2 ? 0 : tokens[at(line)[1]].type; }
    int column(int line) const { return at(line).empty() ? 0 : tokens[at(line)[0]].column; }
    // The first line after `line` that holds code (no empty line, no
    // comment line); 0 at the end.
    int nextCodeLine(int line) const
    {
        for (int l = line + 1; l <= static_cast<int>(lines.size()); ++l)
            if (!at(l).empty() && firstType(l) != T::EOL && firstType(l) != T::Q_COMMENT)
                return l;
        return 0;
    }
    // Whether the line ends with its line end right after its last token
    // (no "#" comment, nothing carried over), and holds no "?>".
    bool plainLine(int line) const
    {
        const std::vector<size_t>& t = at(line);
        if (t.empty() || tokens[t.back()].type != T::EOL)
            return false;
        for (size_t i : t)
            if (tokens[i].lastLine != tokens[i].line || tokens[i].type == T::CLOSEVEL
                || tokens[i].type == T::OPENVEL || tokens[i].type == T::HTML)
                return false;
        return true;
    }
    // The text of a line with its columns from..to (1-based, to excluded)
    // replaced.
    std::string replaced(int line, int from, int to, const std::string& by) const
    {
        const std::string& text = lines[static_cast<size_t>(line - 1)];
        return text.substr(0, static_cast<size_t>(from - 1)) + by + text.substr(static_cast<size_t>(to - 1));
    }
    const std::string& text(int line) const { return lines[static_cast<size_t>(line - 1)]; }
    std::string indentOf(int line) const { return std::string(static_cast<size_t>(column(line) - 1), ' '); }
    // The last line before `line` that holds code; 0 at the start.
    int previousCodeLine(int line) const
    {
        for (int l = line - 1; l >= 1; --l)
            if (!at(l).empty() && firstType(l) != T::EOL && firstType(l) != T::Q_COMMENT)
                return l;
        return 0;
    }
};

// One spoiled source: its text, the line of its one report, the source it
// must translate like, the spoiled line for the failure's message, and,
// where it is checked, the words of its report: the statement's own, or
// none for the runtime's form.
struct SpoiledSource {
    std::string text;
    int line;
    std::string reference;
    std::string lineText;
    std::optional<std::string> words = std::nullopt;
};

std::string withLine(const std::vector<std::string>& lines, int line, const std::string& text)
{
    std::vector<std::string> copy = lines;
    copy[static_cast<size_t>(line - 1)] = text;
    return joinLines(copy);
}

std::string withLinesAfter(const std::vector<std::string>& lines, int line,
                           const std::vector<std::string>& inserted)
{
    std::vector<std::string> copy = lines;
    copy.insert(copy.begin() + line, inserted.begin(), inserted.end());
    return joinLines(copy);
}

// How a token changes the depth of open brackets.
int bracketDepthStep(int type)
{
    switch (type) {
    case T::LEFTPAR: case T::LEFTSQUARE: case T::LEFTCURLY: return 1;
    case T::RIGHTPAR: case T::RIGHTSQUARE: case T::RIGHTCURLY: return -1;
    default: return 0;
    }
}

bool isTypeKeyword(int type) { return type >= T::LITERAL_void && type <= T::LITERAL_object; }

bool beginsTestLineOf(int type)
{
    switch (type) {
    case T::EQUAL: case T::NOT_EQUAL: case T::PASDIFF: case T::GREATER: case T::LESS_EQUAL:
    case T::GREAT_EQUAL: case T::LITERAL_in:
        return true;
    default:
        return false;
    }
}

// The tokens of the condition that begins at token `from` of its line: up
// to a ":", a one-line body or the line end outside brackets. Empty when the
// condition goes on on the next line.
std::vector<size_t> conditionTokens(const SourceView& view, int line, size_t from)
{
    const std::vector<size_t>& t = view.at(line);
    std::vector<size_t> condition;
    int depth = 0;
    for (size_t k = from; k < t.size(); ++k) {
        int type = view.tokens[t[k]].type;
        if (depth == 0 && (type == T::COLON || type == T::EOL || type == T::SEMI || isOneLineStart(type)))
            return type == T::EOL && !condition.empty() && continuesLine(view.tokens[condition.back()].type)
                ? std::vector<size_t>() : condition;
        depth += bracketDepthStep(type);
        condition.push_back(t[k]);
    }
    return {};
}

// Where a line's condition begins (the token after its keyword), or 0 when
// the line begins no condition: if, while, case, until, "/do while".
size_t conditionStart(const SourceView& view, int line)
{
    int first = view.firstType(line), second = view.secondType(line);
    if (first == T::LITERAL_if || first == T::LITERAL_case || first == T::LITERAL_until)
        return 1;
    if (first == T::LITERAL_while && second != T::LITERAL_forever)
        return 1;
    if (first == T::SLASHDO && second == T::LITERAL_while && view.at(line).size() > 2
        && view.tokens[view.at(line)[2]].type != T::LITERAL_forever)
        return 2;
    return 0;
}

// The block headers: keyword, function and class lines.
bool isFunctionHead(const SourceView& view, int line)
{
    const std::vector<size_t>& t = view.at(line);
    for (size_t k = 0; k + 1 < t.size(); ++k) {
        int type = view.tokens[t[k]].type;
        if (type == T::EQUAL || type == T::DOT || type == T::EQIF || type == T::COLON)
            return false;
        if (view.tokens[t[k + 1]].type == T::LEFTPAR) {
            int before = k > 0 ? view.tokens[t[k - 1]].type : 0;
            return type == T::ID && k >= 1
                && (before == T::ID || isTypeKeyword(before) || before == T::RIGHTSQUARE
                    || before == T::LITERAL_string);
        }
    }
    return false;
}

// A block header whose line ends right after it (its block on the next lines).
bool isBlockHeadLine(const SourceView& view, int line)
{
    if (!view.plainLine(line))
        return false;
    const std::vector<size_t>& t = view.at(line);
    int first = view.firstType(line);
    switch (first) {
    case T::LITERAL_do: case T::LITERAL_try: case T::LITERAL_else:
        return t.size() == 2;
    case T::LITERAL_catch: case T::LITERAL_class:
        return true;
    case T::LITERAL_if: case T::LITERAL_while: case T::LITERAL_for: case T::LITERAL_case: {
        int depth = 0;
        for (size_t k = 1; k < t.size(); ++k) {
            int type = view.tokens[t[k]].type;
            if (depth == 0 && (type == T::COLON || isOneLineStart(type)))
                return false;
            depth += bracketDepthStep(type);
        }
        return true;
    }
    default:
        return t.size() >= 2 && view.tokens[t[t.size() - 2]].type == T::RIGHTPAR && isFunctionHead(view, line);
    }
}

// The words a syntax error after the condition or the keyword of a header
// is reported in: an if's, a do's (its until and "/do while" too) and a
// case's own; the runtime's form ("") for the others.
std::string headerWords(const SourceView& view, int line)
{
    switch (view.firstType(line)) {
    case T::LITERAL_if:
        return "bad if syntax";
    case T::LITERAL_do: case T::LITERAL_until: case T::SLASHDO:
        return "bad do while syntax";
    case T::LITERAL_case:
        return view.firstType(view.previousCodeLine(line)) == T::LITERAL_do ? "case expected"
                                                                             : "case block expected";
    default:
        return "";
    }
}

// The condition of a header replaced by null: what a broken condition leaves
// (true after "until", so that the loop ends).
std::string nullCondition(const SourceView& view, int line, const std::vector<size_t>& condition)
{
    const Token& first = view.tokens[condition.front()];
    const Token& last = view.tokens[condition.back()];
    const char* value = view.firstType(line) == T::LITERAL_until ? "true" : "null";
    return withLine(view.lines, line,
                    view.replaced(line, first.column, last.column + static_cast<int>(last.text.size()), value));
}

std::vector<SpoiledSource> doubleEquals(const SourceView& view)
{
    std::vector<SpoiledSource> spoiled;
    for (int line = 1; line <= static_cast<int>(view.lines.size()); ++line) {
        size_t start = conditionStart(view, line);
        if (start == 0 || !view.plainLine(line))
            continue;
        // the tested value of a composite if holds no comparison
        if (view.firstType(line) == T::LITERAL_if && beginsTestLineOf(view.firstType(view.nextCodeLine(line))))
            continue;
        std::vector<size_t> condition = conditionTokens(view, line, start);
        if (condition.empty())
            continue;
        std::string text;
        int depth = 0;
        for (size_t i : condition) {
            const Token& token = view.tokens[i];
            if (depth == 0 && token.type == T::EQUAL) {
                text = view.replaced(line, token.column, token.column + 1, "==");
                break;
            }
            depth += bracketDepthStep(token.type);
        }
        if (text.empty()) {
            const Token& last = view.tokens[condition.back()];
            int end = last.column + static_cast<int>(last.text.size());
            text = view.replaced(line, end, end, " == 0");
        }
        spoiled.push_back({withLine(view.lines, line, text), line, nullCondition(view, line, condition), text,
                           headerWords(view, line)});
    }
    return spoiled;
}

std::vector<SpoiledSource> strayParenAfterHeader(const SourceView& view)
{
    std::vector<SpoiledSource> spoiled;
    for (int line = 1; line <= static_cast<int>(view.lines.size()); ++line) {
        if (!isBlockHeadLine(view, line))
            continue;
        std::string text = view.text(line) + " )";
        // a broken condition is null, a broken for loop runs not at all;
        // any other header stands whole
        std::string reference = joinLines(view.lines);
        size_t start = conditionStart(view, line);
        if (start != 0) {
            std::vector<size_t> condition = conditionTokens(view, line, start);
            if (condition.empty())
                continue;
            reference = nullCondition(view, line, condition);
        }
        spoiled.push_back({withLine(view.lines, line, text), line, reference, text, headerWords(view, line)});
    }
    return spoiled;
}

bool isBlockCloser(int type)
{
    return type == T::SLASHIF || type == T::SLASHWHILE || type == T::SLASHFOR || type == T::SLASHDO
        || type == T::SLASHTRY || type == T::SLASHERROR;
}

std::vector<SpoiledSource> wrongCloser(const SourceView& view)
{
    std::vector<SpoiledSource> spoiled;
    int count = 0;
    for (int line = 1; line <= static_cast<int>(view.lines.size()); ++line) {
        int type = view.firstType(line);
        if (!isBlockCloser(type) || !view.plainLine(line))
            continue;
        const Token& closer = view.tokens[view.at(line)[0]];
        std::string by;
        if (++count % 3 == 0) {
            // misspelt: its word backwards ("/fi")
            by = "/" + std::string(closer.text.rbegin(), closer.text.rend() - 1);
        } else {
            switch (type) {
            case T::SLASHIF: by = "/for"; break;
            case T::SLASHWHILE: by = "/for"; break;
            case T::SLASHFOR: by = "/while"; break;
            case T::SLASHDO: by = "/while"; break;
            default: by = "/if"; break;
            }
        }
        std::string text = view.replaced(line, closer.column, closer.column + static_cast<int>(closer.text.size()), by);
        spoiled.push_back({withLine(view.lines, line, text), line, joinLines(view.lines), text});
    }
    return spoiled;
}

// Whether a line of code could stand in a class body (a member, whatever
// it means there).
bool standsInClassBody(const SourceView& view, int line)
{
    int first = view.firstType(line), second = view.secondType(line);
    switch (first) {
    case T::LITERAL_static: case T::LITERAL_private: case T::LITERAL_protected: case T::LITERAL_volatile:
    case T::LITERAL_const: case T::LITERAL_java: case T::LITERAL_javax:
        return true;
    case T::ID:
        return second == T::ID || second == T::LEFTSQUARE || second == T::COMMA;
    default:
        return isTypeKeyword(first);
    }
}

std::vector<SpoiledSource> missingFinalReturn(const SourceView& view)
{
    std::vector<SpoiledSource> spoiled;
    int lineCount = static_cast<int>(view.lines.size());
    for (int head = 1; head <= lineCount; ++head) {
        if (!isBlockHeadLine(view, head) || !isFunctionHead(view, head))
            continue;
        int first = view.nextCodeLine(head);
        if (first == 0)
            continue;
        int body = view.column(first);
        int ret = 0;
        for (int l = first; l != 0 && l <= lineCount; l = view.nextCodeLine(l)) {
            if (view.column(l) < body)
                break;
            if (view.column(l) == body && view.firstType(l) == T::LITERAL_return) {
                ret = l;
                break;
            }
        }
        if (ret == 0 || !view.plainLine(ret))
            continue;
        const std::vector<size_t>& t = view.at(ret);
        if (continuesLine(view.tokens[t[t.size() - 2]].type))
            continue;
        // what ends it instead: the next definition, "/class", a class, or
        // the end of the input
        int next = view.nextCodeLine(ret);
        int found = view.endLine;
        if (next != 0) {
            int type = view.firstType(next);
            bool definition = view.column(next) == view.column(head)
                && ((isBlockHeadLine(view, next) && isFunctionHead(view, next)) || type == T::LITERAL_class);
            if (!definition && type != T::SLASHCLASS)
                continue;
            found = next;
        }
        spoiled.push_back({withLine(view.lines, ret, ""), found, joinLines(view.lines), view.text(ret)});
    }
    return spoiled;
}

std::vector<SpoiledSource> missingClassEnd(const SourceView& view)
{
    std::vector<SpoiledSource> spoiled;
    std::vector<bool> classes;   // open, each an extern class or not
    for (int line = 1; line <= static_cast<int>(view.lines.size()); ++line) {
        int first = view.firstType(line);
        if (first == T::LITERAL_class || (first == T::LITERAL_extern && view.secondType(line) == T::LITERAL_class))
            classes.push_back(first == T::LITERAL_extern);
        if (first != T::SLASHCLASS || classes.empty())
            continue;
        bool isExtern = classes.back();
        classes.pop_back();
        if (isExtern || !view.plainLine(line) || view.at(line).size() != 2)
            continue;
        int next = view.nextCodeLine(line);
        if (next != 0 && standsInClassBody(view, next))
            continue;
        spoiled.push_back({withLine(view.lines, line, ""), next != 0 ? next : view.endLine,
                           joinLines(view.lines), view.text(line)});
    }
    return spoiled;
}

std::vector<SpoiledSource> lineAfterCode(const SourceView& view, const std::vector<StatementLine>& statements)
{
    static const std::vector<std::vector<std::string>> misplaced = {
        {"include \"extra.vel\""}, {"extern int extraValue"}, {"import \"extra.php\""},
        {"extern", "   int extraValue", "/extern"}, {"using Extra"},
    };
    std::vector<SpoiledSource> spoiled;
    size_t n = 0;
    for (const StatementLine& at : statements) {
        const std::vector<std::string>& lines = misplaced[n++ % misplaced.size()];
        std::vector<std::string> inserted, empty(lines.size());
        for (const std::string& l : lines)
            inserted.push_back(view.indentOf(at.line) + l);
        spoiled.push_back({withLinesAfter(view.lines, at.line, inserted), at.line + 1,
                           withLinesAfter(view.lines, at.line, empty), inserted[0]});
    }
    return spoiled;
}

// Each statement line with one of `endings` after it in turn, which costs
// the line: what it leaves is the source with the line gone.
std::vector<SpoiledSource> withEndings(const SourceView& view, const std::vector<StatementLine>& statements,
                                       const std::vector<std::string>& endings)
{
    std::vector<SpoiledSource> spoiled;
    size_t n = 0;
    for (const StatementLine& at : statements) {
        std::string ending = endings[n++ % endings.size()];
        // a template goes on over lines: only one no later backquote closes
        if (ending.find('`') != std::string::npos && view.hasTemplate)
            ending = endings[0];
        std::string text = view.text(at.line) + ending;
        spoiled.push_back({withLine(view.lines, at.line, text), at.line, withLine(view.lines, at.line, ""), text});
    }
    return spoiled;
}

std::vector<SpoiledSource> lexicalMistake(const SourceView& view, const std::vector<StatementLine>& statements)
{
    return withEndings(view, statements, {" % 2", " !", ", \"\\q\""});
}

std::vector<SpoiledSource> textLeftOpen(const SourceView& view, const std::vector<StatementLine>& statements)
{
    return withEndings(view, statements, {" + \"open", " + 'open", " + `open"});
}

// Whether the lines after a function head stand further right than it and
// end in its return: at the head's column, or as the last of them.
bool bodyEndsInReturn(const SourceView& view, int head)
{
    int first = view.nextCodeLine(head);
    if (first == 0 || view.column(first) <= view.column(head))
        return false;
    bool returned = false;
    for (int l = first; l != 0; l = view.nextCodeLine(l)) {
        if (view.column(l) <= view.column(head))
            return returned || (view.firstType(l) == T::LITERAL_return && view.column(l) == view.column(head));
        returned = view.firstType(l) == T::LITERAL_return && view.column(l) == view.column(first);
    }
    return returned;
}

// A function head of one result type without its "(" ("int f int a)"),
// its body and return after it: the function stands as it was.
std::vector<SpoiledSource> headWithoutParenthesis(const SourceView& view)
{
    std::vector<SpoiledSource> spoiled;
    for (int line = 1; line <= static_cast<int>(view.lines.size()); ++line) {
        if (!isBlockHeadLine(view, line) || !isFunctionHead(view, line) || !bodyEndsInReturn(view, line))
            continue;
        const Token* paren = nullptr;
        bool plain = true;   // one "(", no "," before it
        for (size_t i : view.at(line)) {
            const Token& token = view.tokens[i];
            if (token.type == T::LEFTPAR)
                plain = plain && paren == nullptr;
            if (token.type == T::LEFTPAR && paren == nullptr)
                paren = &token;
            if (token.type == T::COMMA && paren == nullptr)
                plain = false;
        }
        if (paren == nullptr || !plain)
            continue;
        std::string text = view.replaced(line, paren->column, paren->column + 1, " ");
        spoiled.push_back({withLine(view.lines, line, text), line, joinLines(view.lines), text,
                           "bad declaration syntax"});
    }
    return spoiled;
}

std::vector<SpoiledSource> returnInTry(const SourceView& view)
{
    std::vector<SpoiledSource> spoiled;
    for (int line = 1; line <= static_cast<int>(view.lines.size()); ++line) {
        int first = view.firstType(line);
        if ((first != T::LITERAL_try && first != T::LITERAL_catch) || !isBlockHeadLine(view, line))
            continue;
        int next = view.nextCodeLine(line);
        std::string indent = next != 0 && view.column(next) > view.column(line)
            ? view.indentOf(next) : view.indentOf(line) + "   ";
        spoiled.push_back({withLinesAfter(view.lines, line, {indent + "return"}), line + 1,
                           withLinesAfter(view.lines, line, {""}), indent + "return"});
    }
    return spoiled;
}

// How the PHP of a spoiled source is held against its reference's.
enum class Compare {
    same,       // the same PHP
    near,       // the same but for a few lines where the mistake stood
    noMoreLost  // no more of the original's lines lost than with the line gone
};

struct StructuralSpoil {
    const char* what;
    Compare compare;
    std::vector<SpoiledSource> (*places)(const SourceView&, const std::vector<StatementLine>&);
};

const StructuralSpoil structuralSpoils[] = {
    {"a == in a condition", Compare::near, [](auto& view, auto&) { return doubleEquals(view); }},
    {"a stray ) after a header", Compare::near, [](auto& view, auto&) { return strayParenAfterHeader(view); }},
    {"a wrong closer", Compare::same, [](auto& view, auto&) { return wrongCloser(view); }},
    {"a removed final return", Compare::near, [](auto& view, auto&) { return missingFinalReturn(view); }},
    {"a removed /class", Compare::near, [](auto& view, auto&) { return missingClassEnd(view); }},
    {"a lexical mistake", Compare::noMoreLost, [](auto& view, auto& lines) { return lexicalMistake(view, lines); }},
    {"a text left open", Compare::noMoreLost, [](auto& view, auto& lines) { return textLeftOpen(view, lines); }},
    {"an include or extern after code", Compare::same,
     [](auto& view, auto& lines) { return lineAfterCode(view, lines); }},
    {"a return in a try", Compare::near, [](auto& view, auto&) { return returnInTry(view); }},
    {"a head without its (", Compare::same, [](auto& view, auto&) { return headWithoutParenthesis(view); }},
};

// The lines a mistake may change near its place (a header written anew, as
// a text loop's lines with the temporary of its text and the global lines
// of the names it reads, a return gone).
constexpr size_t nearSlack = 5;

// The PHP without its empty lines (or lines of blanks), which a mistake may
// move (a class's closing brace and an empty line in another order), and
// with the temporaries' numbers gone: a broken text loop takes none.
std::string comparable(const std::string& php)
{
    std::string kept;
    for (const std::string& line : splitLines(php)) {
        if (line.find_first_not_of(' ') == std::string::npos)
            continue;
        for (size_t i = 0; i < line.size(); ++i) {
            kept += line[i];
            if (line.compare(i, 3, "$_I") == 0) {
                kept += "_I";
                for (i += 3; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i) {}
                --i;
            }
        }
        kept += "\n";
    }
    return kept;
}

// Whether two empty lines (or lines of blanks) follow each other.
bool twoEmptyLines(const std::string& php)
{
    bool empty = false;
    for (const std::string& line : splitLines(php)) {
        bool blank = line.find_first_not_of(' ') == std::string::npos;
        if (blank && empty)
            return true;
        empty = blank;
    }
    return false;
}

// Compiles each PHP text as "php -l" does, in one PHP process: the indexes
// of those that fail.
std::set<size_t> failingLint(const std::vector<std::string>& texts)
{
    std::set<size_t> failing;
    if (texts.empty())
        return failing;
    std::string folder = makeTempFolder();
    for (size_t i = 0; i < texts.size(); ++i)
        writeFile(folder + "/" + std::to_string(i) + ".php", texts[i]);
    CommandResult lint = runCommand("php -d opcache.enable_cli=1 " VELP_SOURCE_DIR "/tests/translate/lint_each.php "
                                    + folder);
    fs::remove_all(folder);
    std::istringstream names(lint.out);
    std::string name;
    while (names >> name)
        failing.insert(static_cast<size_t>(std::stoul(name)));
    if (lint.status != 0)
        ADD_FAILURE() << "lint_each.php failed: " << lint.err;
    return failing;
}

struct StructuralOutcome {
    std::map<std::string, int> spoiled;   // by kind
    std::vector<std::pair<std::string, std::string>> failures;   // kind, what it cost
};

// Every structural spoil of a source, at most `perKind` places of each kind
// (spread over the source), translated and held against its reference.
StructuralOutcome spoilStructure(const Source& source, size_t perKind = 0)
{
    StructuralOutcome outcome;
    std::string name = source.file.stem().string() + ".vel";
    StartRule rule = source.page ? StartRule::webPage : StartRule::sourceFile;
    SourceView view(source);
    std::vector<StatementLine> statements = statementLines(view.tokens);
    startRun();
    Translation original = translate(source.text, name, rule);
    struct Checked {
        const StructuralSpoil* spoil;
        std::string cost;
        std::string lineText;
        int line;
        size_t lint;   // the index of its PHP among those to lint, or none
    };
    constexpr size_t none = static_cast<size_t>(-1);
    std::vector<Checked> checked;
    std::vector<std::string> toLint;
    std::map<std::string, size_t> lintIndex;
    for (const StructuralSpoil& spoil : structuralSpoils) {
        std::vector<SpoiledSource> places = spoil.places(view, statements);
        if (perKind != 0 && places.size() > perKind) {
            std::vector<SpoiledSource> spread;
            for (size_t k = 0; k < perKind; ++k)
                spread.push_back(places[k * places.size() / perKind]);
            places.swap(spread);
        }
        for (const SpoiledSource& place : places) {
            startRun();
            Translation t = translate(place.text, name, rule);
            startRun();
            Translation reference = translate(place.reference, name, rule);
            Reports reports = reportsOf(t, name, place.line);
            Reports expected = reportsOf(reference, name, place.line);
            std::ostringstream cost;
            if (reports.onLine != expected.onLine + 1)
                cost << " " << reports.onLine << " reports on its line;";
            if (place.words) {
                std::string at = std::to_string(place.line);
                bool found = place.words->empty() ? t.err.find(name + ":" + at + ":") != std::string::npos
                                                  : t.out.find(name + " L" + at + ": " + *place.words + "\n")
                                                        != std::string::npos;
                if (!found)
                    cost << " not reported as " << (place.words->empty() ? "the runtime does" : *place.words) << ";";
            }
            costOtherwise(cost, t, reports, expected, reference.lines);
            std::string php = comparable(t.php), expectedPhp = comparable(reference.php);
            switch (spoil.compare) {
            case Compare::same:
                if (php != expectedPhp)
                    cost << " the PHP differs from the reference's;";
                break;
            case Compare::near:
                if (linesLost(expectedPhp, php) > nearSlack || linesLost(php, expectedPhp) > nearSlack)
                    cost << " PHP of other statements changed;";
                break;
            case Compare::noMoreLost: {
                std::string originalPhp = comparable(original.php);
                if (linesNotShared(originalPhp, php) > linesNotShared(originalPhp, expectedPhp))
                    cost << " PHP of other statements lost;";
                break;
            }
            }
            if (twoEmptyLines(t.php))
                cost << " two empty lines in a row;";
            size_t lint = none;
            if (t.php != original.php) {
                auto found = lintIndex.emplace(t.php, toLint.size());
                if (found.second)
                    toLint.push_back(t.php);
                lint = found.first->second;
            }
            checked.push_back({&spoil, cost.str(),
                               place.lineText + "\n" + t.err.substr(0, 300) + t.out.substr(0, 300), place.line, lint});
        }
    }
    std::set<size_t> failing = failingLint(toLint);
    for (Checked& c : checked) {
        std::string cost = c.cost;
        if (c.lint != none && failing.count(c.lint))
            cost += " the PHP fails php -l;";
        ++outcome.spoiled[c.spoil->what];
        if (!cost.empty())
            outcome.failures.push_back(
                {c.spoil->what, source.file.parent_path().filename().string() + "/" + source.file.filename().string()
                                    + ":" + std::to_string(c.line) + " with " + c.spoil->what + ":" + cost + "\n    "
                                    + c.lineText});
    }
    return outcome;
}

class StructureRecovery : public testing::TestWithParam<fs::path> {};

TEST_P(StructureRecovery, MistakeCostsOnlyItsLine)
{
    StructuralOutcome outcome = spoilStructure(load(GetParam()));
    for (const auto& failure : outcome.failures)
        ADD_FAILURE() << failure.second;
}

INSTANTIATE_TEST_SUITE_P(Sources, StructureRecovery, testing::ValuesIn(silentSources()),
                         [](const testing::TestParamInfo<fs::path>& info) {
                             return goldenCaseName(info.param);
                         });

// The generator's programs of a few fixed seeds, each printed by one run of
// the generator: single-file programs velp translates without a diagnostic
// (pages, several files and refused programs are other tests' business).
constexpr int generatedSeeds[] = {2, 3, 4, 5, 6, 7, 12, 83, 202};
constexpr size_t generatedPlacesPerKind = 12;

Source generatedSource(int seed)
{
    CommandResult printed =
        runCommand("php " VELP_SOURCE_DIR "/tests/gen/velgen.php --print --seed " + std::to_string(seed));
    std::string text = printed.out.substr(0, printed.out.find("--- input\n"));
    // As the compile reads it: its comments (a "/* */" over lines among
    // them) stripped, each line kept.
    std::string prepared;
    resetCommentState();
    appendPreparedText(text.data(), text.size(), prepared);
    return {fs::path("generated") / ("seed" + std::to_string(seed) + ".vel"), false, prepared};
}

class GeneratedStructureRecovery : public testing::TestWithParam<int> {};

TEST_P(GeneratedStructureRecovery, MistakeCostsOnlyItsLine)
{
    Source source = generatedSource(GetParam());
    ASSERT_FALSE(source.text.empty());
    startRun();
    Translation clean = translate(source.text, source.file.filename().string());
    if (clean.errors != 0)
        GTEST_SKIP() << "the program has diagnostics of its own";
    StructuralOutcome outcome = spoilStructure(source, generatedPlacesPerKind);
    for (const auto& failure : outcome.failures)
        ADD_FAILURE() << failure.second;
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedStructureRecovery, testing::ValuesIn(generatedSeeds));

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

    // the structural spoils, on the same sources and the generator's sample
    std::map<std::string, int> spoiled, costly;
    std::vector<std::string> structural;
    auto count = [&](const StructuralOutcome& outcome) {
        for (const auto& kind : outcome.spoiled)
            spoiled[kind.first] += kind.second;
        for (const auto& failure : outcome.failures) {
            ++costly[failure.first];
            structural.push_back(failure.second);
        }
    };
    for (const fs::path& file : silentSources())
        count(spoilStructure(load(file)));
    for (int seed : generatedSeeds) {
        Source source = generatedSource(seed);
        startRun();
        if (translate(source.text, source.file.filename().string()).errors == 0)
            count(spoilStructure(source, generatedPlacesPerKind));
    }
    int all = 0;
    for (const auto& kind : spoiled)
        all += kind.second;
    std::cout << "structural mistakes: " << all << ", costing only their own line: "
              << all - static_cast<int>(structural.size()) << " ("
              << (all ? 100.0 * (all - static_cast<double>(structural.size())) / all : 0.0) << "%)\n";
    for (const StructuralSpoil& spoil : structuralSpoils)
        std::cout << "  " << spoil.what << ": " << costly[spoil.what] << " of " << spoiled[spoil.what]
                  << " cost more\n";
    for (const std::string& failure : structural)
        std::cout << failure << "\n";
}

}  // namespace
