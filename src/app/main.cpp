#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

#include "app/AppObjects.h"
#include "app/UnitMain.h"
#include "core/Recovery.h"
#include "core/StartRecovery.h"
#include "platform/db/Table.h"
#include "platform/ui/ApplicationSetUp.h"

namespace {

// The handler in place before the application is made (Qt's own).
QtMessageHandler qtHandler = nullptr;

// Qt ends the process with abort() (a core dump) on a fatal message, and
// raises one inside QApplication's constructor when no display answers.
// Ending there is as when the display goes away later: Qt's words on the
// standard error output, status 1. Nothing of the program exists yet (no
// window, no folder taken), and the application is half made: _Exit runs no
// exit handler or static's destructor that could reach it.
void EndOnFatalWhileStarting(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    qtHandler(type, context, message);
    if (type == QtFatalMsg) {
        std::fflush(nullptr);
        std::_Exit(1);
    }
}

}  // namespace

int main(int argc, char *argv[])
{
    // For the constructor only: a fatal message later aborts as Qt makes it.
    qtHandler = qInstallMessageHandler(EndOnFatalWhileStarting);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    ui::SetUpApplication();
    // The tables' rows are read while nobody waits (tests read them when used).
    db::TDatabase::SetIdleReading(true);

    int rc = 0;
    try {
        // Before any window reads a settings file or opens a table.
        core::OpenStartFolder(QDir::currentPath());
        CreateApplicationObjects();
        FormMain->Show();
        rc = app.exec();
    } catch (const std::exception &e) {
        ShowApplicationError(QString::fromStdString(e.what()));
        rc = 1;
    }
    DestroyApplicationObjects();
    core::CloseStartFolder();
    return rc;
}
