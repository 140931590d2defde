#pragma once
// A folder held by one process: an exclusive lock on a descriptor of the
// folder itself. No file is created, so nothing can delete the lock and no
// name of it can match the data files; a read-only folder locks as well, and
// the system lets go of it when the process ends, however it ends.
#include <QString>

namespace core {

class TFolderLock {
public:
    enum class Outcome {
        Held,    // this object holds the folder
        Busy,    // another open of the folder holds it (another program, most likely)
        Failed,  // the folder cannot be locked at all (missing, or a file system without locks)
    };

    enum class Role {
        Other,       // a folder held for a while (a manual copy's target)
        // The program's start folder: host::IsHeldFolder answers for it from
        // its Take until its Release, when it is held and when it could be
        // opened but not locked (a file system without locks).
        DataFolder,
    };

    explicit TFolderLock(Role role = Role::Other) : role_(role) {}
    ~TFolderLock();
    TFolderLock(const TFolderLock &) = delete;
    TFolderLock &operator=(const TFolderLock &) = delete;

    // Lets go of a folder held before, then tries this one without waiting.
    Outcome Take(const QString &dir);
    void Release();
    bool Held() const { return fd_ >= 0; }
    // The system's words for Busy and Failed.
    QString Error() const { return error_; }

private:
    // The folder open on the descriptor is the one host::IsHeldFolder answers for.
    void note(const QString &dir, int fd);

    Role role_;
    int fd_ = -1;
    bool noted_ = false;  // told to host::HoldFolder, to be let go of
    QString error_;
};

}  // namespace core
