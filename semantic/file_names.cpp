#include "semantic/file_names.h"

#include <climits>
#include <unistd.h>
#include <vector>

std::string sourceFileName;
std::string targetFileName;
std::string baseName;
std::string phpExtension = ".php";
bool isMainFile = true;
std::string includeDirectory = "./";

namespace {

bool isAbsolute(const std::string& name) {
    return !name.empty() && name[0] == '/';
}

// The parts of a name, "." and "dir/.." pairs gone; the ".." a relative
// name begins with stay.
std::vector<std::string> nameParts(const std::string& name) {
    const bool absolute = isAbsolute(name);
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        if (slash == std::string::npos)
            slash = name.size();
        std::string part = name.substr(start, slash - start);
        if (part == "..") {
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!absolute)
                parts.push_back(part);
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    return parts;
}

std::string joined(const std::vector<std::string>& parts, size_t from) {
    std::string text;
    for (size_t i = from; i < parts.size(); ++i) {
        if (i > from)
            text += '/';
        text += parts[i];
    }
    return text;
}

// Up from the folder to what both share, then down to the file; false when
// the folder's part past what they share climbs ("..": its names are not
// known from here).
bool relativeByParts(const std::string& folder, const std::string& file, std::string& relative) {
    const std::vector<std::string> from = nameParts(folder);
    const std::vector<std::string> to = nameParts(file);
    size_t shared = 0;
    while (shared < from.size() && shared + 1 < to.size() && from[shared] == to[shared] &&
           from[shared] != "..")
        ++shared;
    relative.clear();
    for (size_t i = shared; i < from.size(); ++i) {
        if (from[i] == "..")
            return false;
        relative += "../";
    }
    relative += joined(to, shared);
    return true;
}

}  // namespace

std::string normalizeFileName(const std::string& name) {
    return (isAbsolute(name) ? "/" : "") + joined(nameParts(name), 0);
}

std::string relativeFileName(const std::string& folder, const std::string& file) {
    std::string relative;
    if (isAbsolute(folder) == isAbsolute(file) && relativeByParts(folder, file, relative))
        return relative;
    // named from the root instead
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd))
        return std::string();
    auto fromRoot = [&cwd](const std::string& name) {
        return isAbsolute(name) ? name : std::string(cwd) + "/" + name;
    };
    if (relativeByParts(fromRoot(folder), fromRoot(file), relative))
        return relative;
    return std::string();
}
