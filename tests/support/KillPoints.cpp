/*
 * Kills the process at a chosen point of SQLite's disk work. Install copies the default SQLite VFS
 * into a new default that forwards every call to the copy's functions. On the way it counts
 * writes, and under Count::FileOperations also file creations, truncations, syncs and deletions,
 * and sends SIGKILL to its own process when the count reaches the target. The callbacks are
 * captureless lambdas that SQLite calls as plain function pointers, so the target, the count and
 * the real VFS live in file-level variables they all share. InChild runs work in a forked child
 * once Qt's pool threads are gone and reports how it ended.
 */
#include "KillPoints.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QThreadPool>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace killing {

namespace {

// Install resets counted to zero, and it is raised before the comparison, so a killAt of 0 or
// below never matches.
int killAt = 0;
int counted = 0;
Count counting = Count::Writes;
sqlite3_vfs *real = nullptr;
sqlite3_vfs vfs;

// Writes are counted in either mode, every other kind only under Count::FileOperations. With
// killAt 3 under Count::Writes, the third xWrite ends here, before its bytes reach the real file.
void count(Count kind)
{
    if (kind == Count::Writes || counting == Count::FileOperations)
        if (++counted == killAt)
            ::kill(::getpid(), SIGKILL);
}

// SQLite allocates szOsFile bytes for each open file, and Install sizes that as this header plus
// the real VFS's own file, so inner points into the same block and needs no freeing of its own.
struct File {
    sqlite3_file base;
    sqlite3_file *inner;  // the real file, allocated right after this one
};
sqlite3_file *inner(sqlite3_file *f) { return reinterpret_cast<File *>(f)->inner; }

// Version 3 covers every method up to xUnfetch, and the initialisers are positional, so their
// order must follow sqlite3_io_methods. Of these, only xWrite, xTruncate and xSync pass through
// count before forwarding.
const sqlite3_io_methods io = {
    3,
    [](sqlite3_file *f) { return inner(f)->pMethods->xClose(inner(f)); },
    [](sqlite3_file *f, void *b, int n, sqlite3_int64 o) { return inner(f)->pMethods->xRead(inner(f), b, n, o); },
    [](sqlite3_file *f, const void *b, int n, sqlite3_int64 o) {
        count(Count::Writes);
        return inner(f)->pMethods->xWrite(inner(f), b, n, o);
    },
    [](sqlite3_file *f, sqlite3_int64 size) {
        count(Count::FileOperations);
        return inner(f)->pMethods->xTruncate(inner(f), size);
    },
    [](sqlite3_file *f, int flags) {
        count(Count::FileOperations);
        return inner(f)->pMethods->xSync(inner(f), flags);
    },
    [](sqlite3_file *f, sqlite3_int64 *size) { return inner(f)->pMethods->xFileSize(inner(f), size); },
    [](sqlite3_file *f, int lock) { return inner(f)->pMethods->xLock(inner(f), lock); },
    [](sqlite3_file *f, int lock) { return inner(f)->pMethods->xUnlock(inner(f), lock); },
    [](sqlite3_file *f, int *out) { return inner(f)->pMethods->xCheckReservedLock(inner(f), out); },
    [](sqlite3_file *f, int op, void *arg) { return inner(f)->pMethods->xFileControl(inner(f), op, arg); },
    [](sqlite3_file *f) { return inner(f)->pMethods->xSectorSize(inner(f)); },
    [](sqlite3_file *f) { return inner(f)->pMethods->xDeviceCharacteristics(inner(f)); },
    [](sqlite3_file *f, int page, int size, int extend, void volatile **p) {
        return inner(f)->pMethods->xShmMap(inner(f), page, size, extend, p);
    },
    [](sqlite3_file *f, int offset, int n, int flags) { return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags); },
    [](sqlite3_file *f) { inner(f)->pMethods->xShmBarrier(inner(f)); },
    [](sqlite3_file *f, int del) { return inner(f)->pMethods->xShmUnmap(inner(f), del); },
    [](sqlite3_file *f, sqlite3_int64 o, int n, void **p) { return inner(f)->pMethods->xFetch(inner(f), o, n, p); },
    [](sqlite3_file *f, sqlite3_int64 o, void *p) { return inner(f)->pMethods->xUnfetch(inner(f), o, p); },
};

}  // namespace

