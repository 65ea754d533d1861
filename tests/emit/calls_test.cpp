// The PHP forms of calls that emit/calls builds from texts alone.
#include <gtest/gtest.h>

#include <vector>

#include "emit/calls.h"
#include "emit/translators.h"
#include "semantic/types.h"

namespace {

// isVariableText accepts plain, member, element and static variables, including a quoted bracket
// inside an index. It rejects a bare $, literals, calls, expressions and an unclosed bracket.
TEST(CallForms, VariableTexts)
{
    const char* variables[] = {"$a", "$this->x", "$a[1]", "$a[$b[\"]\"]]->c", "Counter::$total",
                               "self::$n[2]", "$p->items"};
    const char* values[] = {"", "$", "1", "\"x\"", "trim($s)", "$a.$b", "$a+1",
                            "array(1)", "$f()", "$a[1", "Counter::make()", "$a->b()"};
    for (const char* text : variables)
        EXPECT_TRUE(isVariableText(text)) << text;
    for (const char* text : values)
        EXPECT_FALSE(isVariableText(text)) << text;
}

// The text of a method of the given form, PHP name and arguments on $r.
std::string methodText(CallForm kind, const char* phpName, std::vector<std::string> arguments,
                       bool stores = true, ArgumentEdge edge = ArgumentEdge::none, int edgeArgument = 0)
{
    BuiltinEntry row{"m", phpName, 11, 0, kind, FunctionForm::plain, 2, {0, 0, 0, 0}, 0};
    // guarding marks argument edgeArgument with the edge kind, so the same helper serves both the
    // plain forms and the guarded ones.
    row = guarding(row, edgeArgument, edge);
    PredefinedCall call;
    call.row = &row;
    // memberCallForm gives null for a form with no text. The helper then returns "no form" rather
    // than calling through a null pointer.
    call.form = memberCallForm(kind);
    call.receiver = "$r";
    call.receiverType = 11;
    call.arguments = std::move(arguments);
    // With stores false, the result may not be written back to $r. The rows show the store being
    // dropped, or a call going through a closure where PHP needs a variable.
    call.storesInReceiver = stores;
    return call.form ? predefinedMethodText(call) : "no form";
}

// receiverFirstNameTail splits the PHP name at the comma and puts the part after it as the final
// argument. For example, "array_slice,true" with 1 and 2 gives array_slice($r,1,2,true).
TEST(CallForms, TextsByForm)
{
    using F = CallForm;
    struct Case {
        std::string text, php;
    } cases[] = {
        {methodText(F::receiverFirst, "strlen", {}), "strlen($r)"},
        {methodText(F::receiverFirst, "str_repeat", {"2"}), "str_repeat($r,2)"},
        {methodText(F::receiverLast, "implode", {"\",\""}), "implode(\",\",$r)"},
        {methodText(F::receiverLast, "implode", {}), "implode($r)"},
        {methodText(F::assignResult, "str_repeat", {"\"x\"", "2"}), "$r=str_repeat(\"x\",2)"},
        {methodText(F::assignResultCaught, "fopen", {"$n", "\"r\""}), "$error=($r=fopen($n,\"r\"))"},
        {methodText(F::receiverFirstNameTail, "fgets,65536", {}), "fgets($r,65536)"},
        {methodText(F::receiverFirstNameTail, "array_slice,true", {"1", "2"}),
         "array_slice($r,1,2,true)"},
        {methodText(F::assignReceiverLast, "str_replace", {"$a", "$b"}), "$r=str_replace($a,$b,$r)"},
        {methodText(F::assignReceiverFirst, "array_merge", {"$b", "$c"}), "$r=array_merge($r,$b,$c)"},
        {methodText(F::loadFile, "file", {"\"n.txt\""}),
         "(($r=@file(\"n.txt\"))!==false||($r=array())&&false)"},
        // a store refused: the value alone
        {methodText(F::assignReceiverLast, "str_replace", {"$a", "$b"}, false), "str_replace($a,$b,$r)"},
        // a value passed where PHP takes a variable: through a closure
        {methodText(F::receiverFirst, "array_pop", {}, false),
         "(function($r,...$a){return array_pop($r,...$a);})($r)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.php);
    // Looking up CallForm::none, or a value outside the defined forms, returns null rather than a
    // form.
    EXPECT_EQ(memberCallForm(CallForm::none), nullptr);
    EXPECT_EQ(memberCallForm(static_cast<CallForm>(1000)), nullptr);   // past the forms
}

TEST(CallForms, EdgeArguments)
{
    using F = CallForm;
    using E = ArgumentEdge;
    // dup guards its argument 0 as a count, and pad guards its argument 2 as padding.
    // edgeArgumentText returns an argument at any other position unchanged, as dup's argument 1
    // shows.
    BuiltinEntry dup = guarding(BuiltinEntry{"dup", "str_repeat", 10, 0, F::receiverFirst,
                                             FunctionForm::plain, 1, {5, 0, 0, 0}, 10},
                                0, E::count);
    BuiltinEntry pad = guarding(BuiltinEntry{"pad", "str_pad", 0, 0, F::none, FunctionForm::plain, 4,
                                             {10, 5, 10, 5}, 10},
                                2, E::padding);
    struct Case {
        std::string text, php;
    } cases[] = {
        // a count: a literal stands, anything else is at least 0
        {edgeArgumentText(dup, 0, "3"), "3"},
        {edgeArgumentText(dup, 0, "6-strlen($n)"), "max(0,6-strlen($n))"},
        {edgeArgumentText(dup, 1, "$x"), "$x"},
        // a padding: an empty one is a blank
        {edgeArgumentText(pad, 2, "\"\""), "\" \""},
        {edgeArgumentText(pad, 2, "\"*\""), "\"*\""},
        {edgeArgumentText(pad, 2, "$p"), "($p===\"\"?\" \":$p)"},
        // a separator: an empty one splits into characters
        {methodText(F::receiverLast, "explode", {"\",\""}, true, E::separator), "explode(\",\",$r)"},
        {methodText(F::receiverLast, "explode", {"\"\""}, true, E::separator), "str_split($r)"},
        {methodText(F::receiverLast, "explode", {"$d"}, true, E::separator),
         "($d===\"\"?str_split($r):explode($d,$r))"},
        // a length below 1 reads nothing
        {methodText(F::receiverFirst, "fread", {"10"}, true, E::length), "fread($r,10)"},
        {methodText(F::receiverFirst, "fread", {"0"}, true, E::length), "\"\""},
        {methodText(F::receiverFirst, "fread", {"$n"}, true, E::length), "($n<1?\"\":fread($r,$n))"},
        // an empty name fails
        {methodText(F::assignResultCaught, "fopen", {"$n", "\"r\""}, true, E::path),
         "$error=($r=($n===\"\"?false:fopen($n,\"r\")))"},
        {methodText(F::loadFile, "file", {"$n"}, true, E::path),
         "(($r=($n===\"\"?false:@file($n)))!==false||($r=array())&&false)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.php);
    BuiltinEntry scandir = guarding(BuiltinEntry{"scandir", "scandir", 0, 0, F::none,
                                                 FunctionForm::plain, 1, {22, 0, 0, 0}, 11},
                                    0, E::path);
    // predefinedFunctionEdgeText guards a path argument only when it is not a literal. The quoted
    // "." passes through, but $d gets an empty-name check returning false.
    EXPECT_EQ(predefinedFunctionEdgeText(scandir, "scandir", {"$d"}),
              "($d===\"\"?false:scandir($d))");
    EXPECT_EQ(predefinedFunctionEdgeText(scandir, "scandir", {"\".\""}), "scandir(\".\")");
    // For dup, called as a plain function with these arguments, the expected text is empty.
    EXPECT_EQ(predefinedFunctionEdgeText(dup, "str_repeat", {"$s", "2"}), "");
    // a long value stands once, named by a temporary after that
    std::string longValue = "$n." + std::string(300, '1');
    std::string text = predefinedFunctionEdgeText(scandir, "scandir", {longValue});
    // find equal to rfind means the long value appears at most once in the text; every later use
    // has to go through the temporary.
    EXPECT_EQ(text.find(longValue), text.rfind(longValue));
}

TEST(CallForms, MethodOfAValueOfEitherKind)
{
    BuiltinEntry textLength{"length", "strlen", 10, 0, CallForm::receiverFirst, FunctionForm::plain, 0,
                            {0, 0, 0, 0}, 5};
    BuiltinEntry arrayLength{"length", "count", 11, 0, CallForm::receiverFirst, FunctionForm::plain, 0,
                             {0, 0, 0, 0}, 5};
    PredefinedCall asText;
    asText.row = &textLength;
    asText.form = memberCallForm(CallForm::receiverFirst);
    asText.receiver = "$v[0]";
    PredefinedCall asArray = asText;
    asArray.row = &arrayLength;
    // byValueKindText chooses at run time with is_array on the receiver, putting the array row's
    // text in the true branch and the text row's in the false one.
    EXPECT_EQ(byValueKindText(asArray, asText), "(is_array($v[0])?count($v[0]):strlen($v[0]))");
}

TEST(CallForms, InlineForms)
{
    // signText wraps a compound operand in parentheses and divides it by its absolute value. A
    // zero operand gives 0 rather than dividing by zero.
    EXPECT_EQ(signText("$b-4"), "(($b-4)?intVal(($b-4)/abs($b-4)):0)");
    EXPECT_EQ(pluralText("$n"), "($n>1?\"s\":\"\")");
    EXPECT_EQ(pluralText("12"), "(12>1?\"s\":\"\")");
    // pluralText adds parentheses only around a compound operand such as $a+$b, not around a plain
    // variable or literal.
    EXPECT_EQ(pluralText("$a+$b"), "(($a+$b)>1?\"s\":\"\")");
    EXPECT_EQ(swapText("$_I1", "$a", "$b"), "$_I1=$a;$a=$b;$b=$_I1");
    // withoutStore removes a leading store into the named receiver and leaves any other text
    // unchanged.
    EXPECT_EQ(withoutStore("$s=str_repeat(0,2)", "$s"), "str_repeat(0,2)");
    EXPECT_EQ(withoutStore("strlen($s)", "$s"), "strlen($s)");
    // a long value stands once, named by a temporary after that
    std::string longValue(300, '1');
    std::string sign = signText(longValue);
    EXPECT_EQ(sign.find(longValue), sign.rfind(longValue));
}

TEST(CallForms, FixedFormsOfMethods)
{
    struct Case {
        std::string text, php;
    } cases[] = {
        {arrayInsertText("$a", "1", "2", 5), "array_splice($a,1,0,2)"},
        {arrayInsertText("$a", "1", "$b", 11), "array_splice($a,1,0,array($b))"},
        {arrayInsertText("$a", "1", "$o", 15), "array_splice($a,1,0,array($o))"},
        {arrayInsertText("$a", "1", "$v", 16), "array_splice($a,1,0,array($v))"},
        {arrayInsertText("$a", "1", "$t", 30), "array_splice($a,1,0,array($t))"},
        {textSearchText("strpos", "$s", "\"a\"", ""), "strpos($s,\"a\")"},
        {textSearchText("strrpos", "$s", "\"a\"", "$i"),
         "(abs($i)>strlen($s)?false:strrpos($s,\"a\",$i))"},
        {nonEmptyArrayText("max", "$a"), "($a?max($a):false)"},
        {asTextText("array_search", "$d", "$x"), "strval(array_search($x,$d))"},
        {listValuesText("array_unique", "$a", 11), "array_values(array_unique($a))"},
        {listValuesText("array_unique", "$a", 29), "array_values(array_unique($a))"},
        {listValuesText("array_unique", "$d", 12), "array_unique($d)"},
        {listValuesText("array_unique", "$v", 16), "array_unique($v)"},
        {listValuesText("array_unique", "$o", 34), "array_values(" + std::string(setUniqueName(true)) + "($o))"},
        {valueSearchText("array_search", "$a", "$x", false), "array_search($x,$a)"},
        {valueSearchText("in_array", "$o", "$x", true), "in_array($x,$o,true)"},
        {varConversionText(typeBoolean, "$v"), "(bool)($v)"},
        {varConversionText(typeArray, "$v"), "(array)($v)"},
        {varConversionText(typeList, "$v"), "array_values((array)($v))"},
        {varConversionText(typeObject, "$v"), "(object)($v)"},
        {varConversionText(typeCharPtr, "$v"), "(is_array($v)?implode($v):strval($v))"},
        {varConversionText(typeFile, "$v"), "$v"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.php);
    // the receiver stands twice: a long one once, then its temporary
    std::string longList = "array(" + std::string(300, '1') + ")";
    // nonEmptyArrayText needs the receiver twice, once in the test and once in the call, so a long
    // receiver must appear once and then be reused through its temporary.
    std::string greatest = nonEmptyArrayText("max", longList);
    EXPECT_EQ(greatest.find(longList), greatest.rfind(longList));
}

}  // namespace
