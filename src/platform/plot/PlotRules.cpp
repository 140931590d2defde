/*
 * Chart arithmetic without a window: pie marks with rounded percentages, page counts and the
 * automatic value axis.
 */
#include "platform/plot/PlotRules.h"

#include <QtMath>
#include <algorithm>
#include <limits>

namespace plot {

QList<TPieMark> PieMarks(const QList<double> &values, const QStringList &labels)
{
    QList<TPieMark> marks;
    double sum = 0;
    for (int i = 0; i < values.size(); ++i) {
        if (values[i] > 0) {
            sum += values[i];
            marks.append({i, values[i], labels.value(i), QString()});
        }
    }
    std::stable_sort(marks.begin(), marks.end(),
                     [](const TPieMark &a, const TPieMark &b) { return a.value > b.value; });
    for (TPieMark &m : marks)
        m.text = m.label + QLatin1Char(' ') + QString::number(qRound(m.value * 100.0 / sum)) + QLatin1Char('%');
    return marks;
}

int PageCount(int positions, int perPage)
{
    if (perPage <= 0 || positions <= perPage)
        return 1;
    // Rounds up: 25 positions at 10 a page make 3 pages.
    return (positions + perPage - 1) / perPage;
}

int ClampPage(int page, int positions, int perPage)
{
    return std::clamp(page, 1, PageCount(positions, perPage));
}

TAxisRange CountAxis(double largest)
{
    TAxisRange r;
    if (!(largest > 0))
        return r;
    // Steps of 1, 2 or 5 times a power of ten, about five to ten of them.
    const double rough = largest / 5.0;
    // For a largest value of 37, rough is 7.4 and power is 1; the steps 1, 2 and 5 fall short, so
    // the step is 10 and max is (3 + 1) × 10 = 40.
    double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (double f : {1.0, 2.0, 5.0, 10.0}) {
        step = f * power;
        if (step >= rough)
            break;
    }
    r.step = std::max(1.0, step);
    r.max = (std::floor(largest / r.step) + 1) * r.step;
    return r;
}

bool StepBeforeRange(const TAxisRange &from, const TAxisRange &to)
{
    auto ticks = [](const TAxisRange &span, const TAxisRange &step) {
        return step.step > 0 ? (span.max - span.min) / step.step : std::numeric_limits<double>::infinity();
    };
    // The left side counts the ticks with the old range and the new step; the right side counts
    // the new range with the old step.
    return ticks(from, to) <= ticks(to, from);
}

}  // namespace plot
