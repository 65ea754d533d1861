/*
 * Tests IncludeGraph and the analysis that fills the global sourceFiles from include lines. A
 * graph entry is added by name, and every spelling of one normalized path returns the same index.
 * Dependencies go from includer to included, and next and take give a compile order in which
 * included files come before their includers. analyzeSource and analyzeWebPage read the main file
 * and follow the includes found before its first code. They add each new file to sourceFiles,
 * whose files start at index 1, and clear upToDate when a target is missing or stale. The Analysis
 * fixture resets these globals, because every analysis adds to them.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <ctime>

#include <string>
#include <vector>

#include "driver/analyze.h"
#include "driver/include_graph.h"
#include "driver/page.h"
#include "driver/state.h"
#include "scratch.h"

namespace {

// next gives the index of a file ready to compile, or -1 when none is left, and take marks that
// file done so that next moves on. Draining the graph this way gives the order the cases check.
std::vector<std::string> compileOrder(IncludeGraph& graph) {
    std::vector<std::string> order;
    for (int i = graph.next(); i != -1; i = graph.next()) {
        graph.take(i);
        order.push_back(graph[i].name);
    }
    return order;
}

TEST(IncludeGraph, CompileOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> edges;   // includer, included
        std::vector<std::string> order;
    };
    // Cases: c goes before a and a before main, and b, which includes nothing, goes before main.
    // In a cycle of a and b neither can wait for the other, so the one added first goes first. A
    // repeated edge from main to a leaves main after a.
    const Case cases[] = {
        {"includesFirst", {{"main", "a"}, {"a", "c"}, {"main", "b"}}, {"c", "a", "b", "main"}},
        {"cycleEarliestFirst", {{"a", "b"}, {"b", "a"}}, {"a", "b"}},
        {"includedTwice", {{"main", "a"}, {"main", "a"}}, {"a", "main"}},
        // main's second edge to a stands after b's: taking a removes one
        // of main's, so main waits for its own cycle's files
        {"includedTwiceBetweenOthers",
         {{"main", "a"}, {"main", "b"}, {"b", "a"}, {"main", "a"}, {"main", "c"}, {"c", "d"}, {"d", "c"}},
         {"a", "b", "c", "d", "main"}},
        {"alone", {{"main", ""}}, {"main"}},
    };
    for (const Case& c : cases) {
        IncludeGraph graph;
        for (const auto& edge : c.edges) {
            int i = graph.add(edge.first);
            // An empty included name stands for a file that includes nothing, so only the includer
            // is added.
            if (!edge.second.empty())
                graph.addDependency(i, graph.add(edge.second));
        }
        EXPECT_EQ(compileOrder(graph), c.order) << c.name;
    }
}

// Names, the includers of a file and the next file to compile are found
// through indexes: four times the files, about four times the time (a
// scan of every entry for each file took time in the square).
TEST(IncludeGraph, CompileOrderInLinearTime) {
    // main includes every file, and each file the next one
    auto secondsFor = [](int files) {
        // The best of three runs is kept, so that one slow run on a busy machine does not decide
        // the test.
        double best = 1e9;
        for (int run = 0; run < 3; ++run) {
            std::clock_t start = std::clock();
            IncludeGraph graph;
            int main = graph.add("main.vel");
            // main depends on every file, and each file on the next, so the last file has no
            // dependency and comes first, while main comes last.
            for (int i = 0; i < files; ++i)
                graph.addDependency(main, graph.add("f" + std::to_string(i) + ".vel"));
            for (int i = 0; i + 1 < files; ++i)
                graph.addDependency(graph.find("f" + std::to_string(i) + ".vel"),
                                    graph.find("f" + std::to_string(i + 1) + ".vel"));
            std::vector<std::string> order = compileOrder(graph);
            best = std::min(best, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
            EXPECT_EQ(order.size(), static_cast<size_t>(files) + 1);
            EXPECT_EQ(order.front(), "f" + std::to_string(files - 1) + ".vel");
            EXPECT_EQ(order.back(), "main.vel");
        }
        return best;
    };
    const double small = secondsFor(10000), large = secondsFor(40000);
    // Four times the files may take up to eight times as long plus 0.05 s; a quadratic scan would
    // take about sixteen times as long. For example, if 10,000 files take 0.1 s, 40,000 must take
    // under 0.85 s.
    EXPECT_LT(large, 8 * small + 0.05) << small << " s, then " << large << " s";
}

TEST(IncludeGraph, SpellingsOfOneFileAreOneEntry) {
    IncludeGraph graph;
    int a = graph.add("a.vel");
    EXPECT_EQ(graph.find("./a.vel"), a);
    // "./a.vel" and "sub/../a.vel" normalize to "a.vel" and find the existing entry, which keeps
    // the spelling it was added with.
    EXPECT_EQ(graph.add("sub/../a.vel"), a);
    EXPECT_EQ(graph.find("A.vel"), -1);   // names stay case-sensitive
    EXPECT_EQ(graph.find(""), -1);        // the placeholder is never found
    EXPECT_EQ(graph[a].name, "a.vel");
    // "." segments are dropped and "x/.." cancels out, but a leading ".." has nothing before it to
    // cancel, so it stays.
    EXPECT_EQ(normalizeFileName("./src/./x/../lib.vel"), "src/lib.vel");
    EXPECT_EQ(normalizeFileName("../up.vel"), "../up.vel");
}

class Analysis : public ScratchDir {
protected:
    void SetUp() override {
        ScratchDir::SetUp();
        sourceFiles = IncludeGraph();
        verbose = 0;
        // upToDate starts at 1 so that a test can see the analysis clear it.
        upToDate = 1;
    }
    void TearDown() override {
        verbose = 0;
        ScratchDir::TearDown();
    }
    std::vector<std::string> names() {
        std::vector<std::string> all;
        // The loop starts at 1 because entry 0 is not a file.
        for (int i = 1; i < sourceFiles.size(); ++i)
            all.push_back(sourceFiles[i].name);
        return all;
    }
    std::vector<int> edgesOf(int i) { return sourceFiles[i].dependencies; }
};

TEST_F(Analysis, IncludesAfterCommentsUntilFirstCode) {
    // The comments and the block at the top come before any code, so the includes of a.vel and
    // b.vel (the second with single quotes and a semicolon) are followed, while c.vel, which comes
    // after "print 1", is not.
    write("main.vel",
          "# title\n"
          "// note\n"
          "/* a comment\n"
          "   over lines */\n"
          "<- a block\n"
          "   -> \n"
          "x\n"
          "include \"a.vel\"\n"
          "  include 'b.vel';\n"
          "print 1\n"
          "include \"c.vel\"\n");
    write("a.vel", "print 2\n");
    write("b.vel", "include \"a.vel\"\n");
    write("c.vel", "");
    sourceFileName = "main.vel";
    EXPECT_EQ(analyzeSource("./", true), 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"main.vel", "./a.vel", "./b.vel"}));
    EXPECT_EQ(edgesOf(1), (std::vector<int>{2, 3}));
    // b.vel's include of a.vel finds entry 2, so the analysis adds an edge and no new entry.
    EXPECT_EQ(edgesOf(3), (std::vector<int>{2}));
    EXPECT_TRUE(sourceFiles[1].isMain);
    EXPECT_FALSE(sourceFiles[2].isMain);
    // No .php files exist, so upToDate is cleared.
    EXPECT_EQ(upToDate, 0);   // no targets yet
}

