// File naming, existence and times of sources and targets.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>
#include <sys/types.h>

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed, so
// that no file the run opens later takes one of them and gets the console's
// text. False when /dev/null cannot be opened.
bool openClosedStandardStreams();

// The file opened for reading when it is a regular file (a link to one
// counts), else null; never waits on a FIFO or a device.
FILE* openRegularFile(const std::string& name);

// 1 when the file is a regular file that opens for reading, else 0.
int fileExists(const std::string& name);

// Why `name`, which does not open as a regular file, cannot be read: ""
// when it is missing or no regular file (it is then not found), else the
// system's reason (a file that exists but may not be read, or no file
// left to open).
std::string unreadableReason(const std::string& name);

// Ends the run (exit code 1) when `sourceFileName` does not exist, or
// cannot be opened (the reason said).
void checkSourceExists();

// Derives baseName and targetFileName from sourceFileName, appending ".vel"
// to it when its extension is not ".vel" in any case; ends the run when the
// source does not exist.
void setFileNames();

// The PHP file of a source name: ".vel" (any case) replaced by ".php", or
// ".php" appended.
std::string targetNameFor(const std::string& source);

// What a file is on its device, links followed: two names with one
// identity are one file.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    bool sameAs(const FileIdentity& other) const {
        return exists && other.exists && device == other.device && inode == other.inode;
    }
};
FileIdentity identityOf(const std::string& name);

// Modification time of a regular file, to the nanosecond where the file
// system keeps it; zero when there is none.
struct timespec modificationTime(const std::string& name);

// The source's PHP file exists, is not the source itself, and is not older
// than the source, to the nanosecond: an edit saved in the second of the
// last compile makes it stale.
bool isUpToDate(const std::string& source);

// Sets the times of targetFileName to those of sourceFileName less two
// seconds, so the next run finds the target stale and compiles it again.
void resetTargetTime();

// Creates the prepared copy of the file being compiled, under a new name in
// the working folder, and names it in tempFileName; null when it cannot be
// made.
FILE* createPreparedCopy();

// Writes `text`, the prepared copy's whole, into `copy` (made by
// createPreparedCopy) and closes it. A copy that cannot be written whole is
// removed at once; under option "~" with the copy an earlier file left
// under keptTempFileName, and preparedCopyLost() then tells the run to say
// so.
void writePreparedCopy(FILE* copy, const std::string& text);
bool preparedCopyLost();

// Deletes the prepared copy, or under option "~" renames it to
// keptTempFileName.
void finishPreparedCopy();
