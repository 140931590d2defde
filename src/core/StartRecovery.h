#pragma once
// What the program does with the start folder before anything reads it.
#include <QString>

namespace core {

// A backup, restore or manual copy killed part-way: its moves are completed or
// undone (backup::FinishInterrupted), so that the tables and settings files
// are wholly one set and the dated copies one generation. Runs before any
// window is created, from main() and from the test harness's start alike.
// When the folder cannot be brought to one state the user is told so and the
// process ends (exit code 1), so that nothing opens a mixed set.
void FinishInterruptedFileWork(const QString &startDir);

// The message shown then; the detail is the system's own words.
QString InterruptedFileWorkMessage(const QString &detail);

}  // namespace core
