// The names of the file being compiled. The driver sets them; the reporters
// (source name), the start rules (target name), the symbols (base name) and
// the include translator (PHP extension, include folder) and the extern
// prototypes (main file) read them.
#pragma once

#include <string>

extern std::string sourceFileName;   // source being analysed or compiled, with ".vel"
extern std::string targetFileName;   // its PHP file
extern std::string baseName;         // source name without ".vel"
extern std::string phpExtension;     // ".php"
extern bool isMainFile;              // the file named on the command line (or a page)
// The folder relative includes are named from: the main file's ("./" for
// the working folder), its separator included.
extern std::string includeDirectory;

// A name as compared between includes: "./" parts and "dir/.." pairs gone,
// so the same file met by two spellings is one name.
std::string normalizeFileName(const std::string& name);

// The name of `file` as seen from `folder` ("" or "./" for the working
// folder), both named from the working folder or from the root: "../lib.php"
// for src/lib.php from src/sub/. "" when it cannot be said (the working
// folder is gone).
std::string relativeFileName(const std::string& folder, const std::string& file);
