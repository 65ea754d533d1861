#include "parser/parser_base.h"

#include <algorithm>
#include <iostream>

#include <antlr/MismatchedTokenException.hpp>
#include <antlr/NoViableAltException.hpp>
#include <antlr/TokenStreamException.hpp>

#include "emit/emit.h"
#include "emit/xml.h"
#include "parser/class_actions.h"
#include "parser/declaration_actions.h"
#include "parser/expression_actions.h"
#include "parser/file_actions.h"
#include "parser/function_actions.h"
#include "parser/head_actions.h"
#include "parser/literal_actions.h"
#include "parser/nesting.h"
#include "parser/print_actions.h"
#include "parser/state.h"
#include "parser/statement_actions.h"
#include "parser/xml_actions.h"
#include "semantic/semantic.h"

namespace {
using T = VelandroTokenTypes;

// What a token does in the scans of recovery and look-ahead, one list.
enum TokenRole : unsigned {
    opens = 1,        // an opening bracket
    closes = 2,       // a closing bracket
    part = 4,         // "else", "case", ...: a part of a compound statement, which
                      // ends the block before it
    testLine = 8,     // begins a test line of a composite if (but "<", which a
                      // page's script end begins with too, and which ends a
                      // block anyway)
    separator = 16,   // a line end, a separator or a closing bracket: ends a
                      // part of a statement
    goesOn = 32,      // the statement goes on on the next line after it: an
                      // operator, a comma, an opening bracket, "=" or ":="
};

unsigned rolesOf(int type)
{
    switch (type) {
    case T::LEFTPAR: case T::LEFTSQUARE: case T::LEFTCURLY:
        return opens | goesOn;
    case T::RIGHTPAR: case T::RIGHTSQUARE: case T::RIGHTCURLY:
        return closes | separator;
    case T::COMMA:
        return separator | goesOn;
    case T::EOL: case T::Q_COMMENT: case T::SEMI: case T::COLON:
        return separator;
    case T::EQUAL:
        return testLine | goesOn;
    case T::GREATER: case T::LESS_EQUAL: case T::GREAT_EQUAL: case T::NOT_EQUAL: case T::PASDIFF:
    case T::LITERAL_in: case T::LITERAL_match:
        return testLine;
    case T::PLUS: case T::MINUS: case T::MUL: case T::DIV: case T::LITERAL_mod: case T::AND_BIN:
    case T::OR_BIN: case T::XOR_BIN: case T::SHIFT_LEFT: case T::SHIFT_RIGHT: case T::NOT_BIN:
    case T::LITERAL_not: case T::LITERAL_and: case T::LITERAL_or: case T::EQIF:
        return goesOn;
    case T::LITERAL_else: case T::LITERAL_case: case T::LITERAL_always: case T::LITERAL_until:
    case T::LITERAL_catch: case T::LITERAL_let:
        return part;
    default:
        return 0;
    }
}

// The token a syntax error stands at, when its exception names one.
const antlr::RefToken* tokenOf(const antlr::RecognitionException& ex)
{
    if (auto* noViable = dynamic_cast<const antlr::NoViableAltException*>(&ex))
        return &noViable->token;
    if (auto* mismatch = dynamic_cast<const antlr::MismatchedTokenException*>(&ex))
        return &mismatch->token;
    return nullptr;
}

bool hasRole(int type, TokenRole role) { return (rolesOf(type) & role) != 0; }

// How a token changes the depth of open brackets.
int bracketStep(int type) { return hasRole(type, opens) - hasRole(type, closes); }

bool isStatementPart(int type) { return hasRole(type, part); }
bool beginsTestLine(int type) { return hasRole(type, testLine); }
bool isSeparator(int type) { return hasRole(type, separator); }
bool continuesLine(int type) { return hasRole(type, goesOn); }

// A line of a statement that goes on from the line before: it begins with
// a closing bracket or a comma.
bool continuesStatement(int type) { return hasRole(type, closes) || type == T::COMMA; }
}  // namespace

// The block loops: { strayLineAhead() }? strayLine
bool ParserBase::strayLineAhead()
{
    int type = LA(1);
    // where a statement of the block may begin: after "do" the token is the
    // header's (a case may follow it)
    int previous = previousType();
    bool lineStart = previous == T::EOL || previous == T::Q_COMMENT || previous == T::SEMI
        || previous == T::COLON || previous == T::LITERAL_else || previous == T::LITERAL_always
        || previous == T::LITERAL_try;
    return lineStart && !isStatementPart(type) && !closerAhead()
        && !((beginsTestLine(type) || type == T::LESSER) && testLinesOpen()) && !codeEndsHere();
}

bool ParserBase::closerAhead()
{
    if (!anyStatementOpen())
        return false;
    int type = LA(1);
    bool keyword = type == T::SLASHIF || type == T::SLASHFOR || type == T::SLASHWHILE || type == T::SLASHDO
        || type == T::SLASHERROR || type == T::SLASHTRY;
    // one that an open statement takes ends the block; any other stands
    // for the innermost statement's where it stands under its keyword
    if (keyword && openStatementTakes(type))
        return true;
    if (!keyword) {
        // a closing keyword misspelt ("/fi"), with a do's tail or a while's
        // step perhaps
        int after = LA(3);
        bool misspelt = type == T::DIV && LA(2) == T::ID
            && (after == T::EOL || after == T::Q_COMMENT || after == T::SEMI || after == T::LITERAL_while
                || after == T::LITERAL_until || after == T::LITERAL_forever || after == T::LITERAL_let
                || after == T::CLOSEVEL || after == antlr::Token::EOF_TYPE);
        if (!misspelt)
            return false;
    }
    return columnOf(1) == innermostStatementColumn();
}

void ParserBase::takeCloser(int own)
{
    if (LA(1) == own)
        return;
    antlr::MismatchedTokenException wrong = missing(own);
    if (!closerAhead() || enclosingStatementCloser(LA(1), columnOf(1)))
        throw wrong;
    reportError(wrong);
}

// Every rule's handler: the runtime's report of a syntax error
// writes nothing; prints the runtime's report and counts the error
void ParserBase::reportError(const antlr::RecognitionException& ex)
{
    // What the rules around a too deep operand find missing at the end of
    // its line is the same error, reported once.
    if (atTooDeepStop() || !firstErrorOfLine(ex.getLine()))
        return;
    // A lexical error is reported in the lexer's words.
    antlr::RefToken lexical = lexicalErrorOf(ex);
    if (lexical)
        std::cerr << lexical->getText() << std::endl;
    else
        antlr::LLkParser::reportError(ex);
    ++errorCount;
}

