/*
 * Redraws the time-band text view for the day chosen in the picker. View and Period tell the
 * picker base that this picker serves FormTerm and the period that FormTerm keeps.
 */
#include "charts/UnitTTSet.h"

#include "charts/TimeBandRules.h"
#include "charts/UnitTerm.h"
#include "charts/ViewPasses.h"
#include "core/UnitBar.h"
#include "core/UnitData.h"
#include "platform/ui/Dialogs.h"

TFormTTSet *FormTTSet = nullptr;

TFormTTSet::TFormTTSet() : TDayPickerWindowBase(QStringLiteral("FormTTSet")) {}

ui::TForm *TFormTTSet::View() const
{
    return FormTerm;
}

const charts::TKeptPeriod &TFormTTSet::Period() const
{
    return *FormTerm;
}

void TFormTTSet::RenderDayTimeBandText()
{
    FormBar->Show();
    // The grid rows are rewritten one by one, so rows redrawn before an unreadable band stay
    // changed while the view keeps its previous lines.
    try {
        const QStringList lines = charts::RedrawDayText(*FormData->StringGridGraph, *FormData->StringGridDay,
                                                        *FormData->StringGridTime, PickedDay, StartMonthPick == 1);
        const int month = PickedMonth();
        FormTerm->SetLines(charts::TimeBandText(charts::DayTitle(PickedYear(), month, PickedDay), lines));
    } catch (const charts::EBandText &) {
        ui::MessageDlg(DayRedrawError(), ui::MsgType::Error, ui::mbOK);
    }
    // Runs after both success and error.
    Finish();
}
