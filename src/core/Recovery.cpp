/*
 * Runs table work so that only db::EDatabaseError is caught and passed to a chosen failure path,
 * and builds those paths: the protection recovery, a plain message, or the table layer's own text.
 * The protection recovery closes the tables and returns to the main window with DbConnected
 * cleared.
 */
#include "core/Recovery.h"

#include <QWidget>

#include "core/MainState.h"
#include "core/UnitBar.h"
#include "platform/db/Table.h"
#include "platform/host/RegularFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

namespace core {

bool RunTableWork(const std::function<void()> &work, const FailurePath &onFailure)
{
    try {
        work();
        return true;
    } catch (const db::EDatabaseError &e) {
        onFailure(e);
        return false;
    }
}

FailurePath ProtectionRecovery(QWidget *ownWindow, const QList<db::TTable *> &tables, const QString &message)
{
    // The lambda copies the window pointer, the table list and the message, so the path can
    // outlive the caller's list.
    return [=](const db::EDatabaseError &) { DatabaseProtectionRecovery(ownWindow, tables, message); };
}

FailurePath ShowFailure(const QString &message)
{
    return [message](const db::EDatabaseError &) { ui::ShowMessage(message); };
}

FailurePath ShowTableError()
{
    return [](const db::EDatabaseError &e) { ShowApplicationError(e.message()); };
}

db::TTable *ReportOtherThanAFile(const QList<db::TTable *> &tables)
{
    // The loop stops at the first table for which OtherThanAFileAt names a path, so later tables
    // are never checked.
    for (db::TTable *t : tables)
        if (const QString name = db::OtherThanAFileAt(t->Database()->FilePath(t->Definition().fileName));
            !name.isEmpty()) {
            qWarning("%s", qPrintable(host::NotARegularFileAt(name)));
            return t;
        }
    return nullptr;
}

}  // namespace core

QString DatabaseProtectionMessage()
{
    return QStringLiteral("データベース保護のため，一旦当該ソフトウェアを終了することを推奨します．．．\r\n\r\nメインフォームに戻ります．");
}

void DatabaseProtectionRecovery(QWidget *ownWindow, const QList<db::TTable *> &tables, const QString &message)
{
    if (FormBar)
        FormBar->Hide();
    for (db::TTable *t : tables) {
        t->SetActive(false);
        t->Close();
    }
    ui::ShowMessage(message.isEmpty() ? DatabaseProtectionMessage() : message);
    if (ownWindow)
        ownWindow->hide();
    // Cleared before the main window is shown, so its show starts the connection step again.
    if (MainState)
        MainState->DbConnected = 0;
    ui::TForm::ShowMainForm();
}

void ShowApplicationError(const QString &text)
{
    ui::MessageDlg(text, ui::MsgType::Error, ui::mbOK);
}
