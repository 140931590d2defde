#include "PrintRun.h"

#include "UnitBar.h"
#include "report/Report.h"
#include "ui/Dialogs.h"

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