// abandonCondition, reportStrayLine: a syntax error after an if's, a do's or
// a case's condition, or after "do"
// writes nothing; prints the statement's message and counts the error
void ParserBase::reportError(const antlr::RecognitionException& ex, OwnReport own)
{
    if (own == OwnReport::none || lexicalErrorOf(ex)) {
        reportError(ex);
        return;
    }
    if (atTooDeepStop() || !firstErrorOfLine(ex.getLine()))
        return;
    switch (own) {
    case OwnReport::badIf: reportBadSyntax(Msg::wordIf); break;
    case OwnReport::badDoWhile: reportBadSyntax(Msg::wordDoWhile); break;
    case OwnReport::caseExpected: ::reportError(Msg::caseExpected); break;
    default: ::reportError(Msg::caseBlockExpected); break;
    }
}

antlr::RefToken ParserBase::lexicalErrorOf(const antlr::RecognitionException& ex)
{
    const antlr::RefToken* token = tokenOf(ex);
    if (token && *token && (*token)->getType() == T::VOCAB)
        return *token;
    for (unsigned int i = 1; i <= 2; ++i)
        if (LA(i) == T::VOCAB && LT(i)->getLine() == ex.getLine())
            return LT(i);
    return antlr::RefToken();
}

// reportError, and the handlers that report a bad statement in words
// writes nothing; true once a line: its first syntax error speaks for it
bool ParserBase::firstErrorOfLine(int line)
{
    if (line == reportedLine)
        return false;
    reportedLine = line;
    return true;
}

// The handlers that report in words: the line of the syntax error, or of
// the token ahead for a lexical one (which stays there)
int ParserBase::errorLine(const antlr::ANTLRException& ex)
{
    if (auto* recognition = dynamic_cast<const antlr::RecognitionException*>(&ex))
        return recognition->getLine();
    return lineNumber;
}

// functionCall, memberElement: after a bad call that consumed nothing
// writes nothing; skips the rest of the line (a stuck "#" comment with it)
void ParserBase::skipLineIfStuck(const antlr::RefToken& first)
{
    if (LT(1).get() == first.get())
        skipStuckLine();
}

// skipLineIfStuck, skipBadLine: the rest of the line of a rule that
// consumed nothing (a stuck "#" comment with its line end)
void ParserBase::skipStuckLine()
{
    if (LA(1) == T::Q_COMMENT) {
        // the comment itself is the stuck token: it goes, with its line end
        lineNumber += countLineEnds(LT(1)->getText());
        consume();
        return;
    }
    skipRestOfLine();
}

// The generated handlers (defaultErrorHandler): after a syntax error
// writes nothing; drops the bad token and skips to the rule's follow set
void ParserBase::recover(const antlr::RecognitionException&,
                          const antlr::BitSet& follow)
{
    skipLiteralsLeftOpen();
    if (atTooDeepStop()) {
        // The rest of the line is gone already; its end stays for the
        // statement. Back at the statement's level the stop is spent.
        if (expressionNesting == 0)
            tooDeepStop = antlr::RefToken();
        return;
    }
    // The bad token goes, unless it is a line end, a separator or a closing
    // bracket that ends the rule (the caller takes it: a ")" after an
    // argument cut short closes the call); "/class" stays for the class it
    // ends, whatever failed inside it.
    int skipped = previousType();
    bool endsRule = isSeparator(LA(1)) && skipStopsHere(follow, skipped);
    if (LA(1) != antlr::Token::EOF_TYPE && !(inClass && LA(1) == T::SLASHCLASS) && !endsRule) {
        skipped = LA(1);
        lineNumber += countLineEnds(LT(1)->getText());
        consume();
    }
    skipUntil(follow, skipped);
}

// The runtime's resynchronisation, as skipUntil from a statement's start
// Recovery skips tokens: the line ends they hold still count, and a "#"
// comment, which holds the line's end, ends the skip so that the next
// line is read again.
void ParserBase::consumeUntil(const antlr::BitSet& follow)
{
    skipUntil(follow, 0);
}

// recover, consumeUntil: up to a token of `follow`, the "#" comment or the end
// A literal or "@" begins a statement only where a statement can begin:
// inside a line it is part of what is skipped.
void ParserBase::skipUntil(const antlr::BitSet& follow, int previous)
{
    while (LA(1) != antlr::Token::EOF_TYPE && LA(1) != T::Q_COMMENT &&
           !(inClass && LA(1) == T::SLASHCLASS)) {
        if (skipStopsHere(follow, previous))
            return;
        previous = LA(1);
        lineNumber += countLineEnds(LT(1)->getText());
        consume();
    }
}

// skipUntil, recover: whether LA(1), after a token of type `previous`,
// is one of `follow` that the skip stops at
// writes nothing; "<" stands in a follow set where it ends page code ("<"
// "/script"): inside the line it is a comparison, part of what is skipped
bool ParserBase::skipStopsHere(const antlr::BitSet& follow, int previous)
{
    if (!follow.member(LA(1)) || (LA(1) == T::LESSER && LA(2) != T::SLASHSCRIPT))
        return false;
    bool statementStartOnly = LA(1) == T::REAL_LITERAL || LA(1) == T::INTEGER ||
                              LA(1) == T::STRING_LITERAL || LA(1) == T::ATCHAR;
    return !statementStartOnly || previous == 0 || previous == T::EOL || previous == T::SEMI;
}

// typedDeclaration, classDeclaration, classHead, functionDefinition,
// superConstructorCall, strayCloser ...: after a syntax error on the line
// Up to the line end, which a "#" comment holds: the comment is left to be
// read as the line's end. Line ends inside skipped tokens are counted.
void ParserBase::skipRestOfLine()
{
    while (LA(1) != T::EOL && LA(1) != T::Q_COMMENT && LA(1) != T::CLOSEVEL &&
           LA(1) != antlr::Token::EOF_TYPE) {
        lineNumber += countLineEnds(LT(1)->getText());
        consume();
    }
}

