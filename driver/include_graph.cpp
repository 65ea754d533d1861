#include "driver/include_graph.h"

#include <climits>

#include "driver/console.h"
#include "driver/files.h"
#include "driver/interrupts.h"
#include "driver/state.h"
#include "emit/output.h"
#include "semantic/messages.h"

IncludeGraph sourceFiles;

IncludeGraph::IncludeGraph() {
    entries_.push_back(std::make_unique<IncludeEntry>());
}

int IncludeGraph::find(const std::string& name) const {
    std::string key = normalizeFileName(name);
    for (size_t i = 1; i < entries_.size(); ++i)
        if (entries_[i]->key == key)
            return static_cast<int>(i);
    return -1;
}

int IncludeGraph::add(const std::string& name) {
    int index = find(name);
    if (index != -1)
        return index;
    auto entry = std::make_unique<IncludeEntry>();
    entry->name = name;
    entry->key = normalizeFileName(name);
    entries_.push_back(std::move(entry));
    return size() - 1;
}

void IncludeGraph::addDependency(int i, int j) {
    entries_[i]->dependencies.push_back(j);
    entries_[i]->pendingCount += 1;
}

int IncludeGraph::next() const {
    if (entries_.size() < 2)
        return -1;
    int best = -1;
    int least = INT_MAX;
    for (size_t i = 1; i < entries_.size(); ++i) {
        const IncludeEntry& entry = *entries_[i];
        if (entry.done)
            continue;
        if (entry.pendingCount == 0)
            return static_cast<int>(i);
        if (entry.pendingCount < least) {
            best = static_cast<int>(i);
            least = entry.pendingCount;
        }
    }
    return best;
}

void IncludeGraph::removeDependency(int j) {
    for (auto& entry : entries_) {
        if (entry->done)
            continue;
        for (int& dependency : entry->dependencies) {
            if (dependency == j) {
                dependency = 0;
                entry->pendingCount -= 1;
                break;
            }
        }
    }
}

void IncludeGraph::identifyFiles() {
    for (size_t i = 1; i < entries_.size(); ++i) {
        entries_[i]->source = identityOf(entries_[i]->name);
        entries_[i]->target = identityOf(targetNameFor(entries_[i]->name));
    }
}

std::string IncludeGraph::otherFileAt(int i, const std::string& target) const {
    const FileIdentity identity = identityOf(target);
    if (!identity.exists)
        return std::string();
    for (size_t j = 1; j < entries_.size(); ++j) {
        const IncludeEntry& entry = *entries_[j];
        if (identity.sameAs(entry.source))
            return entry.name;
        if (static_cast<int>(j) != i && identity.sameAs(entry.target))
            return targetNameFor(entry.name);
    }
    return std::string();
}

bool IncludeGraph::anyTargetIsAnotherFile() const {
    for (size_t i = 1; i < entries_.size(); ++i)
        if (!otherFileAt(static_cast<int>(i), targetNameFor(entries_[i]->name)).empty())
            return true;
    return false;
}

namespace {

// The target is `other`, a file of the run, under another name: nothing is
// written, and the file fails. Its times stay as they are, being the other
// file's.
void refuseTarget(const std::string& other) {
    errorCount = 0;
    lineNumber = 1;
    reportErrorText("\"" + targetFileName + "\" is the same file as \"" + other + "\", not written");
    printSummaryLine(errorCount);
    ++unwrittenTargets;
}

}  // namespace

int compileAll(void (*compileOne)(const IncludeEntry&), int faultNumber) {
    const int tableSize = sourceFiles.size();
    sourceFiles.identifyFiles();
    int count = 0;
    for (int i = sourceFiles.next(); i != -1; i = sourceFiles.next()) {
        IncludeEntry& entry = sourceFiles[i];
        sourceFileName = entry.name;
        isMainFile = entry.isMain;
        setFileNames();
        entry.done = 1;
        sourceFiles.removeDependency(i);
        const std::string other = sourceFiles.otherFileAt(i, targetFileName);
        if (other.empty()) {
            compileOne(entry);
            entry.target = identityOf(targetFileName);
        } else {
            refuseTarget(other);
        }
        // a run whose output nobody reads any more goes no further
        endRunIfOutputClosed();
        if (errorCount > 0)
            totalErrors = errorCount > INT_MAX - totalErrors ? INT_MAX : totalErrors + errorCount;
        if (count >= tableSize)
            fatalInternalError(faultNumber);
        count += 1;
    }
    return count;
}
