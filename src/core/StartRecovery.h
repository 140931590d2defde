#pragma once
// What the program does with the start folder before anything reads it.
#include <QString>

namespace core {

// The start's first step, from main() and from the test harness's start
// alike: the folder is taken for this process (one program per data folder;
// every writer of its files checks against it that its path still names it,
// host::IsHeldFolder), then brought to one state (FinishInterruptedFileWork). When another program
// holds the folder, the user is told so and the process ends (exit code 1)
// without reading, removing or writing anything in it. A folder that cannot
// be locked at all (a file system without locks) is used as before, with a
// line on the standard error stream; its writers check its path all the same.
void OpenStartFolder(const QString &startDir);
// Lets go of the folder, once the application objects are gone.
void CloseStartFolder();

// The message shown when another program holds the folder.
QString FolderInUseMessage();

// A backup, restore or manual copy killed part-way: its moves are completed or
// undone (backup::FinishInterrupted), so that the tables and settings files
// are wholly one set and the dated copies one generation. Runs before any
// window is created. When the folder cannot be brought to one state the user
// is told so and the process ends (exit code 1), so that nothing opens a
// mixed set.
void FinishInterruptedFileWork(const QString &startDir);

// The message shown then; the detail is the system's own words.
QString InterruptedFileWorkMessage(const QString &detail);

}  // namespace core