// recover, skipBadLine, skipHeaderRest: first of all
void ParserBase::skipLiteralsLeftOpen()
{
    int depth = literalsLeftOpen;
    literalsLeftOpen = 0;
    int last = previousType();
    while (depth > 0 && LA(1) != T::CLOSEVEL && LA(1) != antlr::Token::EOF_TYPE) {
        int type = LA(1);
        // a line end where the literal does not go on ends the skip
        if ((type == T::EOL || type == T::Q_COMMENT) && !continuesLine(last) && !continuesStatement(LA(2)))
            return;
        depth += bracketStep(type);
        last = type;
        lineNumber += countLineEnds(LT(1)->getText());
        consume();
    }
}

// externBlockItem, externFunctionDeclaration, externClassHead,
// externClassMember: after a syntax error in the line
// The rest of a bad line of an extern block or class: up to its line end,
// a "#" comment, the end of the code or a closing keyword, which stay. A
// bad item that consumed nothing loses its first token, so that the
// caller's loop goes on.
void ParserBase::skipExternLine(const antlr::RefToken& first)
{
    bool stuck = LT(1).get() == first.get();
    for (;;) {
        switch (LA(1)) {
        case T::EOL: case T::Q_COMMENT:
            if (stuck) {
                // the bad item is this very token: it goes, with its line end
                lineNumber += countLineEnds(LT(1)->getText());
                consume();
            }
            return;
        case T::CLOSEVEL: case T::SLASHEXTERN: case T::SLASHCLASS: case T::SLASHENUM:
        case antlr::Token::EOF_TYPE:
            return;
        case T::SEMI:
            consume();
            return;
        default:
            stuck = false;
            lineNumber += countLineEnds(LT(1)->getText());
            consume();
        }
    }
}

// strayLine: "extern" after code
void ParserBase::skipMisplacedExtern()
{
    size_t here = tokenPosition();
    // a stretch looked at before without a "/extern" is not looked at again
    bool noEnd = here >= externEndMissingFrom && here < externEndMissingTo;
    if (!noEnd && (LA(1) == T::EOL || LA(1) == T::COLON || LA(1) == T::Q_COMMENT)) {
        unsigned int i = 1;
        while (LA(i) != T::SLASHEXTERN && LA(i) != T::CLOSEVEL && LA(i) != antlr::Token::EOF_TYPE)
            ++i;
        if (LA(i) == T::SLASHEXTERN) {
            for (; i > 0; --i) {
                lineNumber += countLineEnds(LT(1)->getText());
                consume();
            }
            return;
        }
        externEndMissingFrom = here;
        externEndMissingTo = here + i;
    }
    skipRestOfLine();
}

// headerItem ("extern" block), externClassDeclaration: bad:~(...), a token
// that begins no item
// writes nothing; reports the token and skips the rest of its line
void ParserBase::reportStrayToken(const antlr::RefToken& token)
{
    reportError(antlr::NoViableAltException(token, getFilename()));
    int lineEnds = countLineEnds(token->getText());
    lineNumber += lineEnds;
    // a "#" comment ends its line itself
    if (lineEnds == 0)
        skipExternLine(token);
}

// enumBlock: its handler, before the items' "/enum"
// After a syntax error in an enumeration block: the rest of the bad line,
// then what can still be items, up to and with its "/enum". Anything else
// stays for the top-level items.
void ParserBase::skipToEnumEnd()
{
    skipExternLine(LT(1));
    for (;;) {
        switch (LA(1)) {
        case T::SLASHENUM:
            consume();
            return;
        case T::ID: case T::INTEGER: case T::REAL_LITERAL: case T::STRING_LITERAL: case T::COMMA:
        case T::EQUAL: case T::COLON: case T::EOL: case T::SEMI:
            lineNumber += countLineEnds(LT(1)->getText());
            consume();
            break;
        default:
            return;
        }
    }
}

// xmlStatement: after a syntax error inside the literal
// writes: ] for each element left open and the statement's end; skips the rest
// of the outermost element
void ParserBase::closeBrokenXmlLiteral()
{
    int depth = xmlOpenDepth();
    xmlCloseOpenElements();
    endStatement();
    while (depth > 0) {
        switch (LA(1)) {
        case T::CLOSEVEL: case antlr::Token::EOF_TYPE:
            return;
        case T::XOPEN:
            ++depth;
            break;
        case T::XCLOSE:
            --depth;
            break;
        default:
            break;
        }
        lineNumber += countLineEnds(LT(1)->getText());
        consume();
    }
}

// typeConversion: variableType "(" conversionCall ")", the predicate
// writes nothing; true when one value stands up to the ")" (no "," at its level)
bool ParserBase::singleValueInParentheses()
{
    int depth = 0;
    for (unsigned int i = 2;; ++i) {
        switch (LA(i)) {
        case T::LEFTPAR: case T::LEFTSQUARE: case T::LEFTCURLY:
            // deeper than any operand can nest: the parse fails there anyway
            if (++depth > maxExpressionNesting)
                return true;
            break;
        case T::RIGHTPAR: case T::RIGHTSQUARE: case T::RIGHTCURLY:
            if (depth == 0)
                return LA(i) == T::RIGHTPAR;
            --depth;
            break;
        case T::COMMA:
            if (depth == 0)
                return false;
            break;
        case antlr::Token::EOF_TYPE:
            return true;
        default:
            break;
        }
    }
}

// functionCall, memberElement: after a bad call
// writes nothing; true once for the token where nested calls broke
bool ParserBase::firstBadCallHere()
{
    if (atTooDeepStop() || (badCallStop && LT(1).get() == badCallStop.get()))
        return false;
    badCallStop = LT(1);
    return firstErrorOfLine(LT(1)->getLine());
}

