#include "emit/calls.h"

#include <cctype>
#include <string_view>

#include "emit/code_buffer.h"
#include "emit/state.h"
#include "emit/translators.h"
#include "semantic/text_util.h"
#include "semantic/types.h"

namespace {

using F = CallForm;
using O = CallOpening;
using C = CallClosing;

// The forms in the order of CallForm, from its first after none.
const MemberCallForm memberCallForms[] = {
#define CALL_FORM(name, opening, first, last, suffix, error, closing, assigns) \
    {F::name, O::opening, first, last, suffix, error, C::closing, assigns},
#include "emit/call_forms.def"
#undef CALL_FORM
};

size_t nameEnd(const std::string& text, size_t at)
{
    if (at >= text.size() || !isPhpNameStart(text[at]))
        return at;
    while (at < text.size() && isPhpNameChar(text[at]))
        ++at;
    return at;
}

bool isPlainOperand(const std::string& text)
{
    if (text.empty())
        return false;
    size_t at = text[0] == '$' ? 1 : 0;
    if (nameEnd(text, at) == text.size() && text.size() > at)
        return true;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.')
            return false;
    return true;
}

}  // namespace

const MemberCallForm* memberCallForm(CallForm kind)
{
    int at = static_cast<int>(kind) - 1;
    if (at < 0 || at >= static_cast<int>(sizeof memberCallForms / sizeof memberCallForms[0]))
        return nullptr;
    return &memberCallForms[at];
}

bool isVariableText(const std::string& text)
{
    size_t i = 0;
    if (!text.empty() && text[0] == '$') {
        i = nameEnd(text, 1);
        if (i == 1)
            return false;
    } else {
        // a static member: Class::$name
        i = nameEnd(text, 0);
        if (i == 0 || text.compare(i, 3, "::$") != 0)
            return false;
        size_t end = nameEnd(text, i + 3);
        if (end == i + 3)
            return false;
        i = end;
    }
    while (i < text.size()) {
        if (text[i] == '[') {
            i = bracketEnd(text, i);
            if (i == std::string::npos)
                return false;
        } else if (text.compare(i, 2, "->") == 0) {
            size_t end = nameEnd(text, i + 2);
            if (end == i + 2)
                return false;
            i = end;
        } else if (text.compare(i, 3, "::$") == 0) {
            size_t end = nameEnd(text, i + 3);
            if (end == i + 3)
                return false;
            i = end;
        } else {
            return false;
        }
    }
    return true;
}

std::string withoutStore(const std::string& text, const std::string& receiver)
{
    std::string store = receiver + "=";
    return text.compare(0, store.size(), store) == 0 ? text.substr(store.size()) : text;
}

// array "insert":  a.insert(i, x)
// writes: array_splice($a,i,0,x), and array_splice($a,i,0,array($x)) for an
// array, an object, a var or nil value, which array_splice would spread into
// its elements (nil into none): one element is inserted, as "push" does
std::string arrayInsertText(const std::string& receiver, const std::string& index,
                            const std::string& value, int valueType)
{
    bool spread = isArrayType(valueType) || valueType == typeObject || valueType == typeVar ||
                  valueType == typeNil;
    return "array_splice(" + receiver + "," + index + ",0," +
           (spread ? "array(" + value + ")" : value) + ")";
}

std::string arrayPackText(const std::string& receiver)
{
    return "array_splice(" + receiver + ",0,0)";
}

std::string textInsertText(const std::string& receiver, const std::string& index,
                           const std::string& text)
{
    return receiver + "=substr_replace(" + receiver + "," + text + "," + index + ",0)";
}

std::string textReserveText(const std::string& receiver, const std::string& count)
{
    return receiver + "=str_repeat(0," + count + ")";
}

std::string dictUnshiftText(const std::string& receiver, const std::string& key,
                            const std::string& value)
{
    return receiver + "=array(" + key + "=>" + value + ")+" + receiver;
}