void Install(int n, Count what)
{
    killAt = n;
    counted = 0;
    counting = what;
    // Whatever VFS is default at this call becomes the forwarded one; the copy keeps its version,
    // path length and app data.
    real = sqlite3_vfs_find(nullptr);
    vfs = *real;
    vfs.zName = "killing";
    vfs.pNext = nullptr;
    vfs.szOsFile = int(sizeof(File)) + real->szOsFile;
    vfs.xOpen = [](sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags) {
        // Opening a file that is there changes nothing on the disk; one that
        // may be made (a journal) does.
        if (flags & SQLITE_OPEN_CREATE)
            count(Count::FileOperations);
        File *k = reinterpret_cast<File *>(f);
        k->inner = reinterpret_cast<sqlite3_file *>(k + 1);
        const int rc = real->xOpen(real, name, k->inner, flags, outFlags);
        // When the real open set no methods, none are set here either: SQLite calls xClose on any
        // file whose pMethods is set, even after a failed open, and that call would reach an inner
        // file that was never opened.
        f->pMethods = k->inner->pMethods ? &io : nullptr;
        return rc;
    };
    vfs.xDelete = [](sqlite3_vfs *, const char *name, int sync) {
        count(Count::FileOperations);
        return real->xDelete(real, name, sync);
    };
    vfs.xAccess = [](sqlite3_vfs *, const char *name, int flags, int *out) { return real->xAccess(real, name, flags, out); };
    vfs.xFullPathname = [](sqlite3_vfs *, const char *name, int n, char *out) { return real->xFullPathname(real, name, n, out); };
    vfs.xDlOpen = [](sqlite3_vfs *, const char *name) { return real->xDlOpen(real, name); };
    vfs.xDlError = [](sqlite3_vfs *, int n, char *out) { real->xDlError(real, n, out); };
    vfs.xDlSym = [](sqlite3_vfs *, void *h, const char *sym) { return real->xDlSym(real, h, sym); };
    vfs.xDlClose = [](sqlite3_vfs *, void *h) { real->xDlClose(real, h); };
    vfs.xRandomness = [](sqlite3_vfs *, int n, char *out) { return real->xRandomness(real, n, out); };
    vfs.xSleep = [](sqlite3_vfs *, int us) { return real->xSleep(real, us); };
    vfs.xCurrentTime = [](sqlite3_vfs *, double *t) { return real->xCurrentTime(real, t); };
    vfs.xGetLastError = [](sqlite3_vfs *, int n, char *out) { return real->xGetLastError(real, n, out); };
    vfs.xCurrentTimeInt64 = [](sqlite3_vfs *, sqlite3_int64 *t) { return real->xCurrentTimeInt64(real, t); };
    vfs.xSetSystemCall = [](sqlite3_vfs *, const char *name, sqlite3_syscall_ptr p) {
        return real->xSetSystemCall(real, name, p);
    };
    vfs.xGetSystemCall = [](sqlite3_vfs *, const char *name) { return real->xGetSystemCall(real, name); };
    vfs.xNextSystemCall = [](sqlite3_vfs *, const char *name) { return real->xNextSystemCall(real, name); };
    sqlite3_vfs_register(&vfs, 1);
}

bool PoolThreadsGone(int ms)
{
    // Then a scan of /proc/self/task, one entry per thread, looks for the pool's thread name,
    // polling every 200 microseconds. The deadline is checked only after a scan, so even an ms of
    // 0 gets one look.
    QThreadPool::globalInstance()->waitForDone();
    // A thread the pool has let go of may still be on its way out: it is
    // gone when the system lists no thread of the pool's name.
    const QDeadlineTimer deadline(ms);
    for (;;) {
        bool pooled = false;
        const QDir tasks(QStringLiteral("/proc/self/task"));
        for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
            if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("Thread (pooled)"))
                pooled = true;
        }
        if (!pooled)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::usleep(200);
    }
}

int InChild(const std::function<int()> &work)
{
    if (!PoolThreadsGone())
        return -1001;
    // Stdio buffers are flushed first so that the child does not start with a copy of the parent's
    // pending output.
    std::fflush(nullptr);
    const pid_t child = fork();
    // _exit runs none of the test's atexit handlers or static destructors. Only the low eight bits
    // of work's result survive as WEXITSTATUS, so a return of 256 reads as 0.
    if (child == 0)
        _exit(work());
    int status = 0;
    // A failed fork or wait gives -1000, as does a status that is neither an exit nor a signal.
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1000;
    if (WIFSIGNALED(status))
        return -WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
}

}  // namespace killing
