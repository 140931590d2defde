#pragma once
// What the chart views' commands share: the period-setting check and the
// same-month question before a day picker opens, the report of differing
// periods in the processed-employees list, and the tick of a main-menu item.
#include <QList>
#include <QStringList>
#include <functional>

#include "charts/StaffGathering.h"
#include "platform/ui/Dialogs.h"

class QAction;
class QWidget;
class TDayPickerWindowBase;
namespace ui {
class TForm;
}

namespace charts {

// The first gathered employee's period as a view keeps it for the titles of
// its day redraws and the months of its day picker.
struct TKeptPeriod {
    short StartMonth = 0;
    short EndMonth = 0;
    int StartYear = 0;
    int EndYear = 0;
    // Taken from a run that gathered someone; a run without anyone keeps the last.
    void Keep(const TGatherResult &result);
};

// A gathering as a view's main-menu command runs it: the main window hidden,
// the progress window shown, the view's report made (prepare), the tables
// walked into the slot grids of FormData and the grids the steps name, the
// view's closing step, and (within the limit) the period-mismatch check. A
// table failure ends in the recovery over the four time-band tables; ok false.
struct TGatheredRun {
    bool ok = false;
    TGatherResult result;
    QStringList mismatches;
};
TGatheredRun GatherForView(QWidget *view, TGathering steps, const std::function<void()> &prepare,
                           const std::function<void(const TGatherResult &)> &closing = {});
// The end of a run that gathered within the limit: the differing periods
// listed, the menu item ticked, the progress window hidden, the view shown
// with its day commands on (off after a mismatch, which is then reported).
void ShowGatheredView(ui::TForm *view, const QString &menuItem, const QStringList &mismatches,
                      const QList<QAction *> &dayCommands);

// The period-setting check (its refusal shown as `refusal`), then, until the
// question has been answered once, the same-month question; then the picker.
void OpenDayPicker(unsigned char &monthAsked, TDayPickerWindowBase *picker, ui::MsgType refusal);
// The message of "開始・終了月確認ﾒｯｾｰｼﾞ有効".
void AskMonthAgain(unsigned char &monthAsked);

// The processed-employees list emptied and filled with the IDs of the check.
void ListMismatches(const QStringList &ids);
// The error box of differing periods, then the list headed and shown.
void ShowMismatches();

// Ticks a main-menu item (it stays ticked).
void TickMainItem(const QString &name);

// A gathering into FormData's working grids begins: from here on their rows
// are the new gathering's, whatever a view's leaving left to do.
void GatheringBegins();
// The part of a view's leaving that nobody waits for: the view emptied (its
// text, chart or counts) and the gathered rows freed. At 30,000 employees
// that takes longer than the window system takes to put the main window up,
// and done in the hide it left the screen empty meanwhile. So it runs once
// the event loop is back, after the main window is drawn: the view emptied
// only while it is still hidden, the rows freed only when no gathering began
// in between.
void AfterLeaving(ui::TForm *view, std::function<void()> emptyView);

}  // namespace charts
