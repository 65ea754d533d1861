// The forms of print, echo and input.
#include "emit_fixture.h"

#include <vector>

namespace {

using EmitPrint = EmitTest;

struct Value {
    const char* text;
    int type;
};

// The values on expression levels 0, 1, ... as the print rules leave them.
void takeValues(const std::vector<Value>& values)
{
    // The first value stays on level 0 and each later one pushes a level, with setExprType
    // recording its type there.
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            pushExpression();
        exprAppend(values[i].text);
        currentType = values[i].type;
        setExprType();
    }
}

TEST_F(EmitPrint, PrintAndEchoOfValues)
{
    struct Case {
        const char* what;
        std::vector<Value> values;
        void (*emit)();
        const char* php;
    } cases[] = {
        {"print", {{"\"a\"", typeText}, {"1", typeInteger}}, emitPrint,
         "echo \"a\", \" \", 1, \"\\n\""},
        {"print of a lone array", {{"$a", typeArray}}, emitPrint, "print_r($a);echo \"\\n\""},
        {"print of an array among others", {{"$a", typeArray}, {"$d", typeDict}}, emitPrint,
         "echo var_export($a,true), \" \", var_export($d,true), \"\\n\""},
        {"print of several results", {{"f()", typeTuple}}, emitPrint,
         "echo implode(\" \",f()), \"\\n\""},
        {"print alone", {}, emitEmptyPrint, "echo \"\\n\""},
        {"echo", {{"$n", typeInteger}, {"$a", typeIntArray}, {"$v", typeVar}}, [] { emitEcho(false); },
         "echo $n,var_export($a,true),var_export($v,true)"},
    };
    for (const Case& c : cases) {
        SetUp();
        takeValues(c.values);
        c.emit();
        EXPECT_EQ(output(), c.php) << c.what;
        // the last value's type stays the current one
        if (!c.values.empty()) {
            EXPECT_EQ(currentType, c.values.back().type) << c.what;
        }
    }
}

TEST_F(EmitPrint, InputWithAndWithoutPrompt)
{
    // A prompt is echoed as its own statement before the read; an empty prompt writes no echo.
    emitInput("$n", typeInteger, "\"n? \"");
    EXPECT_EQ(output(), "echo \"n? \";\n$n=intVal(rtrim(fgets(STDIN)))");
    SetUp();
    emitInput("$s", typeText, "");
    EXPECT_EQ(output(), "$s=rtrim(fgets(STDIN))");
}

TEST_F(EmitPrint, InputLinesByTargetType)
{
    // Each type wraps the trimmed line in its conversion; a boolean is false for "", "0", "false",
    // "no" or "off" in any case and true otherwise.
    EXPECT_EQ(inputLineText(typeText), "rtrim(fgets(STDIN))");
    EXPECT_EQ(inputLineText(typeInteger), "intVal(rtrim(fgets(STDIN)))");
    EXPECT_EQ(inputLineText(typeReal), "floatval(rtrim(fgets(STDIN)))");
    EXPECT_EQ(inputLineText(typeBoolean), "!in_array(strtolower(rtrim(fgets(STDIN))),"
                                          "array(\"\",\"0\",\"false\",\"no\",\"off\"),true)");
}

}  // namespace