// ifStatement: { compositeIfAhead() }? "if" compositeIf
// writes nothing; true for an operand, its line end (or ":", or a "#"
// comment), empty lines, and a comparison
bool ParserBase::compositeIfAhead()
{
    int depth = 0;
    int last = 0;
    unsigned int i = 2;   // after "if"
    for (;; ++i) {
        int type = LA(i);
        if (type == antlr::Token::EOF_TYPE || type == T::CLOSEVEL)
            return false;
        if (type == T::EOL && continuesLine(last))
            continue;   // an operand or an element on the next line
        if (type == T::EOL || type == T::Q_COMMENT || (type == T::COLON && depth == 0)) {
            if (depth > 0)
                return false;   // a bracket left open: no operand
            break;
        }
        int step = bracketStep(type);
        depth += step;
        if (depth < 0) {
            // a stray closer: the rest of the line is no part of the value,
            // and the lines after it decide
            while (LA(i + 1) != T::EOL && LA(i + 1) != T::Q_COMMENT && LA(i + 1) != T::CLOSEVEL
                   && LA(i + 1) != antlr::Token::EOF_TYPE)
                ++i;
            if (LA(i + 1) != T::EOL && LA(i + 1) != T::Q_COMMENT)
                return false;
            ++i;
            break;
        }
        // deeper than any operand can nest: the parse fails there anyway
        if (depth > maxExpressionNesting)
            return false;
        // "not" after an operand is "not in"
        bool notIn = type == T::LITERAL_not && last != 0 && !continuesLine(last);
        if (depth == 0 && step == 0 && (beginsTestLine(type) || type == T::LESSER
                                        || type == T::LITERAL_and || type == T::LITERAL_or
                                        || notIn || isOneLineStart(type)))
            return false;
        last = type;
    }
    do
        ++i;
    while (LA(i) == T::EOL);
    return beginsTestLine(LA(i)) || LA(i) == T::LESSER;
}

// expressionStatement, postfixExpression: the predicate of a member call
// writes nothing; true for ID ("[" ... "]")* ("." ID ...)* "." ID "("
bool ParserBase::memberCallAhead()
{
    unsigned int i = 1;
    bool segment = false;
    while (LA(i) == T::ID) {
        if (segment && LA(i + 1) == T::LEFTPAR)
            return true;
        ++i;
        while (LA(i) == T::LEFTSQUARE) {
            int depth = 0;
            for (;; ++i) {
                int token = LA(i);
                if (token == T::LEFTSQUARE || token == T::LEFTPAR || token == T::LEFTCURLY) {
                    // deeper than any operand can nest: the parse fails there anyway
                    if (++depth > maxExpressionNesting)
                        return false;
                } else if (token == T::RIGHTSQUARE || token == T::RIGHTPAR || token == T::RIGHTCURLY) {
                    if (--depth == 0)
                        break;
                } else if (token == T::EOL || token == T::SEMI || token == T::CLOSEVEL ||
                           token == antlr::Token::EOF_TYPE) {
                    return false;
                }
            }
            ++i;
        }
        if (LA(i) != T::DOT)
            return false;
        ++i;
        segment = true;
    }
    return false;
}

// expressionStatement: { assignmentAhead() }? assignmentStatement
// writes nothing; true for a name followed by what begins an assignment
bool ParserBase::assignmentAhead()
{
    if (LA(1) != T::ID && LA(1) != T::PHPID)
        return false;
    switch (LA(2)) {
    case T::EQUAL: case T::EQIF: case T::COMMA: case T::DOT: case T::LEFTSQUARE: case T::PLUS: case T::MINUS:
    case T::MUL: case T::DIV: case T::LITERAL_mod: case T::OR_BIN: case T::XOR_BIN: case T::AND_BIN:
    case T::SHIFT_LEFT: case T::SHIFT_RIGHT:
        return true;
    default:
        return false;
    }
}

// functionCall, memberElement: beginFunctionCall and openMemberCall read heads ahead
const TokenPeek* ParserBase::tokensAhead()
{
    tokenPeek_.source = this;
    tokenPeek_.type = &ParserBase::peekType;
    tokenPeek_.text = &ParserBase::peekText;
    return &tokenPeek_;
}

// tokensAhead: the type of the i-th token ahead, -1 for a lexical error
int ParserBase::peekType(void* parser, int i)
{
    ParserBase* self = static_cast<ParserBase*>(parser);
    // guessing: the token queue turns a lexical error into a recognition one
    ++self->inputState->guessing;
    int type = -1;
    try {
        type = self->LA(static_cast<unsigned int>(i));
    } catch (const antlr::ANTLRException&) {
        type = -1;
    }
    --self->inputState->guessing;
    return type;
}

// tokensAhead: the text of the i-th token ahead
std::string ParserBase::peekText(void* parser, int i)
{
    return static_cast<ParserBase*>(parser)->LT(static_cast<unsigned int>(i))->getText();
}

// ifStatement, whileStatement, doStatement, errorStatement, tryStatement,
// forStatement: the token stream for skipCompoundStatement
TokenCursor ParserBase::tokenCursor()
{
    TokenCursor tokens;
    tokens.la = [this](int i) { return LA(static_cast<unsigned int>(i)); };
    tokens.consume = [this]() { consume(); };
    tokens.lineEnds = [this]() { return countLineEnds(LT(1)->getText()); };
    return tokens;
}

// statementOrLineEnd, returnStatement, typedDeclaration and the rules of a
// line's statement or item (abandonLine): after a syntax error
// writes nothing; a statement stuck at its first token skips its line. One
// stopped at the first token of a later line ended before that line, which
// is read as a line of its own. Any other skips the rest of its line (up to
// a ";" that ends it), and the lines that go on with it: after a line that
// ends in an operator, a comma or an open bracket, or where the next line
// begins with a closing bracket or a comma (an opening bracket at the end of
// the skipped rest goes with it alone).
void ParserBase::skipBadLine(size_t first)
{
    skipLiteralsLeftOpen();
    if (tokenPosition() == first) {
        skipStuckLine();
        return;
    }
    int last = previousType();
    if ((last == T::EOL || last == T::Q_COMMENT) && LA(1) != T::EOL)
        return;
    int depth = 0;
    for (;;) {
        bool skipped = false;
        while (LA(1) != T::EOL && LA(1) != T::Q_COMMENT && LA(1) != T::CLOSEVEL &&
               LA(1) != antlr::Token::EOF_TYPE && !(inClass && LA(1) == T::SLASHCLASS) &&
               !(LA(1) == T::SEMI && depth <= 0)) {
            last = LA(1);
            skipped = true;
            depth += bracketStep(last);
            lineNumber += countLineEnds(LT(1)->getText());
            consume();
        }
        // a line end (a "#" comment holds one) where the statement goes on;
        // a bracket the skipped rest opens last carries nothing on
        bool lineEnd = LA(1) == T::EOL || LA(1) == T::Q_COMMENT;
        bool goesOn = continuesLine(last) && !(skipped && hasRole(last, opens));
        if (!lineEnd || !(goesOn || continuesStatement(LA(2))))
            return;
        last = T::EOL;
        lineNumber += countLineEnds(LT(1)->getText());
        consume();
    }
}

