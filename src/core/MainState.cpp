/*
 * Backs the global MainState pointer and the members other windows share; the destructor clears
 * that pointer only while it still names this object, and a confirmed printer setup sets
 * PrinterReady.
 */
#include "core/MainState.h"

#include <QAction>

#include "platform/ui/Dialogs.h"

TMainState *MainState = nullptr;

TMainState::~TMainState()
{
    if (MainState == this)
        MainState = nullptr;
}

void TMainState::SetItemEnabled(const QString &name, bool on) { Item(name)->setEnabled(on); }

bool TMainState::PrinterSetup()
{
    if (!ui::Dialogs::Instance().PrinterSetup())
        return false;
    PrinterReady = 1;
    return true;
}

QString TMainState::PrinterNotReadyMessage()
{
    return QStringLiteral("プリンタを有効 （動作可能状態） にしてください．．．\r\n\r\n- Marlune -");
}
