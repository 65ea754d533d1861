#include "parser/token_queue.h"

#include <cstring>

#include <antlr/ParserSharedInputState.hpp>
#include <antlr/RecognitionException.hpp>
#include <antlr/CommonToken.hpp>
#include <antlr/TokenStreamRecognitionException.hpp>

#include "VelandroTokenTypes.hpp"

using antlr::RefToken;
using antlr::TokenBuffer;
using antlr::TokenStream;

namespace {

class BufferStream : public TokenStream {
public:
    explicit BufferStream(TokenBuffer& buffer) : buffer_(buffer) {}
    RefToken nextToken() override
    {
        RefToken token = buffer_.LT(1);
        buffer_.consume();
        return token;
    }

private:
    TokenBuffer& buffer_;
};

}  // namespace

void TokenQueue::fill(size_t at)
{
    while (size_ <= at) {
        if (quick_.size() < size_ + kBatch) {
            quick_.resize(size_ + 2 * kBatch);
            objects_.resize(size_ + 2 * kBatch);
        }
        // Most tokens are read in batches by the lexer's direct path,
        // without its dispatch and without token objects. It reads no
        // token that can fail: lexical errors still come when the parser
        // reaches them.
        if (lexer_) {
            size_t n = lexer_->quickTokens(&quick_[size_], kBatch);
            size_ += n;
            if (n != 0)
                continue;
        }
        RefToken token;
        try {
            token = source_->nextToken();
        } catch (antlr::TokenStreamRecognitionException& ex) {
            if (lexer_) {
                token = lexicalErrorToken(ex);
            } else if (guessing_ && *guessing_ > 0) {
                // Another token stream: a syntactic predicate catches
                // recognition errors only, and a lexical error met while it
                // guesses would leave the parser guessing for good. For the
                // guess it is a failed match.
                throw antlr::RecognitionException(
                    ex.getMessage(), ex.getFilename(), ex.getLine(), ex.getColumn());
            } else {
                throw;
            }
        }
        quick_[size_] = QuickToken{token->getType(), 0, 0, 0, nullptr};
        objects_[size_] = token;
        ++size_;
    }
}

// The lexer's error, and the rest of its line, as one token the grammar
// takes nowhere: the parser reports it where it meets it (its text is the
// report, in the runtime's form) and goes on at the next line. The report
// stands where the error is, or, for a text left open over lines, where
// the text began.
RefToken TokenQueue::lexicalErrorToken(const antlr::TokenStreamRecognitionException& ex)
{
    BufferLexer::Position start = lexer_->skipFailedLine();
    int line = ex.getLine(), column = ex.getColumn();
    if (line != start.line) {
        line = start.line;
        column = start.column;
    }
    std::string report =
        antlr::RecognitionException(ex.getMessage(), ex.getFilename(), line, column).toString();
    for (char& c : report)
        if (c == '\n' || c == '\r')
            c = ' ';
    RefToken token(new antlr::CommonToken(VelandroTokenTypes::VOCAB, report));
    token->setLine(line);
    token->setColumn(column);
    return token;
}

void TokenQueue::materialize(size_t at)
{
    objects_[at] = lexer_->tokenFor(quick_[at]);
}

void TokenQueue::release(size_t at)
{
    objects_[at] = RefToken();
}

void TokenQueue::letGoMatched(size_t at)
{
    if (!quick_[at].text)
        matched_ = objects_[at];
    release(at);
}

std::string_view TokenQueue::matchedObjectText()
{
    bool inQueue = head_ > 0 && head_ <= size_;
    const RefToken& object = inQueue && objects_[head_ - 1] ? objects_[head_ - 1] : matched_;
    matchedCopy_ = object ? object->getText() : std::string();
    return matchedCopy_;
}

void TokenQueue::inputChanging()
{
    // the quick tokens held (ahead, or behind a mark) view the old buffer:
    // their token objects take their texts before it goes
    for (size_t i = 0; i < size_; ++i) {
        if (!objects_[i])
            materialize(i);
        quick_[i].text = nullptr;
    }
    if (behind_.text) {
        matched_ = lexer_->tokenFor(behind_);
        behind_.text = nullptr;
    }
}

void TokenQueue::compact()
{
    // the consumed tokens go (let go already, unless a mark held them)
    for (size_t i : heldBehind_)
        if (i < head_ && i < size_ && objects_[i])
            release(i);
    heldBehind_.clear();
    behind_ = head_ > 0 && head_ <= size_ ? quick_[head_ - 1] : QuickToken{};
    passed_ += head_ >= size_ ? size_ : head_;
    if (head_ >= size_) {
        // (consumed without a look: those still to be read are passed)
        head_ -= size_;
        size_ = 0;
        return;
    }
    size_t kept = size_ - head_;
    std::memmove(quick_.data(), quick_.data() + head_, kept * sizeof(QuickToken));
    moved_ += kept;
    for (size_t i = 0; i < kept; ++i) {
        if (objects_[head_ + i]) {
            objects_[i] = objects_[head_ + i];
            objects_[head_ + i] = RefToken();
        }
    }
    size_ = kept;
    head_ = 0;
}

void BufferParser::mismatch(int t, bool inverted)
{
    throw antlr::MismatchedTokenException(getTokenNames(), getNumTokens(), LT(1),
                                                             t, inverted, getFilename());
}

void BufferParser::mismatch(const antlr::BitSet& b)
{
    throw antlr::MismatchedTokenException(getTokenNames(), getNumTokens(), LT(1),
                                                             b, false, getFilename());
}

BufferParser::BufferParser(TokenStream& lexer, int k)
    : LLkParser(lexer, k), queue_(lexer)
{
    queue_.watchGuessing(&inputState->guessing);
}

BufferParser::BufferParser(TokenBuffer& tokens, int k)
    : LLkParser(tokens, k), adapter_(new BufferStream(tokens)), queue_(*adapter_)
{
    queue_.watchGuessing(&inputState->guessing);
}

BufferParser::BufferParser(const antlr::ParserSharedInputState& state, int k)
    : LLkParser(state, k), adapter_(new BufferStream(inputState->getInput())), queue_(*adapter_)
{
    queue_.watchGuessing(&inputState->guessing);
}

BufferParser::~BufferParser() = default;
