/*
 * Lists the employed staff from the master table, shows the chosen employee's profile and default
 * main work hours, and previews the work span, break and daily working hours. It also holds the
 * work period and hour pickers and wires the menus and buttons to the other schedule windows.
 * FormShow fills both lists in the same order and presets the period. A selection sets Busy and
 * the target fields, then arms TimerWork, whose tick runs ShowSpan and clears Busy. FormHide
 * clears every panel, list and picker and hides the companion windows.
 */
#include "schedule/UnitTarget.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QTextOption>
#include <QToolButton>

#include "core/EmployeeTables.h"
#include "core/MainState.h"
#include "core/Recovery.h"
#include "core/Tables.h"
#include "core/UnitBar.h"
#include "core/UnitData.h"
#include "core/UnitDataModule.h"
#include "master/UnitSetDay.h"
#include "platform/db/Table.h"
#include "platform/ui/Builder.h"
#include "platform/ui/EventRoute.h"
#include "platform/ui/Calendar.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/ResizeKit.h"
#include "platform/ui/ScrollTogether.h"
#include "platform/ui/SelectCombo.h"
#include "platform/ui/Typing.h"
#include "schedule/UnitEndList.h"
#include "schedule/UnitSchedule.h"
#include "schedule/UnitSchedule2.h"
#include "schedule/UnitTarget2.h"
#include "schedule/UnitTimeChg.h"
#include "schedule/WorkSpanRules.h"

// Global handle to the form, read by the other schedule windows; it stays null until one is
// assigned.
TFormTarget *FormTarget = nullptr;