// text "find", "findLast" and "findLex" with an offset:  s.find(x, o)
// writes: (abs(o)>strlen($s)?false:strpos($s,x,o)), since PHP 8 throws on an
// offset outside the text where PHP 7 found nothing; without one strpos($s,x)
std::string textSearchText(const std::string& phpName, const std::string& receiver,
                           const std::string& needle, const std::string& offset)
{
    if (offset.empty())
        return phpName + "(" + receiver + (needle.empty() ? "" : "," + needle) + ")";
    RepeatedText text = repeatedText(receiver), at = repeatedText(offset);
    return "(abs(" + at.first + ")>strlen(" + text.first + ")?false:" + phpName + "(" +
           text.again + "," + needle + "," + at.again + "))";
}

// array "max", "min" and "rand":  a.max()
// writes: ($a?max($a):false): nil for an empty array, on which PHP 8 throws
std::string nonEmptyArrayText(const std::string& phpName, const std::string& receiver)
{
    RepeatedText list = repeatedText(receiver);
    return "(" + list.first + "?" + phpName + "(" + list.again + "):false)";
}

// dict "find":  d.find(x)
// writes: strval(array_search(x,$d)), the key a text as the row says ("10",
// not 10)
std::string asTextText(const std::string& phpName, const std::string& receiver,
                       const std::string& value)
{
    return "strval(" + phpName + "(" + (value.empty() ? "" : value + ",") + receiver + "))";
}

// array "unique":  a.unique()
// writes: array_values(array_unique($a)) on a list, numbered from 0 again;
// array_unique($d) on a dict or a var, whose keys stay; objects are
// repeated only by identity (setUniqueName)
std::string listValuesText(const std::string& phpName, const std::string& receiver,
                           int receiverType)
{
    std::string name = comparedByIdentity(receiverType) ? setUniqueName(true) : phpName;
    std::string call = name + "(" + receiver + ")";
    return isListType(receiverType) ? "array_values(" + call + ")" : call;
}

// array "find", "inarray":  a.find(x)
// writes: array_search(x,$a), array_search(x,$a,true) where objects are
// compared: an object is found by identity
std::string valueSearchText(const std::string& phpName, const std::string& receiver,
                            const std::string& value, bool identity)
{
    return phpName + "(" + (value.empty() ? "" : value + ",") + receiver + (identity ? ",true)" : ")");
}

// a var's conversion that a value of the type needs no code for:  v.toarray()
// writes: the value converted to the type as PHP converts it: (array)($v),
// (bool)($v), intval($v), floatval($v), the text of a text or of an
// array's elements joined, array_values((array)($v)) for a list,
// (object)($v); a file, a folder or a function as it is
std::string varConversionText(int type, const std::string& value)
{
    switch (type) {
    case typeBoolean:
        return "(bool)(" + value + ")";
    case typeInteger:
        return "intval(" + value + ")";
    case typeNumber: case typeReal: case typeNatural:
        return "floatval(" + value + ")";
    case typeText: case typeCharPtr: {
        RepeatedText v = repeatedText(value);
        return "(is_array(" + v.first + ")?implode(" + v.again + "):strval(" + v.again + "))";
    }
    case typeArray: case typeDict:
        return "(array)(" + value + ")";
    case typeList:
        return "array_values((array)(" + value + "))";
    case typeObject:
        return "(object)(" + value + ")";
    default:
        return value;
    }
}

std::string swapText(const std::string& temp, const std::string& a, const std::string& b)
{
    return temp + "=" + a + ";" + a + "=" + b + ";" + b + "=" + temp;
}

std::string signText(const std::string& value)
{
    // The value stands three times: a long one is evaluated once. The
    // quotient of a real is a real: cut, the sign is an integer.
    RepeatedText x = repeatedText(value);
    return "((" + x.first + ")?intVal((" + x.again + ")/abs(" + x.again + ")):0)";
}

