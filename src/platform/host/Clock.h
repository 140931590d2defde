#pragma once
// The program's one clock: today's date and the time of day are read here and
// nowhere else (the entry date of a registration, the month a window opens on,
// the date and time a print carries). It is the system clock unless a test has
// fixed it, so that a run across midnight still agrees with itself.
#include <QDate>
#include <QDateTime>

namespace host {

QDateTime Now();
inline QDate Today() { return Now().date(); }
// Fixes the clock at a moment; an invalid moment hands it back to the system clock.
void SetNow(const QDateTime &now);

}  // namespace host
