#include <QApplication>

#include "AppObjects.h"
#include "UnitMain.h"
#include "ui/Dialogs.h"
#include "ui/Fonts.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString title = QStringLiteral("Dienvo Ver.1.0");
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);
    // The main window's close ends the program; hiding it while a function runs does not.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::InstallFontSubstitutions();
    ui::Dialogs::Instance().SetApplicationTitle(title);

    int rc = 0;
    try {
        CreateApplicationObjects();
        FormMain->Show();
        rc = app.exec();
    } catch (const std::exception &e) {
        ShowApplicationError(QString::fromStdString(e.what()));
        rc = 1;
    }
    DestroyApplicationObjects();
    return rc;
}
