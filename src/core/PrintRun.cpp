/*
 * Shows the progress window while report.Print runs, when FormBar exists, then reports a failure
 * in a message box and returns whether the print succeeded.
 */
#include "core/PrintRun.h"

#include "core/UnitBar.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

bool PrintReport(report::Report &report, const QString &failureMessage)
{
    if (FormBar)
        FormBar->Show();
    const report::PrintResult result = report.Print();
    if (FormBar)
        FormBar->Hide();
    if (!result.ok)
        ui::MessageDlg(failureMessage.isEmpty() ? result.error : failureMessage, ui::MsgType::Error, ui::mbOK);
    return result.ok;
}
