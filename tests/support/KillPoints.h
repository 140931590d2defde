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

// Runs the work in a forked child of the test and waits for it: the status
// the child exited with (the work's return value), or minus the signal that
// ended it (-9 for a kill).
int InChild(const std::function<int()> &work);

}  // namespace killing
