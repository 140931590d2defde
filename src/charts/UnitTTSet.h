#pragma once
// The day picker of the time-band text view.
#include "charts/DayPickerWindowBase.h"

class TFormTTSet : public TDayPickerWindowBase {
    Q_OBJECT
public:
    TFormTTSet();

    // Redraws the text view for the picked day.
    void RenderDayTimeBandText();

protected:
    ui::TForm *View() const override;
    const charts::TKeptPeriod &Period() const override;
    void Render() override { RenderDayTimeBandText(); }
};

extern TFormTTSet *FormTTSet;
