#pragma once
// The chart line of dienvo-bench: the staff time-band gathering of the text
// view on 3,000 employed employees with full schedule rows, next to plain
// SQLite reading the same rows.
#include <functional>

using ChartsMedianMs = std::function<double(const std::function<void()> &work)>;
void BenchGather(const ChartsMedianMs &medianMs);