std::string pluralText(const std::string& count)
{
    std::string n = isPlainOperand(count) ? count : "(" + count + ")";
    return "(" + n + ">1?\"s\":\"\")";
}

namespace {

bool isStringLiteral(const std::string& text)
{
    if (text.size() < 2 || (text[0] != '"' && text[0] != '\''))
        return false;
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == text[0])
            return i == text.size() - 1;
    }
    return false;
}

bool isEmptyStringLiteral(const std::string& text) { return text == "\"\"" || text == "''"; }

bool isDigits(const std::string& text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::string joined(const std::vector<std::string>& items)
{
    std::string text;
    for (size_t i = 0; i < items.size(); ++i)
        text += (i ? "," : "") + items[i];
    return text;
}

std::string argumentAt(const std::vector<std::string>& arguments, size_t i)
{
    return i < arguments.size() ? arguments[i] : std::string();
}

// The kinds of argument edge, in the order of ArgumentEdge from its first
// after none.
enum class EdgeLiteral { emptyText, zeroDigits, digitsNever };

struct EdgeKind {
    EdgeLiteral literal;
    const char* fallback;
    const char* guarded;
};

const EdgeKind edgeKinds[] = {
#define ARGUMENT_EDGE(name, literal, fallback, guarded) {EdgeLiteral::literal, fallback, guarded},
#include "emit/argument_edges.def"
#undef ARGUMENT_EDGE
};

// The edge kind of the row's argument `argument`, or null.
const EdgeKind* edgeOf(const BuiltinEntry& row, size_t argument)
{
    int at = static_cast<int>(row.facts.edge) - 1;
    if (at < 0 || at >= static_cast<int>(sizeof edgeKinds / sizeof edgeKinds[0]) ||
        argument != static_cast<size_t>(row.facts.edgeArgument))
        return nullptr;
    return &edgeKinds[at];
}

bool guardsCall(const EdgeKind& kind)
{
    return std::string_view(kind.guarded).find("{call}") != std::string_view::npos;
}

// Whether a literal argument is at the edge: 1 at it, 0 not, -1 when the
// text is no literal the kind decides on.
int literalAtEdge(const EdgeKind& kind, const std::string& value)
{
    switch (kind.literal) {
    case EdgeLiteral::emptyText:
        return isStringLiteral(value) ? isEmptyStringLiteral(value) : -1;
    case EdgeLiteral::zeroDigits:
        return isDigits(value) ? value.find_first_not_of('0') == std::string::npos : -1;
    case EdgeLiteral::digitsNever:
        return isDigits(value) ? 0 : -1;
    }
    return -1;
}

// `pattern` with each {name} replaced: {value} by value.first, then by
// value.again; {fallback}, {call} and {receiver} by theirs.
std::string filledIn(std::string_view pattern, const RepeatedText& value, const std::string& fallback,
                     const std::string& call, const std::string& receiver)
{
    std::string text;
    bool valueWritten = false;
    for (size_t at = 0; at < pattern.size();) {
        auto named = [&](std::string_view name) {
            bool found = pattern.compare(at, name.size(), name) == 0;
            if (found)
                at += name.size();
            return found;
        };
        if (pattern[at] != '{') {
            text += pattern[at++];
        } else if (named("{value}")) {
            text += valueWritten ? value.again : value.first;
            valueWritten = true;
        } else if (named("{fallback}")) {
            text += fallback;
        } else if (named("{call}")) {
            text += call;
        } else if (named("{receiver}")) {
            text += receiver;
        } else {
            text += pattern[at++];
        }
    }
    return text;
}

// The value a guarded text names: once in a temporary when it stands more
// than once (in the call too), as it is otherwise.
RepeatedText guardedValue(const EdgeKind& kind, const std::string& value)
{
    std::string_view guarded = kind.guarded;
    size_t first = guarded.find("{value}");
    bool repeated = guardsCall(kind) || (first != std::string_view::npos &&
                                         guarded.find("{value}", first + 1) != std::string_view::npos);
    return repeated ? repeatedText(value) : RepeatedText{value, value};
}

// The call `build` makes of the arguments, with the row's edge argument
// tested when the program runs, when its kind guards the whole call. A
// literal decides here.
template <class Build>
std::string withEdgeTest(const BuiltinEntry& row, std::vector<std::string> arguments,
                         const std::string& receiver, Build build)
{
    size_t i = static_cast<size_t>(row.facts.edgeArgument);
    const EdgeKind* kind = i < arguments.size() ? edgeOf(row, i) : nullptr;
    if (!kind || !guardsCall(*kind))
        return build(arguments);
    std::string fallback = filledIn(kind->fallback, {}, "", "", receiver);
    switch (literalAtEdge(*kind, arguments[i])) {
    case 1:
        return fallback;
    case 0:
        return build(arguments);
    default:
        break;
    }
    RepeatedText once = guardedValue(*kind, arguments[i]);
    arguments[i] = once.again;
    return filledIn(kind->guarded, once, fallback, build(arguments), receiver);
}

// P(args) of a form whose text ends in the common closing: the receiver
// first or last, the PHP name's tail after the arguments.
std::string commonCallText(const MemberCallForm& form, const std::string& phpName,
                           const std::string& receiver, const std::vector<std::string>& arguments)
{
    std::string name = phpName, tail;
    size_t comma = phpName.find(',');
    if (form.opening == O::phpNameToComma && comma != std::string::npos) {
        name = phpName.substr(0, comma);
        tail = phpName.substr(comma);
    }
    std::string text = name + "(";
    if (form.receiverFirst)
        text += receiver + (arguments.empty() ? "" : ",");
    text += joined(arguments);
    if (form.receiverLast)
        text += (arguments.empty() ? "" : ",") + receiver;
    if (form.suffix)
        text += tail;
    return text + ")";
}

}  // namespace

