#include "charts/UnitTTSet.h"

#include "charts/TimeBandRules.h"
#include "charts/UnitTerm.h"
#include "charts/ViewPasses.h"
#include "core/UnitBar.h"
#include "core/UnitData.h"
#include "platform/ui/Dialogs.h"

TFormTTSet *FormTTSet = nullptr;

TFormTTSet::TFormTTSet() : TDayPickerWindow(QStringLiteral("FormTTSet")) {}

ui::TForm *TFormTTSet::View() const
{
    return FormTerm;
}

void TFormTTSet::Period(int &startYear, int &startMonth, int &endYear, int &endMonth) const
{
    startYear = FormTerm->StartYear;
    startMonth = FormTerm->StartMonth;
    endYear = FormTerm->EndYear;
    endMonth = FormTerm->EndMonth;
}

void TFormTTSet::RenderDayTimeBandText()
{
    FormBar->Show();
    try {
        const QStringList lines = charts::RedrawDayText(*FormData->StringGridGraph, *FormData->StringGridDay,
                                                        *FormData->StringGridTime, PickedDay, StartMonthPick == 1);
        const int month = PickedMonth(FormTerm->StartMonth, FormTerm->EndMonth);
        FormTerm->SetLines(charts::TimeBandText(charts::DayTitle(PickedYear(), month, PickedDay), lines));
    } catch (const charts::EBandText &) {
        ui::MessageDlg(DayRedrawError(), ui::MsgType::Error, ui::mbOK);
    }
    Finish();
}
