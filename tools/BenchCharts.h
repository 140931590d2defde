#pragma once
// The chart lines of dienvo-bench, on 3,000 employed employees with full
// schedule rows, each menu command run as the user runs it next to plain
// SQLite reading the same rows: the staff time-band gathering of the text
// view and its day redraw, the schedule list, the work-period view and the
// staff counts.
#include <functional>

using ChartsMedianMs = std::function<double(const std::function<void()> &work)>;
void BenchGather(const ChartsMedianMs &medianMs);
