#include "core/PrintRun.h"

#include "core/UnitBar.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

bool PrintReport(report::Report &report)
{
    return PrintReport(report, [](const report::PrintResult &result) {
        ui::MessageDlg(result.error, ui::MsgType::Error, ui::mbOK);
    });
}

bool PrintReport(report::Report &report, const std::function<void(const report::PrintResult &)> &onFailure)
{
    if (FormBar)
        FormBar->Show();
    const report::PrintResult result = report.Print();
    if (FormBar)
        FormBar->Hide();
    if (!result.ok)
        onFailure(result);
    return result.ok;
}
