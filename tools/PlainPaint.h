#pragma once
// Plain QPainter on a PDF writer drawing what a recorded print holds, at the
// same places: the baseline of the print lines of dienvo-bench.
#include <QString>

namespace report {
class Recording;
}

void PlainPaint(const report::Recording &rec, const QString &path);
