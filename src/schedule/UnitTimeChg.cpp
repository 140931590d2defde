/*
 * A dialog that corrects the stored time band of single days in the schedule of the employee
 * chosen in the creation form. FormShow loads the employee's stored day numbers and bands into the
 * shared working grids StringGridDay and StringGridTime, fills the band choice, and enables and
 * shows the day boxes that CorrectionBoxes selects for the start and end months. The user ticks
 * one day, which locks both groups, then picks a band. Go maps the day to its slot, writes the
 * changed band row with its totals through WriteCorrection, and updates the week grid, the counts,
 * the memo and the log. When FormClose runs after a correction, it starts the creation form's
 * timer instead of freeing the creation form's lists.
 */
#include "schedule/UnitTimeChg.h"

#include <QFrame>
#include <QGroupBox>
#include <QProgressBar>
#include <QTextCursor>
#include <QToolButton>
#include <algorithm>

#include "core/MainState.h"
#include "core/Recovery.h"
#include "core/EmployeeTables.h"
#include "core/Tables.h"
#include "core/UnitBar.h"
#include "core/UnitData.h"
#include "core/UnitDataModule.h"
#include "core/UnitLog.h"
#include "master/UnitSetDay.h"
#include "platform/db/Table.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Calendar.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ResizeKit.h"
#include "platform/ui/SelectCombo.h"
#include "platform/ui/StringGrid.h"
#include "schedule/ScheduleTotalsRules.h"
#include "schedule/UnitTarget.h"
#include "schedule/WorkSpanRules.h"

TFormTimeChg *FormTimeChg = nullptr;

namespace {

const QString kChooseDay = QStringLiteral("▽ 修正日を選択してください．．．");
const QString kFailed = QStringLiteral("▼ 勤務時間帯修正時実行エラー．．．開発元にご連絡ください．");
const QString kOutsidePeriod = QStringLiteral("▼ 修正対象日は登録済みの勤務期間外です．．．修正拒否！");
const QString kComboPrompt = QStringLiteral("勤務時間帯選択");
// Both month ids, start month first, for the loops that visit every day box in both groups.
constexpr int kMonths[] = {TFormTimeChg::StartMonth, TFormTimeChg::EndMonth};

// Copies grid columns 1..31 of row 0 into slots 0..30, so column 5 goes to row[4]. Column 0 holds
// the employee id and is left out.
sched::TSlotTexts gridRow(const ui::TStringGrid *g)
{
    sched::TSlotTexts row;
    for (int n = 1; n <= 31; ++n)
        row[n - 1] = g->Cells(n, 0);
    return row;
}

// Writes the slots back to columns 1..31 of row 0, leaving the id in column 0 untouched.
void setGridRow(ui::TStringGrid *g, const sched::TSlotTexts &row)
{
    for (int n = 1; n <= 31; ++n)
        g->SetCell(n, 0, row[n - 1]);
}

}  // namespace

