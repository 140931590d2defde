/*
 * Opens files by name for reading without blocking, and keeps the descriptor only when fstat on it
 * shows a regular file (or a folder, for OpenFileOrFolder). Both opening functions go through
 * openChecked, which closes the descriptor on each refusal after the open succeeded. LookAt
 * inspects a name with lstat and stat instead of opening it, and sorts it into none, regular file
 * or other, with a reason worded for links that cannot be followed.
 */
#include "platform/host/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

int openChecked(const QString &path, bool foldersToo, Links links, QString *error)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO with no writer, and O_CLOEXEC keeps the
    // descriptor out of started processes. With Refuse, O_NOFOLLOW makes the open fail on a name
    // that is itself a symbolic link, so the reason is then the system's error and not
    // NotARegularFile().
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        if (error)
            *error = systemError();
        return -1;
    }
    struct stat st;
    // The type is checked on the opened descriptor rather than on the name, so the file checked is
    // the one kept even if the name is replaced in between.
    if (::fstat(fd, &st) != 0) {
        if (error)
            *error = systemError();
        ::close(fd);
        return -1;
    }
    // A folder passes only when foldersToo is set; FIFOs, sockets and devices are refused here
    // after the non-blocking open.
    if (!S_ISREG(st.st_mode) && !(foldersToo && S_ISDIR(st.st_mode))) {
        if (error)
            *error = NotARegularFile();
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

QString NotARegularFile() { return QStringLiteral("not a regular file"); }

QString NotARegularFileAt(const QString &path) { return path + QStringLiteral(": ") + NotARegularFile(); }

QString LinkLeadingNowhere() { return QStringLiteral("a symbolic link that leads nowhere"); }

QString LinkLoop() { return QStringLiteral("a loop of symbolic links"); }

int OpenRegularFile(const QString &path, QString *error, Links links) { return openChecked(path, false, links, error); }

bool OpenRegularFile(QFile &file, const QString &path, QString *error, Links links)
{
    const int fd = OpenRegularFile(path, error, links);
    if (fd < 0)
        return false;
    // On success the QFile owns the descriptor and closes it itself; on failure it is closed here,
    // so it does not stay open.
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    if (error)
        *error = file.errorString();
    ::close(fd);
    return false;
}

int OpenFileOrFolder(const QString &path, QString *error) { return openChecked(path, true, Links::Follow, error); }

// A name that lstat reports as missing (ENOENT) gives Kind::None with no reason; any other lstat
// failure gives Other with lookFailed set and the system's words.
FileAtName LookAt(const QString &path, Links links)
{
    const QByteArray name = QFile::encodeName(path);
    FileAtName at;
    // Marks the record as Other from a failed look and returns it, so each failure path ends in a
    // single return.
    auto cannotLook = [&at](const QString &reason) {
        at.kind = FileAtName::Kind::Other;
        at.reason = reason;
        at.lookFailed = true;
        return at;
    };
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT ? at : cannotLook(systemError());
    // Only with Follow is a link looked at through to its target. With Refuse the lstat result
    // stands, so a link falls to Other with NotARegularFile().
    if (S_ISLNK(st.st_mode) && links == Links::Follow && ::stat(name.constData(), &st) != 0) {
        // Told as a link: the system's words ("No such file or directory")
        // would say that the name itself holds nothing.
        if (errno == ELOOP)
            return cannotLook(LinkLoop());
        // ENOTDIR means that a step on the way to the target is no folder, and it is worded the
        // same as a missing target.
        return cannotLook(errno == ENOENT || errno == ENOTDIR ? LinkLeadingNowhere() : systemError());
    }
    if (S_ISREG(st.st_mode)) {
        at.kind = FileAtName::Kind::RegularFile;
    } else {
        at.kind = FileAtName::Kind::Other;
        at.reason = NotARegularFile();
    }
    return at;
}

}  // namespace host