TEST_F(Analysis, VerboseLines) {
    write("main.vel", "include \"lib.vel\"\ninclude \"x.php\"\ninclude_once(1)\n");
    write("lib.vel", "");
    sourceFileName = "main.vel";
    verbose = 1;
    testing::internal::CaptureStdout();
    analyzeSource("./", true);
    fflush(stdout);
    // lib.vel is analyzed right after its "included" line, before the next line of main. A name
    // that is not a .vel file is reported as skipped, and it and include_once(1) each print an
    // empty "included" line.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Analyzing main.vel\n"
              "included: ./lib.vel\n"
              "Analyzing ./lib.vel\n"
              "x.php not velandro, skipped\n"
              "included: \n"
              "included: \n");
}

TEST_F(Analysis, CycleEntersEachFileOnce) {
    write("a.vel", "include \"b.vel\"\n");
    write("b.vel", "include \"a.vel\"\n");
    sourceFileName = "a.vel";
    analyzeSource("./", true);
    // b.vel's include of a.vel finds entry 1, so a.vel is not analyzed a second time, and the
    // cycle shows as an edge in each direction.
    EXPECT_EQ(names(), (std::vector<std::string>{"a.vel", "./b.vel"}));
    EXPECT_EQ(edgesOf(1), (std::vector<int>{2}));
    EXPECT_EQ(edgesOf(2), (std::vector<int>{1}));
    EXPECT_EQ(compileOrder(sourceFiles), (std::vector<std::string>{"a.vel", "./b.vel"}));
}

TEST_F(Analysis, IncludesAreRelativeToTheMainFile) {
    ASSERT_EQ(system("mkdir -p src/sub"), 0);
    write("src/main.vel", "include \"sub/a.vel\"\n");
    write("src/sub/a.vel", "include \"lib.vel\"\n");
    write("src/lib.vel", "");
    sourceFileName = "src/main.vel";
    analyzeSource("src/", true);
    // Include names are joined to the directory passed in, not to the includer's own directory, so
    // the "lib.vel" included by sub/a.vel is taken as src/lib.vel.
    EXPECT_EQ(names(), (std::vector<std::string>{"src/main.vel", "src/sub/a.vel", "src/lib.vel"}));
}

