#pragma once
// The main window: start caption, connection step, menus, shut-down, and the
// members every window of the program reads or sets.
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

#include "core/MainState.h"
#include "platform/ui/Calendar.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"

class QAbstractButton;
class QAction;
namespace search {
struct TLauncher;
}
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QWidget;
namespace ui {
class TGauge;
class TPanel;
}
namespace db {
class TTable;
}

// The members other windows use (StartDir, DbConnected, CCalendar1, ...) are
// those of TMainState, where the windows reach them.
class TFormMain : public ui::TForm, public TMainState {
    Q_OBJECT
public:
    TFormMain();
    void FormCreate() override;

    ui::TTimer *TimerDBcon;

    QMenuBar *MainMenu1;
    QMenu *PopupMenu1;
    QMenu *PopupMenu2;
    QWidget *Client;  // the 688 x 465 client area under the menu bar
    QLabel *Image1;

    // Quick search and status controls on the picture, hidden until used.
    ui::TPanel *PnlSetTargetID;
    QLineEdit *EditGetID;
    QComboBox *CmbBoxIdHead;
    ui::TPanel *PnlSearch;
    QPushButton *SpedBtnStart;
    QPushButton *SpedBtnReset;
    ui::TPanel *PnlScSearch;
    QPushButton *SpedBtnName;
    QPushButton *SpedBtnTel;
    QPushButton *SpedBtnHandy;
    ui::TPanel *PnlSchedule;
    QPushButton *SpeedBtnNe;
    QPushButton *SpeedBtnId;
    ui::TPanel *PnlT1, *PnlT2, *PnlT3, *PnlA1, *PnlA2, *PnlB1, *PnlB2, *PnlC1, *PnlC2;
    ui::TGauge *CGaugeA, *CGaugeB, *CGaugeC;
    QProgressBar *ProgressBar1;
    QList<QWidget *> QuickControls() const;
    QList<QWidget *> StatusControls() const;  // the registration status view

    // Credits display (reset by the shut-down and by ResetMainView).
    QTextEdit *Memo1;
    QTextEdit *Memo2;
    ui::TTimer *Timer00, *Timer01, *Timer02, *Timer1, *Timer2, *Timer3, *Timer4, *Timer5, *Timer6;
    QList<ui::TTimer *> CreditTimers() const;

    // Menu items by their names ("Naction", "NIDSearch", ...). A heading or
    // sub-heading is the action of its menu. A name that is none throws
    // std::logic_error, as SubMenu does for a name that is no menu.
    QAction *Item(const QString &name) const override;
    QAbstractButton *Button(const QString &name) const override;
    QMenu *SubMenu(const QString &name) const;
    // The eight main menu headings, in menu order.
    QList<QAction *> Headings() const;
    QList<QAction *> SearchPopupItems() const;  // NIDSearch, NSCSearch, NDBStatus, NSchedule

    static QString StartCaption();
    static QString ConnectedCaption();

    // One-second connection step.
    void TimerDBconTimer() override;
    void StartConnectionStep() override;
    void ShutDown() override;

    // Undoes the quick displays: credits, search panels, gauges, search text.
    void ResetMainView();
    // The password gate: false (and the prompt shown) while the lock is on.
    bool PasswordGateOpen();

    // Heading checks, run when a heading's menu opens.
    void NactionClick();
    void NinitClick();
    void NmastaClick();
    void NscheduClick();
    void NsearchClick();
    void NprintClick();
    void NfuncClick();
    void NkovinfoClick();
    void N30Click();
    void N19Click();

    // Menu items.
    void NdrawClick();
    void NexitClick();
    void Nsche1Click();
    void Nsche2Click();
    void N17Click();
    void Nzip1Click();
    void Nzip2Click();
    void NpassSetClick();
    void Nmasta1Click();
    void NmastaViewClick();
    void NkindClick();
    void NsectionClick();
    void NageClick();
    void N5Click();
    void NscheListClick();
    void NscheGraphClick();
    void N28Click();
    void NgraphClick();
    void Ngraph2Click();
    void NMprintCrlClick();
    void N24Click();
    void N27Click();
    void N44Click();
    void N42Click();
    void NhelpClick();

    // Information dialogs and the credits animation.
    void Nkov01Click();
    void Nkov02Click();
    void Nkov03Click();
    void Nkov04Click();
    void Version1Click();
    void N7Click();
    void N_KOVClick();
    void Timer00Timer();
    void Timer01Timer();
    void Timer02Timer();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void Timer5Timer();
    void Timer6Timer();
    static QString InformationText(const QString &item);

    // Picture menu and search text menu.
    void NResetClick();
    void NIDSearchClick();
    void NSCSearchClick();
    void NScheduleClick();
    void NDBStatusClick();
    void N53Click();
    void NselectAllClick();
    void NpopCopyClick();
    void NprinterSetClick();
    void NprintOutClick();
    void N55Click();

    // Direct ID search.
    void CmbBoxIdHeadChange();
    void SpedBtnStartClick();
    void SpedBtnResetClick();
    // The five launchers of the quick search panels, one row of SearchLaunchers() each.
    void LauncherClick(const search::TLauncher &launcher);

    static QString EmptyMasterRefusal();
    static QString EmptyScheduleRefusal();
    static QString BackupPasswordNotice();
    // Clears the credit memos and stops their timers.
    void ResetCredits();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void BuildMenus();
    void BuildQuickControls();
    void ConnectHandlers();
    // Runs a heading's check on its open menu, and opens the menu again when
    // the check's message closed it.
    void RunHeadingCheck(QMenu *menu, void (TFormMain::*check)());
    void ReopenMenu(QMenu *menu);
    bool reopening_ = false;
    int MasterCount();
    // The empty-master refusal: false (after its message) when the master holds no record.
    bool MasterHasRecords();
    void HideAndShow(ui::TForm *window);
    void ShowSearchPanel(const QString &tickItem, const std::function<void()> &show);
    void ShowInformation(const QString &item, ui::MsgType type, bool tick);
    void CreditStep(ui::TTimer *self, QTextEdit *memo, const QStringList &lines, ui::TTimer *next);
    // False when the step stopped at a missing or unusable table file.
    bool RunConnectionStep();
    void ShowUnconnected();
    QHash<QString, QAction *> items_;
    QHash<QString, QMenu *> menus_;
};

extern TFormMain *FormMain;