std::string edgeArgumentText(const BuiltinEntry& row, int argument, const std::string& text)
{
    const EdgeKind* kind = argument < 0 ? nullptr : edgeOf(row, static_cast<size_t>(argument));
    if (!kind || guardsCall(*kind))
        return text;
    std::string fallback = filledIn(kind->fallback, {}, "", "", "");
    switch (literalAtEdge(*kind, text)) {
    case 1:
        return fallback;
    case 0:
        return text;
    default:
        return filledIn(kind->guarded, guardedValue(*kind, text), fallback, "", "");
    }
}

std::string loadFileText(const std::string& receiver, const std::string& call)
{
    return "((" + receiver + "=" + call + ")!==false||(" + receiver + "=array())&&false)";
}

namespace {

// The text of a form that is neither the common one nor a file's load, from
// the arguments given.
std::string closingText(const PredefinedCall& call, const std::vector<std::string>& arguments)
{
    const BuiltinEntry& row = *call.row;
    const std::string& receiver = call.receiver;
    std::string first = argumentAt(arguments, 0), second = argumentAt(arguments, 1);
    auto stored = [&](const std::string& text) {
        return call.storesInReceiver ? text : withoutStore(text, receiver);
    };
    // array_splice takes its receiver by reference: a value that is no
    // variable goes through a closure, as for the common forms
    auto spliced = [&](const std::string& text) {
        return call.storesInReceiver ? text : "(function($r,...$a){return array_splice($r,...$a);})" +
                                                  text.substr(std::string("array_splice").size());
    };
    switch (call.form->closing) {
    case C::arrayInsert:
        return spliced(arrayInsertText(receiver, first, second, call.valueType));
    case C::textSearch:
        return textSearchText(row.phpName, receiver, first, second);
    case C::nonEmptyArray:
        return nonEmptyArrayText(row.phpName, receiver);
    case C::asText:
        return asTextText(row.phpName, receiver, first);
    case C::listValues:
        return listValuesText(row.phpName, receiver, call.receiverType);
    case C::valueSearch:
        return valueSearchText(row.phpName, receiver, first,
                               comparedByIdentity(call.receiverType) ||
                                   comparedByIdentity(call.firstArgumentType));
    case C::conversion:
        return call.receiverType == typeVar ? varConversionText(row.result, receiver) : receiver;
    case C::arrayStore:
        return fileStoreText(receiver, first, second != "false");
    case C::arrayPack:
        return spliced(arrayPackText(receiver));
    case C::textInsert:
        return stored(textInsertText(receiver, first, second));
    case C::textReserve:
        return stored(textReserveText(receiver, first));
    case C::dictUnshift:
        return stored(dictUnshiftText(receiver, first, second));
    case C::loadFile:
    case C::common:
        break;
    }
    return "";
}

}  // namespace

