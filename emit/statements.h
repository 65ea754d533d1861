// Control statements: the PHP forms of "break" and "continue" by loop kind,
// and the heads of range, collection and text loops.
#pragma once

#include <string>

// Loop kinds, as loopKind holds them.
constexpr int forLoop = 0;
constexpr int whileLoop = 1;    // its body wrapped in do { } while(false)
constexpr int doLoop = 2;

// The PHP text of "break" or "continue" in a loop of the given kind.
std::string loopJumpText(bool isContinue, int kind);

// --- Range loops
// "for(V=start;V<cmp>end;V<update>)" and the opening brace; a step that is
// no constant decides the direction when the program runs.
void emitRangeHeader(const std::string& variable, const std::string& start,
                     const std::string& end, int inclusive, int descending,
                     const std::string& step, bool stepIsConstant);

// "while(false)" and the opening brace: a loop whose header was broken,
// which does not run.
void emitIdleLoopHeader();

// A range loop's bound of the type: an integer value that may hold nil
// (false, on which "++" stays and a comparison goes by truth) taken as one,
// (int)(text); a number written out, a sum and any other as they stand.
std::string rangeBoundText(const std::string& text, int type);

// The step counting down by the same amount: "-" before it, parenthesized
// unless it is a plain number.
std::string negatedStep(const std::string& step);

// --- Loops over collections
// "foreach(T as V)" or "foreach(T as V => W)", a line end, then "{" at the
// current indentation without a line end.
// A var collection, which may hold a text: its characters then.
std::string eitherKindCollection(const std::string& collection);
void emitForeachHeader(const std::string& collection, const std::string& variable,
                       const std::string& valueVariable, bool keyValue);
// The counting loop over the characters of a text: the text in a temporary
// (the body may change what it was read from), its length in "$_L<n>", the loop on "$__<n>",
// then the character (and for a key and value, the index first) assigned
// one level deeper. `scopeText` is the scope counter's text.
void emitTextLoopHeader(std::string text, const std::string& variable,
                        const std::string& valueVariable, bool keyValue,
                        const std::string& scopeText);
