// Programs of several files, the up-to-date test, pages, and the command
// that runs the compiled program.
#include <sstream>

#include "velp_run.h"

#include <sys/resource.h>

namespace {

// The lines of a text that begin with one of the prefixes, in order.
std::string linesStartingWith(const std::string& text, std::vector<std::string> prefixes) {
    std::istringstream in(text);
    std::string line, kept;
    while (std::getline(in, line))
        for (const std::string& prefix : prefixes)
            if (line.compare(0, prefix.size(), prefix) == 0) {
                kept += line + "\n";
                break;
            }
    return kept;
}

TEST_F(VelpTest, IncludesCompileFirstInOrder) {
    write("main.vel", "# main\ninclude \"a.vel\"\ninclude \"b.vel\"\nprint \"main\"\n");
    write("a.vel", "include \"c.vel\"\nprint \"a\"\n");
    write("b.vel", "include \"c.vel\"\nprint \"b\"\n");
    write("c.vel", "print \"c\"\n");
    VelpResult r = velp({"-v", "main"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, banner() +
                         "Analyzing main.vel\n"
                         "included: ./a.vel\n"
                         "Analyzing ./a.vel\n"
                         "included: ./c.vel\n"
                         "Analyzing ./c.vel\n"
                         "included: ./b.vel\n"
                         "Analyzing ./b.vel\n"
                         "included: ./c.vel\n"
                         "Compiling ./c.vel\n"
                         "./c.php, compiled 1 lines\n"
                         "Compiling ./a.vel\n"
                         "./a.php, compiled 2 lines\n"
                         "Compiling ./b.vel\n"
                         "./b.php, compiled 2 lines\n"
                         "Compiling main.vel\n"
                         "main.php, compiled 4 lines\n"
                         "Running main.php\n"
                         "c\na\nb\nmain\n");

    // Without running: the line of processed files closes the output.
    r = velp({"-c", "main"});
    EXPECT_EQ(r.out, banner() +
                         "./c.php, compiled 1 lines\n"
                         "./a.php, compiled 2 lines\n"
                         "./b.php, compiled 2 lines\n"
                         "main.php, compiled 4 lines\n"
                         "4 files processed.\n");
    EXPECT_EQ(velp({"-cq", "main"}).out, "");
}

// Includes name files from the main file's folder, also in a file in a
// subfolder; each loads the file velp compiled for it, named from the
// including file's own folder: neither the working folder nor another file
// of the same name there decides what runs.
TEST_F(VelpTest, IncludesAreRelativeToTheMainFile) {
    mkdir(at("src").c_str(), 0755);
    mkdir(at("src/sub").c_str(), 0755);
    write("src/main.vel", "include \"sub/a.vel\"\nprint \"main\", twice(21)\n");
    write("src/sub/a.vel", "include \"lib.vel\"\nint twice(int n) return add(n, n)\n");
    write("src/lib.vel", "int add(int a, int b) return a + b\n");
    EXPECT_EQ(linesStartingWith(velp({"-cv", "src/main"}).out, {"Compiling"}),
              "Compiling src/lib.vel\nCompiling src/sub/a.vel\nCompiling src/main.vel\n");
    EXPECT_TRUE(exists("src/sub/a.php"));
    EXPECT_TRUE(exists("src/lib.php"));
    // what the working folder and the subfolder hold of the same names
    write("lib.php", "<?php echo \"the working folder's lib\\n\"; function add($a, $b) { return 0; }\n");
    write("src/sub/lib.php", "<?php echo \"a stray lib\\n\"; function add($a, $b) { return 0; }\n");
    const std::string expected = "main 42\n";
    VelpResult r = velp({"-q", "src/main"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.err, "");
    // the program alone, run from other working folders
    for (const char* from : {".", "src/sub", "src"}) {
        std::string command = "cd '" + dir_ + "/" + from + "' && php -q '" + dir_ +
                              "/src/main.php' > '" + dir_ + "/served.txt' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << from;
        EXPECT_EQ(read("served.txt"), expected) << from;
    }

    // a page in a folder of its own, with its library
    mkdir(at("site").c_str(), 0755);
    write("site/page.vel", "<p>\n<?vel\ninclude \"lib.vel\"\n?>\n<?vel print add(1, 2) ?></p>\n");
    write("site/lib.vel", "int add(int a, int b) return a + b\n");
    r = velp({"-wrq", "site/page"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "<p>\n3\n</p>\n");
}

// A name in parentheses, with or without blanks, is an include like any
// other: the file is compiled and the program runs with it.
TEST_F(VelpTest, ParenthesizedIncludesAreCompiled) {
    mkdir(at("sub").c_str(), 0755);
    write("main.vel",
          "include (\"lib.vel\")\n"
          "include ( 'sub/x.vel' )\n"
          "include(\"y.vel\");\n"
          "print add(x, y)\n");
    write("lib.vel", "int add(int a, int b) return a + b\n");
    write("sub/x.vel", "int x = 40\n");
    write("y.vel", "int y = 2\n");
    VelpResult r = velp({"-v", "main"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(linesStartingWith(r.out, {"Compiling", "42"}),
              "Compiling ./lib.vel\nCompiling ./sub/x.vel\nCompiling ./y.vel\nCompiling main.vel\n42\n");
    EXPECT_EQ(r.err, "");
}

// A .php include or import is named as a .vel include is: from the main
// file's folder, loaded from the including file's own (__DIR__), whatever
// the working folder and PHP's include path hold; and escaped, so "$" and
// "{${...}}" in a name are part of the name. A folder reached through a
// link loads the files velp compiled, not what the link's target folder
// has beside it.
TEST_F(VelpTest, PhpIncludesAreNamedAsVelIncludesAre) {
    mkdir(at("src").c_str(), 0755);
    mkdir(at("src/sub").c_str(), 0755);
    mkdir(at("sub").c_str(), 0755);
    write("src/main.vel",
          "include \"db.php\"\n"
          "include \"a$b.php\"\n"
          "include \"{${exit(9)}}.php\"\n"
          "import \"sub/conf.php\"\n"
          "print \"main\"\n");
    write("src/db.php", "<?php echo \"src db\\n\";\n");
    write("db.php", "<?php echo \"the working folder's db\\n\";\n");
    write("src/a$b.php", "<?php echo \"a dollar b\\n\";\n");
    write("src/a.php", "<?php echo \"a\\n\";\n");
    write("src/{${exit(9)}}.php", "<?php echo \"braces\\n\";\n");
    write("src/sub/conf.php", "<?php echo \"conf\\n\";\n");
    write("sub/conf.php", "<?php echo \"the working folder's conf\\n\";\n");
    VelpResult r = velp({"-q", "src/main"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "src db\na dollar b\nbraces\nconf\nmain\n");
    EXPECT_EQ(r.err, "");

    // real/sub reached as link/: its a.vel includes lib.vel of the main
    // file's folder, not real/lib.php beside the link's target
    mkdir(at("real").c_str(), 0755);
    mkdir(at("real/sub").c_str(), 0755);
    ASSERT_EQ(symlink("real/sub", at("link").c_str()), 0);
    write("main.vel", "include \"link/a.vel\"\nprint \"main\"\n");
    write("real/sub/a.vel", "include \"lib.vel\"\nprint \"a\", add(1, 2)\n");
    write("lib.vel", "int add(int a, int b) return a + b\n");
    write("real/lib.php", "<?php echo \"beside the link's target\\n\";\n"
                          "function add($a, $b) { return 0; }\n");
    r = velp({"-q", "main"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "a 3\nmain\n");
    EXPECT_EQ(r.err, "");
}

// The include graph finds names, includes and the next file through
// indexes: a run of four times the files costs about four times as much,
// not sixteen (each file's target was once looked for among all the
// others'). Up to date, the run is the analysis and the checks alone.
TEST_F(VelpTest, ManyFilesCostTheSamePerFile) {
    stubPhp();
    auto makeProgram = [this](const std::string& folder, int files) {
        mkdir(at(folder).c_str(), 0755);
        std::string main;
        for (int i = 0; i < files; ++i) {
            const std::string name = folder + "/f" + std::to_string(i);
            main += "include \"f" + std::to_string(i) + ".vel\"\n";
            write(name + ".vel", "int v" + std::to_string(i) + " = 1\n");
            write(name + ".php", "<?php\n");
            setTimes({name + ".vel"}, 1600000000);
        }
        write(folder + "/main.vel", main);
        write(folder + "/main.php", "<?php\n");
        setTimes({folder + "/main.vel"}, 1600000000);
    };
    // processor seconds of a run, the best of three
    auto cpuSeconds = [this](const std::string& folder) {
        double best = 1e9;
        for (int run = 0; run < 3; ++run) {
            pid_t pid = startVelp({"-q", folder + "/main"});
            int status = 0;
            struct rusage usage;
            wait4(pid, &status, 0, &usage);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << folder;
            EXPECT_EQ(read(".stdout"), "stub ran\n") << folder;
            best = std::min(best, usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                                      (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6);
        }
        return best;
    };
    makeProgram("small", 3000);
    makeProgram("large", 12000);
    const double small = cpuSeconds("small"), large = cpuSeconds("large");
    // twice the cost a file is linear enough (a busy machine may make the
    // small run look slow, never the large one fast)
    EXPECT_LT(large / 12000, 2 * small / 3000) << small << " s, then " << large << " s";
}

TEST_F(VelpTest, IncludeCycleCompilesEachFileOnce) {
    write("a.vel", "include \"b.vel\"\nprint \"a\"\n");
    write("b.vel", "include \"a.vel\"\nprint \"b\"\n");
    VelpResult r = velp({"-v", "a"});
    EXPECT_EQ(linesStartingWith(r.out, {"Analyzing", "included:", "Compiling"}),
              "Analyzing a.vel\n"
              "included: ./b.vel\n"
              "Analyzing ./b.vel\n"
              "included: ./a.vel\n"
              "Compiling a.vel\n"
              "Compiling ./b.vel\n");
}

TEST_F(VelpTest, MissingIncludeEndsTheRun) {
    write("main.vel", "include \"lib.vel\"\nprint 1\n");
    VelpResult r = velp({"-q", "main"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "./lib.vel not found. Compilation aborted.\n");
    EXPECT_FALSE(exists("main.php"));
}

TEST_F(VelpTest, NothingOutOfDateRunsAtOnce) {
    stubPhp();
    write("main.vel", "include \"a.vel\"\nprint 1\n");
    write("a.vel", "print 2\n");
    velp({"-q", "main"});
    const std::vector<std::string> files = {"main.vel", "a.vel", "main.php", "a.php"};
    setTimes(files, 1600000000);
    unlink(at("php.args").c_str());

    VelpResult r = velp({"main", "x"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "stub ran\n");   // no banner, nothing compiled
    EXPECT_EQ(read("php.args"), "-q\nmain.php\nx\n");
    EXPECT_EQ(mtime("main.php"), 1600000000);

    // One included source newer than its target: every file is compiled.
    setTime("a.vel", 1600000001);
    r = velp({"-v", "main"});
    EXPECT_EQ(linesStartingWith(r.out, {"Compiling"}), "Compiling ./a.vel\nCompiling main.vel\n");
    EXPECT_GT(mtime("a.php"), 1600000001);
    EXPECT_GT(mtime("main.php"), 1600000001);
}

// Times to the nanosecond: an edit saved in the same second as the last
// compile is seen, and a target's time set back after errors is the
// source's less two seconds exactly.
TEST_F(VelpTest, UpToDateTestSeesNanoseconds) {
    stubPhp();
    write("main.vel", "print 1\n");
    ASSERT_EQ(velp({"-q", "main"}).code, 0);
    auto setNanoTime = [this](const std::string& name, long nanoseconds) {
        const struct timespec t[2] = {{1600000000, nanoseconds}, {1600000000, nanoseconds}};
        ASSERT_EQ(utimensat(AT_FDCWD, at(name).c_str(), t, 0), 0);
    };
    setNanoTime("main.vel", 1);
    struct stat st;
    ASSERT_EQ(stat(at("main.vel").c_str(), &st), 0);
    if (st.st_mtim.tv_nsec != 1)
        GTEST_SKIP() << "this file system keeps no nanoseconds";
    struct Case {
        long source, target;
        bool compiles;
    } cases[] = {
        {600000000, 200000000, true},   // saved after the compile, in its second
        {200000000, 600000000, false},
        {500000000, 500000000, false},  // the same time is up to date
    };
    for (const Case& c : cases) {
        setNanoTime("main.vel", c.source);
        setNanoTime("main.php", c.target);
        VelpResult r = velp({"-v", "main"});
        EXPECT_EQ(r.out.find("Compiling main.vel\n") != std::string::npos, c.compiles)
            << c.source << " " << c.target << "\n" << r.out;
    }

    write("main.vel", "print 1 and true\n");
    setNanoTime("main.vel", 700000000);
    ASSERT_EQ(velp({"-q", "main"}).code, 1);
    ASSERT_EQ(stat(at("main.php").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 1600000000 - 2);
    EXPECT_EQ(st.st_mtim.tv_nsec, 700000000);
}

// A target that is a file of the run under another name (a link to it, a
// second name of it) is refused with a diagnostic naming both: no source
// is written over or dated back, and nothing runs, not even with "r".
TEST_F(VelpTest, TargetThatIsAFileOfTheRunIsRefused) {
    stubPhp();
    const std::string mainSource = "include \"lib.vel\"\ninclude \"other.vel\"\nprint 1\n";
    const std::string libSource = "text secret = \"hunter2\"\n";
    struct Case {
        const char* target;   // made a link
        const char* file;     // of this file
        bool hard;
        std::string out;
        int code = 1;
    } cases[] = {
        {"main.php", "main.vel", true,
         "main.vel L1: \"main.php\" is the same file as \"main.vel\", not written\n"
         "main.php, compiled 0 lines, there is 1 error\n"},
        {"main.php", "main.vel", false,
         "main.vel L1: \"main.php\" is the same file as \"main.vel\", not written\n"
         "main.php, compiled 0 lines, there is 1 error\n"},
        {"main.php", "lib.vel", false,
         "main.vel L1: \"main.php\" is the same file as \"./lib.vel\", not written\n"
         "main.php, compiled 0 lines, there is 1 error\n"},
        {"lib.php", "main.vel", true,
         "./lib.vel L1: \"./lib.php\" is the same file as \"main.vel\", not written\n"
         "./lib.php, compiled 0 lines, there is 1 error\n"},
        // another file's target: one file under the two names, refused for both
        {"lib.php", "other.php", false,
         "./lib.vel L1: \"./lib.php\" is the same file as \"./other.php\", not written\n"
         "./lib.php, compiled 0 lines, there is 1 error\n"
         "./other.vel L1: \"./other.php\" is the same file as \"./lib.php\", not written\n"
         "./other.php, compiled 0 lines, there is 1 error\n",
         2},
    };
    for (const Case& c : cases) {
        for (const char* name : {"main.php", "lib.php", "other.php", "php.args"})
            unlink(at(name).c_str());
        write("main.vel", mainSource);
        write("lib.vel", libSource);
        write("other.vel", "print 2\n");
        write("other.php", "<?php echo 2, \"\\n\";\n");
        setTimes({"main.vel", "lib.vel", "other.vel", "other.php"}, 1600000000);
        if (c.hard)
            ASSERT_EQ(link(at(c.file).c_str(), at(c.target).c_str()), 0);
        else
            ASSERT_EQ(symlink(c.file, at(c.target).c_str()), 0);
        const std::string named = std::string(c.target) + (c.hard ? " = " : " -> ") + c.file;
        // up to date by the times, the link is found all the same
        VelpResult r = velp({"-qr", "main"});
        EXPECT_EQ(r.code, c.code) << named;
        std::string out = r.out;
        // the lines of the files that compile are not this case's concern
        for (const char* line : {"./lib.php, compiled 1 lines\n", "./other.php, compiled 1 lines\n",
                                 "main.php, compiled 3 lines\n"}) {
            size_t at = out.find(line);
            if (at != std::string::npos)
                out.erase(at, std::string(line).size());
        }
        EXPECT_EQ(out, c.out) << named;
        EXPECT_EQ(read("main.vel"), mainSource) << named;
        EXPECT_EQ(read("lib.vel"), libSource) << named;
        EXPECT_EQ(mtime("main.vel"), 1600000000) << named;
        EXPECT_EQ(mtime("lib.vel"), 1600000000) << named;
        EXPECT_FALSE(exists("php.args")) << named;
    }

    // Every other target up to date: the link is no up-to-date target, and
    // the source it names is never run as the program.
    for (const char* name : {"main.php", "lib.php", "other.php"})
        unlink(at(name).c_str());
    ASSERT_EQ(velp({"-q", "main"}).code, 0);
    unlink(at("main.php").c_str());
    unlink(at("php.args").c_str());
    ASSERT_EQ(link(at("lib.vel").c_str(), at("main.php").c_str()), 0);
    setTimes({"main.vel", "lib.vel", "other.vel", "lib.php", "other.php"}, 1600000000);
    VelpResult r = velp({"-q", "main"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "main.vel L1: \"main.php\" is the same file as \"./lib.vel\", not written\n"
                     "main.php, compiled 0 lines, there is 1 error\n");
    EXPECT_FALSE(exists("php.args"));
}

TEST_F(VelpTest, ErrorsInAnyFileFailTheRun) {
    stubPhp();
    write("main.vel", "include \"a.vel\"\nprint 1\n");
    write("a.vel", "print 1 and true\n");
    setTimes({"main.vel", "a.vel"}, 1600000000);
    VelpResult r = velp({"main"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, banner() +
                         "./a.vel L1: can't solve boolean expression on integer and boolean\n"
                         "./a.php, compiled 1 lines, there is 1 error\n"
                         "main.php, compiled 2 lines\n"
                         "2 files processed.\n");
    EXPECT_FALSE(exists("php.args"));
    EXPECT_EQ(mtime("a.php"), 1600000000 - 2);
    EXPECT_GT(mtime("main.php"), 1600000000);

    r = velp({"-qr", "main"});   // r runs it whatever the errors
    EXPECT_EQ(r.out, "./a.vel L1: can't solve boolean expression on integer and boolean\n"
                     "./a.php, compiled 1 lines, there is 1 error\n"
                     "stub ran\n");
}

TEST_F(VelpTest, RunCommandQuotesEveryWord) {
    stubPhp();
    write("my prog.vel", "print 1\n");
    VelpResult r = velp({"-v", "my prog", "a b", "$HOME;x", "it's", "", "*"});
    EXPECT_EQ(r.code, 0);
    // velp's lines come before the program's.
    std::string tail = "Running my prog.php a b $HOME;x it's  *\nstub ran\n";
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
    EXPECT_EQ(read("php.args"), "-q\nmy prog.php\na b\n$HOME;x\nit's\n\n*\n");
}

const char* const page =
    "<html>\n"
    "<p>a|}b</p><?vel print \"x\" ?>\n"
    "caf\xc3\xa9\n"
    "<script language=\"velandro\">\n"
    "print \"y\" // comment\n"
    "</script>\n"
    "</html>\n";

TEST_F(VelpTest, PagesCompileAndRunOnlyWithR) {
    write("page.vel", page);
    // the page's text as it stands, each code block's output in its place
    const std::string served = "<html>\n<p>a|}b</p>x\ncaf\xc3\xa9\ny\n</html>\n";
    VelpResult r = velp({"-wrq", "page"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, served);
    unlink(at("page.php").c_str());

    stubPhp();
    r = velp({"-wv", "page"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, banner() +
                         "Analyzing page.vel page\n"
                         "Processing the page.vel page\n"
                         "page.php, compiled 7 lines\n");
    EXPECT_FALSE(exists("php.args"));
    EXPECT_FALSE(exists("EraseMe.Tmp.$$$.tmp"));

    r = velp({"-wrq", "page"});
    EXPECT_EQ(r.out, "stub ran\n");
    EXPECT_EQ(read("php.args"), "-q\npage.php\n");

    // Up to date: run at once, pages too.
    setTimes({"page.vel", "page.php"}, 1600000000);
    unlink(at("php.args").c_str());
    r = velp({"-wv", "page"});
    EXPECT_EQ(r.out, banner() + "Analyzing page.vel page\nParsing page.php\nstub ran\n");
}

TEST_F(VelpTest, PageRunsUnderPhp) {
    write("page.vel",
          "<ul>\n<?vel print 1 + 1 ?><li>|}</li>\n"
          "<script language='velandro'>print \"s\"</script>\n</ul>\n");
    VelpResult r = velp({"-wrq", "page"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "<ul>\n2\n<li>|}</li>\ns\n</ul>\n");
}

// An included page that holds no page code ("<?vel", a velandro script
// element) is a library of code: compiled as a source, first, so that the
// page uses its functions, classes and variables; its text is never sent.
TEST_F(VelpTest, PageIncludesALibraryOfCode) {
    write("lib.vel",
          "# the page's library\n"
          "include \"more.vel\"\n"
          "text secret = \"hunter2\"\n"
          "text greet(text who) return \"hello \" + who\n"
          "class Tally\n"
          "  int n = 3\n"
          "  int twice() return n * 2\n"
          "/class\n");
    write("more.vel", "int more = 40\n");
    write("page.vel",
          "<html>\n"
          "<?vel\n"
          "include \"lib.vel\"\n"
          "?>\n"
          "<p><?vel print greet(\"web\") ?></p>\n"
          "<?vel\n"
          "Tally t = Tally()\n"
          "print secret.length(), t.twice(), more + 2\n"
          "?>\n"
          "</html>\n");
    VelpResult r = velp({"-wrv", "page"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(linesStartingWith(r.out, {"Analyzing", "included", "Compiling", "Processing", "./"}),
              "Analyzing page.vel page\n"
              "included: ./lib.vel\n"
              "Analyzing ./lib.vel\n"
              "included: ./more.vel\n"
              "Analyzing ./more.vel\n"
              "Compiling ./more.vel\n"
              "./more.php, compiled 1 lines\n"
              "Compiling ./lib.vel\n"
              "./lib.php, compiled 8 lines\n"
              "Processing the page.vel page\n");
    const std::string served = "<html>\n<p>hello web\n</p>\n7 6 42\n</html>\n";
    EXPECT_NE(r.out.find("Parsing page.php\n" + served), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("hunter2"), std::string::npos);
}

TEST_F(VelpTest, PageIncludesOfTheFirstCodeBlock) {
    write("page.vel", "<html>\n<?vel\ninclude \"head.vel\"\nprint 1\ninclude \"late.vel\"\n?>\n");
    write("head.vel", "<b>head</b><?vel ?>\n");
    write("late.vel", "late\n");
    VelpResult r = velp({"-wv", "page"});
    EXPECT_EQ(linesStartingWith(r.out, {"Analyzing", "included:", "Processing"}),
              "Analyzing page.vel page\n"
              "included: ./head.vel\n"
              "Analyzing ./head.vel page\n"
              "Processing the ./head.vel page\n"
              "Processing the page.vel page\n");
    EXPECT_TRUE(exists("head.php"));
    EXPECT_FALSE(exists("late.php"));
}

// A template left open on an include line leaves a line of blanks alone
// before the closer: the head's scan reads it as no comment line and stops.
TEST_F(VelpTest, PageHeadLineOfBlanksInAnOpenTemplate) {
    write("a.vel", "text a = \"A\"\n");
    write("page.vel", "<?vel\ninclude \"a.vel\" x = `\n" + std::string(24, ' ') + "?>\n<p>end</p>\n");
    VelpResult r = velp({"-cw", "page"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "page.vel:2:17: unexpected token: x\n");
    EXPECT_TRUE(exists("a.php"));
}

}  // namespace
