#pragma once
// The five launchers of the main window's two quick search panels. A launcher
// shows its search window under its own name; under "Reset" (the caption the
// window gives it when shown) it ends that search mode. One row per launcher
// serves the launcher's click and the search window's Cancel alike.
#include <QList>
#include <QString>
#include <QStringList>

namespace ui {
class TForm;
}

namespace search {

struct TLauncher {
    QString button;        // object name of the main window's button
    QString ownName;       // its caption when ready
    QStringList siblings;  // the other launchers of its panel, disabled while it is in use
    QString window;        // object name of its search window
    QString questionName;  // how the reset question names the search

    // The launchers of its panel, itself included, in the panel's order.
    QStringList Panel() const;
};

const QList<TLauncher> &SearchLaunchers();
// The row of a launcher button or of a search window (by object name); null when none.
const TLauncher *LauncherOf(const QString &buttonOrWindow);

// The search window a launcher shows.
ui::TForm *SearchWindowOf(const TLauncher &launcher);

// The caption a launcher shows while its search is open or its result stands.
QString LauncherResetCaption();
// The question a launcher asks when it ends its search mode.
QString LauncherResetQuestion(const TLauncher &launcher);

}  // namespace search