// ifStatement, whileStatement, doStatement, errorStatement, tryStatement,
// forStatement: after a syntax error in the statement
void ParserBase::skipBadStatement(const antlr::RefToken& first)
{
    reportedToken = LT(1);
    if (LT(1)->getLine() != first->getLine()) {
        // inside a later line of the statement (a test line, a tail): the
        // rest of that line; at a line's start the token stays
        if (partStart && LT(1).get() != partStart.get()
            && LT(1)->getLine() == partStart->getLine()) {
            if (partInBlock)
                skipBlockAfterHeader(tokenCursor(), first->getType());
            else
                skipRestOfLine();
        }
        return;
    }
    if (!headerOneLine && !lineHoldsOneLineBody(tokenCursor())) {
        skipBlockAfterHeader(tokenCursor(), first->getType());
        return;
    }
    skipRestOfLine();
    // the step of a one-line while, on the next line, goes with it
    if (first->getType() == T::LITERAL_while && LA(1) == T::EOL && LA(2) == T::LITERAL_let) {
        ++lineNumber;
        consume();
        skipRestOfLine();
    }
}

// firstCase, caseClause: after a syntax error on the case's line
// writes nothing; skips the case's block up to the next case
void ParserBase::skipBadCase(const antlr::RefToken& first)
{
    if (LT(1)->getLine() == first->getLine())
        skipCaseBlock(tokenCursor());
}

// bitOrExpression, functionCall, identifierReference, primaryExpression ...:
// an operand nested too deeply; reports it once and skips the rest of the line
void ParserBase::throwTooDeep()
{
    antlr::RecognitionException ex(
        "expression nested too deeply", getFilename(), LT(1)->getLine(), LT(1)->getColumn());
    if (inputState->guessing == 0) {
        // Reported here, once; the rest of the line, closers and all, goes.
        reportError(ex);
        skipRestOfLine();
        tooDeepStop = LT(1);
    }
    throw ex;
}

// sourceFile | webPage, run by the driver for one file
// writes nothing more; then checks the classes whose parent came later
void ParserBase::translateFile(bool page)
{
    try {
        if (page)
            webPage();
        else
            sourceFile();
    } catch (const antlr::TokenStreamException& ex) {
        // Met while a handler recovered, outside the start rule's own
        // handler: it ends the file all the same.
        inputState->guessing = 0;
        reportTokenStreamError(ex);
    }
    checkClassParents();
}

// sourceFile, webPage: a lexical error that ends the file
// writes nothing; prints the runtime's message and counts the error
void ParserBase::reportTokenStreamError(const antlr::TokenStreamException& ex)
{
    std::cerr << ex.toString() << std::endl;
    ++errorCount;
}

void ParserBase::refuseIfTooDeep(const NestingGuard& nesting, const char* what)
{
    if (nesting.tooDeep())
        throw antlr::RecognitionException(what, getFilename(), LT(1)->getLine(), LT(1)->getColumn());
}

bool ParserBase::skippedAsTooDeep(int blocks)
{
    if (!blocksTooDeep(blocks))
        return false;
    reportBlocksTooDeep();
    skipCompoundStatement(tokenCursor());
    return true;
}

void ParserBase::requireStatementEnd()
{
    if (!statementEndAhead())
        throw antlr::NoViableAltException(LT(1), getFilename());
}

void ParserBase::endLineAtComment(const antlr::RefToken& comment, bool written)
{
    reportError(antlr::NoViableAltException(comment, getFilename()));
    // in a page, one that the end of its code block cuts short has no line
    // end: the code's end follows
    int lineEnds = countLineEnds(comment->getText());
    lineNumber += lineEnds;
    if (!written && lineEnds > 0)
        emitNewlineOnce();
}

bool ParserBase::openOneLineWhileBody()
{
    bool wrapped = LA(1) == T::LITERAL_break || LA(1) == T::LITERAL_continue
        || ((LA(1) == T::LITERAL_let || LA(1) == T::QUESTION)
            && (LA(2) == T::LITERAL_break || LA(2) == T::LITERAL_continue));
    if (wrapped)
        beginWhileWrapper();
    return wrapped;
}

void ParserBase::reportStrayLine(OwnReport own)
{
    if (!alreadyReported(LT(1)))
        reportError(antlr::NoViableAltException(LT(1), getFilename()), own);
}

void ParserBase::reportUnexpectedToken()
{
    reportError(antlr::NoViableAltException(LT(1), getFilename()));
}

void ParserBase::refuseToken(unsigned int i)
{
    throw antlr::NoViableAltException(LT(i), getFilename());
}

void ParserBase::recoverExternLine(const antlr::RecognitionException& ex, const antlr::RefToken& first)
{
    reportError(ex);
    skipExternLine(first);
}

void ParserBase::recoverExternLine(const antlr::RecognitionException& ex)
{
    reportError(ex);
    skipExternLine(LT(1));
}

void ParserBase::abandonEnumBlock(const antlr::RecognitionException& ex)
{
    reportError(ex);
    skipToEnumEnd();
}

void ParserBase::abandonLine(const antlr::RecognitionException& ex, size_t first)
{
    reportError(ex);
    endKeptStatement();
    skipBadLine(first);
}

void ParserBase::abandonStatement(const antlr::RecognitionException& ex,
                                  const CompoundStatement& statement)
{
    restoreOpened(statement.opened);
    reportError(ex);
    skipBadStatement(statement.first);
}

void ParserBase::abandonStatement(const antlr::ANTLRException& ex,
                                  const CompoundStatement& statement, Msg word)
{
    restoreOpened(statement.opened);
    if (dynamic_cast<const antlr::TokenStreamException*>(&ex))
        throw;
    if (firstErrorOfLine(errorLine(ex)))
        reportBadSyntax(word);
    skipBadStatement(statement.first);
}

void ParserBase::abandonCasePart(const antlr::ANTLRException& ex, const OpenedState& opened, Msg code)
{
    restoreOpened(opened);
    if (dynamic_cast<const antlr::TokenStreamException*>(&ex))
        throw;
    if (firstErrorOfLine(errorLine(ex)))
        ::reportError(code);
}

