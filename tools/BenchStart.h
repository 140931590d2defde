#pragma once
// The start lines of dienvo-bench: the connection step as the program runs it
// at start, in a process of its own for every run, on folders of 3,000 and
// 30,000 employees with full schedules and ten history records each, next to
// plain SQLite doing the same with the files in a process of its own; then
// the lines of BenchFirstUse.h on the same folders.
#include <QString>
#include <QStringList>

// Fills an empty folder with the eleven table files: the employees with full
// schedule rows and the given history records each, 5,000 postal rows, 60
// municipalities and three time patterns. Written with plain SQLite.
void BuildFullFolder(const QString &dir, int employees, int historyPerEmployee);

// The child processes' work ("--connect-once DIR", "--plain-connect-once DIR",
// and those of RunFirstUseChild); -1 when the arguments name none of it.
int RunBenchChild(const QStringList &args);

void BenchStart(const QString &root);
