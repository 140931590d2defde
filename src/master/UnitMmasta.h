#pragma once
// The employee master form: one employee of kovsystemdb01 at a time in
// data-aware edits over a read-only grid of the whole master, with
// registration, editing, clearing, browsing, searching, status filters, the
// address and phone entry aids and the one-employee print.
#include "platform/ui/SelectCombo.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>
#include <functional>

#include "core/Recovery.h"
#include "master/MmastaRules.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Timer.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
namespace db {
class TTable;
class TDataSource;
}
namespace ui {
class TDBEdit;
class TDBGrid;
class TDBRadioGroup;
}

class TFormMmasta : public ui::TForm {
    Q_OBJECT
public:
    TFormMmasta();
    void FormCreate() override;

    // Menus.
    QMenuBar *MainMenu1;
    QAction *N23;       // プリンタ設定
    QAction *Nprint;    // 印刷
    QAction *N_back;    // 戻る
    QAction *NworkOn;   // 就業中限定表示
    QAction *NworkOff;  // 退社済限定表示
    QAction *Ndefault;  // 全件表示
    QMenu *PopupMenu1;  // clean-up
    QAction *N24;       // 消去実行
    QAction *N26;       // 実行時注意説明
    QMenu *PopupMenu2;  // search
    QAction *ID1;
    QAction *N1;
    QAction *N2;
    QAction *N7;
    QAction *N8;
    QAction *N15;

    // Tool bars.
    QFrame *ToolBar2;
    QToolButton *SpeedBtnClear;
    QToolButton *SpeedBtnNewRec;
    QToolButton *SpeedBtnEditRec;
    QToolButton *SpeedBtnHead;
    QToolButton *SpeedBtnTail;
    QToolButton *SpeedBtnBack;
    QToolButton *SpeedBtnNext;
    QFrame *ToolBar1;
    QToolButton *SpeedBtnSmasta;
    QToolButton *ToolBtnCleanUp;
    QProgressBar *ProgressBar1;
    QToolButton *ToolBtnSearch;
    QToolButton *SpeedBtnSearch;

    // Name group.
    ui::TPanel *PanelEscape;
    ui::TDBEdit *DBEditName1;
    ui::TDBEdit *DBEditName2;
    ui::TDBEdit *DBEditKana;
    ui::TPanel *PanelStatus;
    // Address group.
    ui::TPanel *PanelAddress;
    ui::TDBEdit *DBEditZip1;
    ui::TDBEdit *DBEditZip2;
    ui::TDBEdit *DBEditStay1;
    ui::TDBEdit *DBEditStay2;
    ui::TSelectCombo *ComboBoxZip1;   // prefectures
    ui::TSelectCombo *ComboBoxZip2;   // municipalities
    ui::TSelectCombo *ComboBoxZip3;   // localities of the postal table
    QProgressBar *ProgressBar2;
    // Phone group.
    ui::TPanel *PanelTel;
    ui::TDBEdit *DBEditTel;
    ui::TDBEdit *DBEditFax;
    ui::TDBEdit *DBEditHandy;
    QPushButton *BitBtnSupprt;
    // ID group.
    ui::TPanel *PanelID;
    ui::TSelectCombo *CmbBoxIdHead;
    ui::TDBEdit *DBEditID;
    QPushButton *BitBtnIdTail;
    // Sex group.
    ui::TPanel *PanelSex;
    ui::TSelectCombo *ComboBoxSex;
    ui::TDBEdit *DBEditSex;
    // Birth date group.
    ui::TPanel *PanelBirth;
    QLineEdit *MaskEditYear;
    ui::TSelectCombo *ComboBoxMonth;
    ui::TSelectCombo *ComboBoxDay;
    ui::TDBEdit *DBEditYear;
    ui::TDBEdit *DBEditMonth;
    ui::TDBEdit *DBEditDay;
    // Commuting group.
    QGroupBox *GroupBoxTrafic;
    ui::TSelectCombo *ComboBoxTrafic;
    ui::TDBEdit *DBEditTrafic;
    // Codes group.
    ui::TPanel *PanelContents;
    ui::TDBEdit *DBEditStoreID;
    ui::TDBEdit *DBEditCodeID;
    ui::TSelectCombo *ComBoxSection;  // departments, in the order of the department file
    ui::TDBEdit *DBEditSect;
    ui::TSelectCombo *ComBoxKind;
    ui::TDBEdit *DBEditKind;
    // Wage group.
    ui::TPanel *PanelBase;
    ui::TDBEdit *DBEditBase;
    // Status.
    ui::TDBRadioGroup *DBRadioGroup1;
    // Entry date group.
    ui::TPanel *PanelEnter;
    ui::TDBEdit *DBEditEnter;
    QPushButton *BitBtn1;

    ui::TDBGrid *DBGrid1;
    QFrame *StatusBar1;
    QString StatusPanel(int index) const;
    void SetStatusPanel(int index, const QString &text);

    ui::TTimer *Timer1;
    ui::TTimer *Timer2;

    // The ten input groups, switched on and off together.
    QList<QWidget *> InputGroups() const;
    // The fifteen data-aware edits that share DBEditIDKeyPress.
    QList<ui::TDBEdit *> KeyedEdits() const;
    // The colour the Edit Rec caption is painted in.
    QColor EditRecColor() const { return editRecColor_; }

    bool StatusTouchedFlag() const { return StatusTouched; }
    bool JustRegisteredFlag() const { return JustRegistered; }
    bool ReportCreatedFlag() const { return ReportCreated; }

