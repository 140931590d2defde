#include "platform/ui/ApplicationSetUp.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/ui/Dialogs.h"
#include "platform/host/Fonts.h"
#include "platform/ui/LineEditRepair.h"
#include "platform/ui/WidgetStyle.h"

namespace ui {

QString ApplicationTitle() { return QStringLiteral("Dienvo Ver.1.0"); }

void SetUpApplication()
{
    // The name alone: a display name would be added to every title bar after
    // the caption the window gives itself.
    QApplication::setApplicationName(ApplicationTitle());
    // The main window's close ends the program; hiding it while a function runs does not.
    QApplication::setQuitOnLastWindowClosed(false);
    host::InstallFontSubstitutions();
    InstallWidgetStyle();
    Dialogs::Instance().SetApplicationTitle(ApplicationTitle());
    InstallLineEditRepair();
    // Qt's own dialogs (printer, colour, font, folder) speak Japanese like the rest.
    // Never destroyed: its destructor would take it out of the application
    // and tell every window the language changed, also from exit() (the
    // display's end calls it) with the windows and Qt's own statics half gone.
    static QTranslator *const qtJapanese = new QTranslator;
    if (qtJapanese->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtJapanese);
}

}  // namespace ui
