#pragma once
// The lines of dienvo-bench that watch the program read its tables while
// nobody waits, each run in processes of its own on the folders of 3,000 and
// 30,000 employees (full schedules, ten history records each):
// - first use: each user action of the list right after the start
//   (the main window shown, the connection step, one second of the running
//   event loop), in a fresh process on a fresh copy of the folder, next to
//   plain SQLite reading what the action shows;
// - memory: the resident memory per employee once the background reading
//   has ended;
// - responsiveness: the longest gap between two ticks of a 10 ms timer while
//   the tables are read in the background.
// - staff shown again 30000: the by-age staff counts shown, left and shown
//   again once every row is read, each showing from its command to the window
//   drawn; the second against the first.
// - first registration: the session's first schedule registration once every
//   row is read, its finish step against the next five of the same session.
#include <QString>
#include <QStringList>

class TDataModule1;

// The background reading of the data module's open tables, run to its end
// slice by slice as the program's idle moments run it: the lines that time a
// later use start with every row read.
void FinishBackgroundReading(TDataModule1 &dm);

// The child processes' work ("--first-use ACTION DIR", "--plain-first-use
// ACTION DIR", "--memory DIR", "--responsiveness DIR", "--shown-again DIR",
// "--first-registration DIR"); -1 when the arguments name none of it.
int RunFirstUseChild(const QStringList &args);

// The lines, on folders built by BuildFullFolder: empty, 3,000 and 30,000 employees.
void BenchFirstUse(const QString &root, const QString &empty, const QString &small, const QString &large);