    // Edit mode: the shown record has changes not yet posted, or the status
    // was set since the last show or Edit Rec.
    bool EditMode() const { return InEditMode(mmasta::EditModeTest::AnyChange); }
    // Edit mode as the given test sees it.
    bool InEditMode(mmasta::EditModeTest test) const;

    // Life of the form and leaving it.
    void N_backClick();
    // Navigation.
    void SpeedBtnHeadClick();
    void SpeedBtnTailClick();
    void SpeedBtnBackClick();
    void SpeedBtnNextClick();
    // The edited-record blink.
    void Timer1Timer();
    void Timer2Timer();
    void DBRadioGroup1Click();
    void DBGrid1MouseMove();
    void N23Click();
    void NprintClick();
    void BitBtnSupprtClick();
    void DBEditStay2Exit();

    // Field entry. The selection-only choices refuse typing themselves; sex,
    // commuting means, type, department and birth month and day write their
    // fields as they are picked.
    // A birth month or day needs a year first: false (after the message) while
    // none is shown, and the choice is dropped.
    bool BirthYearGiven(ui::TSelectCombo *choice);
    // The birth year check; false when the year was refused (its message shown).
    bool MaskEditYearExit();
    // True when the key was Enter: the focus moved on (running the year check) and the key is swallowed.
    bool MaskEditYearKeyPress(int key);
    void BitBtn1Click();
    // True when the key was Enter: the focus moved on and the key is swallowed.
    bool DBEditIDKeyPress(QWidget *edit, int key);

    // Registration.
    void SpeedBtnClearClick();
    void CmbBoxIdHeadChange();
    void BitBtnIdTailClick();
    void SpeedBtnNewRecClick();
    // Editing and clearing.
    void SpeedBtnEditRecClick();
    void N24Click();
    void N26Click();
    // Search and status filters.
    void ID1Click();
    void N1Click();
    void N2Click();
    void N7Click();
    void N8Click();
    void N15Click();
    void NworkOnClick();
    void NworkOffClick();
    void NdefaultClick();
    // Address entry assist.
    void ComboBoxZip1Change();
    void ComboBoxZip2Change();
    void ComboBoxZip3Change();
    void ComboBoxZip3Exit();

    // The record sheet print (a later report replaces this hand-over).
    void PrintRecordSheet();

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose() override;

private:
    void BuildMenus();
    void BuildToolBars();
    void BuildGroups();
    void Bind();

    db::TTable *Master() const;
    bool FlushEdits();
    void PutRecordInEdit();
    void SetField(const QString &field, const QString &value);
    // Puts the record into edit and sets the fields together, or none of
    // them: every text is checked first, so one a field refuses (a look-up
    // row stored with a character no stored text may hold) leaves the
    // record as it was.
    void SetFieldsTogether(const QList<QPair<QString, QString>> &texts);
    QString FieldText(const QString &field) const;
    // Field entry's table work: a field with no row to take it says so, any
    // other table error is shown as it is. False when the work failed.
    bool Try(const std::function<void()> &work);
    // A filter shows no record: the refusal is shown and true returned.
    bool NoRowShown();

    enum class Markers { Registration, EditRec, ClearAll };
    void WriteMarkers(Markers which, const QDate &today);

    void RefreshStatusDisplay(bool blackNon = false);
    void ShowStatus(const QString &status);
    void RecordRefresh();
    void ShowNumberAndTotal();
    void PaintEditRec(const QColor &c);
    void StepProgress(QProgressBar *bar);
    void SetBrowseCommands(bool on);
    void SetMainMenuItems(bool on);
    void ResetAddressCombos();
    void RestoreDesignTexts();
    static QString EmployeeCaption(const QString &surname, const QString &given);
    void MasterConnectionRecovery(const QString &code, bool full);
    // The hide's steps once a recovery has closed the tables.
    void LeaveAfterRecovery();
    // That recovery as the failure path of a handler's table work; the
    // handler's command button, when given, is enabled again first.
    core::FailurePath ConnectionFailure(const QString &code, bool full, QWidget *command = nullptr);
    // Search: the not-found message with the whole master shown again; and
    // the match of the filter just set, or that message when there is none.
    void ShowNoMatch(const QString &notFound);
    void FindFiltered(const QString &notFound);

    // The edit-mode refusal of a command, by the command's test: typed text
    // is taken into the record first; true when refused (its message shown).
    bool RefusedInEditMode(mmasta::EditModeTest test);
    // An edit that changed nothing is let go rather than posted.
    void LetGoUntouchedEdit();
    using Move = void (db::TTable::*)();
    void Navigate(Move move, bool testBegin, const QString &flagMessage, const QString &failCode);
    bool SearchRefused();
    void OneStepSearch(const QString &caption, const QString &prompt, const QString &field,
                       const QString &notFound, const QString &code, bool idPanels, bool nameCaption);
    void StatusFilter(const QString &status, QAction *tick);
    // Runs a filter switch on the master; a table failure ends in the
    // database protection recovery and false.
    bool SwitchFilter(const std::function<void(db::TTable *)> &work);
    void SetTicks(QAction *tick);

    bool StatusTouched = false;
    bool JustRegistered = false;
    bool ReportCreated = false;
    // The 表示 menu's ticked item: the view last switched to.
    QAction *viewTick_ = nullptr;

    QColor editRecColor_;
    QList<QLabel *> statusPanels_;
    bool bound_ = false;
};

extern TFormMmasta *FormMmasta;
