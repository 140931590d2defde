/*
 * Chooses the maxima of the three registration gauges from their counts. Each column has a ladder
 * of seven rungs, each an open range of counts with the maximum it gives. GaugeStep scans a column
 * for the first rung whose range holds a count, and GaugeStepMaximum reads the maximum of a
 * 1-based step. ApplyGaugeLadder does this for employed, departed and all in that order, so the
 * last column that finds a step sets the message step.
 */
#include "search/StatusGauges.h"

#include <array>

namespace search {

namespace {

// One rung of a ladder; below 0 marks the top rung, which has no upper bound.
struct TRung {
    int above;    // the count must be greater than this
    int below;    // and less than this (0: no upper bound)
    int maximum;
};

using TColumn = std::array<TRung, 7>;

// A count equal to a bound matches neither neighbour. An employed count of 300 is not above 300
// for rung 2 and not below 300 for rung 1, so it gets step 0.
const TColumn kEmployed{{{121, 300, 300}, {300, 500, 500}, {500, 1000, 1000}, {1000, 2000, 2000},
                         {2000, 3000, 3000}, {3000, 4000, 4000}, {5000, 0, 10000}}};
const TColumn kDeparted{{{360, 1000, 1000}, {1000, 1500, 1500}, {1500, 3000, 3000}, {3000, 5000, 5000},
                         {5000, 10000, 10000}, {10000, 15000, 15000}, {15000, 0, 20000}}};
const TColumn kAll{{{1000, 3000, 3000}, {3000, 5000, 5000}, {5000, 10000, 10000}, {10000, 15000, 15000},
                    {15000, 20000, 20000}, {20000, 25000, 25000}, {25000, 0, 30000}}};

// TGaugeColumn::All, and any value not listed, falls through to kAll.
const TColumn &Column(TGaugeColumn c)
{
    switch (c) {
    case TGaugeColumn::Employed:
        return kEmployed;
    case TGaugeColumn::Departed:
        return kDeparted;
    case TGaugeColumn::All:
        break;
    }
    return kAll;
}

}  // namespace

int GaugeStep(TGaugeColumn column, int count)
{
    const TColumn &rungs = Column(column);
    for (int i = 0; i < int(rungs.size()); ++i) {
        const TRung &r = rungs[i];
        if (count > r.above && (r.below == 0 || count < r.below))
            return i + 1;
    }
    return 0;
}

int GaugeStepMaximum(TGaugeColumn column, int step)
{
    // Step must be 1 to 7; there is no range check, so GaugeStep's 0 must not reach here.
    return Column(column)[step - 1].maximum;
}

QString GaugeStepMessage(int step)
{
    // The message uses the same step for all three columns, whichever column chose it.
    auto max = [step](TGaugeColumn c) { return QString::number(GaugeStepMaximum(c, step)); };
    return QStringLiteral("【ゲージ最大値設定（MAX値）】\r\n\r\n□ 就業中．．．") + max(TGaugeColumn::Employed) +
           QStringLiteral("件 MAX\r\n□ 退社済．．．") + max(TGaugeColumn::Departed) +
           QStringLiteral("件 MAX\r\n\r\n■ 全件数．．．") + max(TGaugeColumn::All) +
           QStringLiteral("件 MAX\r\n\r\n◎ 以上MAX値設定時，データ登録状況評価．\r\n");
}

// Example: employed 450, departed 100, all 2000. Employed gets step 2 (maximum 500). Departed gets
// no step and keeps 360. All gets step 1 (maximum 3000), and because All comes last the message
// step is 1.
TGaugeLadderResult ApplyGaugeLadder(const TGaugeMaxima &current, int employed, int departed, int all)
{
    TGaugeLadderResult result{current, 0};
    const std::array<std::pair<TGaugeColumn, int *>, 3> gauges{{{TGaugeColumn::Employed, &result.maxima.employed},
                                                                {TGaugeColumn::Departed, &result.maxima.departed},
                                                                {TGaugeColumn::All, &result.maxima.all}}};
    const std::array<int, 3> counts{employed, departed, all};
    for (int i = 0; i < 3; ++i) {
        const int step = GaugeStep(gauges[i].first, counts[i]);
        if (step == 0)
            continue;
        *gauges[i].second = GaugeStepMaximum(gauges[i].first, step);
        result.messageStep = step;
    }
    return result;
}

}  // namespace search
