#pragma once
// The day picker of the time-band chart.
#include "charts/DayPickerWindowBase.h"

class TFormTTSet2 : public TDayPickerWindowBase {
    Q_OBJECT
public:
    TFormTTSet2();

    // Redraws both time-band charts for the picked day.
    void PlotDayTimeBands();

protected:
    ui::TForm *View() const override;
    const charts::TKeptPeriod &Period() const override;
    void Render() override { PlotDayTimeBands(); }
};

extern TFormTTSet2 *FormTTSet2;
