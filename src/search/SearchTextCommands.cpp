#include "search/SearchTextCommands.h"

#include <QAction>
#include <QTextEdit>

#include "core/MainState.h"
#include "platform/ui/Dialogs.h"
#include "search/repUnitLinePrn.h"

namespace search {

void PrinterSetupCommand()
{
    if (!MainState->PrinterSetup() && MainState->PrinterReady == 0)
        ui::MessageDlg(TMainState::PrinterNotReadyMessage(), ui::MsgType::Error, ui::mbOK);
}

void LinePrintCommand()
{
    QAction *item = MainState->Item(QStringLiteral("NprintOut"));
    item->setEnabled(false);
    // Enabled again on every way out, a failed print included.
    const struct Enable {
        QAction *item;
        ~Enable() { item->setEnabled(true); }
    } enable{item};
    if (MainState->PrinterReady == 0) {
        ui::MessageDlg(TMainState::PrinterNotReadyMessage(), ui::MsgType::Error, ui::mbOK);
        return;
    }
    if (MainState->LinePrnCreated == 0 || !QRListFormLinePrn) {
        // Kept with the search text it prints, until the program ends.
        QRListFormLinePrn = new TQRListFormLinePrn(MainState->RichEditSearch, MainState->RichEditSearch->document());
        MainState->LinePrnCreated = 1;
    }
    QRListFormLinePrn->Print();
}

}  // namespace search
