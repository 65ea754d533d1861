#include "emit/xml.h"

#include <algorithm>
#include <vector>

#include "emit/output.h"

namespace {
// A nested element as it stands in the literal's text: its separator, its
// "\"name\"=>[" and its "]".
struct ChildEntry {
    std::string name;
    size_t separatorAt = 0;
    size_t start = 0;
    size_t end = 0;
};

struct OpenElement {
    bool hasEntry = false;     // an attribute, a content or an element
    bool hasContent = false;   // the "data" key is taken
    std::vector<ChildEntry> children;
};
std::vector<OpenElement> openElements;

// The literal's text, written when its outermost element closes.
std::string literalText;

// The separator before an entry of the innermost element that is not an
// attribute, which goes on its own line.
void separateEntry()
{
    if (openElements.empty())
        return;
    if (openElements.back().hasEntry)
        emitText(",\n");
    openElements.back().hasEntry = true;
}

// Children of one element with the same tag are one entry, a list of
// them: "e"=>[[...],[...]], in the place of the first (PHP would keep the
// last of two equal keys).
void groupRepeatedChildren(const std::vector<ChildEntry>& children)
{
    struct Edit {
        size_t from, to;
        std::string text;
    };
    std::vector<Edit> edits;
    std::vector<bool> done(children.size(), false);
    for (size_t i = 0; i < children.size(); ++i) {
        if (done[i])
            continue;
        size_t key = children[i].name.size() + 4;   // "name"=>
        std::string group;
        int count = 0;
        for (size_t j = i; j < children.size(); ++j) {
            if (children[j].name != children[i].name)
                continue;
            done[j] = true;
            ++count;
            group += (j == i ? "" : ",") +
                     literalText.substr(children[j].start + key,
                                        children[j].end - children[j].start - key);
            if (j != i)
                edits.push_back({children[j].separatorAt, children[j].end, ""});
        }
        if (count > 1)
            edits.push_back({children[i].start + key, children[i].end, "[" + group + "]"});
    }
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.from > b.from; });
    for (const Edit& edit : edits)
        literalText.replace(edit.from, edit.to - edit.from, edit.text);
}

void writeLiteral()
{
    if (emitCapture == &literalText)
        releaseOutput();
}
}

void xmlBeginLiteral()
{
    openElements.clear();
    holdOutput(literalText);
}

void xmlEndLiteral()
{
    openElements.clear();
    writeLiteral();
}

void xmlWriteHead(const std::string& name, bool outermost, bool assignable)
{
    ChildEntry child;
    child.name = name;
    child.separatorAt = literalText.size();
    separateEntry();
    child.start = literalText.size();
    if (outermost)
        emitText(assignable ? "$" + name + "=[" : std::string("["));
    else
        emitText("\"" + name + "\"=>[");
    if (!openElements.empty())
        openElements.back().children.push_back(child);
    openElements.emplace_back();
}

void xmlWriteAttribute(const std::string& name, const std::string& value)
{
    if (!openElements.empty()) {
        if (openElements.back().hasEntry)
            emitText(",");
        openElements.back().hasEntry = true;
    }
    emitText("\"" + name + "\"=>" + value);
}

void xmlWriteAttributeBreak()
{
    emitText(" ");
}

void xmlWriteContent(const std::string& value)
{
    separateEntry();
    if (!openElements.empty() && !openElements.back().hasContent) {
        openElements.back().hasContent = true;
        emitText("\"data\"=>");
    }
    emitText(value);
}

void xmlWriteClose()
{
    if (!openElements.empty())
        groupRepeatedChildren(openElements.back().children);
    emitText("]");
    if (!openElements.empty())
        openElements.pop_back();
    if (!openElements.empty() && !openElements.back().children.empty())
        openElements.back().children.back().end = literalText.size();
    if (openElements.empty())
        writeLiteral();
}

int xmlOpenDepth()
{
    return static_cast<int>(openElements.size());
}

void xmlCloseOpenElements()
{
    while (!openElements.empty())
        xmlWriteClose();
}
