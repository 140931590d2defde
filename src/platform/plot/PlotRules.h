#pragma once
// The rules of the charts that need no window: pie marks, pages of positions,
// the automatic value axis and the order in which an axis takes a new one.
#include <QList>
#include <QString>
#include <QStringList>

namespace plot {

// One slice of a pie as it is drawn.
struct TPieMark {
    int index = 0;      // position of the value as it was given
    double value = 0;
    QString label;      // the label as given
    QString text;       // the mark: label, one blank, whole percentage, "%"
};

// The slices in drawing order: largest value first, equal values in the order
// given. A slice without a positive value has no area and gets no mark; when
// nothing is positive the list is empty.
QList<TPieMark> PieMarks(const QList<double> &values, const QStringList &labels);

// Pages of a paged chart, counted from 1; an empty chart has one page.
// perPage 0 puts every position on one page.
int PageCount(int positions, int perPage);
int ClampPage(int page, int positions, int perPage);

struct TAxisRange {
    double min = 0;
    double max = 1;
    double step = 1;
};

// A value axis from 0 with whole, round steps that leaves room above the
// largest value for its mark.
TAxisRange CountAxis(double largest);

// A value axis lays out a label for every tick of each state it passes
// through, also the one between its new range and its new step. So a change
// of both goes the way whose state between has fewer ticks, never more than
// the larger of the two axes has: true when the new step goes first (always
// from an axis without a step).
bool StepBeforeRange(const TAxisRange &from, const TAxisRange &to);

}  // namespace plot