void ParserBase::abandonFirstCase(const antlr::ANTLRException& ex, const CasePart& part)
{
    restoreOpened(part.opened);
    writeEmptyCase();   // what follows in the chain attaches to it
    if (dynamic_cast<const antlr::TokenStreamException*>(&ex))
        throw;
    if (firstErrorOfLine(errorLine(ex)))
        ::reportError(Msg::caseExpected);
    skipBadCase(part.first);
}

void ParserBase::abandonLaterCase(const antlr::ANTLRException& ex, const CasePart& part)
{
    restoreOpened(part.opened);
    writeEmptyCase();
    incCounter();
    if (dynamic_cast<const antlr::TokenStreamException*>(&ex))
        throw;
    if (firstErrorOfLine(errorLine(ex)))
        ::reportError(Msg::caseBlockExpected);
    skipBadCase(part.first);
}

// A lexical error is reported as a bad declaration too.
void ParserBase::abandonDeclaration(const antlr::ANTLRException& ex, size_t first)
{
    if (firstErrorOfLine(errorLine(ex)))
        reportBadSyntax(Msg::wordDeclaration);
    endKeptStatement();
    skipBadLine(first);
}

void ParserBase::abandonClass(const antlr::RecognitionException& ex)
{
    reportError(ex);
    closeClassAfterError();
    skipRestOfLine();
}

void ParserBase::abandonClassHead(const antlr::RecognitionException& ex)
{
    reportError(ex);
    openClassIfNot();
    skipRestOfLine();
    if (LA(1) == T::EOL) {
        consume();
        ++lineNumber;
        emitNewlineOnce();
    }
}

void ParserBase::abandonFunction(const antlr::RecognitionException& ex)
{
    reportError(ex);
    closeFunctionAfterError();
    if (LA(1) != T::SLASHCLASS || !inClass)
        skipRestOfLine();
}

void ParserBase::abandonParameters(const antlr::RecognitionException& ex)
{
    reportError(ex);
    skipLiteralsLeftOpen();
    if (!parametersWritten()) {
        finishPendingParameter();
        // up to the ")" or to what begins the body
        while (LA(1) != T::RIGHTPAR && !bodyStartsHere()) {
            lineNumber += countLineEnds(LT(1)->getText());
            consume();
        }
        if (LA(1) == T::RIGHTPAR)
            consume();
        finishParameters();
    }
    // what stands after the ")" up to the body
    while (!bodyStartsHere()) {
        lineNumber += countLineEnds(LT(1)->getText());
        consume();
    }
}

bool ParserBase::brokenFunctionHeadAhead()
{
    if (LA(1) != T::ID || LA(2) == T::LEFTPAR || variablesAhead())
        return false;
    unsigned int i = 2;
    for (; LA(i) != T::EOL && LA(i) != T::Q_COMMENT; ++i) {
        int type = LA(i);
        if (type == antlr::Token::EOF_TYPE || type == T::CLOSEVEL || type == T::LITERAL_return
            || type == T::LITERAL_let || type == T::QUESTION)
            return false;
    }
    // line by line: where each begins, the first one setting the body's column
    int head = definitionColumn, body = 0;
    bool returned = false;   // the line before was a return at the body's column
    for (;; ++i) {
        int type = LA(i);
        if (type == antlr::Token::EOF_TYPE || type == T::CLOSEVEL)
            return returned;
        if (type != T::EOL && type != T::Q_COMMENT)
            continue;
        while (LA(i + 1) == T::EOL || LA(i + 1) == T::Q_COMMENT)
            ++i;
        int first = LA(i + 1);
        if (first == antlr::Token::EOF_TYPE || first == T::CLOSEVEL
            || (first == T::LESSER && LA(i + 2) == T::SLASHSCRIPT))
            return returned;
        int column = columnOf(i + 1);
        if (body == 0) {
            if (column <= head)
                return false;
            body = column;
        }
        if (column <= head)
            return returned || (first == T::LITERAL_return && column == head);
        returned = first == T::LITERAL_return && column == body;
    }
}

void ParserBase::beginFunction()
{
    headBroken = LA(1) == T::ID && LA(2) != T::LEFTPAR;
    if (headBroken && firstErrorOfLine(LT(1)->getLine()))
        reportBadSyntax(Msg::wordDeclaration);
    ::beginFunction();
}

bool ParserBase::parametersOpenMissing()
{
    if (!headBroken || !translating()) {
        // the runtime's mismatch where it is missing
        if (LA(1) != T::LEFTPAR)
            match(T::LEFTPAR);
        return false;
    }
    unsigned int i = 1;
    while (LA(i) != T::LEFTPAR && LA(i) != T::EOL && LA(i) != T::Q_COMMENT && LA(i) != T::CLOSEVEL
           && LA(i) != antlr::Token::EOF_TYPE)
        ++i;
    if (LA(i) != T::LEFTPAR)
        return true;
    for (; i > 1; --i) {
        lineNumber += countLineEnds(LT(1)->getText());
        consume();
    }
    return false;
}

void ParserBase::beginDeclaration(const TokenPeek* ahead)
{
    ::beginDeclaration(ahead);
    if (!inFunction) {
        definitionColumn = columnOf(1);
        if (!inClass)
            classColumn = definitionColumn;
    }
}

bool ParserBase::functionEndsHere()
{
    return (LA(1) == T::SLASHCLASS && inClass) || codeEndsHere() || definitionAhead();
}

bool ParserBase::definitionAhead()
{
    if (columnOf(1) > definitionColumn)
        return false;
    int previous = previousType();
    if (previous != T::EOL && previous != T::Q_COMMENT && previous != T::SEMI)
        return false;
    if (LA(1) == T::LITERAL_class)
        return true;
    unsigned int i = 1;
    while (isModifier(LA(i)))
        ++i;
    unsigned int name = nameAfterTypes(i);
    return name != 0 && LA(name + 1) == T::LEFTPAR;
}

unsigned int ParserBase::nameAfterTypes(unsigned int i)
{
    // a type, its array pairs or a dotted name, more types after ","; the
    // name is the first name after a type's last part
    for (const unsigned int start = i;; ++i) {
        int type = LA(i);
        if (type == T::ID && i > start) {
            int before = LA(i - 1);
            if (before != T::DOT && before != T::COMMA && before != T::LEFTSQUARE)
                return i;
        }
        bool typePart = type == T::ID || keywordType(type, false) != 0 || type == T::LITERAL_java
            || type == T::LITERAL_javax || type == T::LEFTSQUARE || type == T::RIGHTSQUARE
            || type == T::DOT || type == T::COMMA;
        if (!typePart)
            return 0;
    }
}

