// Parents that PHP refuses, and members a class may not declare again over
// those of PHP's own class it extends: the PHP of these would not compile,
// so they stand here rather than among the golden cases.
#include <string>

#include <gtest/gtest.h>

#include "harness.h"

namespace {

struct ParentCase {
    const char* source;
    const char* out;   // the diagnostics
};

TEST(ClassParents, WhatPhpRefusesIsReported)
{
    const ParentCase cases[] = {
        // an interface, a final class, an abstract class of PHP's
        {"class C is Countable\n/class\n", "t.vel L1: \"Countable\" class not defined\n"},
        {"class F is Closure\n/class\n", "t.vel L1: \"Closure\" class not defined\n"},
        {"class H is SplHeap\n/class\n", "t.vel L1: \"SplHeap\" class not defined\n"},
        // members PHP's class fixes: a final method, a typed property of
        // another type, one hidden more, a static one; a public one again
        // is PHP's own form, and a typed one of its type is declared with it
        {"class E is Exception\n  text getMessage() return \"x\"\n/class\n",
         "t.vel L2: \"getMessage\" already declared\n"},
        {"extern class Exception\n  text getMessage()\n/class\n"
         "class E is Exception\n  text getMessage() return \"x\"\n/class\n",
         "t.vel L5: \"getMessage\" already declared\n"},
        // methods PHP would not take in place of its own: of a result type
        // PHP declares, of fewer parameters or more required ones, hidden
        // more, static where PHP's is not
        {"class E is Exception\n  text getTraceAsString() return \"\"\n/class\n"
         "class L is SplMinHeap\n  int compare(var a) return 0\n/class\n"
         "class M is SplMaxHeap\n  int compare(var a, var b, var c) return 0\n/class\n"
         "class H is ArrayObject\n  protected int count() return 0\n"
         "  static bool offsetExists(var key) return true\n  private void append(var v)\n  return\n/class\n",
         "t.vel L2: \"getTraceAsString\" already declared\n"
         "t.vel L5: \"compare\" already declared\n"
         "t.vel L8: \"compare\" already declared\n"
         "t.vel L11: \"count\" already declared\n"
         "t.vel L12: \"offsetExists\" already declared\n"
         "t.vel L13: \"append\" already declared\n"},
        {"class E is Exception\n  text line = \"3\"\n  text message\n  private text code\n"
         "/class\nclass G is Exception\n  static text message\n  int line\n/class\n",
         "t.vel L2: \"line\" already declared in builtins\n"
         "t.vel L4: \"code\" already declared in builtins\n"
         "t.vel L7: \"message\" already declared in builtins\n"},
        // the same, known once the parent declared further down is; a
        // method PHP takes could not be marked for the result type PHP
        // declares
        {"class A is B\n  int getCode() return 1\n  int count() return 0\n/class\n"
         "class B is ArrayObject\n  int getCode() return 0\n/class\nclass C is D\n"
         "  text getFile() return \"\"\n/class\nclass D is Exception\n/class\n",
         "t.vel L1: \"count\" cannot be used here\n"
         "t.vel L8: \"getFile\" already declared\n"},
    };
    for (const ParentCase& c : cases) {
        startRun();
        Translation t = translate(c.source, "t.vel");
        EXPECT_EQ(t.out, c.out) << c.source;
        EXPECT_EQ(t.err, "") << c.source;
    }
}

}  // namespace
