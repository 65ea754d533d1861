// Line input and blank trimming shared by the driver's scanners.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// Reads the lines of a C stream whole, whatever their length, each with its
// line end, NUL bytes included. A line ends at LF, CR or CRLF, as the lexer
// counts lines.
class LineReader {
public:
    explicit LineReader(FILE* file) : file_(file) {}
    // Lines longer than `longest` bytes (their line ends left out) are
    // skipped whole, so memory stays bounded whatever the input.
    LineReader(FILE* file, size_t longest) : file_(file), longest_(longest) {}
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line into `line`; false at the end of the input.
    bool read(std::string& line);

private:
    bool tooLong(ptrdiff_t length) const {
        return longest_ > 0 && static_cast<size_t>(length) > longest_;
    }

    // The file is read in large blocks; the lines are cut from the block.
    FILE* file_;
    char* buffer_ = nullptr;
    size_t capacity_ = 0;
    size_t begin_ = 0;  // the next line starts here
    size_t end_ = 0;    // the end of what was read
    bool atEnd_ = false;
    size_t longest_ = 0;     // 0: any length
    bool skipping_ = false;  // in a line longer than longest_
};

// Cut characters with codes 0 to 32 (blanks, tabs, line ends, controls);
// bytes 128 to 255 are text and stay.
void trimTrailing(std::string& text);
void trimLeading(std::string& text);
