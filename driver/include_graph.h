// The files of one run and which file includes which: the analysis fills the
// graph, the compile loop empties it so that, as far as the includes allow,
// every file is compiled after the files it includes, each exactly once.
// Names, the includers of a file, the next file to compile and the files on
// disk are all found through indexes, so a run costs the same per file
// however many files it has.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "driver/files.h"
#include "semantic/file_names.h"

struct IncludeEntry {
    std::string name;   // as the analysis met it; compiled under this name
    std::string key;    // the name normalised, for comparisons
    // done and pendingCount change only through the graph (take,
    // addDependency), which keeps its order of the files to compile.
    int done = 0;
    int pendingCount = 0;
    bool isMain = false;
    bool library = false;   // an included page with no code: compiled as a source
    std::vector<int> dependencies;   // included entries in reading order; 0 once removed
    FileIdentity source;   // what its files are on disk, once the run looks
    FileIdentity target;
};

class IncludeGraph {
public:
    IncludeGraph();   // the placeholder entry at index 0 only

    int size() const { return static_cast<int>(entries_.size()); }
    IncludeEntry& operator[](int index) { return *entries_[index]; }

    // Index of the entry (from 1 on) with the same normalised name, or -1.
    int find(const std::string& name) const;
    // Index of the existing entry, else of a new one appended.
    int add(const std::string& name);
    // Entry i includes entry j (once more).
    void addDependency(int i, int j);
    // The next file to compile, or -1: the first with nothing pending, else
    // the one with the fewest pending edges, the earliest on ties.
    int next() const;
    // File j is taken to be compiled: it is done, and one edge to it goes
    // from every entry not done.
    void take(int j);

    // Looks at what every source of the run and its target are on disk.
    void identifyFiles();
    // Entry i's target has been written: it is now `identity`.
    void setTargetIdentity(int i, const FileIdentity& identity);
    // The name of a file of the run that `target`, entry i's target, is
    // under another name (a link, a second name of one file): a source, or
    // another file's target; "" when it is a file of its own.
    std::string otherFileAt(int i, const std::string& target) const;
    // Whether some target is another file of the run (identifyFiles first).
    bool anyTargetIsAnotherFile() const;

private:
    // An edge i -> j as its included file sees it: the includer, and where
    // the edge stands in the includer's dependencies.
    struct Includer {
        int entry;
        size_t position;
    };
    // A file on disk: device and inode.
    struct DiskFile {
        dev_t device;
        ino_t inode;
        bool operator==(const DiskFile& other) const {
            return device == other.device && inode == other.inode;
        }
    };
    struct DiskFileHash {
        size_t operator()(const DiskFile& f) const {
            return std::hash<unsigned long long>()(static_cast<unsigned long long>(f.inode) * 31 +
                                                   static_cast<unsigned long long>(f.device));
        }
    };
    // Entries whose source (false) or target (true) a disk file is.
    using DiskNames = std::vector<std::pair<int, bool>>;

    void setPending(int i, int count);
    void index(int i, const FileIdentity& identity, bool target);
    void unindex(int i, const FileIdentity& identity, bool target);

    std::vector<std::unique_ptr<IncludeEntry>> entries_;
    std::unordered_map<std::string, int> byKey_;
    std::vector<std::vector<Includer>> includers_;   // by included entry
    // By includer: the last file taken whose edge from it went (0: none),
    // so that a file it includes twice loses one edge.
    std::vector<int> lastTaken_;
    // The entries not done, by (pending edges, index): the first is next().
    std::set<std::pair<int, int>> waiting_;
    std::unordered_map<DiskFile, DiskNames, DiskFileHash> onDisk_;
};

extern IncludeGraph sourceFiles;

// Compiles every entry of sourceFiles in the order of next(), calling
// `compileOne` on it with sourceFileName and isMainFile set and the names
// derived; adds each file's errorCount to totalErrors. A target that is
// another file of the run is refused, with a diagnostic, and not written.
// Returns how many it compiled. `faultNumber` is the internal error raised
// if the loop overruns the table.
int compileAll(void (*compileOne)(const IncludeEntry&), int faultNumber);
