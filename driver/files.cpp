#include "driver/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "driver/state.h"
#include "emit/leftovers.h"
#include "semantic/messages.h"
#include "semantic/text_util.h"

bool openClosedStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // the lowest free descriptor: this one
        int opened = open("/dev/null", O_RDWR);
        if (opened != fd) {
            if (opened >= 0)
                close(opened);
            return false;
        }
    }
    return true;
}

FILE* openRegularFile(const std::string& name) {
    // Opened without waiting, so a FIFO or a device never holds the run up;
    // its kind is checked on what was opened.
    int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* f = fdopen(fd, "r");
    if (!f)
        close(fd);
    return f;
}

int fileExists(const std::string& name) {
    FILE* f = openRegularFile(name);
    if (!f)
        return 0;
    std::fclose(f);
    return 1;
}

std::string unreadableReason(const std::string& name) {
    int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        close(fd);
        return std::string();
    }
    if (errno == ENOENT || errno == ENOTDIR)
        return std::string();
    return std::strerror(errno);
}

void checkSourceExists() {
    if (fileExists(sourceFileName))
        return;
    std::string reason = unreadableReason(sourceFileName);
    if (reason.empty())
        fatal(sourceFileName + " not found...");
    fatal(sourceFileName + " can't be opened: " + reason);
}

void setFileNames() {
    size_t dot = sourceFileName.rfind('.');
    if (dot != std::string::npos && equalsIgnoreCase(sourceFileName.substr(dot), ".vel")) {
        baseName = sourceFileName.substr(0, dot);
    } else {
        baseName = sourceFileName;
        sourceFileName += ".vel";
    }
    checkSourceExists();
    targetFileName = baseName + phpExtension;
}

std::string targetNameFor(const std::string& source) {
    size_t n = source.size();
    if (n >= 5 && equalsIgnoreCase(source.substr(n - 4), ".vel"))
        return source.substr(0, n - 4) + phpExtension;
    return source + phpExtension;
}

namespace {

bool regularFileStatus(const std::string& name, struct stat& status) {
    return stat(name.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool isZero(const struct timespec& t) {
    return t.tv_sec == 0 && t.tv_nsec == 0;
}

}  // namespace

FileIdentity identityOf(const std::string& name) {
    FileIdentity identity;
    struct stat status;
    if (stat(name.c_str(), &status) != 0)
        return identity;
    identity.exists = true;
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    return identity;
}

struct timespec modificationTime(const std::string& name) {
    struct stat status;
    if (!regularFileStatus(name, status))
        return timespec{0, 0};
    return status.st_mtim;
}

bool isUpToDate(const std::string& source) {
    struct stat sourceStatus, targetStatus;
    if (!regularFileStatus(source, sourceStatus) || isZero(sourceStatus.st_mtim))
        return false;
    if (!regularFileStatus(targetNameFor(source), targetStatus) || isZero(targetStatus.st_mtim))
        return false;
    // A target that is the source itself (a hard link, a link to it) is
    // never its translation.
    if (sourceStatus.st_dev == targetStatus.st_dev && sourceStatus.st_ino == targetStatus.st_ino)
        return false;
    const struct timespec& s = sourceStatus.st_mtim;
    const struct timespec& t = targetStatus.st_mtim;
    return t.tv_sec > s.tv_sec || (t.tv_sec == s.tv_sec && t.tv_nsec >= s.tv_nsec);
}

void resetTargetTime() {
    // Only a target that is a regular file of its own: never a folder, a
    // device, or what a link points at.
    struct stat target;
    if (lstat(targetFileName.c_str(), &target) != 0 || !S_ISREG(target.st_mode))
        return;
    struct stat source;
    struct timespec times[2];
    times[0] = stat(sourceFileName.c_str(), &source) == 0 ? source.st_mtim : timespec{0, 0};
    times[0].tv_sec -= 2;
    times[1] = times[0];
    utimensat(AT_FDCWD, targetFileName.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

namespace {
// The copy of the file being compiled was kept but could not be written.
bool copyLost = false;
}  // namespace

FILE* createPreparedCopy() {
    // A name of its own, made exclusively (no file or link of that name is
    // ever opened), so runs in one folder each read their own copy; named
    // to the leftovers, so a run that is ended removes it.
    copyLost = false;
    LeftoverChange change;
    std::string pattern = "EraseMe.Tmp.XXXXXX.tmp";
    int fd = mkstemps(&pattern[0], 4);
    if (fd < 0)
        return nullptr;
    trackLeftover(Leftover::preparedCopy, pattern.c_str());
    FILE* f = fdopen(fd, "w");
    if (!f) {
        close(fd);
        unlink(pattern.c_str());
        forgetLeftover(Leftover::preparedCopy);
        return nullptr;
    }
    tempFileName = pattern;
    return f;
}

void writePreparedCopy(FILE* copy, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), copy);
    bool written = !std::ferror(copy) && std::fflush(copy) == 0;
    written = std::fclose(copy) == 0 && written;
    if (written)
        return;
    // Gone at once, so that it takes no room the target needs; what stays
    // under the kept name is always the last file's whole copy.
    LeftoverChange change;
    unlink(tempFileName.c_str());
    forgetLeftover(Leftover::preparedCopy);
    tempFileName = keptTempFileName;
    copyLost = keepTemp;
    if (copyLost)
        unlink(keptTempFileName);
}

bool preparedCopyLost() {
    return copyLost;
}

void finishPreparedCopy() {
    if (tempFileName.empty() || tempFileName == keptTempFileName)
        return;
    LeftoverChange change;
    // Renamed in place of a link of that name, never written through it.
    if (!keepTemp || std::rename(tempFileName.c_str(), keptTempFileName) != 0)
        unlink(tempFileName.c_str());
    forgetLeftover(Leftover::preparedCopy);
    tempFileName = keptTempFileName;
}
