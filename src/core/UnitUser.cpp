/*
 * Shows the work-schedule history table and, in maintenance mode, deletes it. The radio group
 * picks a selection by ID, start year, start year-month or all records. Each choice shows only its
 * own inputs; the view button then filters the table through ShowRecords and Select, keeps the
 * count in HitCount and locks the inputs until a reset. Deletion is offered only after the
 * all-records choice while Maintenance is set, and it removes HitCount records in one commit. All
 * table work runs through Trap, which hands a failure to the protection recovery for the history
 * table.
 */
#include "core/UnitUser.h"

#include <QComboBox>
#include <QGroupBox>
#include <limits>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/EmployeeTables.h"
#include "core/UnitBar.h"
#include "core/UnitDataModule.h"
#include "core/UnitLog.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Calendar.h"
#include "platform/ui/Typing.h"
#include "core/MainState.h"
#include "core/Recovery.h"
#include "core/Tables.h"
#include "platform/ui/Combo.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventRoute.h"
#include "platform/ui/Gauge.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/ResizeKit.h"

TFormUser *FormUser = nullptr;

namespace {

// Follows the order of RadioGroup1's items, so ItemIndex can be compared with these values
// directly.
enum Choice { ById = 0, ByYear = 1, ByYearMonth = 2, All = 3 };

// Ninety-six hyphens form the rule printed above and below the deletion report.
const QString kHyphens96(96, QLatin1Char('-'));
const QString kNoHistory = QStringLiteral(" 件．．．履歴データ無し");

// The only table this window reads, filters or deletes from.
db::TTable *history() { return DataModule1->vuvadovudor20b; }

}  // namespace

// Picks the gauge scale from the record count. Both bounds are exclusive: 12000 gives the second
// tier (maximum 15000), while 100 or less, and exactly 10000, 15000 or 30000, match no tier and
// give nullopt.
std::optional<HistoryGaugeTier> HistoryGaugeTierFor(long long records)
{
    struct Tier {
        long long above, below;
        int max;
        QColor color;
    };
    static const Tier tiers[] = {{100, 10000, 10000, QColor(255, 255, 0)},
                                 {10000, 15000, 15000, QColor(255, 128, 64)},
                                 {15000, 30000, 30000, QColor(255, 0, 128)},
                                 {30000, std::numeric_limits<long long>::max(), 100000, QColor(255, 0, 0)}};
    for (const Tier &t : tiers)
        if (records > t.above && records < t.below)
            return HistoryGaugeTier{QStringLiteral("【ゲージMAX値設定】．．．%1件 MAX評価").arg(t.max), t.max, t.color};
    return std::nullopt;
}

