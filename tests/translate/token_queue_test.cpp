// The parser's token queue: the lexer's direct path keeps no token object,
// so LT(i) makes one; it must stay the one token while the parser can come
// back to it, keep its text as long as anything holds it, and a lexical
// error reaches the parser as a token that stands for the rest of its line.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <antlr/RecognitionException.hpp>
#include <antlr/TokenStreamRecognitionException.hpp>
#include <gtest/gtest.h>

#include "VelandroLexer.hpp"
#include "VelandroParser.hpp"

namespace {

using antlr::RefToken;

// The parser with its guessing depth in reach.
class Probe : public VelandroParser {
public:
    using VelandroParser::VelandroParser;
    void guess(int depth) { inputState->guessing = depth; }
};

std::string describe(const RefToken& t)
{
    return std::to_string(t->getType()) + " [" + t->getText() + "] " +
           std::to_string(t->getLine()) + ":" + std::to_string(t->getColumn());
}

// A long stretch read ahead (a guess over a long line) and then consumed
// costs the queue a few moves a token, not a move of the rest for every few
// tokens consumed.
TEST(TokenQueue, ConsumingALongLookAheadIsLinear)
{
    const int tokens = 200000;
    std::string text;
    for (int i = 0; i < tokens; ++i)
        text += "[0]";
    MemoryInput input(text);
    VelandroLexer lexer(input);
    Probe parser(lexer);
    unsigned int mark = parser.mark();
    EXPECT_EQ(parser.LA(3 * tokens), VelandroTokenTypes::RIGHTSQUARE);
    parser.rewind(mark);
    for (int i = 0; i < 3 * tokens; ++i)
        parser.consume();
    EXPECT_EQ(parser.LA(1), antlr::Token::EOF_TYPE);
    EXPECT_LT(parser.movedTokens(), static_cast<size_t>(4 * 3 * tokens));
}

TEST(TokenQueue, OneTokenObjectWhileHeldAndAfterRewind)
{
    MemoryInput input("print a1, \"s\"\n  x := 2.5\n");
    VelandroLexer lexer(input);
    Probe parser(lexer);
    RefToken print = parser.LT(1);
    EXPECT_EQ(parser.LT(1).get(), print.get());
    EXPECT_EQ(describe(print), std::to_string(VelandroTokenTypes::LITERAL_print) + " [print] 1:1");
    RefToken name = parser.LT(2);
    EXPECT_EQ(describe(name), std::to_string(VelandroTokenTypes::ID) + " [a1] 1:7");

    unsigned int mark = parser.mark();
    parser.consume();
    EXPECT_EQ(parser.LT(1).get(), name.get());
    parser.consume();
    RefToken comma = parser.LT(1);
    parser.consume();
    parser.rewind(mark);
    EXPECT_EQ(parser.LT(1).get(), print.get());
    EXPECT_EQ(parser.LT(3).get(), comma.get());
    for (int i = 0; i < 4; ++i)
        parser.consume();
    EXPECT_EQ(parser.LA(1), VelandroTokenTypes::EOL);
    EXPECT_EQ(describe(parser.LT(2)), std::to_string(VelandroTokenTypes::ID) + " [x] 2:3");
    EXPECT_EQ(describe(parser.LT(3)), std::to_string(VelandroTokenTypes::EQIF) + " [:=] 2:5");
    EXPECT_EQ(describe(parser.LT(4)),
              std::to_string(VelandroTokenTypes::REAL_LITERAL) + " [2.5] 2:8");
}

// The pool hands its tokens out again in turn: one the parser still holds
// is left alone, and keeps its text after the lexer and its input are gone.
TEST(TokenQueue, HeldTokensOutliveThePoolAndTheInput)
{
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "n" + std::to_string(i) + " ";
    std::vector<RefToken> held;
    {
        MemoryInput input(text);
        VelandroLexer lexer(input);
        Probe parser(lexer);
        for (int i = 0; i < 300; ++i) {
            if (i % 7 == 0)
                held.push_back(parser.LT(1));
            EXPECT_EQ(parser.LT(1)->getText(), "n" + std::to_string(i));
            parser.consume();
        }
        EXPECT_EQ(parser.LA(1), antlr::Token::EOF_TYPE);
    }
    for (size_t k = 0; k < held.size(); ++k)
        EXPECT_EQ(held[k]->getText(), "n" + std::to_string(k * 7));
}

// The text of the token just consumed, read without a token object: the
// input's own for a token of the lexer's direct path, the object's for one
// that nextToken made (a string with an escape), also once the queue has
// moved its consumed tokens out, and back at a mark after a rewind.
TEST(TokenQueue, MatchedTextIsTheTokenConsumedLast)
{
    std::vector<std::string> words;
    std::string text;
    for (int i = 0; i < 700; ++i) {
        words.push_back(i % 3 == 0 ? "\"e" + std::to_string(i) + "\\\"\"" : "n" + std::to_string(i));
        text += words.back() + " ";
    }
    MemoryInput input(text);
    VelandroLexer lexer(input);
    Probe parser(lexer);
    EXPECT_EQ(parser.matchedText(), "");
    for (int i = 0; i < 700; ++i) {
        ASSERT_NE(parser.LA(1), antlr::Token::EOF_TYPE) << "token " << i;
        parser.consume();
        ASSERT_EQ(parser.matchedText(), words[i]) << "token " << i;
        if (i % 100 == 50) {
            unsigned int mark = parser.mark();
            for (int k = 1; k <= 3; ++k) {
                parser.LA(1);
                parser.consume();
                EXPECT_EQ(parser.matchedText(), words[i + k]) << "token " << i + k;
            }
            parser.rewind(mark);
            EXPECT_EQ(parser.matchedText(), words[i]) << "back at token " << i;
        }
    }
    EXPECT_EQ(parser.LA(1), antlr::Token::EOF_TYPE);
}

// An input read through the runtime's own buffer gives the same tokens.
TEST(TokenQueue, StreamInputGivesTheSameTokens)
{
    const std::string text = "if a <= 3 and b != 'x'\n\t/if\n";
    MemoryInput memory(text);
    VelandroLexer fromMemory(memory);
    Probe first(fromMemory);
    std::istringstream stream(text);
    VelandroLexer fromStream(stream);
    Probe second(fromStream);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(describe(first.LT(1)), describe(second.LT(1))) << "token " << i;
        first.consume();
        second.consume();
    }
    EXPECT_EQ(first.LA(1), antlr::Token::EOF_TYPE);
}