TFormTimeChg::TFormTimeChg()
{
    setObjectName(QStringLiteral("FormTimeChg"));
    SetCaption(QStringLiteral("指定日個別時間帯修正"));
    // A dialog frame on top of the creation form: fixed size, close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    SetDialogBorder(707, 636);

    const ui::TBuilder b(this);
    Panel1 = b.Panel(QStringLiteral("Panel1"), QString(), QRect(0, 0, 707, 636), ui::TLook().Back(QColor(230, 230, 230)));
    Panel1->SetBevel(ui::TPanel::Bevel::None);
    const ui::TBuilder in = b.In(Panel1);
    const ui::TLook title = ui::TLook().Bold();

    GroupBoxMsg = in.GroupBox(QStringLiteral("GroupBoxMsg"), QStringLiteral("勤務時間帯修正完了情報"), QRect(56, 16, 593, 105),
                              title);
    Memo1 = new ui::TMemo(GroupBoxMsg, QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 20, 577, 77);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setToolTip(QStringLiteral("履歴情報表示"));
    ui::SetTextColor(Memo1, Qt::blue);

    GroupBoxFnt = in.GroupBox(QStringLiteral("GroupBoxFnt"), QStringLiteral("■ 「開始月」の勤務時間帯日付選択"),
                              QRect(56, 144, 593, 137), title);
    GroupBoxEnd = in.GroupBox(QStringLiteral("GroupBoxEnd"), QStringLiteral("▼ 「終了月」の勤務時間帯日付選択"),
                              QRect(56, 304, 593, 137), title);
    BuildMonth(GroupBoxFnt, StartMonth);
    BuildMonth(GroupBoxEnd, EndMonth);

    Bevel1 = in.Bevel(QStringLiteral("Bevel1"), QRect(56, 456, 593, 6));

    GroupBox1 = in.GroupBox(
        QStringLiteral("GroupBox1"),
        QStringLiteral("□ 勤務時間帯を選択し，【勤務時間修正完了】ボタンで指定日の勤務時間帯のみ修正完了"),
        QRect(56, 488, 593, 121), title);
    const ui::TBuilder g = b.In(GroupBox1);
    const ui::TLook blue = ui::TLook().Bold().Color(Qt::blue);
    PnlWorkTime = g.Panel(QStringLiteral("PnlWorkTime"), QString(), QRect(32, 32, 361, 25), ui::TLook(blue).Back(Qt::white));
    PnlWorkTime->setFocusPolicy(Qt::StrongFocus);
    ComboBox1 = g.Choice(QStringLiteral("ComboBox1"), {}, kComboPrompt, QRect(408, 33, 145, 21), blue);
    ComboBox1->setMaxVisibleItems(24);
    connect(ComboBox1, &ui::TSelectCombo::picked, this, &TFormTimeChg::ComboBox1Change);
    ProgressBar1 = g.ProgressBar(QStringLiteral("ProgressBar1"), QRect(32, 60, 125, 9), 120);
    ProgressBar1->hide();
    PanelGo = g.Panel(QStringLiteral("PanelGo"), QString(), QRect(30, 80, 125, 25));
    PanelGo->SetBevel(ui::TPanel::Bevel::None);
    SpeedButtonGo = b.In(PanelGo).SpeedButton(QStringLiteral("SpeedButtonGo"), QStringLiteral("勤務時間修正完了"),
                                              QRect(0, 0, 125, 25), ui::TLook().Bold().Hint(QStringLiteral("登録ボタン")));
    connect(SpeedButtonGo, &QToolButton::clicked, this, &TFormTimeChg::SpeedButtonGoClick);
    Shape1 = g.Shape(QStringLiteral("Shape1"), QRect(160, 80, 233, 25), QColor(), Qt::black);

    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

void TFormTimeChg::BuildMonth(QGroupBox *box, int month)
{
    // EndMonth builds into ckBox_. Any other value builds the start month's checkBox_.
    ui::TFamily<QCheckBox> &boxes = month == EndMonth ? ckBox_ : checkBox_;
    QFont f = font();
    f.setBold(true);
    boxes.Build(
        box,
        [](int n) {
            // Ten boxes go in each row, 56 px apart, and rows split by tens. Day 23 lands at left
            // 24+56*2=136, top 80. Day 31 starts a fourth row at left 24, top 104.
            const int top = n <= 10 ? 32 : n <= 20 ? 56 : n <= 30 ? 80 : 104;
            return QRect(24 + 56 * ((n - 1) % 10), top, 49, 17);
        },
        [&f](QWidget *parent, const QString &, int n) {
            auto *c = new QCheckBox(QString::number(n) + QStringLiteral("-日"), parent);
            c->setFont(f);
            return c;
        });
    // Only the user's click chooses a day; unticking by the hide does not.
    boxes.Connect(&QCheckBox::clicked, this, [this](int m, int n) { CheckBoxClick(m, n); });
}

// ---- Showing

void TFormTimeChg::FormShow()
{
    FormBar->Show();
    // Corrected and the history number are reset on each show, so a new session starts with no
    // correction stored and history number 0.
    Corrected = 0;
    historyNumber_ = 0;
    QStringList bands;
    const ui::TStringGrid *patterns = FormData->StringGrid1;
    for (int r = 0; r < MainState->TimePatternCount; ++r)
        bands << sched::BandText(patterns->Cells(0, r), patterns->Cells(1, r), patterns->Cells(2, r),
                                 patterns->Cells(3, r));
    // The two non-pattern choices are added before sorting, so the sort covers every entry.
    bands << QStringLiteral("休み") << QStringLiteral("公休日");
    std::sort(bands.begin(), bands.end());
    ComboBox1->SetItems(bands);
    SelectedDay = 0;
    SetCaption(QStringLiteral("指定日個別時間帯修正．．．【") + FormTarget->TargetId + QStringLiteral("】 ") +
               FormTarget->TargetName);
    GroupBoxMsg->setTitle(QStringLiteral("⇒ 【") + FormTarget->TargetName + QStringLiteral("】 勤務時間帯修正完了情報"));
    // All three working grids are cut to one empty row before loading. An employee without stored
    // rows then leaves them empty instead of showing the previous employee's data.
    for (ui::TStringGrid *grid : {FormData->StringGridDay, FormData->StringGridTime, FormData->StringGridWeek}) {
        grid->SetRowCount(1);
        grid->ClearRow(0);
    }
    // On a table failure, LoadStoredSchedule has already run ShowFailed, which hides this form.
    if (!LoadStoredSchedule())
        return;

    // The period's start and end day come from the setup form's panels. If either is not a whole
    // number, the show ends through ShowFailed.
    const auto s = sched::WholeNumber(FormSetDay->PanelSday->Caption());
    const auto e = sched::WholeNumber(FormSetDay->PanelEday->Caption());
    if (!s || !e) {
        ShowFailed();
        return;
    }
    // The groups stand for the months of the stored period (today's month
    // and the next when none was stored), so that each of its days can be
    // ticked.
    const QDate month = storedStart_.isValid() ? storedStart_ : MainState->CCalendar1->Date();
    // addMonths carries the year over, so a December start gives the following January's day
    // count.
    const QDate next = month.addMonths(1);
    const sched::TCorrectionBoxes boxes =
        sched::CorrectionBoxes(SameMonth == 1, *s, *e, ui::TCalendar::DaysPerMonth(month.year(), month.month()),
                               ui::TCalendar::DaysPerMonth(next.year(), next.month()));
    // Each day 1..31 has one box in each group. The per-day flags from CorrectionBoxes set each
    // box's enabled state and visibility separately.
    for (int d = 1; d <= 31; ++d) {
        CheckBox(d)->setEnabled(boxes.startEnabled[d - 1]);
        CheckBox(d)->setVisible(boxes.startShown[d - 1]);
        CkBox(d)->setEnabled(boxes.endEnabled[d - 1]);
        CkBox(d)->setVisible(boxes.endShown[d - 1]);
    }
    GroupBoxEnd->setVisible(boxes.endGroupShown);
    FormBar->Hide();

    // The day row goes through SummaryAtShow as a local copy and is then put back into
    // StringGridDay. CorrectionSlot later reads it from there.
    sched::TSlotTexts days = gridRow(FormData->StringGridDay);
    const sched::TStoredSummary summary = sched::SummaryAtShow(days, gridRow(FormData->StringGridTime));
    setGridRow(FormData->StringGridDay, days);
    for (const QString &line : summary.lines)
        Memo1->AppendLine(line);
    // These counts are the baseline. Go appends the count and rule lines only when a correction
    // changes them.
    DayOffCountAtShow = quint8(summary.dayOffsAtShow);
    HolidayCountAtShow = quint8(summary.holidaysAtShow);
    if (summary.noSchedule) {
        ui::MessageDlg(sched::NoScheduleMessage(FormTarget->TargetName), ui::MsgType::Information, ui::mbOK);
        for (const QString &line : sched::NoScheduleLines())
            Memo1->AppendLine(line);
    }
    // The memo opens on its heading; the lines a day choice or a correction
    // adds later come into view as they are added.
    Memo1->moveCursor(QTextCursor::Start);
}

bool TFormTimeChg::LoadStoredSchedule()
{
    TDataModule1 *dm = DataModule1;
    const QString id = FormTarget->TargetId;
    // Reset first, so that a missing summary record or a failure leaves it invalid and FormShow
    // falls back to today's month.
    storedStart_ = QDate();
    return core::RunTableWork(
        [&] {
            db::TTable *summary = dm->vuvadovudor20;
            {
                db::TQuietWalk quiet({summary});
                db::TFiltersOff filterOff({summary});
                summary->Open();
                // Only the stored start year and month are taken. The day is fixed to 1 because
                // only the month feeds DaysPerMonth.
                if (core::LocateEmployee(summary, id))
                    storedStart_ = QDate(summary->FieldByName(field::StartYear).AsInteger(),
                                         summary->FieldByName(field::StartMonth).AsInteger(), 1);
            }
            const QList<QPair<db::TTable *, ui::TStringGrid *>> sources{{dm->kovsystemdb21, FormData->StringGridDay},
                                                                         {dm->kovsystemdb22, FormData->StringGridTime}};
            for (const auto &[table, grid] : sources) {
                db::TQuietWalk quiet({table});
                db::TFiltersOff filterOff({table});
                table->Open();
                // A table without the employee leaves its grid as FormShow cleared it.
                if (!core::LocateEmployee(table, id))
                    continue;
                // Column 0 gets the id. Columns 1..31 get the day numbers from kovsystemdb21,
                // turned into text, or the band texts from kovsystemdb22.
                grid->SetCell(0, 0, id);
                for (int n = 1; n <= 31; ++n)
                    grid->SetCell(n, 0,
                                  table == dm->kovsystemdb21
                                      ? QString::number(table->FieldByName(field::Day(n)).AsInteger())
                                      : table->FieldByName(field::Time(n)).AsString());
            }
        },
        [this, dm](const db::EDatabaseError &) {
            // After reporting, ShowFailed closes the tables and returns to the creation form.
            // RunTableWork's false result then stops FormShow.
            core::ReportOtherThanAFile({dm->vuvadovudor20, dm->kovsystemdb21, dm->kovsystemdb22});
            ShowFailed();
        });
}

void TFormTimeChg::ShowFailed()
{
    // Closes the two tables loaded into the grids, then hands control back to the creation form.
    FormBar->Hide();
    for (db::TTable *t : {DataModule1->kovsystemdb21, DataModule1->kovsystemdb22}) {
        t->SetActive(false);
        t->Close();
    }
    ui::ShowMessage(kFailed);
    Hide();
    FormTarget->Show();
}

// ---- Choosing a day and a band

void TFormTimeChg::CheckBoxClick(int month, int day)
{
    QCheckBox *box = DayBox(month, day);
    // Only a tick chooses a day; a click that unticks returns at once.
    if (!box->isChecked())
        return;
    SelectedDay = quint8(day);
    // The chosen box and both groups are disabled. Exactly one day is held until ReadyForNextDay
    // or a refusal re-enables the groups.
    box->setEnabled(false);
    // Go reads this flag to map the day to its slot in the start or end month.
    StartMonthChosen = month == StartMonth ? 1 : 0;
    Memo1->AppendLine((month == StartMonth ? QStringLiteral("□ 開始月（当月） 【") : QStringLiteral("▽ 終了月（次月） 【")) +
                      QString::number(day) + QStringLiteral("日】 を選択しました．"));
    GroupBoxFnt->setEnabled(false);
    GroupBoxEnd->setEnabled(false);
}

void TFormTimeChg::ComboBox1Change(int index)
{
    // While either group is still enabled no day has been chosen, so a band cannot be picked
    // first.
    if (GroupBoxFnt->isEnabled() || GroupBoxEnd->isEnabled()) {
        ui::ShowMessage(kChooseDay);
        ComboBox1->setCurrentIndex(-1);
        return;
    }
    if (ComboBox1->itemText(index) == QLatin1String("------------")) {
        ui::ShowMessage(QStringLiteral("▼ 不正設定．．．選択入力拒否！"));
        ComboBox1->setCurrentIndex(-1);
        return;
    }
    // A negative index leaves the panel empty. The combo is cleared after each pick, so the panel
    // alone holds the choice.
    PnlWorkTime->SetCaption(index >= 0 ? ComboBox1->itemText(index) : QString());
    ComboBox1->setCurrentIndex(-1);
    PnlWorkTime->setFocus();
}

// ---- Applying a correction

void TFormTimeChg::ReadyForNextDay()
{
    // The day just corrected stays ticked and disabled, because only the groups are re-enabled. It
    // cannot be chosen again during this showing.
    GroupBoxFnt->setEnabled(true);
    GroupBoxEnd->setEnabled(true);
    SpeedButtonGo->setEnabled(true);
    PnlWorkTime->SetCaption(QString());
    ComboBox1->ShowPrompt();
    ProgressBar1->setValue(0);
    ProgressBar1->hide();
}

void TFormTimeChg::SpeedButtonGoClick()
{
    // Go needs a chosen day: SelectedDay set and both groups locked, as CheckBoxClick leaves them.
    if (SelectedDay == 0 || GroupBoxFnt->isEnabled() || GroupBoxEnd->isEnabled()) {
        ui::ShowMessage(kChooseDay);
        return;
    }
    const QString band = PnlWorkTime->Caption();
    // An empty panel or "0" counts as no band chosen.
    if (band.isEmpty() || band == QLatin1String("0")) {
        ui::ShowMessage(QStringLiteral("▽ 勤務時間帯を選択してください．．．"));
        return;
    }
    const bool startMonth = StartMonthChosen == 1;
    const int day = SelectedDay;
    // The slot is an index 0..30 into the stored row, or empty when the day lies outside it. Its
    // grid column is slot+1, because column 0 holds the id.
    const std::optional<int> slot = sched::CorrectionSlot(gridRow(FormData->StringGridDay), day, startMonth);
    if (!slot) {
        // A day the stored schedule does not hold is no correction: the day
        // is released so that another can be chosen.
        ui::ShowMessage(kOutsidePeriod);
        // Only this day's box is unticked and re-enabled, and SelectedDay goes back to 0, so
        // another day can be ticked.
        QCheckBox *box = DayBox(startMonth ? StartMonth : EndMonth, day);
        box->setChecked(false);
        box->setEnabled(true);
        SelectedDay = 0;
        GroupBoxFnt->setEnabled(true);
        GroupBoxEnd->setEnabled(true);
        return;
    }

    ProgressBar1->show();
    ProgressBar1->setValue(10);
    SpeedButtonGo->setEnabled(false);
    ui::TStringGrid *times = FormData->StringGridTime;
    // The old band is kept so that a refused or failed write can put the cell back, and so the
    // memo and log lines can show old and new.
    const QString oldBand = times->Cells(*slot + 1, 0);
    times->SetCell(*slot + 1, 0, band);
    TDataModule1 *dm = DataModule1;
    // The correction is built from the row after the cell was changed, so the written row carries
    // the new band. The history number carries over from the previous correction in this showing.
    const sched::TCorrection correction{FormTarget->TargetId, gridRow(times), FormTarget->HourlyWage, historyNumber_};
    sched::TCorrectionResult stored;
    if (!core::RunTableWork([&] { stored = sched::WriteCorrection(dm, correction); },
                            [&](const db::EDatabaseError &) {
                                // What stands at the totals' names fails the
                                // totals, at the band's name the correction.
                                const db::TTable *named = core::ReportOtherThanAFile(
                                    {dm->kovsystemdb22, dm->vuvadovudor20, dm->vuvadovudor20b});
                                // A failure named at either summary table gets the totals message.
                                // One named at kovsystemdb22, or named nowhere (null), gets
                                // kFailed.
                                const bool totals = named && named != dm->kovsystemdb22;
                                CorrectionFailed(*slot, oldBand, totals ? sched::WorkBrokenOffMessage() : kFailed);
                            }))
        return;
    if (!stored.written) {
        CorrectionRefused(*slot, oldBand, sched::WorkBrokenOffMessage());
        return;
    }
    // The returned history number feeds the next correction. The returned row B replaces the week
    // grid's row.
    historyNumber_ = stored.historyNumber;
    FormTarget->RestMinutes = stored.breakMinutes;
    for (int c = 0; c < stored.rowB.size(); ++c)
        FormData->StringGridWeek->SetCell(c, 0, stored.rowB[c]);

    sched::TSlotTexts bands = correction.bands;
    // The counts cover the whole 31-slot row, including the new band.
    const sched::TBandCounts counts = sched::CountBands(bands);
    setGridRow(times, bands);
    WorkDayCount = quint8(counts.workDays);
    DayOffCount = quint8(counts.daysOff);
    HolidayCount = quint8(counts.holidays);
    const QString id = FormTarget->TargetId, name = FormTarget->TargetName;
    Memo1->AppendLine(sched::CorrectionMemoLine(startMonth, day, oldBand, band));
    FormLog->AddLine(sched::CorrectionLogLine(startMonth, day, oldBand, band, id, name));
    // The count lines appear only when the day-off or holiday count differs from the value at
    // show.
    if (DayOffCount != DayOffCountAtShow || HolidayCount != HolidayCountAtShow) {
        Memo1->AppendLine(sched::CountsLine(counts));
        Memo1->AppendLine(sched::Rule45());
        FormLog->AddLine(sched::CountsLogLine(counts, id, name));
    }
    ReadyForNextDay();
    // Marks the session so that FormClose starts the creation form's timer.
    Corrected = 1;
    ui::ShowMessage(sched::CorrectionDoneMessage(startMonth, day));
}

void TFormTimeChg::CorrectionRefused(int slot, const QString &oldBand, const QString &message)
{
    // The correction is one unit with its totals: its cell goes back with
    // it, and the corrections stored before it keep theirs. Nothing was
    // written and no table failed, so the tables stay open for the next
    // employee chosen in the creation form.
    FormData->StringGridTime->SetCell(slot + 1, 0, oldBand);
    ProgressBar1->setValue(0);
    ProgressBar1->hide();
    SpeedButtonGo->setEnabled(true);
    ui::ShowMessage(message);
    Hide();
    FormTarget->Show();
}

void TFormTimeChg::CorrectionFailed(int slot, const QString &oldBand, const QString &message)
{
    // A table failed: the unit's tables are closed, so that the creation
    // form's next work on them takes the protection recovery.
    TDataModule1 *dm = DataModule1;
    // Closes the two summary tables and the band table, then follows the same return path as a
    // refusal.
    for (db::TTable *t : {dm->vuvadovudor20, dm->vuvadovudor20b, dm->kovsystemdb22}) {
        t->SetActive(false);
        t->Close();
    }
    CorrectionRefused(slot, oldBand, message);
}

// ---- Leaving

void TFormTimeChg::FormHide()
{
    PnlWorkTime->SetCaption(QString());
    ComboBox1->SetItems({});
    ui::EmptyEditText(ComboBox1);
    Memo1->Clear();
    GroupBoxFnt->show();
    GroupBoxEnd->show();
    // keepCreationFormLocked_ is true only during FormClose's Hide after a correction. Every other
    // hide, such as a refusal, a failure or EndWithCreationForm, frees the creation form's lists
    // and Go here.
    if (!keepCreationFormLocked_)
        for (QWidget *w : {static_cast<QWidget *>(FormTarget->ListBox1), static_cast<QWidget *>(FormTarget->ListBox2),
                           static_cast<QWidget *>(FormTarget->SpeedButtonGo)})
            w->setEnabled(true);
    // Every box in both groups is unticked, enabled and shown again. The next FormShow starts from
    // all boxes before applying its own flags.
    for (int month : kMonths)
        for (int d = 1; d <= 31; ++d) {
            QCheckBox *box = DayBox(month, d);
            box->setChecked(false);
            box->setEnabled(true);
            box->show();
        }
    GroupBoxFnt->setEnabled(true);
    GroupBoxEnd->setEnabled(true);
}

void TFormTimeChg::EndWithCreationForm()
{
    // A hidden form has nothing to end.
    if (!isVisible())
        return;
    // Its bands and the employee are the creation form's: left open, a
    // correction would be written for whoever is chosen there next. The
    // corrections it stored have their totals already.
    Hide();
}

void TFormTimeChg::FormClose()
{
    // After a correction the creation form keeps its employee until its
    // timer lets go of him; it frees the lists and Go itself.
    const bool corrected = Corrected == 1;
    // The flag is held only for this Hide and cleared right after, so later hides from elsewhere
    // free the creation form's controls.
    keepCreationFormLocked_ = corrected;
    Hide();
    keepCreationFormLocked_ = false;
    // The timer is started only after a stored correction. Without one, FormHide has already freed
    // the creation form's lists and Go.
    if (corrected)
        FormTarget->TimerWorkChg->SetEnabled(true);
}
