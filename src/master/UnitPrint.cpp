/*
 * Runs the print wizard for employee lists. The constructor builds every widget at fixed places
 * and hands them to Flow, a TPrintWizardFlow that shows, parks and enables the steps. The user
 * picks a target (all staff, a kind, a section or a sex) and decides. Count then filters the
 * master table and writes a summary with paper estimates into RichEdit1. Choosing a kind and a
 * paper then allows printing the A4 or B4 report. Timers drive the banner animation and the
 * progress bar, and both Reset and hiding the form return every step to the start.
 */
#include "master/UnitPrint.h"

#include <QLineEdit>

#include "core/EmployeeTables.h"
#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "core/MainState.h"
#include "core/Recovery.h"
#include "master/UnitMmasta.h"
#include "master/repUnitmA4.h"
#include "master/repUnitmB4.h"
#include "platform/ui/Builder.h"
#include "platform/ui/FlatButton.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PrinterIcon.h"
#include "platform/ui/ResizeKit.h"
#include "platform/ui/TextLines.h"
#include "platform/ui/Typing.h"

TFormPrint *FormPrint = nullptr;

namespace {

// These four captions are the target combo's items; kAll also goes to Flow.Decide and is the value
// the all-staff summary shows.
const QString kAll = QStringLiteral("従業員全データ");
const QString kKind = QStringLiteral("従業員種別データ");
const QString kSection = QStringLiteral("所属部門別データ");
const QString kSex = QStringLiteral("性別データ");
// Joins a group caption to the chosen value in the target combo's text, as in kKind + kDots +
// value.
const QString kDots = QStringLiteral("．．．");

const QColor kWindow(0, 32, 64);
const QColor kPanel(0, 64, 128);
const QColor kButton(0, 48, 96);
// The banner colour when the form is created and after Reset; FormHide writes the banner in
// NearWhite instead.
const QColor kRestingText(255, 128, 64);
const QColor kUnderline(255, 200, 0);
// The lists show ten items at a time.
const int kVisibleItems = 10;

// The banner of the print system, shown at rest and grown line by line by
// the banner animation (3, 5, 7, 10, 12 and 14 lines).
const QStringList &banner()
{
    static const QStringList lines{
        QString(), QString(), QStringLiteral("KOV Print System"),
        QString(), QStringLiteral("- 従業員関連 リスト印刷 -"),
        QString(), QStringLiteral("勤務スケジュール支援ソフトウェア"),
        QString(), QString(), QStringLiteral("Dienvo Ver.1.0"),
        QString(), QStringLiteral("企画・開発・提供：Marlune"),
        QString(), QStringLiteral("- Marlune -")};
    return lines;
}

}  // namespace

// Gives the sheets shown in the summary: zero for no records or no rows per page, else one sheet
// when fewer than a page and quotient plus one otherwise. With 10 rows per page, 5 records give q
// 0 and so 1; 25 give q 2 and so 3; 20 give q 2 and so 3 as well.
int TFormPrint::PaperEstimate(int n, int rowsPerPage)
{
    // Also keeps the division below from dividing by zero.
    if (n <= 0 || rowsPerPage <= 0)
        return 0;
    const int q = n / rowsPerPage;
    return q >= 1 ? q + 1 : 1;
}

