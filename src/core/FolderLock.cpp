#include "core/FolderLock.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/host/HeldFolder.h"

namespace core {

TFolderLock::~TFolderLock() { Release(); }

TFolderLock::Outcome TFolderLock::Take(const QString &dir)
{
    Release();
    error_.clear();
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return Outcome::Failed;
    }
    // flock, not fcntl: a classic record lock is dropped by any close of the
    // folder anywhere in the process.
    int rc;
    do
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int err = errno;
        error_ = QString::fromLocal8Bit(std::strerror(err));
        // A folder on a file system without locks is still used: which folder
        // it is, all the check of the held folder needs, is known all the same.
        if (err != EWOULDBLOCK)
            note(dir, fd);
        ::close(fd);
        return err == EWOULDBLOCK ? Outcome::Busy : Outcome::Failed;
    }
    fd_ = fd;
    note(dir, fd_);
    return Outcome::Held;
}

void TFolderLock::note(const QString &dir, int fd)
{
    if (role_ != Role::DataFolder)
        return;
    host::HoldFolder(dir, fd);
    noted_ = true;
}

void TFolderLock::Release()
{
    if (noted_)
        host::LetGoOfFolder();
    noted_ = false;
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

}  // namespace core
