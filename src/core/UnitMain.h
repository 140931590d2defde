#pragma once
// The main window: start caption, connection step, menus, shut-down, and the
// members every window of the program reads or sets.
#include <QHash>
#include <QList>
#include <QString>

#include "ui/Calendar.h"
#include "ui/Form.h"
#include "ui/Timer.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTextEdit;
class QWidget;
namespace db {
class TTable;
}

class TFormMain : public ui::TForm {
    Q_OBJECT
public:
    TFormMain();
    void FormCreate() override;

    // Members used across the program.
    QString StartDir;
    long long SettingsFileHandle = 0;
    unsigned char DbConnected = 0;
    int TimePatternCount = 0;
    unsigned char PrinterReady = 0;
    unsigned char TermTextActive = 0;
    unsigned char LinePrnCreated = 0;

    ui::TCalendar *CCalendar1;
    ui::TTimer *TimerDBcon;

    QMenuBar *MainMenu1;
    QMenu *PopupMenu1;
    QMenu *PopupMenu2;
    QWidget *Client;  // the 688 x 465 client area under the menu bar
    QLabel *Image1;

    // Credits display (reset by the shut-down and by ResetMainView).
    QTextEdit *Memo1;
    QTextEdit *Memo2;
    ui::TTimer *Timer00, *Timer01, *Timer02, *Timer1, *Timer2, *Timer3, *Timer4, *Timer5, *Timer6;
    QList<ui::TTimer *> CreditTimers() const;

    // Menu items by their names ("Naction", "NIDSearch", ...). A heading or
    // sub-heading is the action of its menu.
    QAction *Item(const QString &name) const;
    QMenu *SubMenu(const QString &name) const;
    // The eight main menu headings, in menu order.
    QList<QAction *> Headings() const;
    QList<QAction *> SearchPopupItems() const;  // NIDSearch, NSCSearch, NDBStatus, NSchedule

    static QString StartCaption();
    static QString ConnectedCaption();

    // One-second connection step.
    void TimerDBconTimer();
    void NexitClick();
    // Clears the credit memos and stops their timers.
    void ResetCredits();

    // File checks of the connection step: the message of the first missing file, or empty.
    static QString FirstMissingTableMessage(const QString &startDir);
    static QList<QPair<QString, QString>> TableFileChecks();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void BuildMenus();
    void RunConnectionStep();
    QHash<QString, QAction *> items_;
    QHash<QString, QMenu *> menus_;
};

extern TFormMain *FormMain;

// The common failure path of table work: hides the progress window, closes the
// handler's tables, shows the protection message, hides the handler's window,
// clears the connected flag and shows the main window (which reconnects).
void DatabaseProtectionRecovery(QWidget *ownWindow, const QList<db::TTable *> &tables,
                                const QString &message = QString());
QString DatabaseProtectionMessage();

// The application's standard display of an error that escaped a handler.
void ShowApplicationError(const QString &text);
