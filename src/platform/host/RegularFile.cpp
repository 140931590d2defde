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

int openChecked(const QString &path, bool foldersToo, QString *error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = systemError();
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        if (error)
            *error = systemError();
        ::close(fd);
        return -1;
    }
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

int OpenRegularFile(const QString &path, QString *error) { return openChecked(path, false, error); }

bool OpenRegularFile(QFile &file, const QString &path, QString *error)
{
    const int fd = OpenRegularFile(path, error);
    if (fd < 0)
        return false;
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    if (error)
        *error = file.errorString();
    ::close(fd);
    return false;
}

int OpenFileOrFolder(const QString &path, QString *error) { return openChecked(path, true, error); }

bool IsOtherThanAFile(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

}  // namespace host
