#include <QApplication>
#include <QDir>

#include "app/AppObjects.h"
#include "app/UnitMain.h"
#include "core/Recovery.h"
#include "core/StartRecovery.h"
#include "platform/db/Table.h"
#include "platform/ui/ApplicationSetUp.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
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