TFormUser::TFormUser()
{
    setObjectName(QStringLiteral("FormUser"));
    SetStayOnTop(true);
    SetClientSize(800, 640);

    RadioGroup1 = new ui::TRadioGroup(this, QStringLiteral("RadioGroup1"), QStringLiteral("履歴データ表示条件選択"),
                                      {QStringLiteral("管理ID指定"), QStringLiteral("開始年指定"),
                                       QStringLiteral("開始年月指定"), QStringLiteral("全件指定")});
    RadioGroup1->SetColumns(2);
    RadioGroup1->setGeometry(8, 8, 300, 74);
    connect(RadioGroup1, &ui::TRadioGroup::clicked, this, &TFormUser::RadioGroup1Click);

    BuildSelectionGroups();
    BuildCommandGroups();

    const ui::TBuilder b(this);
    GroupBoxMsg = b.GroupBox(QStringLiteral("GroupBoxMsg"), QString(), QRect(316, 8, 476, 388));
    Memo1 = new QPlainTextEdit(GroupBoxMsg);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setToolTip(QStringLiteral("履歴情報表示"));
    Memo1->setGeometry(8, 22, 460, 358);

    ProgressBar1 = b.ProgressBar(QStringLiteral("ProgressBar1"), QRect(8, 402, 784, 10));
    // The gauge starts with a 10000 maximum and stays hidden until FormShow finds a tier for the
    // record count.
    CGauge1 = new ui::TGauge(this, QStringLiteral("CGauge1"), 10000);
    CGauge1->SetForeColor(QColor(255, 255, 0));
    CGauge1->SetBackColor(QColor(234, 234, 234));
    CGauge1->setGeometry(8, 416, 784, 18);
    CGauge1->hide();

    // Bound at the first show, once the progress bar is up (see FormShow).
    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"), nullptr);
    DBGrid1->setGeometry(8, 440, 784, 192);

    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

// Every combo starts hidden; RadioGroup1Click shows those its choice needs.
QComboBox *TFormUser::MakeCombo(QWidget *parent, const QString &name, const QStringList &items, const QRect &geometry)
{
    QComboBox *combo = ui::NewTypableChoice(parent, name, items, QString(), 13);
    combo->setGeometry(geometry);
    combo->hide();
    return combo;
}

QLineEdit *TFormUser::MakeEdit(QWidget *parent, const QString &name, const QRect &geometry)
{
    QLineEdit *edit = ui::TBuilder(parent).Edit(name, geometry);
    // The edit starts hidden like the combos; SelectionInputs shows or hides it with the rest of
    // its group.
    ui::DropLineBreaks(edit);  // an ID or a year copied from a cell
    edit->hide();
    return edit;
}

// The three selection groups are stacked at tops 88, 150 and 212, and every input in them starts
// hidden.
void TFormUser::BuildSelectionGroups()
{
    const ui::TBuilder b(this);
    auto group = [&b](const char *name, const QString &caption, int top) {
        return b.GroupBox(QString::fromLatin1(name), caption, QRect(8, top, 300, 58));
    };
    auto label = [&b](QWidget *parent, const char *name, const QString &caption, const QRect &geometry) {
        ui::TPanel *p = b.In(parent).Panel(QString::fromLatin1(name), caption, geometry);
        p->hide();
        return p;
    };

    GroupBox1 = group("GroupBox1", QStringLiteral("管理ID指定"), 88);
    CmbBoxIdHead = MakeCombo(GroupBox1, QStringLiteral("CmbBoxIdHead"),
                             {QStringLiteral("A000000"), QStringLiteral("KA000000"), QStringLiteral("SA000000"),
                              QStringLiteral("TA000000"), QStringLiteral("NA000000"), QStringLiteral("HA000000"),
                              QStringLiteral("MA000000"), QStringLiteral("YA000000"), QStringLiteral("RA000000"),
                              QStringLiteral("WA000000"), QStringLiteral("NN000000")},
                             QRect(10, 24, 110, 24));
    // The combo shows this text until its first pick, which empties the edit text.
    CmbBoxIdHead->setEditText(QStringLiteral("ID Auto"));
    connect(CmbBoxIdHead, &QComboBox::activated, this, &TFormUser::CmbBoxIdHeadChange);
    // Typing runs the same check as picking, so any keystroke that leaves the text unequal to the
    // current item clears the combo.
    connect(CmbBoxIdHead->lineEdit(), &QLineEdit::textEdited, this, &TFormUser::CmbBoxIdHeadChange);
    EditGetID = MakeEdit(GroupBox1, QStringLiteral("EditGetID"), QRect(128, 24, 160, 24));
    // Leaving the ID field passes focus to the view button when that button is shown.
    ui::OnFocusOut(EditGetID, [this] { EditGetIDExit(); });
    // Enter moves on to the next control.
    ui::OnKey(EditGetID, [this](QKeyEvent *k) {
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            return false;
        focusNextChild();
        return true;
    });

    GroupBox2 = group("GroupBox2", QStringLiteral("開始年指定"), 150);
    // The year lists start empty; FormShow fills both on each show.
    ComboBoxYear = MakeCombo(GroupBox2, QStringLiteral("ComboBoxYear"), {}, QRect(10, 24, 90, 24));
    connect(ComboBoxYear, &QComboBox::activated, this, &TFormUser::ComboBoxYearChange);
    EditYear = MakeEdit(GroupBox2, QStringLiteral("EditYear"), QRect(108, 24, 80, 24));
    PanelYear = label(GroupBox2, "PanelYear", QStringLiteral("年"), QRect(192, 24, 28, 24));

    GroupBox4 = group("GroupBox4", QStringLiteral("開始年月指定"), 212);
    ComboBoxYear2 = MakeCombo(GroupBox4, QStringLiteral("ComboBoxYear2"), {}, QRect(10, 24, 80, 24));
    connect(ComboBoxYear2, &QComboBox::activated, this, &TFormUser::ComboBoxYear2Change);
    // The months are listed as 1 to 12 without leading zeros.
    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months << QString::number(m);
    ComboBoxMonth = MakeCombo(GroupBox4, QStringLiteral("ComboBoxMonth"), months, QRect(94, 24, 52, 24));
    connect(ComboBoxMonth, &QComboBox::activated, this, &TFormUser::ComboBoxMonthChange);
    EditYear2 = MakeEdit(GroupBox4, QStringLiteral("EditYear2"), QRect(152, 24, 58, 24));
    PanelYear2 = label(GroupBox4, "PanelYear2", QStringLiteral("年"), QRect(212, 24, 24, 24));
    EditMonth = MakeEdit(GroupBox4, QStringLiteral("EditMonth"), QRect(238, 24, 30, 24));
    PanelMonth = label(GroupBox4, "PanelMonth", QStringLiteral("月"), QRect(270, 24, 24, 24));
}

void TFormUser::BuildCommandGroups()
{
    auto button = [](ui::TPanel *panel, const char *name, const QString &caption) {
        QPushButton *b = ui::TBuilder(panel).Button(QString::fromLatin1(name), caption,
                                                    QRect(3, 3, panel->width() - 6, panel->height() - 6));
        // Each button sits inside a panel that forwards its focus, so FocusViewButton's call on
        // PnlView lands on the button.
        panel->setFocusProxy(b);
        return b;
    };

    const ui::TBuilder b(this);
    GroupBoxLook = b.GroupBox(QStringLiteral("GroupBoxLook"), QStringLiteral("指定実行"), QRect(8, 274, 300, 60));
    PnlView = b.In(GroupBoxLook).Panel(QStringLiteral("PnlView"), QString(), QRect(10, 22, 136, 32));
    SpeedBtnView = button(PnlView, "SpeedBtnView", QStringLiteral("選択表示実行"));
    connect(SpeedBtnView, &QPushButton::clicked, this, &TFormUser::SpeedBtnViewClick);
    PnlReset = b.In(GroupBoxLook).Panel(QStringLiteral("PnlReset"), QString(), QRect(154, 22, 136, 32));
    SpeedBtnReset = button(PnlReset, "SpeedBtnReset", QStringLiteral("リセット"));
    connect(SpeedBtnReset, &QPushButton::clicked, this, &TFormUser::SpeedBtnResetClick);
    // View and reset stay disabled until a choice is made in the radio group.
    for (QWidget *w : {static_cast<QWidget *>(SpeedBtnView), static_cast<QWidget *>(SpeedBtnReset)})
        w->setEnabled(false);
    PnlView->hide();
    PnlReset->hide();

    GroupBoxDelete =
        b.GroupBox(QStringLiteral("GroupBoxDelete"), QStringLiteral("全件指定削除実行"), QRect(8, 340, 300, 60));
    // The delete group stays visible until the first choice; until then SpeedBtnDeleteClick
    // refuses because no group is chosen.
    PnlDelete = b.In(GroupBoxDelete).Panel(QStringLiteral("PnlDelete"), QString(), QRect(82, 22, 136, 32));
    SpeedBtnDelete = button(PnlDelete, "SpeedBtnDelete", QStringLiteral("削除実行"));
    ui::style::Danger(SpeedBtnDelete);
    connect(SpeedBtnDelete, &QPushButton::clicked, this, &TFormUser::SpeedBtnDeleteClick);
}

// The window opens in viewing mode; Maintenance allows only the all-records choice and enables
// deletion.
void TFormUser::FormCreate() { Maintenance = false; }

QList<QWidget *> TFormUser::SelectionInputs() const
{
    // Every input of the three groups, so a new choice, or hiding the window, can hide them all at
    // once.
    return {CmbBoxIdHead, EditGetID,     ComboBoxYear, EditYear,  PanelYear,  ComboBoxYear2,
            ComboBoxMonth, EditYear2,    EditMonth,    PanelYear2, PanelMonth};
}

// These fields are disabled once a selection is shown and enabled again by a reset or a new
// choice.
QList<QWidget *> TFormUser::LockableInputs() const { return {EditGetID, CmbBoxIdHead, EditYear, EditYear2, EditMonth}; }

void TFormUser::Line(const QString &text) { Memo1->appendPlainText(text); }

// Adds 5 and stops at 100, so from 95 one step gives 100 and further steps keep 100.
void TFormUser::StepProgress() { ProgressBar1->setValue(std::min(100, ProgressBar1->value() + 5)); }

void TFormUser::FocusViewButton()
{
    if (PnlView->isVisible())
        PnlView->setFocus();
}

bool TFormUser::Trap(const std::function<void()> &work)
{
    // Returns false when the work failed and the recovery built for this window and the history
    // table took over; callers then stop without touching the window.
    return core::RunTableWork(work, core::ProtectionRecovery(this, {history()}));
}

// ---------------------------------------------------------------------------
// Show, hide, close

void TFormUser::FormShow()
{
    // The bar comes up before the table opens. Its Hide call sits inside the work, so after a
    // failure the bar is left to the recovery.
    FormBar->Show();
    Trap([this] {
        // A grid bound before the show would read the history as the window
        // comes up, before the bar; bound in sight, it reads it here.
        if (!DBGrid1->DataSource())
            DBGrid1->SetDataSource(DataModule1->DataSource20b);
        // HitCount starts at zero on each show, so no count from an earlier visit reaches the
        // delete guards.
        HitCount = 0;
        db::TTable *t = history();
        t->Open();
        t->SetActive(true);
        core::Rewind({t});
        const int n = t->RecordCount();
        Line(QStringLiteral("【全履歴データ件数】 %1 件").arg(n));
        if (const auto tier = HistoryGaugeTierFor(n)) {
            Line(tier->line);
            CGauge1->SetMaxValue(tier->maxValue);
            CGauge1->SetForeColor(tier->color);
            CGauge1->show();
        }
        // Progress is set even when no tier applied; the gauge then stays hidden.
        CGauge1->SetProgress(n);
        const int year = MainState->CCalendar1->Year();
        QStringList years;
        // From a calendar year Y this gives the thirteen years Y-12 through Y, the same list for
        // both year combos.
        for (int y = year - 12; y <= year; ++y)
            years << QString::number(y);
        // Both lists are sorted; four-digit years sort as text the same way.
        years.sort();
        ui::SetComboItems(ComboBoxYear, years);
        ui::SetComboItems(ComboBoxYear2, years);
        FormBar->Hide();
    });
}

void TFormUser::FormHide()
{
    // Filters are switched off first, outside Trap, and only then does the table move to its last
    // record if it is open.
    core::SwitchFiltersOffQuietly({history()});
    Trap([] {
        db::TTable *t = history();
        if (t->Active())
            t->Last();
    });
    // With no item selected, the next show starts without any choice made.
    RadioGroup1->SetItemIndex(-1);
    Memo1->clear();
    for (QLineEdit *e : {EditGetID, EditYear, EditYear2, EditMonth})
        ui::PutText(e, QString());
    for (QWidget *w : SelectionInputs())
        w->hide();
    PnlView->hide();
    PnlReset->hide();
    // Emptying the list keeps a typed year that was never picked.
    for (QComboBox *c : {ComboBoxYear, ComboBoxYear2}) {
        c->clear();
        ui::EmptyEditText(c);
    }
    // The buttons and inputs go back to the state they had at construction.
    SpeedBtnReset->setEnabled(false);
    SpeedBtnView->setEnabled(false);
    for (QWidget *w : LockableInputs())
        w->setEnabled(true);
}

void TFormUser::FormClose()
{
    BackToMain();
}

void TFormUser::EditGetIDExit() { FocusViewButton(); }

// ---------------------------------------------------------------------------
// Choices that fill the edits

void TFormUser::CmbBoxIdHeadChange()
{
    // A pick counts only when the combo's text equals the item at its current index. With the
    // index at -1, or text typed that differs from that item, the combo is cleared and a "code not
    // set" message is shown.
    const int i = CmbBoxIdHead->currentIndex();
    const bool picked = i >= 0 && CmbBoxIdHead->currentText() == CmbBoxIdHead->itemText(i);
    if (!picked) {
        CmbBoxIdHead->setCurrentIndex(-1);
        ui::EmptyEditText(CmbBoxIdHead);
        ui::ShowMessage(QStringLiteral("コード未設定"));
        return;
    }
    // The chosen head is copied into the ID field, and the combo is reset and emptied so it shows
    // nothing until the next pick.
    ui::PutText(EditGetID, CmbBoxIdHead->itemText(i));
    CmbBoxIdHead->setCurrentIndex(-1);
    ui::EmptyEditText(CmbBoxIdHead);
    if (EditGetID->isEnabled())
        EditGetID->setFocus();
}

bool TFormUser::CopyChoice(QComboBox *combo, QLineEdit *edit)
{
    const int i = combo->currentIndex();
    // The index is -1 after this method's own reset or when nothing was picked, and then nothing
    // is copied.
    if (i < 0)
        return false;
    ui::PutText(edit, combo->itemText(i));
    combo->setCurrentIndex(-1);
    return true;
}

void TFormUser::ComboBoxYearChange()
{
    if (CopyChoice(ComboBoxYear, EditYear))
        FocusViewButton();
}

void TFormUser::ComboBoxYear2Change()
{
    // After the year, focus moves on to the month combo while it is shown.
    if (CopyChoice(ComboBoxYear2, EditYear2) && ComboBoxMonth->isVisible())
        ComboBoxMonth->setFocus();
}

void TFormUser::ComboBoxMonthChange()
{
    if (CopyChoice(ComboBoxMonth, EditMonth))
        FocusViewButton();
}

// ---------------------------------------------------------------------------
// Selections

void TFormUser::RadioGroup1Click()
{
    // Each new choice first hides every input and both panels and enables the buttons and fields
    // again, so nothing from the previous choice stays on screen.
    for (QWidget *w : SelectionInputs())
        w->hide();
    PnlView->hide();
    PnlReset->hide();
    SpeedBtnReset->setEnabled(true);
    SpeedBtnView->setEnabled(true);
    for (QWidget *w : LockableInputs())
        w->setEnabled(true);

    const int choice = RadioGroup1->ItemIndex();
    switch (choice) {
    case ById:
    case ByYear:
    case ByYearMonth:
        GroupBoxDelete->hide();
        // In maintenance only the all-records choice is allowed. The first three choices only
        // print a refusal, taken from this list by the choice's index.
        if (Maintenance) {
            static const char *const refusals[] = {"管理ID指定", "開始年指定", "開始年月指定"};
            Line(QStringLiteral("【メンテナンス実行時は，%1無効．．．全件指定のみ可能】")
                     .arg(QString::fromUtf8(refusals[choice])));
        } else {
            // Indexed by choice, so ById shows the ID head and ID field, and ByYearMonth shows all
            // six year and month controls.
            const QList<QList<QWidget *>> inputs{
                {CmbBoxIdHead, EditGetID},
                {ComboBoxYear, EditYear, PanelYear},
                {ComboBoxYear2, ComboBoxMonth, EditYear2, EditMonth, PanelYear2, PanelMonth}};
            for (QWidget *w : inputs[choice])
                w->show();
        }
        break;
    case All: {
        StepProgress();
        // The all-records choice shows its records at once, with no condition. After a failure the
        // recovery took over, so the panels are not shown.
        const std::optional<int> found = ShowRecords({});
        if (!found)
            return;
        const int n = *found;
        if (n > 0) {
            if (Maintenance) {
                Line(QString());
                Line(QStringLiteral("【全件指定】 %1 件．．．メンテナンス可能！．．．☆全件削除実行限定").arg(n));
                GroupBoxDelete->show();
            } else {
                GroupBoxDelete->hide();
            }
        } else {
            Line(QStringLiteral("【全件指定】 %1").arg(n) + kNoHistory);
            if (Maintenance)
                Line(QStringLiteral("【削除データ無しのため，機能実行拒否！】 "));
            GroupBoxDelete->hide();
            SpeedBtnReset->setEnabled(false);
            SpeedBtnView->setEnabled(false);
        }
        ProgressBar1->setValue(0);
        // The records are already shown, so view stays disabled. That also lets
        // SpeedBtnDeleteClick pass its "view first" check.
        SpeedBtnView->setEnabled(false);
        // The unfiltered count becomes the number of records SpeedBtnDeleteClick removes.
        HitCount = quint32(n);
        break;
    }
    // Reached when the radio group has no valid selection.
    default:
        ui::ShowMessage(QStringLiteral("▼ アプリケーション実行時エラー．．．"));
        GroupBoxDelete->hide();
        SpeedBtnReset->setEnabled(false);
        SpeedBtnView->setEnabled(false);
        break;
    }
    // Both panels are shown after every choice that did not fail, refusals included.
    PnlReset->show();
    PnlView->show();
}

std::optional<int> TFormUser::ShowRecords(const QList<QPair<QString, QString>> &conditions)
{
    int n = 0;
    if (!Trap([&] {
            db::TTable *t = history();
            t->Open();
            t->SetActive(true);
            // No conditions means the whole table, so all filters are switched off rather than an
            // empty filter being applied.
            if (conditions.isEmpty()) {
                core::SwitchFiltersOff({t});
            } else {
                t->SetFilter(conditions);
                t->SetFiltered(true);
            }
            StepProgress();
            t->First();
            // The count is taken after the filter is in place and the table is at its first
            // record, so it counts only the matching records.
            n = t->RecordCount();
        }))
        return std::nullopt;
    return n;
}

std::optional<quint32> TFormUser::Select(const QList<QPair<QString, QString>> &conditions, const QString &heading)
{
    StepProgress();
    const std::optional<int> found = ShowRecords(conditions);
    if (!found)
        return std::nullopt;
    const int n = *found;
    // For example, heading "【管理ID：A000000】" with 0 records gives the heading, " 0" and kNoHistory;
    // 3 records give " 3 件".
    Line(heading + QStringLiteral(" %1").arg(n) + (n == 0 ? kNoHistory : QStringLiteral(" 件")));
    return quint32(n);
}

void TFormUser::SpeedBtnViewClick()
{
    auto refuse = [](const QString &text, QLineEdit *edit) {
        ui::ShowMessage(text);
        edit->setFocus();
    };
    const QString askYear = QStringLiteral("▼ 開始「年」を設定してください．．．");
    // Starts at 0, not empty, so the cases that run no selection still lock the inputs and set
    // HitCount to 0.
    std::optional<quint32> n = 0;
    switch (RadioGroup1->ItemIndex()) {
    case ById: {
        const QString id = EditGetID->text();
        if (id.isEmpty())
            return refuse(QStringLiteral("▼ 管理IDを入力してください．．．"), EditGetID);
        n = Select({{field::ManageId, id}}, QStringLiteral("【管理ID：%1】").arg(id));
        break;
    }
    case ByYear: {
        const QString year = EditYear->text();
        if (year.isEmpty())
            return refuse(askYear, EditYear);
        n = Select({{field::StartYear, year}}, QStringLiteral("【開始年指定：%1年】").arg(year));
        break;
    }
    case ByYearMonth: {
        const QString year = EditYear2->text();
        const QString month = EditMonth->text();
        if (year.isEmpty())
            return refuse(askYear, EditYear2);
        if (month.isEmpty())
            return refuse(QStringLiteral("▼ 開始「月」を設定してください．．．"), EditMonth);
        n = Select({{field::StartYear, year}, {field::StartMonth, month}},
                   QStringLiteral("【開始年月指定：%1年%2月】").arg(year, month));
        break;
    }
    case All:
        break;
    default:
        ui::ShowMessage(QStringLiteral("▼ アプリケーション実行時エラー．．．"));
        break;
    }
    if (!n)
        return;  // the selection failed and the recovery took over
    HitCount = *n;
    SpeedBtnView->setEnabled(false);
    for (QWidget *w : LockableInputs())
        w->setEnabled(false);
    ProgressBar1->setValue(0);
}

void TFormUser::SpeedBtnResetClick()
{
    // The fields are cleared and enabled again only after the filters were switched off without
    // failure.
    if (!Trap([] { core::SwitchFiltersOff({history()}); }))
        return;
    for (QLineEdit *e : {EditGetID, EditYear, EditYear2, EditMonth})
        ui::PutText(e, QString());
    for (QWidget *w : LockableInputs())
        w->setEnabled(true);
    SpeedBtnReset->setEnabled(true);
    SpeedBtnView->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Deleting the history

void TFormUser::SpeedBtnDeleteClick()
{
    // The guards run in order: no group chosen, view not yet run (its button still enabled), then
    // nothing found.
    const int choice = RadioGroup1->ItemIndex();
    if (choice < 0) {
        ui::ShowMessage(QStringLiteral("▼ 削除対象データ・グループを選択してください．．．"));
        return;
    }
    if (SpeedBtnView->isEnabled()) {
        ui::ShowMessage(QStringLiteral("▼ 削除対象データの選択表示を実行してください．．．"));
        FocusViewButton();
        return;
    }
    if (HitCount == 0) {
        ui::ShowMessage(QStringLiteral("▼ 削除対象データが１件もありません．．．"));
        FocusViewButton();
        return;
    }
    const QString caption = RadioGroup1->Items().value(choice);
    // Nothing is deleted unless the user answers OK in this dialog.
    if (ui::MessageDlg(QStringLiteral("【 %1 】\r\n\r\n▼ 過去履歴登録データ内容を削除します．（回復不可，ただし推奨！）\r\n\r\n"
                                      "■ ディスク容量に余裕があれば，参照用に保存してください．\r\n\r\n"
                                      "■ 本ソフトウェアでは当該データ以外に，スケジュール関連の過去データが存在しません．\r\n\r\n"
                                      "□ 本当によろしいですか？")
                           .arg(caption),
                       ui::MsgType::Information, ui::mbOK | ui::mbCancel)
        != ui::mrOk) {
        ui::ShowMessage(QStringLiteral("▽ 過去スケジューリング・データ全件削除実行キャンセル．．．"));
        return;
    }

    StepProgress();
    // The bar is shown here; after a failure it is left to the recovery, and it is hidden only
    // once the deletion is stored.
    FormBar->Show();
    // Every record goes in one transaction: a failure leaves the history whole
    // (the recovery closes the table, which drops the deletions not stored).
    const bool stored = Trap([this] {
        db::TTable *t = history();
        // The grid on the history follows once, at the end.
        const db::TQuietWalk quiet({t});
        // From the end, where taking a row out moves no other row.
        t->Last();
        // The delete group is shown only by the all-records choice in maintenance, where HitCount
        // is the unfiltered record count. For example, HitCount 3 means three deletions, starting
        // from the last record.
        for (quint32 i = 0; i < HitCount; ++i)
            t->Delete();
        t->CommitUpdates();
    });
    if (!stored)
        return;
    FormBar->Hide();
    GroupBoxDelete->hide();
    // The report is framed by two rules of hyphens and then written to the operation log.
    Line(kHyphens96);
    Line(QStringLiteral("【%1】 %2 件削除．．．◇ 過去履歴スケジュール・データ全件削除完了！．．．★メンテナンス完了")
             .arg(caption)
             .arg(HitCount));
    Line(kHyphens96);
    FormLog->AddLine(QStringLiteral("【履歴勤務スケジュール全件削除実行】．．．メンテナンス処理実行完了． "));
    ProgressBar1->setValue(0);
}
