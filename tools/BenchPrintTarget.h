#pragma once
// The individual printing window's lines of dienvo-bench: opening the window
// on the employed staff of the connected folder (and leaving it), and choosing
// an employee near the end of the list, each next to plain SQLite reading the
// same rows.
#include "BenchPrint.h"

void BenchPrintTarget(const QString &dir, const MedianMs &medianMs);
