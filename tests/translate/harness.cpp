/*
 * Runs the Velandro lexer and parser in-process on a string and returns what a command-line run
 * would leave: the PHP file, the console text and the error and line counts. Capture points a
 * standard descriptor at a temporary file for the span of one translation, so the parser's
 * diagnostics can be compared as text. translate uses the global file names and counters, so
 * callers reset them with startRun() before each call. The helpers around it give the tests
 * temporary folders, file reads and writes, shell commands with captured streams, and the list and
 * names of the golden cases.
 */
#include "harness.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include <antlr/ANTLRException.hpp>
#include <gtest/gtest.h>

#include "VelandroLexer.hpp"
#include "VelandroParser.hpp"
#include "semantic/file_names.h"
#include "emit/output.h"
#include "parser/parser_stack.h"
#include "semantic/messages.h"

namespace {

// Sends one file descriptor to a temporary file while it lives.
class Capture {
public:
    explicit Capture(int fd) : fd_(fd), file_(std::tmpfile())
    {
        // Buffered text from before the capture is flushed first, so it goes to the real stream
        // and not into the file.
        flushAll();
        saved_ = dup(fd_);
        dup2(fileno(file_), fd_);
    }
    ~Capture()
    {
        restore();
        std::fclose(file_);
    }
    std::string text()
    {
        // Restoring flushes whatever is still buffered into the file before the file is read back
        // from its start.
        restore();
        std::string result;
        std::rewind(file_);
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file_)) > 0)
            result.append(buffer, n);
        return result;
    }

private:
    static void flushAll()
    {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(stdout);
        std::fflush(stderr);
    }
    void restore()
    {
        // saved_ is -1 once restored, so text() followed by the destructor restores only once.
        if (saved_ < 0)
            return;
        flushAll();
        dup2(saved_, fd_);
        close(saved_);
        saved_ = -1;
    }
    int fd_;
    FILE* file_;
    int saved_ = -1;
};

}  // namespace

std::string makeTempFolder()
{
    char pattern[] = "/tmp/velp-translate-XXXXXX";
    const char* folder = mkdtemp(pattern);
    return folder ? folder : "/tmp";
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

Translation translate(const std::string& text, const std::string& name, StartRule rule,
                      const std::string& target)
{
    Translation result;
    std::string targetName = target;
    std::string ownFolder;
    if (targetName.empty()) {
        // A name such as "alone.vel" gives "<fresh folder>/alone.php"; that folder is removed
        // before returning.
        std::string base = name.substr(0, name.rfind('.'));
        ownFolder = makeTempFolder();
        targetName = ownFolder + "/" + base + ".php";
    }
    // Removing the target first means `written` and `php` report only this run's file, never one
    // left by an earlier case.
    std::remove(targetName.c_str());
    sourceFileName = name;
    targetFileName = targetName;

    {
        // The captures live in this block so both descriptors are restored before the counters and
        // the file are read; the "escaped" line below goes to standard error while it is still
        // captured, so it lands in result.err.
        Capture out(1);
        Capture err(2);
        std::istringstream input(text);
        VelandroLexer lexer(input);
        lexer.setFilename(name);
        lexer.setPageInput(rule == StartRule::webPage);
        VelandroParser parser(lexer);
        parser.setFilename(name);
        try {
            runOnParserStack([&parser, rule] {
                parser.translateFile(rule == StartRule::webPage);
            });
        } catch (const antlr::ANTLRException& ex) {
            result.escaped = true;
            std::cerr << "escaped: " << ex.toString() << std::endl;
        }
        result.out = out.text();
        result.err = err.text();
    }
    result.errors = errorCount;
    result.lines = lineNumber;
    // The start rule sets outputFile back to null when it closes the file, so a null here means
    // the file was closed.
    result.closed = outputFile == nullptr;
    result.written = std::ifstream(targetName).good();
    if (result.written)
        result.php = readFile(targetName);
    if (!ownFolder.empty())
        std::filesystem::remove_all(ownFolder);
    return result;
}

std::string lastStatementPhp(const std::string& program)
{
    startRun();
    std::string php = translate(program + "\n", "alone.vel").php;
    // For "<?php\n   echo $x;\n?>\n", cutting at the last "?>", trimming the trailing blanks,
    // keeping the last line and dropping its indentation gives "echo $x;".
    std::string::size_type end = php.rfind("?>");
    php = php.substr(0, end == std::string::npos ? php.size() : end);
    end = php.find_last_not_of(" \n");
    php = php.substr(0, end == std::string::npos ? 0 : end + 1);
    std::string::size_type start = php.find_last_of('\n');
    php = php.substr(start == std::string::npos ? 0 : start + 1);
    start = php.find_first_not_of(' ');
    php = start == std::string::npos ? std::string() : php.substr(start);
    // an empty text would be found anywhere
    if (php.empty() || php == "<?php")
        ADD_FAILURE() << "no statement translated from: " << program;
    return php;
}

CommandResult runCommand(const std::string& command, const std::string& input)
{
    std::string folder = makeTempFolder();
    std::string in = folder + "/stdin", out = folder + "/stdout", err = folder + "/stderr";
    // The input file is written even when empty, so the "<" redirection always has a file to read.
    writeFile(in, input);
    CommandResult result;
    int status = std::system((command + " <" + in + " >" + out + " 2>" + err).c_str());
    // A command ended by a signal has no exit status and reports -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readFile(out);
    result.err = readFile(err);
    std::filesystem::remove_all(folder);
    return result;
}

std::vector<std::filesystem::path> goldenCaseFiles()
{
    namespace fs = std::filesystem;
    std::vector<fs::path> cases;
    const fs::path folder = fs::path(VELP_SOURCE_DIR) / "tests" / "translate" / "cases";
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".vel" || ext == ".page"))
            cases.push_back(entry.path());
    }
    // Sorting keeps the order of the test instances the same from run to run.
    std::sort(cases.begin(), cases.end());
    return cases;
}

std::string goldenCaseName(const std::filesystem::path& file)
{
    std::string name = file.parent_path().filename().string() + "_" + file.stem().string();
    // Characters other than letters and digits become '_', so "family/a-b.vel" gives the test name
    // "family_a_b".
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}
