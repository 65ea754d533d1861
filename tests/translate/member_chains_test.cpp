// Member chains need a class, and the class rule is not there yet: the test
// enters a class with a static and an instance attribute, and an object
// variable of that class, into the model before it translates a program.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "harness.h"
#include "semantic/semantic.h"

namespace {

void enterCounterClass()
{
    startRun();
    symbolTable.beginClass("Counter");
    symbolTable.currentClass->addAttribute(
        new Symbol("total", "total", typeInteger | symbolAssigned | symbolStatic, 1, -3));
    symbolTable.currentClass->addAttribute(
        new Symbol("size", "size", typeInteger | symbolAssigned, 1, -3));
    symbolTable.currentClass->addAttribute(new Symbol(
        "others", "others", typeObjectArray | symbolAssigned, 1, classTable.indexOf("Counter")));
    symbolTable.endClass();
    symbolTable.globals.push_back(
        new Symbol("p", "p", typeObject | symbolAssigned, 1, classTable.indexOf("Counter")));
}

TEST(MemberChains, ClassAndObjectMembers)
{
    enterCounterClass();
    Translation result = translate("array a = [1, 2]\n"
                                   "int n\n"
                                   "print a[Counter.total], a[Counter.size]\n"
                                   "Counter.total = 5\n"
                                   "Counter.size = 1\n"
                                   "p.size = 3\n"
                                   "print p.size + 1, Counter.total\n"
                                   "n.x = 1\n",
                                   "m.vel");
    // the members, in whatever statements hold them
    for (const char* member : {"$a[Counter::$total]", "$a[Counter::$size]", "Counter::$total=5;",
                               "Counter::$size=1;", "$p->size=3;", "$p->size+1", "$n->x=1;"})
        EXPECT_NE(result.php.find(member), std::string::npos) << member << "\n" << result.php;
    EXPECT_EQ(result.out,
              "m.vel L3: \"size\" is not a static attribute\n"
              "m.vel L5: \"size\" is not a static attribute\n"
              "m.vel L8: n is integer, instance required\n");
    EXPECT_EQ(result.err, "");

    std::string folder = makeTempFolder();
    writeFile(folder + "/m.php", result.php);
    EXPECT_EQ(runCommand("php -l " + folder + "/m.php").status, 0);
    std::filesystem::remove_all(folder);
}

// A bound may hold a member access of its own; the segment after the
// bracket is still joined and resolved by its own chain's state.
TEST(MemberChains, SegmentAfterABracket)
{
    enterCounterClass();
    Translation result = translate("p.others[Counter.total].size = 2\n"
                                   "print p.others[Counter.total].size\n",
                                   "b.vel");
    // the target, and the value read in the next statement
    const std::string member = "$p->others[Counter::$total]->size";
    std::string::size_type target = result.php.find(member + "=2;");
    ASSERT_NE(target, std::string::npos) << result.php;
    EXPECT_NE(result.php.find(member, target + member.size()), std::string::npos) << result.php;
    EXPECT_EQ(result.out, "");
}

}  // namespace