// A lexical error reaches the parser as one token of type VOCAB, which no
// rule takes, standing for the rest of its line: its text is the report, in
// the runtime's form, at the error's place; the line end and the next line
// follow, whether a guess read it first or not. A text left open over lines
// costs the line it began on.
TEST(TokenQueue, LexicalErrorIsATokenForTheRestOfItsLine)
{
    MemoryInput input("a\n  %b c\nd `open\ne\n");
    VelandroLexer lexer(input);
    lexer.setFilename("p.vel");
    Probe parser(lexer);
    EXPECT_EQ(parser.LA(2), VelandroTokenTypes::EOL);
    parser.guess(1);
    EXPECT_EQ(parser.LA(3), VelandroTokenTypes::VOCAB);
    parser.guess(0);
    RefToken bad = parser.LT(3);
    EXPECT_EQ(describe(bad), std::to_string(VelandroTokenTypes::VOCAB) + " [p.vel:2:3: unexpected char: '%'] 2:3");
    EXPECT_EQ(parser.LA(4), VelandroTokenTypes::EOL);
    EXPECT_EQ(describe(parser.LT(5)), std::to_string(VelandroTokenTypes::ID) + " [d] 3:1");
    EXPECT_EQ(parser.LA(6), VelandroTokenTypes::VOCAB);
    EXPECT_EQ(parser.LT(6)->getLine(), 3);
    EXPECT_EQ(parser.LT(6)->getColumn(), 3);
    EXPECT_EQ(parser.LA(7), VelandroTokenTypes::EOL);
    EXPECT_EQ(describe(parser.LT(8)), std::to_string(VelandroTokenTypes::ID) + " [e] 4:1");
}

}  // namespace
