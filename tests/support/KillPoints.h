#pragma once
// A run killed at a chosen point, as a power cut or kill -9 would end it: a
// child of the test killed (SIGKILL) just before its n-th write, or its n-th
// file operation, on SQLite's files, wherever SQLite is in its work.
#include <functional>

namespace killing {

enum class Count {
    Writes,          // every write to a file
    FileOperations,  // every making of a file (a journal), write, truncation, sync and removal
};

// From now on SQLite's default: the process is killed before the n-th
// operation of the kind counted, on every file opened after this call.
void Install(int n, Count what = Count::Writes);

// Lets go of the threads Qt draws with (its global pool) and waits until
// they have left the process. A child forked while one of them is there
// would wait for good on a thread the pool counts idle and the child does
// not have, or find a lock it held on its way out taken for good (the
// allocator's under the sanitizers). False when one stays.
bool PoolThreadsGone(int ms = 5000);

// Runs the work in a forked child of the test, once the drawing threads are
// gone (PoolThreadsGone), and waits for it: the status the child exited with
// (the work's return value), or minus the signal that ended it (-9 for a
// kill); -1001 when one stayed and no child was forked.
int InChild(const std::function<int()> &work);

}  // namespace killing