// Builds the widget tree, creates and wires the timers and buttons, and only then attaches
// everything to Flow, so Flow receives pointers that are already set.
TFormPrint::TFormPrint()
{
    setObjectName(QStringLiteral("FormPrint"));
    SetCaption(QStringLiteral("KOV Print System   - 従業員関連 リスト印刷 -"));
    // The dialog size matches Panel1, which fills it and holds every other widget.
    SetDialogBorder(667, 507);

    ui::TBuilder form(this);
    Panel1 = form.Panel(QStringLiteral("Panel1"), QString(), QRect(0, 0, 667, 507), ui::TLook().Back(kWindow));
    // Each b call below creates its widget as a child of Panel1; b.In(panel) nests one level
    // deeper.
    const ui::TBuilder b = form.In(Panel1);
    const ui::TLook panelLook = ui::TLook().Back(kPanel).Color(Qt::white).Align(Qt::AlignLeft | Qt::AlignVCenter);
    // The wizard's buttons take no focus, as speed buttons do, and wear its caption colours.
    auto flat = [](QPushButton *b) {
        b->setFocusPolicy(Qt::NoFocus);
        // Under the mouse the ground lightens behind the caption; a disabled
        // button loses its ground and frame into the panel.
        ui::SetFlatButtonLook(b, {QColor(), QColor(0x6e, 0x82, 0x96), kButton, QColor(0x78, 0x90, 0xb0),
                                  QColor(0, 78, 150), QColor(0, 24, 48), Qt::white});
        ui::style::SetCaptionColour(b, Qt::white);
        return b;
    };

    Panel6 = b.Panel(QStringLiteral("Panel6"), QStringLiteral("Select Print Target"), QRect(12, 12, 180, 30),
                     ui::TLook(panelLook).Align(Qt::AlignCenter).Hint(QStringLiteral("印刷メニュー選択リスト")));
    // The four targets, typable, showing kVisibleItems at a time.
    ComboBoxTarget = b.TypableChoice(QStringLiteral("ComboBoxTarget"), {kAll, kKind, kSection, kSex}, QString(),
                                     QRect(198, 12, 230, 30),
                                     ui::TLook().Hint(QStringLiteral("リスト印刷メニュー選択リスト")), kVisibleItems);
    Panel2 = b.Panel(QStringLiteral("Panel2"), QStringLiteral("     Decide ⇒"), QRect(434, 12, 221, 30), panelLook);
    SpeedBtnDecide =
        flat(b.In(Panel2).Button(QStringLiteral("SpeedBtnDecide"), QStringLiteral("決 定"), QRect(116, 0, 105, 30),
                                 ui::TLook().Hint(QStringLiteral("印刷メニュー選択確定実行"))));
    // Starts disabled, like every Decide and choice button on the rows below.
    SpeedBtnDecide->setEnabled(false);

    // The three choice rows (Pnl…, its value combo ComboBox…, Panel… with
    // SpeedBtn…, and the underline Shape…); each rests out of sight until
    // its path is decided, its combo and Decide button disabled.
    const struct {
        QString item;
        QString row;
        QString caption;
        int top;
        QString comboHint;  // none: a row of buttons
        // Pointers to the form's own member pointers, so the loop below fills PnlStay1,
        // ComboBoxStay1 and the rest.
        ui::TPanel **panel;
        QComboBox **combo;
        ui::TPanel **decidePanel;
        QPushButton **decide;
        QFrame **shape;
    } rows[] = {{kKind, QStringLiteral("Stay1"), QStringLiteral("　　　従業員種別"), 120,
                 QStringLiteral("従業員種別リスト印刷選択"), &PnlStay1, &ComboBoxStay1, &PanelStay1, &SpeedBtnStay1,
                 &ShapeStay1},
                {kSection, QStringLiteral("Stay2"), QStringLiteral("　　　所属部門・部署"), 170,
                 QStringLiteral("所属部門・部署リスト印刷選択"), &PnlStay2, &ComboBoxStay2, &PanelStay2,
                 &SpeedBtnStay2, &ShapeStay2},
                {kSex, QStringLiteral("Sex"), QStringLiteral("　　性別選択"), 220, QString(), &PnlSex, nullptr,
                 &PanelSex, &SpeedBtnSex, &ShapeSex}};
    // Collects one entry per row, in the order of the rows table, for Flow.Attach.
    QList<core::TPrintWizardFlow::Row> flowRows;
    for (const auto &r : rows) {
        // The chained assignment stores the widget both in the form member and in the local.
        ui::TPanel *panel = *r.panel = b.Panel(QStringLiteral("Pnl") + r.row, r.caption, QRect(12, r.top, 416, 30),
                                               panelLook);
        QComboBox *combo = nullptr;
        // The Sex row has a null combo pointer, so it gets no combo and its entry tells Flow it
        // has none.
        if (r.combo) {
            combo = *r.combo = b.In(panel).TypableChoice(QStringLiteral("ComboBox") + r.row, {}, QString(),
                                                         QRect(186, 0, 230, 30), ui::TLook().Hint(r.comboHint),
                                                         kVisibleItems);
            combo->setEnabled(false);
        }
        ui::TPanel *decidePanel = *r.decidePanel =
            b.Panel(QStringLiteral("Panel") + r.row, QStringLiteral("     Decide ⇒"), QRect(434, r.top, 221, 30),
                    panelLook);
        QPushButton *decide = *r.decide = flat(b.In(decidePanel).Button(
            QStringLiteral("SpeedBtn") + r.row, QStringLiteral("決 定"), QRect(116, 0, 105, 30),
            ui::TLook().Hint(QStringLiteral("選択確定実行ボタン"))));
        decide->setEnabled(false);
        // The underline sits 33 pixels below the row's top and is 3 pixels high.
        QFrame *shape = *r.shape = b.Shape(QStringLiteral("Shape") + r.row, QRect(12, r.top + 33, 643, 3), kUnderline);
        for (QWidget *w : {static_cast<QWidget *>(panel), static_cast<QWidget *>(decidePanel),
                           static_cast<QWidget *>(shape)})
            w->hide();
        // The three tops are the row's own places for its panel, Decide panel and underline, in
        // the same form as .shown's 70, 70 and 103.
        flowRows.append({r.item, panel, combo, combo != nullptr, decidePanel, decide, shape,
                         {r.top, r.top, r.top + 33}});
    }
    // The two sex buttons fill the combo's place on PnlSex, side by side.
    SpedBtnSexMen =
        flat(b.In(PnlSex).Button(QStringLiteral("SpedBtnSexMen"), QStringLiteral("男性"), QRect(186, 0, 113, 30)));
    SpedBtnSexWom =
        flat(b.In(PnlSex).Button(QStringLiteral("SpedBtnSexWom"), QStringLiteral("女性"), QRect(303, 0, 113, 30)));

    // The read-only text area shared by the banner and the count summary, centred line by line.
    RichEdit1 = new QTextEdit(Panel1);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setFrameStyle(QFrame::NoFrame);
    RichEdit1->setGeometry(12, 116, 416, 340);
    RichEdit1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    ui::style::Apply(RichEdit1, ui::TLook().TextBack(kPanel));
    ProgressBar1 = b.ProgressBar(QStringLiteral("ProgressBar1"), QRect(12, 466, 416, 16));
    // Shown only while counting, between StartProgress and StopProgress.
    ProgressBar1->hide();

    PnlPrintKind = b.Panel(QStringLiteral("PnlPrintKind"), QStringLiteral("　　Print Kind"), QRect(446, 116, 209, 72),
                           ui::TLook(panelLook).Align(Qt::AlignLeft | Qt::AlignTop));
    SpeedBtnDetail = flat(b.In(PnlPrintKind)
                              .Button(QStringLiteral("SpeedBtnDetail"), QStringLiteral("詳細"), QRect(8, 34, 92, 30),
                                      ui::TLook().Hint(QStringLiteral("B4ｻｲｽﾞ印刷限定"))));
    SpeedBtnSimple = flat(b.In(PnlPrintKind)
                              .Button(QStringLiteral("SpeedBtnSimple"), QStringLiteral("簡易"), QRect(109, 34, 92, 30),
                                      ui::TLook().Hint(QStringLiteral("A4ｻｲｽﾞ印刷限定"))));
    PnlPrintPaper = b.Panel(QStringLiteral("PnlPrintPaper"), QStringLiteral("　　Print Paper"),
                            QRect(446, 196, 209, 72), ui::TLook(panelLook).Align(Qt::AlignLeft | Qt::AlignTop));
    SpeedBtnB4 = flat(b.In(PnlPrintPaper)
                          .Button(QStringLiteral("SpeedBtnB4"), QStringLiteral("- B4 -"), QRect(8, 34, 92, 30),
                                  ui::TLook().Hint(QStringLiteral("B4縦印刷"))));
    SpeedBtnA4 = flat(b.In(PnlPrintPaper)
                          .Button(QStringLiteral("SpeedBtnA4"), QStringLiteral("- A4 -"), QRect(109, 34, 92, 30),
                                  ui::TLook().Hint(QStringLiteral("A4縦印刷"))));
    PnlPrinterSet = b.Panel(QStringLiteral("PnlPrinterSet"), QStringLiteral("   Printer Set ⇒"),
                            QRect(446, 276, 209, 44), panelLook);
    SpeedButton18 = flat(b.In(PnlPrinterSet)
                             .GlyphButton(QStringLiteral("SpeedButton18"), ui::PrinterIcon(true), QSize(24, 24),
                                          QRect(157, 4, 48, 36), ui::TLook().Hint(QStringLiteral("プリンタ設定"))));
    PnlPrintOut =
        b.Panel(QStringLiteral("PnlPrintOut"), QStringLiteral("   Print Out ⇒"), QRect(446, 328, 209, 44), panelLook);
    SpedBtnPrintGo = flat(b.In(PnlPrintOut)
                              .GlyphButton(QStringLiteral("SpedBtnPrintGo"), ui::PrinterIcon(false), QSize(24, 24),
                                           QRect(157, 4, 48, 36), ui::TLook().Hint(QStringLiteral("印刷実行"))));
    PnlReset = b.Panel(QStringLiteral("PnlReset"), QStringLiteral("　　Reset"), QRect(446, 380, 209, 44), panelLook);
    SpeedBtnReset = flat(b.In(PnlReset).Button(QStringLiteral("SpeedBtnReset"), QStringLiteral("リセット"), QRect(111, 4, 94, 36), ui::TLook().Hint(QStringLiteral("選択リセット初期化"))));
    // The lower steps (kind, paper, printer, print, reset) start hidden.
    for (QWidget *w : {static_cast<QWidget *>(PnlPrintKind), static_cast<QWidget *>(PnlPrintPaper),
                       static_cast<QWidget *>(PnlPrinterSet), static_cast<QWidget *>(PnlPrintOut),
                       static_cast<QWidget *>(PnlReset)})
        w->hide();

    // One entry per timer: its member, object name, interval in milliseconds and handler. Timer1
    // to Timer6 grow the banner, Timer7 yellows it and TimerBar moves the progress bar.
    const struct {
        ui::TTimer **timer;
        const char *name;
        int ms;
        void (TFormPrint::*handler)();
    } timers[] = {{&Timer1, "Timer1", 2000, &TFormPrint::Timer1Timer}, {&Timer2, "Timer2", 1000, &TFormPrint::Timer2Timer},
                  {&Timer3, "Timer3", 1000, &TFormPrint::Timer3Timer}, {&Timer4, "Timer4", 1000, &TFormPrint::Timer4Timer},
                  {&Timer5, "Timer5", 1000, &TFormPrint::Timer5Timer}, {&Timer6, "Timer6", 1000, &TFormPrint::Timer6Timer},
                  {&Timer7, "Timer7", 8000, &TFormPrint::Timer7Timer}, {&TimerBar, "TimerBar", 100, &TFormPrint::TimerBarTimer}};
    for (const auto &t : timers) {
        *t.timer = new ui::TTimer(this, t.ms, false);
        (*t.timer)->setObjectName(QString::fromLatin1(t.name));
        // Each timer's timeout calls the handler named in its entry.
        connect(*t.timer, &QTimer::timeout, this, t.handler);
    }

    // Changes by the user only: the steps below set these combos themselves.
    ui::OnUserChange(ComboBoxTarget, this, &TFormPrint::ComboBoxTargetChange);
    ui::OnUserChange(ComboBoxStay1, this, &TFormPrint::ComboBoxStay1Change);
    ui::OnUserChange(ComboBoxStay2, this, &TFormPrint::ComboBoxStay2Change);
    connect(SpeedBtnDecide, &QPushButton::clicked, this, &TFormPrint::SpeedBtnDecideClick);
    connect(SpeedBtnStay1, &QPushButton::clicked, this, &TFormPrint::SpeedBtnStay1Click);
    connect(SpeedBtnStay2, &QPushButton::clicked, this, &TFormPrint::SpeedBtnStay2Click);
    connect(SpedBtnSexMen, &QPushButton::clicked, this, &TFormPrint::SpedBtnSexMenClick);
    connect(SpedBtnSexWom, &QPushButton::clicked, this, &TFormPrint::SpedBtnSexWomClick);
    connect(SpeedBtnSex, &QPushButton::clicked, this, &TFormPrint::SpeedBtnSexClick);
    connect(SpeedBtnSimple, &QPushButton::clicked, this, &TFormPrint::SpeedBtnSimpleClick);
    connect(SpeedBtnDetail, &QPushButton::clicked, this, &TFormPrint::SpeedBtnDetailClick);
    connect(SpeedBtnA4, &QPushButton::clicked, this, &TFormPrint::SpeedBtnA4Click);
    connect(SpeedBtnB4, &QPushButton::clicked, this, &TFormPrint::SpeedBtnB4Click);
    connect(SpeedButton18, &QPushButton::clicked, this, &TFormPrint::SpeedButton18Click);
    connect(SpedBtnPrintGo, &QPushButton::clicked, this, &TFormPrint::SpedBtnPrintGoClick);
    connect(SpeedBtnReset, &QPushButton::clicked, this, &TFormPrint::SpeedBtnResetClick);

    // A row's panel, Decide panel and underline, parked and shown.
    Flow.Attach({.target = ComboBoxTarget,
                 .decide = SpeedBtnDecide,
                 .area = RichEdit1,
                 .rows = flowRows,
                 .shown = {70, 70, 103},
                 .kindPanel = PnlPrintKind,
                 .detail = SpeedBtnDetail,
                 .simple = SpeedBtnSimple,
                 .paperPanel = PnlPrintPaper,
                 .b4Papers = {SpeedBtnB4},
                 .a4Papers = {SpeedBtnA4},
                 .printerSetPanel = PnlPrinterSet,
                 .printOutPanel = PnlPrintOut,
                 .printGo = SpedBtnPrintGo,
                 .resetPanel = PnlReset,
                 .bannerTimers = {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7},
                 .growTimers = {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6},
                 .yellowTimer = Timer7,
                 .banner = banner(),
                 .setCaption = ui::style::SetCaptionColour});

    // Centres the fixed-size dialog and attaches the resize kit once everything exists.
    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

// Clears both report flags that PrintOnce receives and writes the banner in its resting colour.
void TFormPrint::FormCreate()
{
    A4ListCreated = false;
    B4ListCreated = false;
    Flow.WriteLines(banner(), kRestingText);
}

// Show, hide, close ------------------------------------------------------------

void TFormPrint::FormShow()
{
    // Each showing restarts the banner growth from Timer1.
    Timer1->SetEnabled(true);
    // The group combos take their items from the master form's kind and section combos; FormHide
    // empties them again.
    ui::SetComboItems(ComboBoxStay1, FormMmasta->ComBoxKind->Items());
    ui::SetComboItems(ComboBoxStay2, FormMmasta->ComBoxSection->Items());
    RecordCount = 0;
    db::TTable *master = DataModule1->kovsystemdb01;
    // Rewinds the master table; a failure runs the protection recovery on this form and the
    // master.
    core::RunTableWork([&] { core::Rewind({master}); }, core::ProtectionRecovery(this, {master}));
}

void TFormPrint::FormHide()
{
    // Stops the banner and progress timers so that none fires while the form is hidden.
    Flow.StopBanner();
    TimerBar->SetEnabled(false);
    // After a recovery the table is closed, and stays closed.
    core::RunTableWork([] { core::RewindOpen({DataModule1->kovsystemdb01}); }, core::ShowTableError());
    // Empties both group combos, items and typed text, so the next showing reloads them fresh.
    for (QComboBox *c : {ComboBoxStay1, ComboBoxStay2}) {
        ui::SetComboItems(c, {});
        ui::EmptyEditText(c);
    }
    // Returns every step to the start with a near-white banner and no animation.
    ResetSteps(core::TPrintWizardFlow::NearWhite, false);
}

void TFormPrint::FormClose()
{
    BackToMain();
}

// Target choice ------------------------------------------------------------------

void TFormPrint::ComboBoxTargetChange() { Flow.TargetChanged(); }

// Flow receives the all-staff caption and the all-staff count as the work for this Decide.
void TFormPrint::SpeedBtnDecideClick() { Flow.Decide(kAll, [this] { PrepareAllEmployeesPrint(); }); }

void TFormPrint::ComboBoxStay1Change()
{
    // A new group value makes the old summary stale, so the area is cleared and this row's Decide
    // is enabled.
    RichEdit1->clear();
    SpeedBtnStay1->setEnabled(true);
}

void TFormPrint::ComboBoxStay2Change()
{
    RichEdit1->clear();
    SpeedBtnStay2->setEnabled(true);
}

// Sex codes: 5 for men and 9 for women; ResetSteps sets 0, meaning no choice yet.
void TFormPrint::SpedBtnSexMenClick() { ChooseSex(5); }
void TFormPrint::SpedBtnSexWomClick() { ChooseSex(9); }

void TFormPrint::ChooseSex(short choice)
{
    // Any code but 5 is treated as women for the captions and the target text.
    const bool men = choice == 5;
    SexChoice = choice;
    ui::style::SetCaptionColour(SpedBtnSexMen, men ? Qt::yellow : Qt::white);
    ui::style::SetCaptionColour(SpedBtnSexWom, men ? Qt::white : Qt::yellow);
    SpeedBtnSex->setEnabled(true);
    // For men the target combo reads "性別データ．．．男性".
    ComboBoxTarget->setEditText(kSex + (men ? QStringLiteral("．．．男性") : QStringLiteral("．．．女性")));
}

// Counting ----------------------------------------------------------------------------

void TFormPrint::StartProgress()
{
    // The bar starts at 5, and TimerBar adds one every 100 ms; repaint draws it now, because Count
    // runs straight after in the same call.
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    ProgressBar1->setValue(5);
    TimerBar->SetEnabled(true);
    ProgressBar1->repaint();
}

void TFormPrint::StopProgress()
{
    ProgressBar1->setValue(0);
    ProgressBar1->hide();
    TimerBar->SetEnabled(false);
}

// Stops the bar, then closes the master table and the database before the recovery message
// suggests leaving the software.
void TFormPrint::CountFailed()
{
    StopProgress();
    db::TTable *master = DataModule1->kovsystemdb01;
    master->SetActive(false);
    master->Close();
    DataModule1->Database1->Close();
    DatabaseProtectionRecovery(
        this, {},
        QStringLiteral("データベース保護のため，一旦当該ソフトウェアを終了することを推奨します．．．\r\n\r\nホームに戻ります．"));
}

void TFormPrint::PrepareAllEmployeesPrint()
{
    // An empty field selects the unfiltered count; kAll is the value shown, after one blank line.
    StartProgress();
    SpeedBtnDecide->setEnabled(false);
    Count(QString(), kAll, 1);
}

void TFormPrint::CountGroup(Path path)
{
    QString field;
    QString value;
    // The sex buttons are locked once counting starts; SexChoice 5 selects 男♂ and any other code
    // 女♀.
    if (path == Path::Sex) {
        SpedBtnSexMen->setEnabled(false);
        SpedBtnSexWom->setEnabled(false);
        field = field::Sex;
        value = SexChoice == 5 ? QStringLiteral("男♂") : QStringLiteral("女♀");
    } else {
        QComboBox *combo = path == Path::Kind ? ComboBoxStay1 : ComboBoxStay2;
        value = combo->currentText();
        // An empty group value stops here with a prompt and focus on its combo, before the bar
        // starts or the row locks.
        if (value.isEmpty()) {
            ui::ShowMessage(path == Path::Kind ? QStringLiteral("従業員種選択項目リストより選択してください．")
                                               : QStringLiteral("所属部門・部署リストより選択してください．"));
            combo->setFocus();
            return;
        }
        field = path == Path::Kind ? field::Kind : field::Section;
        // The target combo then reads, for example, "従業員種別データ．．．" followed by the kind chosen.
        ComboBoxTarget->setEditText((path == Path::Kind ? kKind : kSection) + kDots + value);
    }

    StartProgress();
    // int(path) is handed to Flow as the row index, read against the order of the rows table:
    // kind, section, sex.
    Flow.LockRow(int(path));
    // Group summaries start two lines down, the all-staff summary one.
    Count(field, value, 2);
}

void TFormPrint::Count(const QString &field, const QString &value, int leadingBlankLines)
{
    // RunTableWork runs CountFailed on a database error and returns false, so the bar and the
    // result step are then skipped.
    if (!core::RunTableWork([&] {
            DataModule1->Database1->Open();
            DataModule1->DataSource1->SetEnabled(true);
            db::TTable *master = DataModule1->kovsystemdb01;
            master->Open();
            master->SetActive(true);
            // Earlier filters are switched off first so that they cannot narrow this count.
            core::SwitchFiltersOff({master});
            if (field.isEmpty()) {
                // With no field the table stays unfiltered; RecordCount below then counts the
                // whole master.
                master->Last();
            } else {
                master->First();
                // The value is compared as data; a quote in it matches itself.
                master->SetFilter(field, value);
                master->SetFiltered(true);
            }
            // The count is taken after the filter, so a group gives only its matches; the filter
            // stays on, with the table left on its first row.
            RecordCount = master->RecordCount();
            master->First();
            WriteSummary(value, leadingBlankLines);
            master->First();
        }, [this](const db::EDatabaseError &) { CountFailed(); }))
        return;
    StopProgress();
    // Flow receives only whether anything matched.
    Flow.ShowCountResult(RecordCount > 0);
}

void TFormPrint::WriteSummary(const QString &value, int leadingBlankLines)
{
    QStringList lines;
    for (int i = 0; i < leadingBlankLines; ++i)
        lines << QString();
    // The sheet counts come from PaperEstimate with the A4 and B4 rows per page.
    lines << QStringLiteral("☆ Print Out Target Data ⇒ [ ") + value + QStringLiteral(" ]") << QString() << QString()
          << QStringLiteral("■ Total Data Count ⇒ ") + QString::number(RecordCount) << QString()
          << QStringLiteral("◇ A4 Paper Count ⇒ ") + QString::number(PaperEstimate(RecordCount, A4RowsPerPage))
          << QStringLiteral("◇ B4 Paper Count ⇒ ") + QString::number(PaperEstimate(RecordCount, B4RowsPerPage))
          << QString() << QString() << QStringLiteral("KOV Print System  - 従業員関連 リスト印刷 -") << QString()
          << QStringLiteral("企画・開発・提供：Marlune");
    ui::WriteLines(RichEdit1, lines);
}

void TFormPrint::SpeedBtnStay1Click() { CountGroup(Path::Kind); }
void TFormPrint::SpeedBtnStay2Click() { CountGroup(Path::Section); }
void TFormPrint::SpeedBtnSexClick() { CountGroup(Path::Sex); }

// Kind, paper, printer, print --------------------------------------------------------

void TFormPrint::SpeedBtnSimpleClick()
{
    // A new print kind clears the paper, so printing needs a paper chosen again.
    Flow.ChooseKind(false);
    PaperMode = NoPaper;
}

void TFormPrint::SpeedBtnDetailClick()
{
    Flow.ChooseKind(true);
    PaperMode = NoPaper;
}

void TFormPrint::SpeedBtnA4Click()
{
    // Records the paper for the print command before Flow marks the choice.
    PaperMode = PaperA4;
    Flow.ChoosePaper(SpeedBtnA4);
}

void TFormPrint::SpeedBtnB4Click()
{
    PaperMode = PaperB4;
    Flow.ChoosePaper(SpeedBtnB4);
}

void TFormPrint::SpeedButton18Click()
{
    MainState->PrinterSetup();
}

void TFormPrint::SpedBtnPrintGoClick()
{
    // Flow receives whether a paper is chosen; the work prints the A4 report for A4 and the B4
    // report otherwise.
    Flow.PrintCommand(PaperMode == PaperA4 || PaperMode == PaperB4, [this] {
        if (PaperMode == PaperA4)
            core::PrintOnce(QRListFormmA4, A4ListCreated, this);
        else
            core::PrintOnce(QRListFormmB4, B4ListCreated, this);
    });
}

// Reset ----------------------------------------------------------------------------------

void TFormPrint::SpeedBtnResetClick()
{
    // Zeroes the count, then redoes the steps with the resting banner and its animation.
    RecordCount = 0;
    ResetSteps(kRestingText, true);
}

// Puts back every step: target, both group combos, parked rows, disabled row Decides, no sex
// choice with both sex buttons white and enabled, and the lower steps; the banner is then
// rewritten in the given colour.
void TFormPrint::ResetSteps(const QColor &bannerColour, bool animate)
{
    Flow.ResetTarget();
    core::TPrintWizardFlow::SelectNothing(ComboBoxStay1);
    core::TPrintWizardFlow::SelectNothing(ComboBoxStay2);
    Flow.ParkRows(true);
    for (QPushButton *b : {SpeedBtnStay1, SpeedBtnStay2, SpeedBtnSex})
        b->setEnabled(false);
    SexChoice = 0;
    for (QPushButton *b : {SpedBtnSexMen, SpedBtnSexWom}) {
        ui::style::SetCaptionColour(b, Qt::white);
        b->setEnabled(true);
    }
    Flow.ResetLowerSteps();
    Flow.WriteLines(banner(), bannerColour);
    // Only Reset restarts the banner growth; FormHide leaves it still.
    if (animate)
        Timer1->SetEnabled(true);
}

// Banner animation ------------------------------------------------------------------------

void TFormPrint::Timer1Timer() { Flow.GrowBanner(0); }
// Each timer grows the banner by its own stage; the banner comment above lists the line counts.
void TFormPrint::Timer2Timer() { Flow.GrowBanner(1); }
void TFormPrint::Timer3Timer() { Flow.GrowBanner(2); }
void TFormPrint::Timer4Timer() { Flow.GrowBanner(3); }
void TFormPrint::Timer5Timer() { Flow.GrowBanner(4); }
void TFormPrint::Timer6Timer() { Flow.GrowBanner(5); }
// Timer7 ends the animation by turning the banner yellow.
void TFormPrint::Timer7Timer() { Flow.BannerYellowed(); }

// Adds one to the bar on each 100 ms tick, counting on from the 5 that StartProgress sets.
void TFormPrint::TimerBarTimer() { ProgressBar1->setValue(ProgressBar1->value() + 1); }
