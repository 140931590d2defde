#pragma once
// The print line of dienvo-bench: the detailed B4 list of every employee of
// the bench folder to PDF, next to plain QPainter drawing the same page content.
#include <QString>
#include <functional>

using MedianMs = std::function<double(const std::function<void()> &work)>;
void BenchPrint(const QString &dir, const MedianMs &medianMs);
