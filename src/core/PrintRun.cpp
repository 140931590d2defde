#include "core/PrintRun.h"

#include "core/UnitBar.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

bool PrintReport(report::Report &report)
{
    if (FormBar)
        FormBar->Show();
    const report::PrintResult result = report.Print();
    if (FormBar)
        FormBar->Hide();
    if (!result.ok)
        ui::MessageDlg(result.error, ui::MsgType::Error, ui::mbOK);
    return result.ok;
}
