/*
 * Keeps the run's source files as numbered entries with their include edges, and orders their
 * compilation. add and addDependency build the graph during include analysis; compileAll then
 * takes next() in turn, and take(j) clears j's edges from its includers so their pending counts
 * fall. onDisk_ maps device and inode to the entries whose source or target lives there, so a
 * target that is another file of the run is refused, not overwritten.
 */
#include "driver/include_graph.h"

#include <climits>

#include "driver/console.h"
#include "driver/files.h"
#include "driver/interrupts.h"
#include "driver/state.h"
#include "emit/output.h"
#include "semantic/messages.h"

IncludeGraph sourceFiles;

// Entry 0 is a placeholder, so real files start at 1: it is never put in waiting_, and take writes
// 0 over each dependency it resolves.
IncludeGraph::IncludeGraph() {
    entries_.push_back(std::make_unique<IncludeEntry>());
    includers_.emplace_back();
    lastTaken_.push_back(0);
}

int IncludeGraph::find(const std::string& name) const {
    auto found = byKey_.find(normalizeFileName(name));
    return found == byKey_.end() ? -1 : found->second;
}

// A name whose normalized key is already known returns its entry; a new one joins waiting_ with no
// pending includes.
int IncludeGraph::add(const std::string& name) {
    std::string key = normalizeFileName(name);
    auto found = byKey_.find(key);
    if (found != byKey_.end())
        return found->second;
    auto entry = std::make_unique<IncludeEntry>();
    entry->name = name;
    entry->key = key;
    entries_.push_back(std::move(entry));
    includers_.emplace_back();
    lastTaken_.push_back(0);
    const int index = size() - 1;
    byKey_.emplace(std::move(key), index);
    waiting_.emplace(0, index);
    return index;
}

// The pending count is part of the waiting_ pair, so a change needs an erase and a re-insert;
// entry 0 and taken entries are not there and only store the count.
void IncludeGraph::setPending(int i, int count) {
    IncludeEntry& entry = *entries_[i];
    if (i > 0 && !entry.done) {
        waiting_.erase({entry.pendingCount, i});
        waiting_.emplace(count, i);
    }
    entry.pendingCount = count;
}

// Each edge is also recorded at j with its position in i's list, so take(j) reaches it without a
// search; an include that is repeated counts twice.
void IncludeGraph::addDependency(int i, int j) {
    IncludeEntry& entry = *entries_[i];
    includers_[j].push_back(Includer{i, entry.dependencies.size()});
    entry.dependencies.push_back(j);
    setPending(i, entry.pendingCount + 1);
}

int IncludeGraph::next() const {
    return waiting_.empty() ? -1 : waiting_.begin()->second;
}

void IncludeGraph::take(int j) {
    IncludeEntry& taken = *entries_[j];
    if (!taken.done)
        waiting_.erase({taken.pendingCount, j});
    taken.done = 1;
    // Only the includers of j have an edge to it; an includer's edges are
    // met in its reading order, but between other includers' edges, and
    // only its first one goes.
    for (const Includer& edge : includers_[j]) {
        IncludeEntry& entry = *entries_[edge.entry];
        // Example: i's dependencies are [j, j] with pending 2; take(j) clears position 0 and
        // leaves 1, the second edge being skipped because lastTaken_[i] is j.
        if (entry.done || lastTaken_[edge.entry] == j || entry.dependencies[edge.position] != j)
            continue;
        entry.dependencies[edge.position] = 0;
        setPending(edge.entry, entry.pendingCount - 1);
        lastTaken_[edge.entry] = j;
    }
}

void IncludeGraph::index(int i, const FileIdentity& identity, bool target) {
    if (identity.exists)
        onDisk_[DiskFile{identity.device, identity.inode}].emplace_back(i, target);
}

// Removes one matching pair and drops a key left empty, so otherFileAt misses it.
void IncludeGraph::unindex(int i, const FileIdentity& identity, bool target) {
    if (!identity.exists)
        return;
    auto found = onDisk_.find(DiskFile{identity.device, identity.inode});
    if (found == onDisk_.end())
        return;
    DiskNames& names = found->second;
    for (size_t k = 0; k < names.size(); ++k) {
        if (names[k] == std::make_pair(i, target)) {
            names.erase(names.begin() + static_cast<long>(k));
            break;
        }
    }
    if (names.empty())
        onDisk_.erase(found);
}

void IncludeGraph::identifyFiles() {
    onDisk_.clear();
    for (size_t i = 1; i < entries_.size(); ++i) {
        IncludeEntry& entry = *entries_[i];
        entry.source = identityOf(entry.name);
        entry.target = identityOf(targetNameFor(entry.name));
        index(static_cast<int>(i), entry.source, false);
        index(static_cast<int>(i), entry.target, true);
    }
}

void IncludeGraph::setTargetIdentity(int i, const FileIdentity& identity) {
    IncludeEntry& entry = *entries_[i];
    unindex(i, entry.target, true);
    entry.target = identity;
    index(i, entry.target, true);
}

std::string IncludeGraph::otherFileAt(int i, const std::string& target) const {
    const FileIdentity identity = identityOf(target);
    if (!identity.exists)
        return std::string();
    auto found = onDisk_.find(DiskFile{identity.device, identity.inode});
    if (found == onDisk_.end())
        return std::string();
    // The earliest entry whose source it is, or whose target it is for
    // another entry.
    int other = -1;
    bool otherIsTarget = false;
    for (const auto& name : found->second) {
        if (name.second && name.first == i)
            continue;
        // Example: for i = 5 with pairs (3, target), (2, target), (2, source), the result is entry
        // 2's source name. Only i's own target is skipped, not its source.
        if (other == -1 || name.first < other || (name.first == other && !name.second)) {
            other = name.first;
            otherIsTarget = name.second;
        }
    }
    if (other == -1)
        return std::string();
    const std::string& otherName = entries_[other]->name;
    return otherIsTarget ? targetNameFor(otherName) : otherName;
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
    // With lineNumber 1 the summary line reads 0 compiled lines.
    lineNumber = 1;
    reportErrorText("\"" + targetFileName + "\" is the same file as \"" + other + "\", not written");
    printSummaryLine(errorCount);
    ++unwrittenTargets;
}

}  // namespace

int compileAll(void (*compileOne)(const IncludeEntry&), int faultNumber) {
    // More rounds than the table held at the start end the run as internal fault faultNumber.
    const int tableSize = sourceFiles.size();
    sourceFiles.identifyFiles();
    int count = 0;
    for (int i = sourceFiles.next(); i != -1; i = sourceFiles.next()) {
        IncludeEntry& entry = sourceFiles[i];
        sourceFileName = entry.name;
        isMainFile = entry.isMain;
        setFileNames();
        // Taken before compiling, so next() cannot return it again and its includers' counts fall
        // now.
        sourceFiles.take(i);
        const std::string other = sourceFiles.otherFileAt(i, targetFileName);
        if (other.empty()) {
            compileOne(entry);
            // The new target identity is indexed, so a later file whose target lands on this one
            // is refused.
            sourceFiles.setTargetIdentity(i, identityOf(targetFileName));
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
