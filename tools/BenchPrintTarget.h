#pragma once
// The individual printing window's lines of dienvo-bench: opening the window
// on the employed staff of the connected folder and leaving it, each until its
// window is drawn, next to plain SQLite reading the same rows into a plain Qt
// window with the same controls and then drawing a plain main window; and
// choosing an employee near the end of the list, next to plain SQLite and
// QPainter.
#include <QStringList>

#include "BenchPrint.h"

struct sqlite3;

// Plain SQLite reading the employed staff's IDs and names in key order, as
// the window lists them (into ids and names when given); the number of rows.
int PlainEmployedList(sqlite3 *h, QStringList *ids = nullptr, QStringList *names = nullptr);

void BenchPrintTarget(const QString &dir, const MedianMs &medianMs);
