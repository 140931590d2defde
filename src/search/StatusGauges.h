#pragma once
// The registration status gauges' maxima: a ladder of steps that each gauge
// climbs as its count grows, and the message that names the maxima of the
// step chosen.
#include <QString>

namespace search {

// The maxima of the three gauges: employed, departed, all records.
struct TGaugeMaxima {
    int employed = 120;
    int departed = 360;
    int all = 1000;
    bool operator==(const TGaugeMaxima &) const = default;
};

enum class TGaugeColumn { Employed, Departed, All };

// The step (1 to 7) of the column whose range holds the count, both bounds
// excluded (the top step holds every count above its bound); 0 when none does.
int GaugeStep(TGaugeColumn column, int count);
// The maximum that a step gives the column's gauge.
int GaugeStepMaximum(TGaugeColumn column, int step);
// The message of a step (1 to 7).
QString GaugeStepMessage(int step);

struct TGaugeLadderResult {
    TGaugeMaxima maxima;  // a gauge whose count no step holds keeps its maximum
    int messageStep = 0;  // the step chosen last (all over departed over employed); 0: no message
};

// Applies the ladder to the three counts, starting from the current maxima.
TGaugeLadderResult ApplyGaugeLadder(const TGaugeMaxima &current, int employed, int departed, int all);

}  // namespace search
