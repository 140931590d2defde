#pragma once
// The schedule list line of dienvo-bench: the A4 time-band list of the
// employed employees of the connected folder to PDF, next to plain QPainter
// drawing the same texts and lines.
#include "BenchPrint.h"

// Leaves every tenth employee of the master employed, with a schedule of 30
// days, prints, and drops those changes again.
void BenchSchedulePrint(const QString &dir, const MedianMs &medianMs);