namespace {

// Rule of 69 hyphens that frames the memo blocks written by FormShow and SelectEmployee.
const QString kHyphens69 = QString(69, QLatin1Char('-'));
const QString kTargetHeading = QStringLiteral("実行ターゲット⇒ ");
const QString kBusy = QStringLiteral("■ 処理中！．．．．．．．");
const QString kChooseEmployee = QStringLiteral("▽ スケジュールング対象の従業員を選択してください．．．");
const QString kChooseBreak = QStringLiteral("▽ 休憩時間を選択設定してください．．．勤務時間等の再計算実行．");
const QString kBadBand = QStringLiteral("【Dienvo】\r\n\r\n時間帯データに不正値を検出しました．．．");
const QColor kCounterGreen(0, 198, 0);

// Inclusive range as decimal strings without padding: numbers(1, 12) gives "1" to "12", and from >
// to gives an empty list.
QStringList numbers(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

}  // namespace

TFormTarget::TFormTarget()
{
    setObjectName(QStringLiteral("FormTarget"));
    SetCaption(DefaultCaption());
    SetClientSize(880, 584);

    // The menu bar takes the top 22 pixels, so every control below starts at y 30 or lower.
    BuildMenus();
    const ui::TBuilder b(this);
    ListBox1 = new ui::TListBox(this, QStringLiteral("ListBox1"));
    ListBox1->setGeometry(8, 30, 96, 546);
    ListBox1->setToolTip(QStringLiteral("ｸﾘｯｸ選択"));
    ListBox2 = new ui::TListBox(this, QStringLiteral("ListBox2"));
    ListBox2->setGeometry(106, 30, 132, 546);
    ListBox2->setToolTip(QStringLiteral("従業員ｸﾘｯｸ選択"));
    // An ID stands beside its own name however either list is scrolled.
    ui::ScrollTogether(ListBox1, ListBox2);
    // Both lists are wired alike; the names flag decides whether a click goes to the ID handler or
    // the name handler.
    for (ui::TListBox *list : {ListBox1, ListBox2}) {
        const bool names = list == ListBox2;
        connect(list, &ui::TListBox::itemClicked, this, [this, names] { names ? ListBox2Click() : ListBox1Click(); });
        // The arrow keys choose as a click does; a press of the mouse moves the
        // current row before the click, which is what chooses then.
        connect(list, &ui::TListBox::currentRowChanged, this, [this, list, names](int row) {
            // A selection under way moves the rows itself: the focus it sends
            // from one list to the other puts that list on its first row,
            // which is no choice of the user's.
            if (row >= 0 && !selecting_ && list->hasFocus() && QApplication::mouseButtons() == Qt::NoButton)
                names ? ListBox2Click() : ListBox1Click();
        });
    }

    PanelEscape = b.Panel(QStringLiteral("PanelEscape"), QStringLiteral("勤務ｽｹｼﾞｭｰﾙ作成 【就業中】 従業員限定表示"),
                          QRect(246, 30, 626, 26),
                          ui::TLook().Bold().Color(Qt::white).Back(ui::BgrColor(0x00804000))
                              .Hint(QStringLiteral("【就業中】 従業員限定表示中")));
    // Strong focus lets this panel take focus, which FormShow gives it, so neither list has focus
    // and the hasFocus test above ignores the row changes that filling the lists causes.
    PanelEscape->setFocusPolicy(Qt::StrongFocus);

    Memo1 = new ui::TMemo(this, QStringLiteral("Memo1"));
    Memo1->setGeometry(246, 60, 626, 150);
    Memo1->setToolTip(QStringLiteral("ｽｹｼﾞｭｰﾙ作成対象者情報"));
    // Every memo line is centred, including the hyphen rules.
    Memo1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    ui::SetTextColor(Memo1, Qt::blue);

    // These assign the period and hour members that FormShow, FormHide and every handler use, so
    // they must run before any of those.
    BuildPeriod();
    BuildHours();

    SpeedButton2 = b.SpeedButton(QStringLiteral("SpeedButton2"), QStringLiteral("設定勤務時間"),
                                 QRect(246, 500, 118, 30), ui::TLook().Bold().Hint(QStringLiteral("初期設定時間呼出し")));
    // This button and the N6 menu item both only show FormTarget2, the list of time patterns
    // filled in FormShow.
    connect(SpeedButton2, &QToolButton::clicked, this, &TFormTarget::N6Click);
    GroupBoxTarget = b.GroupBox(QStringLiteral("GroupBoxTarget"), QStringLiteral("実行ターゲット⇒"),
                                QRect(372, 488, 250, 88), ui::TLook().Bold());
    SpeedButtonGo = b.In(GroupBoxTarget).SpeedButton(
        QStringLiteral("SpeedButtonGo"), QStringLiteral("勤務ｽｹｼﾞｭｰﾙ構築"), QRect(10, 24, 230, 54),
        ui::TLook().Bold().Pixels(15).Color(Qt::white).Back(ui::BgrColor(0x00C08000))
            .Hint(QStringLiteral("スケジューリング作成機能起動")));
    connect(SpeedButtonGo, &QToolButton::clicked, this, &TFormTarget::SpeedButtonGoClick);
    // Without mouse tracking, Qt sends move events only while a button is held, so neither caption
    // change below would happen on a plain hover.
    for (QWidget *w : {static_cast<QWidget *>(SpeedButtonGo), static_cast<QWidget *>(GroupBoxTarget)})
        w->setMouseTracking(true);
    ui::OnMouseMove(SpeedButtonGo, [this] { SpeedButtonGo->setText(QStringLiteral("作成登録ﾌｫｰﾑへ")); });
    // A move over Go that Go leaves unhandled travels on to its frame: the
    // frame answers only for its own bare area.
    ui::OnMouseMove(GroupBoxTarget, [this](QMouseEvent *e) {
        // childAt returns null only over the frame's bare area, so a move over Go itself leaves
        // Go's own caption in place.
        if (!GroupBoxTarget->childAt(e->position().toPoint()))
            SpeedButtonGo->setText(QStringLiteral("勤務ｽｹｼﾞｭｰﾙ作成"));
    });

    const ui::TLook counter = ui::TLook().Bold().Pixels(22);
    GroupBox4 = b.GroupBox(QStringLiteral("GroupBox4"), QStringLiteral("作成対象従業員数"), QRect(630, 488, 118, 88));
    PnlCnt = b.In(GroupBox4).Panel(QStringLiteral("PnlCnt"), QString(), QRect(10, 24, 98, 54), counter);
    GroupBox5 = b.GroupBox(QStringLiteral("GroupBox5"), QStringLiteral("作成完了人数"), QRect(754, 488, 118, 88));
    PnlEndCnt = b.In(GroupBox5).Panel(QStringLiteral("PnlEndCnt"), QString(), QRect(10, 24, 98, 54), counter);
    // Green ground with blue figures; FormHide puts back the same colours after the Timer1/Timer2
    // cycle has changed the font colours.
    for (ui::TPanel *p : {PnlCnt, PnlEndCnt}) {
        p->SetColor(kCounterGreen);
        p->SetFontColor(Qt::blue);
    }

    // Each timer is created with the form as its parent, so it is destroyed with the form; the
    // null check lets a timer be made without a handler, though all four here get one.
    auto timer = [this](const char *name, void (TFormTarget::*handler)()) {
        auto *t = new ui::TTimer(this, 1000, false);
        t->setObjectName(QString::fromLatin1(name));
        if (handler)
            connect(t, &QTimer::timeout, this, handler);
        return t;
    };
    // Timer1 and Timer2 hand over to each other on each tick, so once either is enabled the
    // counter colours alternate until FormHide stops both.
    Timer1 = timer("Timer1", &TFormTarget::Timer1Timer);
    Timer2 = timer("Timer2", &TFormTarget::Timer2Timer);
    TimerWork = timer("TimerWork", &TFormTarget::TimerWorkTimer);
    TimerWorkChg = timer("TimerWorkChg", &TFormTarget::TimerWorkChgTimer);

    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

QString TFormTarget::DefaultCaption() { return QStringLiteral("従業員個別勤務スケジュール作成"); }

// Clears the busy flag and the write mode before any selection or registration sets them.
void TFormTarget::FormCreate()
{
    Busy = 0;
    WriteMode = 0;
}

// The separators N3 and N8 are not kept as members; Nhelp is checkable and NhelpClick sets it
// checked.
void TFormTarget::BuildMenus()
{
    const ui::TBuilder b(this);
    MainMenu1 = b.MenuBar(QStringLiteral("MainMenu1"), QRect(0, 0, 880, 22));
    N1 = b.Menu(MainMenu1, QStringLiteral("N1"), QStringLiteral("実行(&A)"));
    N2 = b.Action(N1, QStringLiteral("N2"), QStringLiteral("終了済リスト表示"), [this] { N2Click(); });
    b.MenuSeparator(N1, QStringLiteral("N3"));
    N4 = b.Action(N1, QStringLiteral("N4"), QStringLiteral("戻る"), [this] { N4Click(); },
                  QKeySequence(Qt::CTRL | Qt::Key_B));
    N5 = b.Menu(MainMenu1, QStringLiteral("N5"), QStringLiteral("勤務時間関連"));
    N6 = b.Action(N5, QStringLiteral("N6"), QStringLiteral("ユーザ設定勤務時間表示"), [this] { N6Click(); });
    b.MenuSeparator(N5, QStringLiteral("N8"));
    N7 = b.Action(N5, QStringLiteral("N7"), QStringLiteral("実労時間再計算実行"), [this] { N7Click(); });
    N9 = b.Menu(MainMenu1, QStringLiteral("N9"), QStringLiteral("個別勤務時間帯修正"));
    N10 = b.Action(N9, QStringLiteral("N10"), QStringLiteral("指定日個別時間帯修正"), [this] { N10Click(); });
    Nhelp = b.Action(N9, QStringLiteral("Nhelp"), QStringLiteral("利用説明"), [this] { NhelpClick(); });
    Nhelp->setCheckable(true);
}

void TFormTarget::BuildPeriod()
{
    const ui::TBuilder b(this);
    PanelA = b.Panel(QStringLiteral("PanelA"), QString(), QRect(246, 216, 626, 96));
    PanelA->SetBevel(ui::TPanel::Bevel::Lowered);
    const ui::TBuilder a = b.In(PanelA);
    const ui::TLook title = ui::TLook().Bold();
    GroupBox1 = a.GroupBox(QStringLiteral("GroupBox1"), QStringLiteral("今月度，就業期間設定 ⇒　開始年月日"),
                           QRect(6, 4, 290, 86), title);
    GroupBox2 = a.GroupBox(QStringLiteral("GroupBox2"), QStringLiteral("今月度，就業期間設定 ⇒　終了年月日"),
                           QRect(330, 4, 290, 86), title);
    Panel7 = a.Panel(QStringLiteral("Panel7"), QStringLiteral("～"), QRect(300, 36, 26, 26), ui::TLook().Bold());
    Panel7->SetBevel(ui::TPanel::Bevel::None);

    const ui::TLook value = ui::TLook().Bold().Back(Qt::white);
    // Control names are Latin-1 and the visible texts UTF-8, so each field is converted with the
    // matching QString factory.
    struct Column {
        const char *combo, *panel, *unit, *prompt, *hint;
        int x, width;
    };
    auto build = [&](QGroupBox *box, const QList<Column> &columns) {
        const ui::TBuilder g = b.In(box);
        QList<ui::TSelectCombo *> made;
        QList<ui::TPanel *> shown;
        for (const Column &c : columns) {
            // The list is chosen by the prompt text: "月" gets 1 to 12, "日" gets 1 to 31, and the
            // year columns start empty until FormShow gives them this year and the next.
            const QStringList items = QString::fromUtf8(c.prompt) == QStringLiteral("月") ? numbers(1, 12)
                                      : QString::fromUtf8(c.prompt) == QStringLiteral("日") ? numbers(1, 31)
                                                                                           : QStringList();
            made << g.Choice(QString::fromLatin1(c.combo), items, QString::fromUtf8(c.prompt),
                             QRect(c.x, 24, c.width, 24), ui::TLook().Hint(QString::fromUtf8(c.hint)));
            // The panel is 20 pixels narrower than its combo so the unit label fits at its right:
            // the month column at x 106, width 82, has its panel up to x 168 and its label at x
            // 170.
            shown << g.Panel(QString::fromLatin1(c.panel), QString(), QRect(c.x, 54, c.width - 20, 24), value);
            shown.last()->SetBevel(ui::TPanel::Bevel::Lowered);
            g.Label(QString(), QString::fromUtf8(c.unit), QRect(c.x + c.width - 18, 54, 18, 24));
        }
        // Both lists come back in column order, which the index assignments below depend on.
        return qMakePair(made, shown);
    };
    const auto start = build(GroupBox1,
                             {{"ComboBoxYear", "PanelYear", "年", "年度", "開始年度選択入力", 8, 92},
                              {"ComboBoxMonth", "PanelMonth", "月", "月", "開始「月」選択入力", 106, 82},
                              {"ComboBoxDay", "PanelDay", "日", "日", "開始「日」選択入力", 194, 82}});
    const auto end = build(GroupBox2,
                           {{"ComboBoxYear2", "PanelYear2", "年", "年度", "終了年度選択入力", 8, 92},
                            {"ComboBoxMonth2", "PanelMonth2", "月", "月", "終了「月」選択入力", 106, 82},
                            {"ComboBoxDay2", "PanelDay2", "日", "日", "終了「日」選択入力", 194, 82}});
    // Indices 0, 1 and 2 are the year, month and day columns, in the order they were passed to
    // build.
    ComboBoxYear = start.first[0];
    ComboBoxMonth = start.first[1];
    ComboBoxDay = start.first[2];
    PanelYear = start.second[0];
    PanelMonth = start.second[1];
    PanelDay = start.second[2];
    ComboBoxYear2 = end.first[0];
    ComboBoxMonth2 = end.first[1];
    ComboBoxDay2 = end.first[2];
    PanelYear2 = end.second[0];
    PanelMonth2 = end.second[1];
    PanelDay2 = end.second[2];
    ui::DropLineBreaks(ComboBoxYear->lineEdit(), {4});
    ui::DropLineBreaks(ComboBoxYear2->lineEdit(), {4});

    connect(ComboBoxYear, &ui::TSelectCombo::picked, this, &TFormTarget::ComboBoxYearChange);
    connect(ComboBoxMonth, &ui::TSelectCombo::picked, this, &TFormTarget::ComboBoxMonthChange);
    connect(ComboBoxDay, &ui::TSelectCombo::picked, this, &TFormTarget::ComboBoxDayChange);
    connect(ComboBoxYear2, &ui::TSelectCombo::picked, this, &TFormTarget::ComboBoxYear2Change);
    connect(ComboBoxMonth2, &ui::TSelectCombo::picked, this, &TFormTarget::ComboBoxMonth2Change);
    connect(ComboBoxDay2, &ui::TSelectCombo::picked, this, &TFormTarget::ComboBoxDay2Change);
}

void TFormTarget::BuildHours()
{
    const ui::TBuilder b(this);
    PanelB = b.Panel(QStringLiteral("PanelB"), QString(), QRect(246, 318, 626, 162));
    PanelB->SetBevel(ui::TPanel::Bevel::Lowered);
    GroupBox3 = b.In(PanelB).GroupBox(QStringLiteral("GroupBox3"),
                                      QStringLiteral("主な勤務時間帯を設定（必須）　＜２４時間設定＞"),
                                      QRect(6, 4, 614, 152), ui::TLook().Bold());
    const ui::TBuilder g = b.In(GroupBox3);
    const ui::TLook value = ui::TLook().Bold().Back(Qt::white);
    // Hours 0 through 24, 25 items, while the minutes go in quarter hours written with two digits.
    const QStringList hours = numbers(0, 24);
    const QStringList minutes{QStringLiteral("00"), QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("45")};
    // Lays out one combo at x, its value panel at x + 60 and its unit label at x + 102, and routes
    // every pick through HourPickerChange together with the combo that fired.
    auto pair = [&](const char *combo, const char *panel, const QStringList &items, const QString &prompt,
                    const char *hint, int x, int y, ui::TPanel **shown) {
        ui::TSelectCombo *c = g.Choice(QString::fromLatin1(combo), items, prompt, QRect(x, y, 56, 24),
                                       ui::TLook().Hint(QString::fromUtf8(hint)));
        *shown = g.Panel(QString::fromLatin1(panel), QString(), QRect(x + 60, y, 40, 24), value);
        (*shown)->SetBevel(ui::TPanel::Bevel::Lowered);
        g.Label(QString(), prompt, QRect(x + 102, y, 18, 24));
        // The combo itself is captured so HourPickerChange can tell which of the four panels to
        // fill.
        connect(c, &ui::TSelectCombo::picked, this, [this, c](int index) { HourPickerChange(c, index); });
        return c;
    };
    g.Label(QStringLiteral("Label1"), QStringLiteral("勤務開始時間"), QRect(10, 26, 84, 24));
    ComboBoxSHour = pair("ComboBoxSHour", "PanelSHour", hours, QStringLiteral("時"), "勤務開始「時」選択入力", 96, 26,
                         &PanelSHour);
    ComboBoxSMini = pair("ComboBoxSMini", "PanelSMini", minutes, QStringLiteral("分"), "勤務開始「分」選択入力", 220, 26,
                         &PanelSMini);
    g.Label(QStringLiteral("Label2"), QStringLiteral("～"), QRect(346, 26, 20, 24));
    g.Label(QStringLiteral("Label3"), QStringLiteral("勤務終了時間"), QRect(10, 56, 84, 24));
    ComboBoxEHour = pair("ComboBoxEHour", "PanelEHour", hours, QStringLiteral("時"), "勤務終了「時」選択入力", 96, 56,
                         &PanelEHour);
    ComboBoxEMini = pair("ComboBoxEMini", "PanelEMini", minutes, QStringLiteral("分"), "勤務終了「分」選択入力", 220, 56,
                         &PanelEMini);

    // Break choices are minutes, from 0 up to 300 in steps of 15 and then 30.
    ComboBoxRest = g.Choice(QStringLiteral("ComboBoxRest"),
                            {QStringLiteral("0"), QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("45"),
                             QStringLiteral("60"), QStringLiteral("75"), QStringLiteral("90"), QStringLiteral("120"),
                             QStringLiteral("150"), QStringLiteral("180"), QStringLiteral("210"), QStringLiteral("240"),
                             QStringLiteral("270"), QStringLiteral("300")},
                            QStringLiteral("休憩"), QRect(400, 40, 64, 24),
                            ui::TLook().Hint(QStringLiteral("休憩時間選択入力")));
    PanelRest = g.Panel(QStringLiteral("PanelRest"), QString(), QRect(468, 40, 48, 24), value);
    PanelRest->SetBevel(ui::TPanel::Bevel::Lowered);
    g.Label(QString(), QStringLiteral("分"), QRect(518, 40, 18, 24));
    connect(ComboBoxRest, &ui::TSelectCombo::picked, this, &TFormTarget::ComboBoxRestChange);

    // Each result row is a label, a dark blue read-only panel and an "h" suffix; x and the label
    // width place the row on the line at y 92.
    auto result = [&](const char *label, const char *name, int x, int labelWidth) {
        g.Label(QString(), QString::fromUtf8(label), QRect(x, 92, labelWidth, 24));
        ui::TPanel *p = g.Panel(QString::fromLatin1(name), QString(), QRect(x + labelWidth + 2, 92, 64, 24),
                                ui::TLook().Bold().Back(Qt::white).Color(Qt::darkBlue));
        p->SetBevel(ui::TPanel::Bevel::Lowered);
        g.Label(QString(), QStringLiteral("h"), QRect(x + labelWidth + 68, 92, 12, 24));
        return p;
    };
    PanelResult = result("勤務時間", "PanelResult", 10, 60);
    PanelBreak = result("休憩時間", "PanelBreak", 170, 60);
    PanelJobTime = result("実労働時間 / 日", "PanelJobTime", 330, 100);
    ProgressBar1 = g.ProgressBar(QStringLiteral("ProgressBar1"), QRect(10, 124, 594, 16), 120);
}

// ---- The period panels and pickers

sched::TPeriodTexts TFormTarget::PeriodTexts() const
{
    // Order is start year, month and day, then end year, month and day, the same order
    // SetPeriodTexts reads back.
    return {PanelYear->Caption(), PanelMonth->Caption(), PanelDay->Caption(),
            PanelYear2->Caption(), PanelMonth2->Caption(), PanelDay2->Caption()};
}

void TFormTarget::SetPeriodTexts(const sched::TPeriodTexts &p)
{
    PanelYear->SetCaption(p.year);
    PanelMonth->SetCaption(p.month);
    PanelDay->SetCaption(p.day);
    PanelYear2->SetCaption(p.year2);
    PanelMonth2->SetCaption(p.month2);
    PanelDay2->SetCaption(p.day2);
}

void TFormTarget::ShowPeriodPickers(bool on)
{
    // Hidden pickers are also disabled so that keyboard focus cannot reach them.
    for (ui::TSelectCombo *c : {ComboBoxYear, ComboBoxMonth, ComboBoxDay, ComboBoxYear2, ComboBoxMonth2, ComboBoxDay2}) {
        c->setEnabled(on);
        c->setVisible(on);
    }
}

void TFormTarget::ResetPickers()
{
    // All eleven pickers, period and hours, go back to their prompt with nothing picked.
    for (ui::TSelectCombo *c : {ComboBoxYear, ComboBoxYear2, ComboBoxMonth, ComboBoxMonth2, ComboBoxDay, ComboBoxDay2,
                                ComboBoxSHour, ComboBoxEHour, ComboBoxSMini, ComboBoxEMini, ComboBoxRest})
        c->ShowPrompt();
}

// Maps a picker identifier to its combo; SHour, and any value not listed in the switch, falls
// through to the start-hour combo.
ui::TSelectCombo *TFormTarget::Picker(sched::TPicker p) const
{
    switch (p) {
    case sched::TPicker::Year:
        return ComboBoxYear;
    case sched::TPicker::Month:
        return ComboBoxMonth;
    case sched::TPicker::Day:
        return ComboBoxDay;
    case sched::TPicker::Year2:
        return ComboBoxYear2;
    case sched::TPicker::Month2:
        return ComboBoxMonth2;
    case sched::TPicker::Day2:
        return ComboBoxDay2;
    case sched::TPicker::SHour:
        break;
    }
    return ComboBoxSHour;
}

// ---- Show and hide

void TFormTarget::FormShow()
{
    // The progress bar is shown around the table read and hidden at the end.
    FormBar->Show();
    CheckResult = 0;
    db::TTable *master = DataModule1->kovsystemdb01;
    QStringList ids, names;
    // The second argument handles a database error; when the work fails this returns false and the
    // form leaves the lists empty.
    const bool listed = core::RunTableWork(
        [&] {
            master->Open();
            core::SwitchFiltersOff({master});
            const int id = master->FieldIndex(field::ManageId);
            const int surname = master->FieldIndex(field::Surname);
            const int given = master->FieldIndex(field::GivenName);
            const int status = master->FieldIndex(field::Status);
            // Read as cells: nothing bound to the table moves row by row.
            for (int r = 0, n = master->RecordCount(); r < n; ++r) {
                // Only rows whose status text equals the employed status are listed; every other
                // row is skipped.
                if (master->CellText(r, status) != status::Employed)
                    continue;
                ids << master->CellText(r, id);
                // The list name joins surname and given name with no space, while the memo and the
                // caption put a space between them.
                names << master->CellText(r, surname) + master->CellText(r, given);
            }
        },
        core::ProtectionRecovery(this, {master}));
    if (!listed)
        return;
    ListBox1->SetItems(ids);
    ListBox2->SetItems(names);

    for (const QString &line : {QString(), QString(), QString(), kHyphens69,
                                QStringLiteral("左のリストより，スケジュール作成する従業員を選択してください．"), kHyphens69,
                                QString(), QString()})
        Memo1->AppendLine(line);

    // The year pickers offer the calendar's current year and the next one, e.g. 2 items for the
    // start and the end.
    const int thisYear = MainState->CCalendar1->Year();
    const QStringList years{QString::number(thisYear), QString::number(thisYear + 1)};
    ComboBoxYear->SetItems(years);
    ComboBoxYear2->SetItems(years);

    QStringList patterns;
    // Each of the first TimePatternCount rows gives start hour, start minute, end hour and end
    // minute in columns 0 to 3, the same order ComboBoxRestChange passes to BandText.
    for (int r = 0; r < MainState->TimePatternCount; ++r)
        patterns << sched::BandText(FormData->StringGrid1->Cells(0, r), FormData->StringGrid1->Cells(1, r),
                                    FormData->StringGrid1->Cells(2, r), FormData->StringGrid1->Cells(3, r));
    FormTarget2->ListBox1->SetItems(patterns);

    // The target count is the number of employed staff just listed; the done count starts at 0.
    PnlCnt->SetCaption(QString::number(ListBox1->Count()));
    PnlEndCnt->SetCaption(QStringLiteral("0"));
    // A new showing starts with no company holidays marked for the period.
    HolidaysSet = 0;
    PresetPeriod();
    PanelEscape->setFocus();
    HoursConfirmed = false;
    FormBar->Hide();
}

// The period is derived from row 0 of the day settings grid and the calendar's year and month; the
// preset decides both the six panel texts and whether the pickers are shown.
void TFormTarget::PresetPeriod()
{
    const ui::TStringGrid *setting = FormSetDay->StringGrid1;
    const sched::TPeriodPreset preset =
        sched::PresetWorkPeriod(setting->Cells(0, 0), setting->Cells(1, 0), setting->Cells(2, 0),
                                MainState->CCalendar1->Year(), MainState->CCalendar1->Month());
    SetPeriodTexts(preset.panels);
    ShowPeriodPickers(preset.pickersShown);
}

// Undoes FormShow and any selection: the time-change form is ended if it exists, a waiting release
// runs now, and every list, panel and picker is emptied.
void TFormTarget::FormHide()
{
    if (FormTimeChg)
        FormTimeChg->EndWithCreationForm();
    ReleasePendingEmployee();
    Memo1->Clear();
    // The year items are rebuilt by FormShow from the calendar, so they are dropped here.
    ComboBoxYear->SetItems({});
    ComboBoxYear2->SetItems({});
    for (ui::TListBox *list : {ListBox1, ListBox2}) {
        list->setEnabled(true);
        list->Clear();
    }
    SetPeriodTexts({});
    for (ui::TPanel *p : {PanelSHour, PanelEHour, PanelSMini, PanelEMini, PanelRest, PanelResult, PanelBreak, PanelJobTime})
        p->SetCaption(QString());
    ResetPickers();
    SetCaption(DefaultCaption());
    GroupBoxTarget->setTitle(kTargetHeading);
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(false);
    for (ui::TPanel *p : {PnlCnt, PnlEndCnt})
        p->SetColor(kCounterGreen);
    // Counter fonts and memo text go back to blue, undoing whichever colours the timer cycle left.
    SetCounterColours(Qt::blue, Qt::blue);
    // The company holidays were marked for this period: none outlives it,
    // and their window goes with the schedule it was opened for.
    FormSchedule2->ReleaseAll();
    FormSchedule2->Hide();
    FormTarget2->ListBox1->Clear();
    // The end list is handed to the log under its label before the companion windows are hidden.
    FormEndList->HandOverToLog(QStringLiteral("【ｽｹｼﾞｭｰﾙ作成済】"));
    core::SwitchFiltersOffQuietly(core::TEmployeeTables::Current().WithoutRests());
    FormTarget2->Hide();
    FormSchedule->Hide();
}

void TFormTarget::FormClose() { BackToMain(); }

void TFormTarget::N4Click() { BackToMain(); }

// ---- The employee

void TFormTarget::ListBox1Click() { SelectEmployee(ListBox1->ItemIndex(), false); }

void TFormTarget::ListBox2Click() { SelectEmployee(ListBox2->ItemIndex(), true); }

// Both list handlers come here with the clicked row; fromNameList tells which list it came from.
void TFormTarget::SelectEmployee(int index, bool fromNameList)
{
    // A click that leaves no current row does nothing.
    if (index < 0)
        return;
    // selecting_ goes back to false on every return path, including the early ones, so the
    // row-change guard in the constructor is lifted afterwards.
    const QScopedValueRollback<bool> selecting(selecting_, true);
    Busy = 1;
    CheckResult = 0;
    ListBox1->setEnabled(false);
    ListBox2->setEnabled(false);
    SpeedButtonGo->setEnabled(false);
    // Stops a preview still pending for the previous employee before the target fields are
    // cleared.
    TimerWork->SetEnabled(false);
    ProgressBar1->setValue(10);
    TargetId.clear();
    TargetName.clear();
    HourlyWage = 0;
    Memo1->Clear();
    (fromNameList ? ListBox1 : ListBox2)->SetItemIndex(index);
    // The ID is always read from ListBox1, since both lists share row order.
    const QString id = ListBox1->ItemText(index);

    TDataModule1 *dm = DataModule1;
    const QList<db::TTable *> tables = core::TEmployeeTables::Of(*dm).WithoutRests();
    bool found = false;
    const bool read = core::RunTableWork(
        [&] {
            // Look-ups by code: the controls bound to these tables stay still.
            const db::TQuietWalk quiet(tables);
            // The tables are rewound before the look-up by ID.
            core::Rewind(tables);
            db::TTable *master = dm->kovsystemdb01;
            found = core::LocateEmployee(master, id);
            if (found) {
                auto text = [master](const QString &name) { return master->FieldByName(name).AsString(); };
                Memo1->AppendLine(QString());
                // The two ID lines differ only by a space, which shows which list the choice came
                // from.
                Memo1->AppendLine((fromNameList ? QStringLiteral("-ID- 【") : QStringLiteral("-ID-【")) + id +
                                  QStringLiteral("】"));
                Memo1->AppendLine(QStringLiteral("■Target ⇒ ") + text(field::Surname) + QLatin1Char(' ') +
                                  text(field::GivenName) + QStringLiteral("　（") + text(field::Furigana) +
                                  QStringLiteral("）"));
                Memo1->AppendLine(QString());
                Memo1->AppendLine(kHyphens69);
                Memo1->AppendLine(QStringLiteral("■店舗コード．．．") + text(field::StoreCode) +
                                  QStringLiteral("　■従業員コード．．") + text(field::EmployeeCode));
                Memo1->AppendLine(QStringLiteral("■所属部門．．．．") + text(field::Section) +
                                  QStringLiteral("　■従業員種別．．．") + text(field::Kind));
                Memo1->AppendLine(kHyphens69);
                TargetId = id;
                TargetName = text(field::Surname) + QLatin1Char(' ') + text(field::GivenName);
                // The wage is kept as a float for the other schedule windows.
                HourlyWage = master->FieldByName(field::Wage).AsFloat();
                // A choice from the name list steps the bar to 20; a found hours row then sets it
                // to 100.
                if (fromNameList)
                    ProgressBar1->setValue(20);
            }
            if (!found)
                return;

            db::TTable *hours = dm->kovsystemdb25;
            hours->Open();
            // Without a row in the hours table TimerWork stays off, so the end of this method
            // clears Busy itself.
            if (core::LocateEmployee(hours, id)) {
                // A field left empty stays empty on its panel: the preview then
                // reports the damaged hours instead of taking them as 0.
                auto caption = [hours](const QString &name) {
                    const db::TField f = hours->FieldByName(name);
                    return f.IsNull() ? QString() : QString::number(f.AsInteger());
                };
                PanelSHour->SetCaption(caption(field::MainStartHour));
                PanelSMini->SetCaption(caption(field::MainStartMinute));
                PanelEHour->SetCaption(caption(field::MainEndHour));
                PanelEMini->SetCaption(caption(field::MainEndMinute));
                PanelRest->SetCaption(caption(field::BreakMinutes));
                RestMinutes = hours->FieldByName(field::BreakMinutes).AsFloat();
                TimerWork->SetEnabled(true);
                ProgressBar1->setValue(100);
            }
        },
        [this, tables](const db::EDatabaseError &e) {
            // The selection ends here: nothing waits for a preview.
            Busy = 0;
            ProgressBar1->setValue(0);
            // The lists and Go stay as they were when the selection began, since this returns
            // before they are enabled again.
            core::ProtectionRecovery(this, tables)(e);
        });
    if (!read)
        return;
    // The caption reads as the ID, a full-width colon and the name, and the Go frame's title gets
    // the name after its heading.
    if (found) {
        SetCaption(TargetId + QStringLiteral("：") + TargetName);
        GroupBoxTarget->setTitle(kTargetHeading + TargetName);
    }
    // Also reached when the ID was not found: the lists and Go come back, while the caption and
    // title keep their previous text.
    SpeedButtonGo->setEnabled(true);
    ProgressBar1->setValue(0);
    ListBox1->setEnabled(true);
    ListBox2->setEnabled(true);
    // A new employee must pick a break again before the hours count as confirmed.
    HoursConfirmed = false;
    // Without default hours no preview runs to end the selection's work.
    if (!TimerWork->Enabled())
        Busy = 0;
}

// ---- Hours and break

void TFormTarget::HourPickerChange(ui::TSelectCombo *picker, int index)
{
    // Only the four hour pickers are connected here, so any picker not matching the first three is
    // the end-minute one.
    ui::TPanel *panel = picker == ComboBoxSHour   ? PanelSHour
                        : picker == ComboBoxSMini ? PanelSMini
                        : picker == ComboBoxEHour ? PanelEHour
                                                  : PanelEMini;
    panel->SetCaption(picker->itemText(index));
    // The combo is left with nothing selected, so the panel alone holds the value.
    picker->setCurrentIndex(-1);
    // After an hour pick, focus moves on to the matching minute picker.
    if (picker == ComboBoxSHour)
        ComboBoxSMini->setFocus();
    else if (picker == ComboBoxEHour)
        ComboBoxEMini->setFocus();
    // A new time wants the break chosen again before Go goes on.
    PanelRest->SetCaption(QString());
    HoursConfirmed = false;
}

// Takes the picked break, validates the four time panels as one band, then fills all three result
// panels and marks the hours confirmed.
void TFormTarget::ComboBoxRestChange(int index)
{
    const QString picked = ComboBoxRest->itemText(index);
    ComboBoxRest->setCurrentIndex(-1);
    const auto band = sched::ParseBand(
        sched::BandText(PanelSHour->Caption(), PanelSMini->Caption(), PanelEHour->Caption(), PanelEMini->Caption()));
    // A band that cannot be parsed stops here: PanelRest and HoursConfirmed are left as they were.
    if (!band) {
        ui::ShowMessage(QStringLiteral("勤務開始・終了時間設定エラー．．．"));
        return;
    }
    PanelRest->SetCaption(picked);
    const double span = sched::SpanHours(*band);
    const double rest = picked.toDouble();
    PanelResult->SetCaption(sched::HoursText(span));
    // Minutes to hours: a 90-minute break is shown as the text for 1.5.
    PanelBreak->SetCaption(sched::HoursText(rest / 60));
    PanelJobTime->SetCaption(sched::HoursText(sched::DayHours(span, rest)));
    HoursConfirmed = true;
}

// The preview shared by TimerWorkTimer: like ComboBoxRestChange, but the break is read back from
// PanelRest, and it reports with its own messages instead of a plain error.
bool TFormTarget::ShowSpan()
{
    const auto band = sched::ParseBand(
        sched::BandText(PanelSHour->Caption(), PanelSMini->Caption(), PanelEHour->Caption(), PanelEMini->Caption()));
    if (!band) {
        ui::MessageDlg(kBadBand, ui::MsgType::Error, ui::mbOK);
        return false;
    }
    const auto rest = sched::FiniteNumber(PanelRest->Caption());
    // An empty break panel, as HourPickerChange leaves it, or text that is not a finite number
    // stops the preview with the choose-a-break message.
    if (!rest) {
        ui::ShowMessage(kChooseBreak);
        return false;
    }
    const double span = sched::SpanHours(*band);
    PanelResult->SetCaption(sched::HoursText(span));
    PanelBreak->SetCaption(sched::HoursText(*rest / 60));
    PanelJobTime->SetCaption(sched::HoursText(sched::DayHours(span, *rest)));
    return true;
}

// Disables itself first so each enabling gives one preview; Busy is cleared even when ShowSpan
// fails.
void TFormTarget::TimerWorkTimer()
{
    TimerWork->SetEnabled(false);
    ProgressBar1->setValue(10);
    ShowSpan();
    ProgressBar1->setValue(0);
    Busy = 0;
}

// Checks that an employee and all four time panels are set, then arms TimerWork so the
// recalculation runs on its next tick.
void TFormTarget::N7Click()
{
    if (TargetId.isEmpty() || TargetName.isEmpty()) {
        ui::ShowMessage(kChooseEmployee);
        return;
    }
    const QList<QPair<ui::TPanel *, QString>> required{
        {PanelSHour, QStringLiteral("勤務開始時間「時」未設定．．．")},
        {PanelSMini, QStringLiteral("勤務開始時間「分」未設定．．．")},
        {PanelEHour, QStringLiteral("勤務終了時間「時」未設定．．．")},
        {PanelEMini, QStringLiteral("勤務終了時間「分」未設定．．．")},
    };
    for (const auto &r : required)
        if (r.first->Caption().isEmpty() || r.first->Caption() == QStringLiteral("0")) {
            ui::ShowMessage(r.second);
            return;
        }
    TimerWork->SetEnabled(true);
}

// ---- Menus and the rest

void TFormTarget::N2Click()
{
    // The end list preference is set before the list is shown.
    FormSchedule->SetEndListPreference(true);
    FormEndList->Show();
}

void TFormTarget::N6Click() { FormTarget2->Show(); }

// Sets the help item checked on every call and shows the usage text in an information dialog.
void TFormTarget::NhelpClick()
{
    Nhelp->setChecked(true);
    ui::MessageDlg(QStringLiteral(
                       "【指定日個別時間帯修正】\r\n\r\n当該機能は，勤務期間中に一部日付において，勤務時間帯の変更等が発生した場合に，"
                       "該当する日付の勤務時間帯を修正登録するために利用します．\r\n\r\n常に最新の状態を保持する目的でご利用ください．"
                       "\r\n\r\nなお当該機能を利用するには，ｽｹｼﾞｭｰﾙ関連初期設定の「勤務開始・終了日設定」項目で，"
                       "スケジュール開始日・終了日の初期設定が必要です．"),
                   ui::MsgType::Information, ui::mbOK);
}

// The font colour applies to both counter panels, and the memo colour to all of the memo's text.
void TFormTarget::SetCounterColours(const QColor &font, const QColor &memo)
{
    PnlCnt->SetFontColor(font);
    PnlEndCnt->SetFontColor(font);
    ui::SetTextColor(Memo1, memo);
}

// One half of the blink cycle: white figures and green memo text, then Timer2 takes over.
void TFormTarget::Timer1Timer()
{
    SetCounterColours(Qt::white, QColor(0, 227, 0));
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(true);
}

// The other half: black figures and violet memo text, then Timer1 again.
void TFormTarget::Timer2Timer()
{
    SetCounterColours(Qt::black, QColor(128, 0, 255));
    Timer2->SetEnabled(false);
    Timer1->SetEnabled(true);
}

