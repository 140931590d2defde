#pragma once
// The schedule line of dienvo-bench: the finish step of one employee, his
// totals with it, and the creation form's release of him on the bench folder,
// next to plain SQLite doing the same writes (the five slot rows, the summary
// row and a history row) in one transaction.
#include <QString>
#include <functional>

// The creation form (opened) prepared for its first listed employee as the
// user prepares it; true once the entry form shows, ready for its finish step.
bool PrepareEntryForm();
// The prepared entry form's finish step, confirmed, then the creation form's
// release of the employee; the finish step's milliseconds.
double FinishAndRelease();

using MedianMs = std::function<double(const std::function<void()> &work)>;
// The folder's tables are open in the data module; ids are its employees.
void BenchSchedule(const QString &dir, const QStringList &ids, const MedianMs &medianMs);