TEST_F(Analysis, ReopenedCommentStillFindsIncludes) {
    // A comment opened on a line where an earlier one closed still carries over to the next line,
    // so the include that follows counts as coming before the code.
    write("main.vel", "/* one */ /* two\n*/\ninclude \"a.vel\"\n");
    write("a.vel", "");
    sourceFileName = "main.vel";
    analyzeSource("./", true);
    EXPECT_EQ(names(), (std::vector<std::string>{"main.vel", "./a.vel"}));
}

TEST_F(Analysis, UpToDateTest) {
    write("a.vel", "include \"b.vel\"\n");
    write("b.vel", "");
    write("a.php", "");
    write("b.php", "");
    for (auto& f : {"a.vel", "b.vel", "a.php"})
        setTime(f, 1000000);
    // A single target older than its source is enough to clear upToDate.
    setTime("b.php", 999999);   // one target older than its source
    sourceFileName = "a.vel";
    analyzeSource("./", true);
    EXPECT_EQ(upToDate, 0);

    // The graph and upToDate are reset, because the first analysis added entries and left upToDate
    // at 0.
    sourceFiles = IncludeGraph();
    upToDate = 1;
    setTime("b.php", 1000000);   // same time counts as up to date
    sourceFileName = "a.vel";
    analyzeSource("./", true);
    EXPECT_EQ(upToDate, 1);
}

TEST_F(Analysis, MissingIncludeEndsTheRun) {
    write("main.vel", "include \"gone.vel\"\n");
    sourceFileName = "main.vel";
    // An include naming a file that does not exist ends the run with code 1.
    EXPECT_EXIT(analyzeSource("./", true), ::testing::ExitedWithCode(1), "");
}

TEST_F(Analysis, ResolveInclude) {
    write("lib.vel", "");
    write("LIB.VEL", "");
    mkdir("sub dir", 0755);
    write("sub dir/l.vel", "");
    struct Case {
        const char* line;
        const char* name;
    } cases[] = {
        {"include \"lib.vel\"", "./lib.vel"},
        {"include 'LIB.VEL';", "./LIB.VEL"},
        {"include lib.vel; x", "./lib.vel"},
        {"include_once \"lib.vel\"", ""},
        // In parentheses, blanks allowed, as the parser takes it; not after
        // a longer name.
        {"include(\"lib.vel\")", "./lib.vel"},
        {"include ( 'lib.vel' ) ;", "./lib.vel"},
        {"include (\"lib.vel\"", "./lib.vel"},
        {"myinclude(\"lib.vel\")", ""},
        {"include \"x.php\"", ""},
        {"include", ""},
        // A quoted name is read whole.
        {"include \"sub dir/l.vel\"", "./sub dir/l.vel"},
        {"include 'sub dir/l.vel';", "./sub dir/l.vel"},
    };
    for (const Case& c : cases) {
        std::string line = c.line;
        // The position passed is just after the word "include", which is 7 letters long. The
        // result is the name joined to "./", or empty when there is nothing to follow:
        // include_once, a longer word ending in "include", a name that is not a .vel file, or no
        // name at all.
        EXPECT_EQ(resolveInclude(line, "./", line.find("include") + 7), c.name) << c.line;
    }
    std::string absolute = "include \"" + dir_ + "/lib.vel\"";
    // An absolute name is returned as it is, without "src/" in front.
    EXPECT_EQ(resolveInclude(absolute, "src/", 7), dir_ + "/lib.vel");
}

TEST_F(Analysis, PageIncludesOfTheFirstCodeBlock) {
    write("page.vel",
          "<html>\n"
          "<?vel\n"
          "include \"head.vel\" // shared\n"
          "\n"
          "include \"foot.vel\"\n"
          "print 1\n"
          "include \"late.vel\"\n"
          "?>\n");
    write("head.vel", "<?vel include \"foot.vel\" ?>\n");
    write("foot.vel", "text\n");
    write("late.vel", "");
    sourceFileName = "page.vel";
    analyzeWebPage("./");
    // Only the first code block's includes before its first code line count, so late.vel is left
    // out. The trailing comment and the blank line between the includes do not end that part.
    EXPECT_EQ(names(), (std::vector<std::string>{"page.vel", "./head.vel", "./foot.vel"}));
    EXPECT_EQ(edgesOf(1), (std::vector<int>{2, 3}));
    // head.vel's include of foot.vel finds entry 3, which the page already added.
    EXPECT_EQ(edgesOf(2), (std::vector<int>{3}));
    // every page is a main file; foot.vel, with no page code, is a library
    for (int i = 1; i < sourceFiles.size(); ++i) {
        EXPECT_EQ(sourceFiles[i].isMain, i < 3) << i;
        EXPECT_EQ(sourceFiles[i].library, i == 3) << i;
    }
}

}  // namespace
