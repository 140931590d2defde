#pragma once
// The individual printing window's lines of dienvo-bench: opening the window
// on the employed staff of the connected folder (and leaving it), and choosing
// an employee near the end of the list, each next to plain SQLite reading the
// same rows.
#include "BenchPrint.h"

struct sqlite3;

// Plain SQLite reading the employed staff's IDs and names in key order, as
// the window lists them; the number of rows.
int PlainEmployedList(sqlite3 *h);

void BenchPrintTarget(const QString &dir, const MedianMs &medianMs);
