/*
 * Redraws the time-band chart for the day chosen in the picker. The same entries go into the
 * on-screen chart and the print's chart, so both show one day.
 */
#include "charts/UnitTTSet2.h"

#include "charts/TimeBandChart.h"
#include "charts/UnitGraph.h"
#include "charts/ViewPasses.h"
#include "charts/repUnitGraphG.h"
#include "core/UnitBar.h"
#include "core/UnitData.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Panel.h"

TFormTTSet2 *FormTTSet2 = nullptr;

TFormTTSet2::TFormTTSet2() : TDayPickerWindowBase(QStringLiteral("FormTTSet2")) {}

ui::TForm *TFormTTSet2::View() const
{
    return FormGraph;
}

const charts::TKeptPeriod &TFormTTSet2::Period() const
{
    return *FormGraph;
}

void TFormTTSet2::PlotDayTimeBands()
{
    FormBar->Show();
    QList<charts::TChartEntry> entries;
    bool readable = true;
    try {
        charts::DayChartEntries(*FormData->StringGridDay, *FormData->StringGridTime, *FormData->StringGridGraph,
                                PickedDay, StartMonthPick == 1, entries);
    } catch (const charts::EBandText &) {
        readable = false;
    }
    // The entries made before a band that cannot be read stay in the charts.
    charts::FillTimeBands(*FormGraph->Chart1, entries);
    // Report() makes the print on its first need, so the print's chart can be filled even before
    // anything has been printed.
    charts::FillTimeBands(*FormGraph->Report()->QRChart1, entries);
    // The title moves to the picked day only when every band was read; after an error the panel
    // keeps its former caption.
    if (readable) {
        const int month = PickedMonth();
        FormGraph->PanelMsg->SetCaption(charts::DayChartTitle(PickedYear(), month, PickedDay));
    } else {
        ui::MessageDlg(DayRedrawError(), ui::MsgType::Error, ui::mbOK);
    }
    Finish();
}
