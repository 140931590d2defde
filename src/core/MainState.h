#pragma once
// The members of the main window (TFormMain) that the other windows read or
// set: its flags, the start folder, the start date, the printer setup, its
// menu items, the connection step and the shut-down. The main window is this
// object (it fills it when it is created); windows reach it here through
// MainState and never include the main window, which sits above them.
#include <QString>

class QAbstractButton;
class QAction;
class QTextEdit;
namespace ui {
class TCalendar;
}

class TMainState {
public:
    virtual ~TMainState();

    // The start folder: the working folder when the main window was created,
    // base of the table files and the settings files.
    QString StartDir;
    // The handle of the settings file being written, 0 otherwise.
    long long SettingsFileHandle = 0;
    // 1 after a connection step, 0 again after a recovery.
    unsigned char DbConnected = 0;
    // Time patterns loaded into FormData->StringGrid1 by the last connection step.
    int TimePatternCount = 0;
    // 1 once a printer setup was confirmed in this run; every print needs it.
    unsigned char PrinterReady = 0;
    // Which text view a chart print uses.
    unsigned char TermTextActive = 0;
    // 1 once the search text's line-print report exists.
    unsigned char LinePrnCreated = 0;
    // The program's date: the start date, never stepped, and the days of any month.
    ui::TCalendar *CCalendar1 = nullptr;
    // The search text: every search appends its report here; its pop-up
    // menu views, copies and prints it.
    QTextEdit *RichEditSearch = nullptr;

    // A menu item of the main window by its name ("NmastaView"); a name that
    // is no item throws std::logic_error.
    virtual QAction *Item(const QString &name) const = 0;
    void SetItemEnabled(const QString &name, bool on);
    // A button of the main window by its name ("SpedBtnTel"); a name that is
    // no button throws std::logic_error.
    virtual QAbstractButton *Button(const QString &name) const = 0;

    // The connection step (the one tick of the main window's TimerDBcon).
    virtual void TimerDBconTimer() = 0;
    // Starts the connection step again once the connection was lost, as the
    // main window's show does: a window whose recovery leaves the main window
    // visible (its show does not run) calls it after clearing DbConnected.
    virtual void StartConnectionStep() = 0;
    // Closes the main window: the tables are closed and the program ends.
    virtual void ShutDown() = 0;

    // The printer setup dialog; a confirmed one sets PrinterReady. True when confirmed.
    bool PrinterSetup();
    static QString PrinterNotReadyMessage();
};

// The main window's members; null until the main window is created.
extern TMainState *MainState;
