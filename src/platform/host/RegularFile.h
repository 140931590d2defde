#pragma once
// Files the program reads by name, opened without waiting. A FIFO put where
// a data file belongs would hold an open for reading until some writer came,
// and a read of it for good; a device may do the same. So every file the
// program's own code reads (a table file, a journal, a settings file, a
// backup's copy) is opened here, and kept only when it is a regular file.
#include <QString>

class QFile;

namespace host {

// The reason given for a FIFO, folder, socket or device where a file belongs.
QString NotARegularFile();
// "<path>: not a regular file".
QString NotARegularFileAt(const QString &path);
// The reasons given for a symbolic link that cannot be followed: the name it
// leads to holds nothing (or is no folder on the way), or the links lead
// round in a loop (or are too many to follow).
QString LinkLeadingNowhere();
QString LinkLoop();

// Whether a symbolic link at the name stands for the file it leads to, or is
// refused as no regular file (the backup, which never puts a link in a data
// file's place nor acts on one).
enum class Links { Follow, Refuse };

// Opens the file for reading without blocking and keeps the descriptor only
// when it is a regular file; a link is followed to the file it names, or
// refused. Returns -1 otherwise, with the reason in error when asked: the
// system's, or NotARegularFile().
int OpenRegularFile(const QString &path, QString *error = nullptr, Links links = Links::Follow);
// The same, the descriptor handed to the file (closed when it is closed);
// false when the file was not opened.
bool OpenRegularFile(QFile &file, const QString &path, QString *error = nullptr, Links links = Links::Follow);
// The descriptor of a regular file or a folder (to flush what was written into it).
int OpenFileOrFolder(const QString &path, QString *error = nullptr);

// What a name holds, looked at without opening it: before the name is
// handed to what would open it and wait (SQLite), or replaced.
struct FileAtName {
    enum class Kind { None, RegularFile, Other };
    Kind kind = Kind::None;
    // Why it is Other: NotARegularFile() for a FIFO, folder, socket or device
    // (or a link, when links are refused); LinkLeadingNowhere() or LinkLoop()
    // for a link that cannot be followed; else the system's words for a name
    // that could not be looked at.
    QString reason;
    bool lookFailed = false;  // Other because the name could not be looked at

    bool IsRegularFile() const { return kind == Kind::RegularFile; }
    // Something is there, seen to be no regular file.
    bool NotAFile() const { return kind == Kind::Other && !lookFailed; }
};
FileAtName LookAt(const QString &path, Links links);

}  // namespace host