std::string predefinedMethodText(const PredefinedCall& call)
{
    const BuiltinEntry& row = *call.row;
    const MemberCallForm& form = *call.form;
    const std::string& receiver = call.receiver;
    const std::vector<std::string>& arguments = call.arguments;
    switch (form.closing) {
    case C::loadFile: {
        std::string load = withEdgeTest(row, arguments, receiver, [&](const std::vector<std::string>& a) {
            return "@" + std::string(row.phpName) + "(" + joined(a) + ")";
        });
        return call.storesInReceiver ? loadFileText(receiver, load) : load;
    }
    case C::common:
        break;
    default:
        return withEdgeTest(row, arguments, receiver, [&](const std::vector<std::string>& a) {
            return closingText(call, a);
        });
    }
    // A function that takes its receiver by reference is given a value
    // through a closure of its own: PHP passes only a variable so.
    std::string phpName = row.phpName;
    if (!call.storesInReceiver && form.receiverFirst && row.facts.receiverByReference)
        phpName = "(function($r,...$a){return " + phpName + "($r,...$a);})";
    std::string text = withEdgeTest(row, arguments, receiver, [&](const std::vector<std::string>& a) {
        return commonCallText(form, phpName, receiver, a);
    });
    if (form.opening == O::assignPhpName && call.storesInReceiver)
        text = receiver + "=" + text;
    if (form.errorCapture)
        text = "$error=(" + text + ")";
    return text;
}

std::string byValueKindText(const PredefinedCall& arrayCall, const PredefinedCall& otherCall)
{
    PredefinedCall asArray = arrayCall, asOther = otherCall;
    // One that stores into the receiver needs the variable in both places.
    bool stores = (asArray.form && asArray.form->assignsReceiver) ||
                  (asOther.form && asOther.form->assignsReceiver) ||
                  asArray.row->facts.receiverByReference || asOther.row->facts.receiverByReference;
    RepeatedText value = stores ? RepeatedText{asOther.receiver, asOther.receiver}
                                : repeatedText(asOther.receiver);
    asArray.receiver = asOther.receiver = value.again;
    if (asArray.row->argumentCount >= 0 &&
        asArray.arguments.size() > static_cast<size_t>(asArray.row->argumentCount))
        asArray.arguments.resize(static_cast<size_t>(asArray.row->argumentCount));
    if (asOther.row->argumentCount >= 0 &&
        asOther.arguments.size() > static_cast<size_t>(asOther.row->argumentCount))
        asOther.arguments.resize(static_cast<size_t>(asOther.row->argumentCount));
    return "(is_array(" + value.first + ")?" + predefinedMethodText(asArray) + ":" +
           predefinedMethodText(asOther) + ")";
}

std::string predefinedFunctionEdgeText(const BuiltinEntry& row,
                                       const std::vector<std::string>& arguments)
{
    const EdgeKind* kind = edgeOf(row, static_cast<size_t>(row.facts.edgeArgument));
    if (!kind || !guardsCall(*kind))
        return "";
    std::string text = withEdgeTest(row, arguments, "", [&](const std::vector<std::string>& a) {
        return std::string(row.phpName) + "(" + joined(a) + ")";
    });
    return row.facts.textOrFalse ? "strval(" + text + ")" : text;
}
