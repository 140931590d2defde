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

// Opens the file for reading without blocking and keeps the descriptor only
// when it is a regular file; a link is followed to the file it names.
// Returns -1 otherwise, with the reason in error when asked: the system's, or
// NotARegularFile().
int OpenRegularFile(const QString &path, QString *error = nullptr);
// The same, the descriptor handed to the file (closed when it is closed);
// false when the file was not opened.
bool OpenRegularFile(QFile &file, const QString &path, QString *error = nullptr);
// The descriptor of a regular file or a folder (to flush what was written into it).
int OpenFileOrFolder(const QString &path, QString *error = nullptr);

// Something is at the name (a link followed) and it is no regular file: a
// FIFO, folder, socket or device. Looked at without opening it, before the
// name is handed to what would open it and wait (SQLite).
bool IsOtherThanAFile(const QString &path);

}  // namespace host
