#pragma once
// The start lines of dienvo-bench: the connection step as the program runs it
// at start, in a process of its own for every run, on folders of 3,000 and
// 30,000 employees with full schedules and ten history records each, next to
// plain SQLite reading every row of the eleven files in a process of its own;
// and the resident memory per employee after the connection.
#include <QString>
#include <QStringList>

// Fills an empty folder with the eleven table files: the employees with full
// schedule rows and the given history records each, 5,000 postal rows, 60
// municipalities and three time patterns. Written with plain SQLite.
void BuildFullFolder(const QString &dir, int employees, int historyPerEmployee);

// The child processes' work ("--connect-once DIR", "--plain-read-once DIR");
// -1 when the arguments name neither.
int RunBenchChild(const QStringList &args);

// Plain SQLite: opens each table file of the folder and reads every row and column.
void PlainReadAll(const QString &dir);

void BenchStart(const QString &root);