bool ParserBase::classEndsHere()
{
    int type = LA(1);
    if (codeEndsHere() || type == T::LITERAL_class)
        return true;
    if (columnOf(1) > classColumn)
        return false;
    switch (type) {
    case T::ID:
        // a statement, not a member's types and name
        return nameAfterTypes(1) == 0;
    case T::LITERAL_print: case T::LITERAL_echo: case T::LITERAL_if: case T::LITERAL_while:
    case T::LITERAL_for: case T::LITERAL_do: case T::LITERAL_try: case T::LITERAL_error:
    case T::LITERAL_input: case T::LITERAL_global: case T::LITERAL_return: case T::LITERAL_enum:
    case T::LITERAL_define: case T::ATCHAR: case T::PHPID: case T::XOPEN: case T::NATIVECODE:
    case T::INTEGER: case T::REAL_LITERAL: case T::STRING_LITERAL: case T::LITERAL_break:
    case T::LITERAL_continue:
        return true;
    default:
        return false;
    }
}

antlr::MismatchedTokenException ParserBase::missing(int expected)
{
    return antlr::MismatchedTokenException(getTokenNames(), getNumTokens(), LT(1), expected, false, getFilename());
}

void ParserBase::reportMissingClassEnd() { reportError(missing(T::SLASHCLASS)); }

void ParserBase::reportMissingReturn() { reportError(missing(T::LITERAL_return)); }

bool ParserBase::bodyStartsHere()
{
    int type = LA(1);
    return type == T::EOL || type == T::Q_COMMENT || type == T::COLON || type == T::LITERAL_return
        || type == T::LITERAL_let || type == T::QUESTION || codeEndsHere();
}

void ParserBase::requireBodyStart()
{
    if (!bodyStartsHere())
        refuseToken(1);
}

void ParserBase::requireConditionEnd()
{
    if (!headerEndsHere() && LA(1) != T::SEMI)
        refuseToken(1);
}

void ParserBase::requireHeaderEnd()
{
    if (!headerEndsHere())
        refuseToken(1);
}

void ParserBase::writeRangeHeader()
{
    requireHeaderEnd();
    ::writeRangeHeader();
}

void ParserBase::writeCollectionHeader()
{
    requireHeaderEnd();
    ::writeCollectionHeader();
}

void ParserBase::writeDoUntilCondition()
{
    if (conditionBroken) {
        resetExpressions();
        exprAppend("true");
    }
    ::writeDoUntilCondition();
}

bool ParserBase::headerEndsHere()
{
    int type = LA(1);
    return type == T::EOL || type == T::Q_COMMENT || type == T::COLON || isOneLineStart(type) || codeEndsHere();
}

void ParserBase::skipHeaderRest(bool atSemicolon)
{
    skipLiteralsLeftOpen();
    int depth = 0;
    while (LA(1) != T::EOL && LA(1) != T::Q_COMMENT && !codeEndsHere()) {
        int type = LA(1);
        if (depth == 0 && (type == T::COLON || isOneLineStart(type) || (atSemicolon && type == T::SEMI)))
            return;
        depth = std::max(0, depth + bracketStep(type));
        lineNumber += countLineEnds(LT(1)->getText());
        consume();
    }
}

void ParserBase::endHeaderWithoutCondition()
{
    conditionBroken = false;
    if (headerEndsHere())
        return;
    reportUnexpectedToken();
    skipHeaderRest(false);
}

void ParserBase::abandonCondition(const antlr::RecognitionException& ex, const RecoveredCondition& condition)
{
    reportError(ex, condition.report());
    skipHeaderRest(true);
    conditionBroken = true;
}

bool ParserBase::noBlockAfterHeader()
{
    unsigned int i = 1;
    while (LA(i) == T::EOL || LA(i) == T::Q_COMMENT)
        ++i;
    int type = LA(i);
    if (type == antlr::Token::EOF_TYPE || type == T::CLOSEVEL)
        return true;
    if (isStatementPart(type) || type == T::SLASHIF || type == T::SLASHWHILE)
        return false;
    return columnOf(i) <= innermostStatementColumn() && !innermostBlockCloses(tokenCursor());
}

void ParserBase::abandonForHeader(const antlr::RecognitionException& ex)
{
    reportError(ex);
    skipHeaderRest(false);
    writeIdleLoopHeader();
}

void ParserBase::abandonCatchHead(const antlr::RecognitionException& ex)
{
    reportError(ex);
    skipRestOfLine();
    fillCatchHead();
}

void ParserBase::abandonSuperConstructorCall(const antlr::RecognitionException& ex)
{
    reportError(ex);
    abandonSuperCall();
    skipRestOfLine();
}

void ParserBase::abandonReturn(const antlr::RecognitionException& ex, size_t first)
{
    reportError(ex);
    // what was written of several values stands as it was
    releaseOutput();
    endKeptStatement();
    // "/class" stays for its class: the function ends without a return
    if (LA(1) != T::SLASHCLASS || !inClass)
        skipBadLine(first);
    if (LA(1) == T::EOL) {
        consume();
        ++lineNumber;
    }
    emitNewlineOnce();
}

void ParserBase::abandonXmlLiteral(const antlr::RecognitionException& ex)
{
    reportError(ex);
    closeBrokenXmlLiteral();
}

void ParserBase::closeXmlLiteralAtFileEnd()
{
    xmlCloseOpenElements();
    endStatement();
    throw;
}

void ParserBase::abandonBadCall(CallRule& call)
{
    ::abandonCall(call, firstBadCallHere());
    skipLineIfStuck(call.first);
}

void ParserBase::writeGlobalStatement(const std::string& name)
{
    requireStatementEnd();
    ::writeGlobalStatement(name);
}

void ParserBase::writeLoopJump(LoopJump& jump)
{
    requireStatementEnd();
    jump.written = ::writeLoopJump(jump.isContinue);
}

void ParserBase::closeDoBody()
{
    ::closeDoBody();
    startPart(false);
}

void ParserBase::beginKeywordType(bool parameter)
{
    beginTypeName();
    if (int type = keywordType(LA(1), parameter))
        currentType = type;
}

