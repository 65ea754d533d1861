// Enumeration values as PHP reads them, and the XML literal writer's
// separators.
#include "emit_fixture.h"

#include "emit/enumerations.h"
#include "emit/xml.h"

namespace {

// Each case gives a token, whether integerLiteralValue turns it into a long long, and the text
// phpIntegerText writes: the suffixes L, l and n are dropped while a base prefix or leading zero
// stays, so "0X10L" reads as 16 and is written "0X10".
TEST(EnumerationValues, IntegerLiteralsInTheirOwnBase)
{
    struct { const char* token; bool fits; long long value; const char* php; } cases[] = {
        {"0", true, 0, "0"},           {"42", true, 42, "42"},
        {"0x1F", true, 31, "0x1F"},    {"0X10L", true, 16, "0X10"},
        {"017", true, 15, "017"},      {"0b101n", true, 5, "0b101"},
        {"7l", true, 7, "7"},          {"9223372036854775807", true, 9223372036854775807LL,
                                        "9223372036854775807"},
        {"9223372036854775808", false, 0, "9223372036854775808"},
        {"0x8000000000000000", false, 0, "0x8000000000000000"},
        {"099", false, 0, "099"},      // no octal digit 9: not a number PHP takes
    };
    for (const auto& c : cases) {
        long long value = -1;
        EXPECT_EQ(integerLiteralValue(c.token, value), c.fits) << c.token;
        // The value is compared only when the token fits; what a failing call leaves in it is not
        // checked.
        if (c.fits) {
            EXPECT_EQ(value, c.value) << c.token;
        }
        EXPECT_EQ(phpIntegerText(c.token), c.php) << c.token;
    }
    // phpRealText drops a trailing f or R and leaves a plain real such as 3.25 unchanged.
    EXPECT_EQ(phpRealText("2.5f"), "2.5");
    EXPECT_EQ(phpRealText("1.5R"), "1.5");
    EXPECT_EQ(phpRealText("3.25"), "3.25");
}

using XmlWriter = EmitTest;

// Attributes become key=>value pairs, an element's first content "data"=> and later content a bare
// entry; every entry after the first of its element is preceded by a comma, at the outermost level
// also a line end, so b's single entry has none.
TEST_F(XmlWriter, EveryEntryAfterTheFirstOfItsElementIsSeparated)
{
    xmlBeginLiteral();
    xmlWriteHead("p", true, true);
    xmlWriteAttribute("id", "1");
    xmlWriteAttribute("k", "'v'");
    xmlWriteContent("\"a\"");
    xmlWriteHead("b", false, true);
    xmlWriteContent("\"x\"");
    xmlWriteClose();
    xmlWriteContent("\"c\"");
    xmlWriteHead("i", false, true);
    xmlWriteClose();
    EXPECT_EQ(xmlOpenDepth(), 1);
    xmlWriteClose();
    EXPECT_EQ(output(), "$p=[\"id\"=>1,\"k\"=>'v',\n\"data\"=>\"a\",\n\"b\"=>[\"data\"=>\"x\"],\n"
                        "\"c\",\n\"i\"=>[]]");
}

TEST_F(XmlWriter, UnassignableOutermostAndClosingWhatIsOpen)
{
    xmlBeginLiteral();
    // With the third argument false the outermost element gets no assignment and the literal is a
    // bare array.
    xmlWriteHead("this", true, false);
    xmlWriteHead("a", false, true);
    xmlWriteHead("b", false, true);
    xmlCloseOpenElements();
    EXPECT_EQ(xmlOpenDepth(), 0);
    EXPECT_EQ(output(), "[\"a\"=>[\"b\"=>[]]]");
}

TEST_F(XmlWriter, ChildrenOfOneTagAreOneList)
{
    xmlBeginLiteral();
    xmlWriteHead("l", true, true);
    // Both e children share one "e" key holding a list with one array per element, while the
    // grandchild e stays its own key inside the second.
    xmlWriteHead("e", false, true);
    xmlWriteContent("1");
    xmlWriteClose();
    xmlWriteHead("o", false, true);
    xmlWriteClose();
    xmlWriteHead("e", false, true);
    xmlWriteHead("e", false, true);   // a grandchild of the same tag stays one
    xmlWriteClose();
    xmlWriteClose();
    EXPECT_EQ(output(), "");   // nothing stands before the literal is whole
    xmlWriteClose();
    EXPECT_EQ(output(), "$l=[\"e\"=>[[\"data\"=>1],[\"e\"=>[]]],\n\"o\"=>[]]");
}

TEST_F(XmlWriter, WhatALiteralLeftOpenIsWrittenAtItsEnd)
{
    xmlBeginLiteral();
    xmlWriteHead("a", true, true);
    // What is held so far is written without closing a, and later text follows it directly.
    xmlEndLiteral();
    EXPECT_EQ(output(), "$a=[");
    emitText(";");
    EXPECT_EQ(output(), "$a=[;");
}

}  // namespace
