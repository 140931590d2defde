#pragma once
// The entry line of dienvo-bench: Go of the schedule creation form and the
// entry form's show for a two-month period, on the connected folder of 3,000
// employees with 20 time patterns; and the way back (戻る).
#include <QString>
#include <functional>

using MedianWithReset =
    std::function<double(const std::function<void()> &work, const std::function<void()> &reset)>;
// False (after a line on stderr) when the forms did not do what is timed.
bool BenchEntry(const QString &dir, const MedianWithReset &medianMs);