void ParserBase::setCompoundAssignOperator()
{
    switch (LA(1)) {
    case T::PLUS: setAssignOperator(currentType == typeText || currentType == typeCharPtr ? '.' : '+'); break;
    case T::MINUS: setAssignOperator('-'); break;
    case T::MUL: setAssignOperator('*'); break;
    case T::DIV: setAssignOperator('/'); break;
    case T::LITERAL_mod: setAssignOperator('%'); break;
    case T::AND_BIN: setAssignOperator('&'); break;
    case T::OR_BIN: setAssignOperator('|'); break;
    case T::XOR_BIN: setAssignOperator('^'); break;
    case T::SHIFT_LEFT: setAssignOperator('<'); break;
    case T::SHIFT_RIGHT: setAssignOperator('>'); break;
    default: break;
    }
}

void ParserBase::appendComparisonOperator()
{
    switch (LA(1)) {
    case T::EQUAL: exprAppendText("==="); break;
    case T::NOT_EQUAL: case T::PASDIFF: exprAppendText("!=="); break;
    case T::LESSER: exprAppendText("<"); break;
    case T::GREATER: exprAppendText(">"); break;
    case T::LESS_EQUAL: exprAppendText("<="); break;
    case T::GREAT_EQUAL: exprAppendText(">="); break;
    default: break;
    }
}

void ParserBase::appendProductOperator()
{
    switch (LA(1)) {
    case T::MUL: ::appendProductOperator("*", Msg::wordMultiply); break;
    case T::DIV: ::appendProductOperator("/", Msg::wordDivide); break;
    case T::LITERAL_mod: ::appendProductOperator("%", Msg::wordModulo); break;
    default: break;
    }
}

void ParserBase::appendKeywordConstant()
{
    switch (LA(1)) {
    case T::LITERAL_true: appendKeywordValue("true", typeBoolean); break;
    case T::LITERAL_false: appendKeywordValue("false", typeBoolean); break;
    case T::LITERAL_null: appendKeywordValue("null", typeObject); break;
    case T::LITERAL_nil: appendKeywordValue("", typeNil); break;
    case T::LITERAL_zero: appendKeywordValue("0", typeNumber); break;
    default: break;
    }
}

void ParserBase::takeModifier()
{
    switch (LA(1)) {
    case T::LITERAL_static: writeStaticModifier(); break;
    case T::LITERAL_const: currentKind = kindConstant; break;
    case T::LITERAL_protected: writeModifier("protected "); break;
    case T::LITERAL_private: writeModifier("private "); break;
    default: break;
    }
}

namespace {
// The type of a literal token, 0 for any other token.
int literalTokenType(int token)
{
    switch (token) {
    case T::REAL_LITERAL: return typeReal;
    case T::INTEGER: return typeInteger;
    case T::STRING_LITERAL: return typeText;
    default: return 0;
    }
}
}

void ParserBase::takeLiteralToken()
{
    if (int type = literalTokenType(LA(1)))
        takeLiteralValue(LT(1)->getText(), type);
}

void ParserBase::addXmlAttribute(const std::string& name)
{
    if (int type = literalTokenType(LA(1)))
        xmlAttributeEntry(name, LT(1)->getText(), type);
}

// statementEnd: EOL | SEMI, or the code's end
// writes: ; and a line end (endStatementLine, endStatementAtSemicolon), or
// the ; alone where the code ends; nothing for any other token
bool ParserBase::writeStatementEnd()
{
    bool codeEnded = codeEndsHere();
    if (inputState->guessing != 0)
        return codeEnded;
    if (codeEnded)
        emitSemicolon();
    else if (LA(1) == T::EOL)
        endStatementLine();
    else if (LA(1) == T::SEMI)
        endStatementAtSemicolon();
    else if (LA(1) == T::Q_COMMENT && countLineEnds(LT(1)->getText()) > 0)
        endStatement();   // the comment counts its line
    else if (LA(1) == T::Q_COMMENT)
        emitSemicolon();   // cut short by the code's end, which follows
    return codeEnded;
}

// javaClassName: "java" "." "text" "." ID | "java" "." ID | "javax" "." ID
// writes nothing; the qualified name starts as java.text.X, java.X or javax.X
void ParserBase::takeJavaClassName()
{
    if (LA(1) == T::LITERAL_java && LA(2) == T::DOT && LA(3) == T::LITERAL_text) {
        if (LA(4) == T::DOT && LA(5) == T::ID)
            setJavaClassName("java.text.", LT(5)->getText());
    } else if ((LA(1) == T::LITERAL_java || LA(1) == T::LITERAL_javax) && LA(2) == T::DOT &&
               LA(3) == T::ID) {
        setJavaClassName(LA(1) == T::LITERAL_java ? "java." : "javax.", LT(3)->getText());
    }
}

// rangeOperator: ( ".." | "--" )
// writes nothing; ".." takes the upper bound in, "--" leaves it out
void ParserBase::takeRangeOperator()
{
    switch (LA(1)) {
    case T::DOTDOT: rangeInclusive = 1; break;
    case T::MINMIN: rangeInclusive = 0; break;
    default: break;
    }
}

// inputStatement: "input" (STRING_LITERAL comma)?
// writes nothing; keeps the prompt as written, or none
void ParserBase::takeInputPrompt()
{
    inputPrompt = LA(1) == T::STRING_LITERAL ? LT(1)->getText() : std::string();
}

// forRangeSpec: "step" ("-" | "+")? INTEGER
// writes nothing; reads the step's sign and digits from the tokens ahead,
// for takeLiteralStep to keep
void ParserBase::readLiteralStep()
{
    int digits = LA(1) == T::MINUS || LA(1) == T::PLUS ? 2 : 1;
    if (LA(digits) == T::INTEGER)
        takeLiteralStep(LA(1) == T::MINUS, LT(digits)->getText());
}

// externDeclaration: ("static")? ("const")? typeSpec ...
// writes nothing; a variable or a prototype, static after "static"
void ParserBase::beginExternDeclaration()
{
    ::beginExternDeclaration();
    if (LA(1) == T::LITERAL_static)
        staticModifier = symbolStatic;
}

void ParserBase::takeEnumLiteral()
{
    switch (LA(1)) {
    case T::REAL_LITERAL: enumRealValue(LT(1)->getText()); break;
    case T::INTEGER: enumIntegerValue(LT(1)->getText()); break;
    case T::STRING_LITERAL: enumTextValue(LT(1)->getText()); break;
    default: break;
    }
}
