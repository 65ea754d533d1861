#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "driver/text.h"

namespace {

std::vector<std::string> linesOf(const std::string& text, size_t longest) {
    std::string input = text;
    FILE* file = fmemopen(input.empty() ? nullptr : &input[0], input.size(), "r");
    std::vector<std::string> lines;
    if (!file)
        return lines;
    LineReader reader(file, longest);
    std::string line;
    while (reader.read(line))
        lines.push_back(line);
    std::fclose(file);
    return lines;
}

// Lines longer than the longest kept go whole, line end included, with no
// piece of them taken for a line; the lines around them stay as they are.
TEST(LineReader, LinesTooLongAreSkippedWhole) {
    const std::string longLine(200000, 'x');
    const std::string justFits(65535, 'y');
    struct Case {
        std::string text;
        size_t longest;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\n" + longLine + "=1\nb\n", 65535, {"a\n", "b\n"}},
        {"a\r\n" + longLine + "\r\nb", 65535, {"a\r\n", "b"}},
        {longLine + "\rb\r", 65535, {"b\r"}},
        {"a\n" + longLine, 65535, {"a\n"}},
        {justFits + "\r\n" + justFits + "\n", 65535, {justFits + "\r\n", justFits + "\n"}},
        {"a\n" + longLine + "\n", 0, {"a\n", longLine + "\n"}},
        {"abc\nabcd\nab", 3, {"abc\n", "ab"}},
        {"abc\nabcd", 3, {"abc\n"}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(linesOf(c.text, c.longest) == c.lines)
            << c.text.substr(0, 20) << " (" << c.text.size() << " bytes), longest " << c.longest;
}

}  // namespace
