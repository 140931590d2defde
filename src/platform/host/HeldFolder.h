#pragma once
// The data folder this process holds, known by the path it was taken by and
// by the device and inode of the lock's descriptor on it. Files are written
// by path, and a path keeps no folder: renamed while the program runs, with
// another folder put at its place, the folder would leave the path leading
// into the other one. So every writer of the data files (a table commit, a
// settings store, a backup, a restore, a manual copy) asks here first, and
// writes nothing when the path it writes by no longer leads to the folder
// held.
#include <QString>

namespace host {

// From now on the folder open on this descriptor, taken by this path, is the
// one held (the start folder's lock notes it when it takes the folder, and
// when it opens a folder that it cannot lock).
void HoldFolder(const QString &path, int descriptor);
// No folder is held any more (the lock let go of it).
void LetGoOfFolder();
// False when the path stands where the held folder was taken (the links on
// the way followed) and no longer leads to that folder: another folder, or a
// link to one, is there now, or nothing is. True otherwise: while no folder
// is held (tools, tests that take no folder), for the held folder under any
// path (the current folder follows it when it is renamed), and for a folder
// elsewhere (a second database a tool or test opens there).
bool IsHeldFolder(const QString &path);
// Why a writer refused the path (for the standard error output).
QString NotHeldReason(const QString &path);

}  // namespace host
