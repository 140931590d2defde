/*
 * Builds and runs the schedule list printing window. A target combo and four input rows (kind
 * list, section list, store-code edit, employee-code edit) lead, through their Decide buttons, to
 * a count in the message area. Lower step panels then take the print kind, paper, printer setup,
 * print and reset. The constructor builds every widget and hands them, with eleven timers, to
 * `Flow`; from then on `Flow` shows, hides, parks and enables them. This window keeps only
 * `TargetType`, `PaperCode` and the per-report `Created` flags. Table reads run inside
 * `core::RunTableWork`, each with its own recovery for a failure.
 */
#include "print/UnitPrint2.h"

#include "core/EmployeeTables.h"
#include "core/MainState.h"
#include "core/Recovery.h"
#include "core/UnitDataModule.h"
#include "master/UnitMmasta.h"
#include "platform/report/Report.h"
#include "platform/ui/Builder.h"
#include "platform/ui/FlatButton.h"
#include "platform/ui/Combo.h"
#include "platform/ui/EventRoute.h"
#include "platform/ui/PrinterIcon.h"
#include "platform/ui/SelectCombo.h"
#include "platform/ui/TextLines.h"
#include "platform/ui/Typing.h"
#include "print/ScheduleListRules.h"
#include "print/repUnitScheA4.h"
#include "print/repUnitScheA42.h"
#include "print/repUnitScheB4.h"
#include "print/repUnitScheB42.h"
#include "print/repUnitScheB43.h"

// The window's global instance pointer; it starts null.
TFormPrint2 *FormPrint2 = nullptr;

namespace {

const QColor kSteelBlue(143, 166, 214);   // the window, and the captions of the white panels
const QColor kBlueGrey(175, 194, 226);    // the step panels and the lines; the banner's accent blue
// Text colour of every list combo.
const QColor kComboText(0, 128, 192);
// Ground of the two code edits.
const QColor kEditBack(255, 255, 244);
// Ground of the message area `RichEdit1`.
const QColor kAreaBack(0, 128, 64);
// Colour of the text written by Reset.
const QColor kSilver(192, 192, 192);
// A disabled caption fades into the step panel, so that it reads as out of use
// beside the white captions; under the mouse the ground darkens behind them.
const QColor kDimmed(148, 165, 194);
const QColor kHoverGround(112, 132, 172);
const QColor kPressedGround(88, 106, 146);

// The five target items. `kAll` is also what `SpeedBtnDecideClick` hands to `Flow.Decide`, so it
// must stay equal to the combo's item.
const QString kAll = QStringLiteral("ｽｹｼﾞｭｰﾙ全件印刷");
const QString kKind = QStringLiteral("従業員種別指定");
const QString kSection = QStringLiteral("所属部門・部署指定");
const QString kCode = QStringLiteral("店舗コード指定");
const QString kCode2 = QStringLiteral("従業員コード指定");
// Caption of each Decide panel. Its leading spaces keep the text left of the button, which sits at
// x 107 inside the panel.
const QString kDecide = QStringLiteral("     Decide ⇒");

// Lines whose wording the design gives by role only (the maker's address,
// web and mail addresses, rights notice, the author's credit) stay empty: the
// line keeps its place, since later steps count lines, but nothing is made up.
QStringList designLines()
{
    // Thirteen lines written when the window is built. `hideLines` changes the line at index 4 and
    // adds a fourteenth.
    return {QString(), QString(), QStringLiteral("開発・提供：Marlune"), QString(),
            QStringLiteral("KOV Velmora Series， Ambrel Ver.1.0"), QString(), QString(), QString(), QString(),
            QString(), QString(), QString(), QStringLiteral("- Marlune -")};
}

QStringList hideLines()
{
    QStringList lines = designLines();
    // Only index 4 differs. The extra empty line gives the hidden window 14 lines, like
    // `resetLines` and `bannerLines`.
    lines[4] = QStringLiteral("KOV Velmora Series， Dienvo Ver.1.0");
    return lines << QString();
}

QStringList resetLines()
{
    // Fourteen lines, written in `kSilver` by `SpeedBtnResetClick`.
    return {QString(), QString(), QStringLiteral("■□■ 開発・提供：Marlune ■■□"), QString(),
            QStringLiteral("KOV Velmora Series， Dienvo Ver.1.0"), QString(),
            QStringLiteral("  - KOV Software Products，Velmora Family Series -"), QString(),
            QString(), QString(), QString(), QString(),
            QStringLiteral("Marlune"), QString()};
}

// The banner the reveal steps write, 14 lines.
QStringList bannerLines()
{
    // Handed to `Flow.Attach` as the banner the growing and yellowing steps use.
    return {QString(), QString(), QStringLiteral("■□ - Marlune - ■□"), QString(),
            QStringLiteral("KOV Software Products，Velmora Series."), QString(), QStringLiteral("KOV PRINT SYSTEM"),
            QString(), QString(), QString(), QString(), QString(), QString(), QString()};
}

// The two versions the flip steps write into lines 2, 6, 8, 9 and 13.
const int kFlipLines[] = {2, 6, 8, 9, 13};
QStringList flipTexts(int flip)
{
    if (flip == 0)
        return {QStringLiteral("■□■ - Marlune - ■■□"), QStringLiteral("KOV SYSTEM"), QString(), QString(), QString()};
    return {QStringLiteral("■□ - Marlune - ■□"), QStringLiteral("PRINT SYSTEM"), QString(), QString(), QString()};
}

// Fetched from `core::TEmployeeTables::Current()` on each call rather than held, so show and hide
// always rewind the set that is current then.
QList<db::TTable *> sixTables() { return core::TEmployeeTables::Current().WithoutRests(); }

}  // namespace

// Order matters: every member pointer, including those filled through the rows table, must exist
// before the timers and handlers are connected and before `Flow.Attach` receives them.
TFormPrint2::TFormPrint2()
{
    setObjectName(QStringLiteral("FormPrint2"));
    SetCaption(QStringLiteral("KOV Print System   - スケジュール リスト印刷 -"));
    // The same 667 by 507 as `Panel1`, which covers the whole client area.
    SetDialogBorder(667, 507);

    ui::TBuilder form(this);
    Panel1 = form.Panel(QStringLiteral("Panel1"), QString(), QRect(0, 0, 667, 507), ui::TLook().Back(kSteelBlue));
    Panel1->SetBevel(ui::TPanel::Bevel::Raised);
    const ui::TBuilder b = form.In(Panel1);

    const ui::TLook whitePanel = ui::TLook().Back(Qt::white).Color(kSteelBlue).Bold().Align(Qt::AlignLeft | Qt::AlignVCenter);
    const ui::TLook stepPanel = ui::TLook().Back(kBlueGrey).Color(Qt::white).Bold().Align(Qt::AlignLeft | Qt::AlignVCenter);
    const ui::TLook button = ui::TLook().Bold().Dimmed(kDimmed);
    const ui::TLook comboLook = ui::TLook().Bold().Color(kComboText).Back(Qt::white);
    const ui::TLook codeLook = ui::TLook().Bold().Pixels(13).Back(kEditBack);
    // Each Decide panel uses this rect shifted down by its row's top. For the target row, a shift
    // of 16 gives (457, 16, 188, 23). Every Decide button uses `decideButton` inside its panel.
    const QRect decidePlace(457, 0, 188, 23);
    const QRect decideButton(107, 0, 80, 21);

    Panel6 = b.Panel(QStringLiteral("Panel6"), QStringLiteral("Select Print Target"), QRect(16, 16, 169, 20),
                     ui::TLook(whitePanel).Hint(QStringLiteral("印刷メニュー選択リスト")).Align(Qt::AlignCenter));
    ComboBoxTarget = b.TypableChoice(QStringLiteral("ComboBoxTarget"), {kKind, kSection, kCode, kCode2, kAll}, QString(),
                                     QRect(187, 16, 142, 20),
                                     ui::TLook(comboLook).Hint(QStringLiteral("リスト印刷メニュー選択")));
    Panel2 = b.Panel(QStringLiteral("Panel2"), kDecide, decidePlace.translated(0, 16), stepPanel);
    SpeedBtnDecide = b.In(Panel2).SpeedButton(QStringLiteral("SpeedBtnDecide"), QStringLiteral("決 定"), decideButton,
                                              ui::TLook(button).Hint(QStringLiteral("リスト印刷メニュー選択確定実行")));
    // Starts disabled; `FormHide` disables it again, so each showing begins with it off.
    SpeedBtnDecide->setEnabled(false);
    // The lines stand behind the panels and the list they join.
    Shape1 = b.Shape(QStringLiteral("Shape1"), QRect(312, 25, 161, 2), kBlueGrey);
    Shape1->lower();
    Bevel1 = b.Bevel(QStringLiteral("Bevel1"), QRect(8, 48, 641, 4));
    Bevel2 = b.Bevel(QStringLiteral("Bevel2"), QRect(8, 424, 641, 4));

    // The message area is read-only and has no scroll bars, so text beyond its 241 px height is
    // not shown. Text is centred, and the rest of the class writes whole line lists into it.
    RichEdit1 = new QTextEdit(Panel1);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(112, 112, 441, 241);
    RichEdit1->setReadOnly(true);
    RichEdit1->setFrameStyle(QFrame::NoFrame);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->viewport()->setCursor(Qt::CrossCursor);
    RichEdit1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    ui::style::Apply(RichEdit1, ui::TLook().TextBack(kAreaBack).TextColor(core::TPrintWizardFlow::NearWhite));

    // The four input rows (Pnl… with its list ComBox… or its code Edit…,
    // Panel… with SpeedBtn…, and the line Shape… joining them), parked below
    // one another and hidden; the Decide buttons are disabled.
    const struct {
        QString item;
        QString row;
        QString caption;
        QRect panel;
        QRect field;
        QString fieldHint;
        int decideTop;
        QString decideHint;
        QRect line;
        ui::TPanel **panelOut;
        QComboBox **combo;  // a list row, or
        QLineEdit **edit;   // a code row
        ui::TPanel **decidePanelOut;
        QToolButton **decideOut;
        QFrame **lineOut;
    } rows[] = {
        {kKind, QStringLiteral("Kind"), QStringLiteral("　　　従業員種別"), {113, 110, 256, 27}, {128, 4, 113, 20},
         QStringLiteral("従業員種別選択"), 112, QStringLiteral("選択確定実行ボタン"), {360, 123, 113, 2}, &PnlKind,
         &ComBoxKind, nullptr, &PanelKind, &SpeedBtnKind, &ShapeKind},
        {kSection, QStringLiteral("Section"), QStringLiteral("　　　所属部門・部署"), {17, 142, 352, 27},
         {168, 4, 166, 20}, QStringLiteral("所属部門・部署選択"), 144, QStringLiteral("選択確定実行ボタン"),
         {360, 154, 113, 2}, &PnlSection, &ComBoxSection, nullptr, &PanelSection, &SpeedBtnSection, &ShapeSection},
        {kCode, QStringLiteral("Code"), QStringLiteral("　店舗コード"), {113, 174, 224, 27}, {88, 4, 121, 21},
         QStringLiteral("店舗コード入力"), 176, QStringLiteral("入力設定コード確定実行ボタン"), {328, 186, 137, 2},
         &PnlCode, nullptr, &EditCode, &PanelCode, &SpeedBtnCode, &ShapeCode},
        {kCode2, QStringLiteral("Code2"), QStringLiteral("　従業員コード"), {113, 206, 224, 27}, {88, 4, 121, 21},
         QStringLiteral("従業員コード入力"), 208, QStringLiteral("入力設定コード確定実行ボタン"), {328, 218, 145, 2},
         &PnlCode2, nullptr, &EditCode2, &PanelCode2, &SpeedBtnCode2, &ShapeCode2}};
    // Each row goes to `Flow` with its parked tops (panel top, Decide top, line top): the kind row
    // parks at 110, 112 and 123.
    QList<core::TPrintWizardFlow::Row> flowRows;
    for (const auto &r : rows) {
        // The chained assignment fills the member named in the table and keeps a local copy for
        // the calls below.
        ui::TPanel *panel = *r.panelOut = b.Panel(QStringLiteral("Pnl") + r.row, r.caption, r.panel, whitePanel);
        QWidget *field = nullptr;
        // Exactly one of `combo` and `edit` is set per row. A non-null `combo` makes a typable
        // list; otherwise a code edit is built.
        if (r.combo)
            field = *r.combo = b.In(panel).TypableChoice(QStringLiteral("ComBox") + r.row, {}, QString(), r.field,
                                                         ui::TLook(comboLook).Hint(r.fieldHint));
        else
            field = *r.edit = b.In(panel).Edit(QStringLiteral("Edit") + r.row, r.field,
                                               ui::TLook(codeLook).Hint(r.fieldHint));
        ui::TPanel *decidePanel = *r.decidePanelOut =
            b.Panel(QStringLiteral("Panel") + r.row, kDecide, decidePlace.translated(0, r.decideTop), stepPanel);
        QToolButton *decide = *r.decideOut =
            b.In(decidePanel).SpeedButton(QStringLiteral("SpeedBtn") + r.row, QStringLiteral("決 定"), decideButton,
                                          ui::TLook(button).Hint(r.decideHint));
        decide->setEnabled(false);
        QFrame *line = *r.lineOut = b.Shape(QStringLiteral("Shape") + r.row, r.line, kBlueGrey);
        line->lower();
        // Every row starts hidden; only `Flow` shows them later.
        for (QWidget *w : {static_cast<QWidget *>(panel), static_cast<QWidget *>(decidePanel),
                           static_cast<QWidget *>(line)})
            w->hide();
        // The flag `r.combo != nullptr` tells `Flow` whether the row's field is a list or a code
        // edit.
        flowRows.append({r.item, panel, field, r.combo != nullptr, decidePanel, decide, line,
                         {r.panel.top(), r.decideTop, r.line.top()}});
    }
    // Byte limits of code page 932, as the stored fields have them; a code
    // copied from a cell comes without its line break, which does not count.
    ui::DropLineBreaks(EditCode, {12, ui::TextCount::Cp932Bytes});
    ui::DropLineBreaks(EditCode2, {12, ui::TextCount::Cp932Bytes});
    // Only the section list's typed text is limited, to 20 bytes; the kind list gets no limit
    // here.
    ui::DropLineBreaks(ComBoxSection->lineEdit(), {20, ui::TextCount::Cp932Bytes});

    // The lower steps.
    PnlPrintKind = b.Panel(QStringLiteral("PnlPrintKind"), QStringLiteral("　　Print Kind"), QRect(17, 367, 214, 21), stepPanel);
    const ui::TBuilder kind = b.In(PnlPrintKind);
    SpeedBtnDetail = kind.SpeedButton(QStringLiteral("SpeedBtnDetail"), QStringLiteral("詳細"), QRect(106, 0, 52, 20),
                                      ui::TLook(button).Hint(QStringLiteral("B4ｻｲｽﾞ印刷限定")));
    SpeedBtnSimple = kind.SpeedButton(QStringLiteral("SpeedBtnSimple"), QStringLiteral("簡易"), QRect(160, 0, 52, 20),
                                      ui::TLook(button).Hint(QStringLiteral("A4ｻｲｽﾞ印刷限定")));
    // Beyond the panel's right edge: it is never seen.
    SpeedButton14 = kind.SpeedButton(QStringLiteral("SpeedButton14"), QStringLiteral("- E -"), QRect(322, 0, 52, 20), button);
    PnlPrintPaper = b.Panel(QStringLiteral("PnlPrintPaper"), QStringLiteral("　　Print Paper"), QRect(17, 393, 500, 21),
                            stepPanel);
    const ui::TBuilder paper = b.In(PnlPrintPaper);
    const QString b4Hint = QStringLiteral("B4横印刷");
    const QString a4Hint = QStringLiteral("A4横印刷");
    SpeedBtnB4 = paper.SpeedButton(QStringLiteral("SpeedBtnB4"), QStringLiteral(" B4 時間版"), QRect(104, 1, 75, 20),
                                   ui::TLook(button).Hint(b4Hint));
    SpeedBtnB42 = paper.SpeedButton(QStringLiteral("SpeedBtnB42"), QStringLiteral(" B4 出勤版"), QRect(182, 1, 75, 20),
                                    ui::TLook(button).Hint(b4Hint));
    SpeedBtnB43 = paper.SpeedButton(QStringLiteral("SpeedBtnB43"), QStringLiteral(" B4 簡易版"), QRect(260, 1, 75, 20),
                                    ui::TLook(button).Hint(b4Hint));
    SpeedBtnA4 = paper.SpeedButton(QStringLiteral("SpeedBtnA4"), QStringLiteral(" A4 時間版"), QRect(345, 1, 75, 20),
                                   ui::TLook(button).Hint(a4Hint));
    SpeedBtnA42 = paper.SpeedButton(QStringLiteral("SpeedBtnA42"), QStringLiteral(" A4 出勤版"), QRect(422, 1, 75, 20),
                                    ui::TLook(button).Hint(a4Hint));
    PnlPrinterSet = b.Panel(QStringLiteral("PnlPrinterSet"), QStringLiteral("   Printer Set ⇒"), QRect(489, 435, 161, 23),
                            stepPanel);
    // The printer setup and print buttons carry a glyph, and the hover loop below leaves them out,
    // so they keep their own look.
    SpeedButton18 = b.In(PnlPrinterSet).GlyphSpeedButton(QStringLiteral("SpeedButton18"), ui::PrinterIcon(true), QSize(),
                                                         QRect(107, 0, 54, 21),
                                                         ui::TLook().Hint(QStringLiteral("プリンタ設定")));
    PnlPrintOut = b.Panel(QStringLiteral("PnlPrintOut"), QStringLiteral("   Print Out ⇒"), QRect(489, 465, 161, 23), stepPanel);
    SpedBtnPrintGo = b.In(PnlPrintOut).GlyphSpeedButton(QStringLiteral("SpedBtnPrintGo"), ui::PrinterIcon(false),
                                                        QSize(), QRect(107, 0, 54, 21),
                                                        ui::TLook().Hint(QStringLiteral("印刷実行")));
    PnlReset = b.Panel(QStringLiteral("PnlReset"), QStringLiteral("　　Reset"), QRect(9, 471, 120, 21), stepPanel);
    SpeedBtnReset = b.In(PnlReset).SpeedButton(QStringLiteral("SpeedBtnReset"), QStringLiteral("リセット"),
                                               QRect(66, 0, 52, 20),
                                               ui::TLook(button).Hint(QStringLiteral("選択リセット初期化")));
    // Under the mouse the ground darkens behind the white captions.
    for (QToolButton *captioned : {SpeedBtnDecide, SpeedBtnKind, SpeedBtnSection, SpeedBtnCode, SpeedBtnCode2,
                                   SpeedBtnDetail, SpeedBtnSimple, SpeedButton14, SpeedBtnB4, SpeedBtnB42, SpeedBtnB43,
                                   SpeedBtnA4, SpeedBtnA42, SpeedBtnReset}) {
        ui::SetFlatButtonLook(captioned, {QColor(), kDimmed, QColor(), QColor(), kHoverGround, kPressedGround, Qt::white});
        ui::style::SetCaptionColour(captioned, Qt::white);
    }
    // All five lower step panels start hidden.
    for (ui::TPanel *p : {PnlPrintKind, PnlPrintPaper, PnlPrinterSet, PnlPrintOut, PnlReset})
        p->hide();

    const struct {
        ui::TTimer **timer;
        int ms;
        void (TFormPrint2::*handler)();
    } timers[] = {{&Timer1, 2000, &TFormPrint2::Timer1Timer},  {&Timer2, 1000, &TFormPrint2::Timer2Timer},
                  {&Timer3, 1000, &TFormPrint2::Timer3Timer},  {&Timer4, 1000, &TFormPrint2::Timer4Timer},
                  {&Timer5, 1000, &TFormPrint2::Timer5Timer},  {&Timer6, 1000, &TFormPrint2::Timer6Timer},
                  {&Timer7, 8000, &TFormPrint2::Timer7Timer},  {&Timer8, 1000, &TFormPrint2::Timer8Timer},
                  {&Timer9, 2000, &TFormPrint2::Timer9Timer},  {&Timer10, 1000, &TFormPrint2::Timer10Timer},
                  {&Timer11, 1000, &TFormPrint2::Timer11Timer}};
    int n = 0;
    for (const auto &t : timers) {
        *t.timer = new ui::TTimer(this, t.ms, false);
        (*t.timer)->setObjectName(QStringLiteral("Timer%1").arg(++n));
        connect(*t.timer, &QTimer::timeout, this, t.handler);
    }

    // Changes made by the user only: the steps below set these controls themselves.
    ui::OnUserChange(ComboBoxTarget, this, &TFormPrint2::ComboBoxTargetChange);
    ui::OnUserChange(ComBoxKind, this, &TFormPrint2::ComBoxKindChange);
    ui::OnUserChange(ComBoxSection, this, &TFormPrint2::ComBoxSectionChange);
    // Entering a code edit enables its Decide button; clicking it clears the message area.
    ui::OnFocusIn(EditCode, [this] { EditCodeEnter(); });
    ui::OnClick(EditCode, [this] { EditCodeClick(); });
    ui::OnFocusIn(EditCode2, [this] { EditCode2Enter(); });
    ui::OnClick(EditCode2, [this] { EditCode2Click(); });
    const struct {
        QToolButton *button;
        void (TFormPrint2::*handler)();
    } clicks[] = {{SpeedBtnDecide, &TFormPrint2::SpeedBtnDecideClick},
                  {SpeedBtnKind, &TFormPrint2::SpeedBtnKindClick},
                  {SpeedBtnSection, &TFormPrint2::SpeedBtnSectionClick},
                  {SpeedBtnCode, &TFormPrint2::SpeedBtnCodeClick},
                  {SpeedBtnCode2, &TFormPrint2::SpeedBtnCode2Click},
                  {SpeedBtnDetail, &TFormPrint2::SpeedBtnDetailClick},
                  {SpeedBtnSimple, &TFormPrint2::SpeedBtnSimpleClick},
                  {SpeedBtnB4, &TFormPrint2::SpeedBtnB4Click},
                  {SpeedBtnB42, &TFormPrint2::SpeedBtnB42Click},
                  {SpeedBtnB43, &TFormPrint2::SpeedBtnB43Click},
                  {SpeedBtnA4, &TFormPrint2::SpeedBtnA4Click},
                  {SpeedBtnA42, &TFormPrint2::SpeedBtnA42Click},
                  {SpeedButton18, &TFormPrint2::SpeedButton18Click},
                  {SpedBtnPrintGo, &TFormPrint2::SpedBtnPrintGoClick},
                  {SpeedBtnReset, &TFormPrint2::SpeedBtnResetClick}};
    // One table of buttons and handlers, so a button added to the form needs a line here to react.
    for (const auto &c : clicks)
        connect(c.button, &QToolButton::clicked, this, c.handler);

    // The rows' panels, Decide panels and lines, parked and shown; the lines
    // stand 13 px below the kind panel, 12 below the others.
    Flow.Attach({.target = ComboBoxTarget,
                 .decide = SpeedBtnDecide,
                 .area = RichEdit1,
                 .rows = flowRows,
                 .shown = {70, 73, 83},
                 .kindPanel = PnlPrintKind,
                 .detail = SpeedBtnDetail,
                 .simple = SpeedBtnSimple,
                 .paperPanel = PnlPrintPaper,
                 .b4Papers = {SpeedBtnB4, SpeedBtnB42, SpeedBtnB43},
                 .a4Papers = {SpeedBtnA4, SpeedBtnA42},
                 .printerSetPanel = PnlPrinterSet,
                 .printOutPanel = PnlPrintOut,
                 .printGo = SpedBtnPrintGo,
                 .resetPanel = PnlReset,
                 .bannerTimers = {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7, Timer8, Timer9, Timer10,
                                  Timer11},
                 .growTimers = {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6},
                 .yellowTimer = Timer7,
                 .banner = bannerLines(),
                 .setCaption = ui::style::SetCaptionColour});
    // The first text the window shows, written before it is placed on the desktop.
    Flow.WriteLines(designLines(), core::TPrintWizardFlow::NearWhite);
    CenterOnDesktop();
}

void TFormPrint2::FormCreate()
{
    // Cleared so that `core::PrintOnce` treats each report as not yet made; each flag belongs to
    // one paper's report.
    ScheA4Created = ScheA42Created = ScheB4Created = ScheB42Created = ScheB43Created = false;
    TargetType = schedlist::NoTarget;
}

// The message area ----------------------------------------------------------------

void TFormPrint2::ReplaceCountLine(const QString &line)
{
    QStringList lines = ui::TextLines(RichEdit1);
    while (lines.size() <= schedlist::CountLineIndex)
        lines << QString();
    lines[schedlist::CountLineIndex] = line;
    ui::WriteLines(RichEdit1, lines);
}

QString TFormPrint2::TargetItem() const { return ComboBoxTarget->currentText(); }

// Returns the text of the value control that belongs to the group type. `AllEmployed` and any
// other type return an empty string, which `CountGroup` accepts for every type except the two code
// types.
QString TFormPrint2::TargetValue(qint8 type) const
{
    switch (type) {
    case schedlist::ByKind:
        return ComBoxKind->currentText();
    case schedlist::BySection:
        return ComBoxSection->currentText();
    case schedlist::ByStoreCode:
        return EditCode->text();
    case schedlist::ByEmployeeCode:
        return EditCode2->text();
    default:
        return QString();
    }
}

void TFormPrint2::BringToFront() { Show(); }

// Show, hide, close ---------------------------------------------------------------

void TFormPrint2::FormShow()
{
    Timer1->SetEnabled(true);
    ui::SetComboItems(ComBoxKind, FormMmasta->ComBoxKind->Items());
    ui::SetComboItems(ComBoxSection, FormMmasta->ComBoxSection->Items());
    core::RunTableWork([] { core::Rewind(sixTables()); }, core::ProtectionRecovery(this, sixTables()));
}

void TFormPrint2::FormHide()
{
    // The banner stops first, so no timer writes into the area after the hide text replaces it.
    Flow.StopBanner();
    // A failure path may have closed tables; they stay closed.
    core::RunTableWork([] { core::RewindOpen(sixTables()); }, core::ShowTableError());
    Flow.ResetTarget();
    SpeedBtnDecide->setEnabled(false);
    // Both lists lose their items and their typed text; `FormShow` refills the items on the next
    // showing.
    for (QComboBox *c : {ComBoxKind, ComBoxSection}) {
        c->setEnabled(true);
        c->clear();
        ui::EmptyEditText(c);
    }
    SpeedBtnKind->setEnabled(false);
    SpeedBtnSection->setEnabled(false);
    for (QLineEdit *e : {EditCode, EditCode2}) {
        ui::PutText(e, QString());
        e->setEnabled(true);
    }
    SpeedBtnCode->setEnabled(false);
    SpeedBtnCode2->setEnabled(false);
    Flow.ParkRows(true);
    Flow.ResetLowerSteps();
    Flow.WriteLines(hideLines(), core::TPrintWizardFlow::NearWhite);
}

// Closing returns to the main window rather than keeping this one as the active step.
void TFormPrint2::FormClose() { BackToMain(); }

// Target, rows, reset -------------------------------------------------------------

void TFormPrint2::ComboBoxTargetChange() { Flow.TargetChanged(); }

void TFormPrint2::SpeedBtnDecideClick()
{
    // `CountGroup` leaves `TargetType` alone for `AllEmployed`, so the work given to `Flow` sets
    // it itself after counting.
    Flow.Decide(kAll, [this] {
        CountAllTargets();
        TargetType = schedlist::AllEmployed;
    });
}

// Runs on user changes only. It clears the previous count from the area and enables the row's
// Decide button.
void TFormPrint2::ComBoxKindChange()
{
    RichEdit1->clear();
    SpeedBtnKind->setEnabled(true);
}

void TFormPrint2::ComBoxSectionChange()
{
    RichEdit1->clear();
    SpeedBtnSection->setEnabled(true);
}

void TFormPrint2::EditCodeEnter() { SpeedBtnCode->setEnabled(true); }
void TFormPrint2::EditCode2Enter() { SpeedBtnCode2->setEnabled(true); }
void TFormPrint2::EditCodeClick() { RichEdit1->clear(); }
void TFormPrint2::EditCode2Click() { RichEdit1->clear(); }

// Unlike `FormHide`, Reset keeps the list items, reopens no tables, writes `resetLines` in silver
// and restarts the banner with Timer1.
void TFormPrint2::SpeedBtnResetClick()
{
    TargetType = schedlist::NoTarget;
    Flow.ResetTarget();
    // Nothing chosen; the lists stay. Setting them runs no change handler.
    core::TPrintWizardFlow::SelectNothing(ComBoxKind);
    core::TPrintWizardFlow::SelectNothing(ComBoxSection);
    SpeedBtnCode->setEnabled(false);
    EditCode->setEnabled(true);
    ui::PutText(EditCode, QString());
    SpeedBtnCode2->setEnabled(false);
    EditCode2->setEnabled(true);
    ui::PutText(EditCode2, QString());
    Flow.ParkRows(true);
    Flow.ResetLowerSteps();
    Flow.WriteLines(resetLines(), kSilver);
    Timer1->SetEnabled(true);
}

// Counting ------------------------------------------------------------------------

void TFormPrint2::CountAllTargets() { CountGroup(schedlist::AllEmployed); }
void TFormPrint2::SpeedBtnKindClick() { CountGroup(schedlist::ByKind); }
void TFormPrint2::SpeedBtnSectionClick() { CountGroup(schedlist::BySection); }
void TFormPrint2::SpeedBtnCodeClick() { CountGroup(schedlist::ByStoreCode); }
void TFormPrint2::SpeedBtnCode2Click() { CountGroup(schedlist::ByEmployeeCode); }

void TFormPrint2::CountGroup(qint8 type)
{
    // An empty code stops before any table read and adds a note below the area's current lines. An
    // empty kind or section still goes on to count.
    const QString value = TargetValue(type);
    if (value.isEmpty() && (type == schedlist::ByStoreCode || type == schedlist::ByEmployeeCode)) {
        ui::WriteLines(RichEdit1, ui::TextLines(RichEdit1)
                                      << QString()
                                      << (type == schedlist::ByStoreCode ? QStringLiteral("▽ 店舗コード未設定．．．")
                                                                         : QStringLiteral("▽ 従業員コード未設定．．．")));
        return;
    }
    if (type != schedlist::AllEmployed) {
        TargetType = type;
        // The flow holds the rows in the order of the group types.
        Flow.LockRow(type - schedlist::ByKind);
    }
    // The counter is zeroed before reading. If `RunTableWork` fails, the method returns and the
    // shown count stays 0 rather than the previous group's count.
    SetCounted(0);
    quint32 n = 0;
    // The four tables handed to `ProtectionRecovery` for this count.
    const QList<db::TTable *> closed{DataModule1->kovsystemdb01, DataModule1->kovsystemdb21, DataModule1->kovsystemdb22,
                                     DataModule1->kovsystemdb24};
    if (!core::RunTableWork([&] { n = schedlist::CountTargets(type, value); }, core::ProtectionRecovery(this, closed)))
        return;
    SetCounted(n);
    // The area is rewritten with the header for the group and value and the count, then `Flow`
    // learns whether anything was found.
    ui::WriteLines(RichEdit1, schedlist::CountSummary(schedlist::CountHeader(type, value), n));
    Flow.ShowCountResult(n > 0);
}

// Kind, paper, printer, print -------------------------------------------------------

void TFormPrint2::ChooseKind(bool detail)
{
    Flow.ChooseKind(detail);
    PaperCode = schedlist::NoPaper;
}

void TFormPrint2::SpeedBtnDetailClick() { ChooseKind(true); }
void TFormPrint2::SpeedBtnSimpleClick() { ChooseKind(false); }

// The code is stored before `Flow` marks the button, so `PaperCode` already matches the marked
// button.
void TFormPrint2::ChoosePaper(QToolButton *button, qint16 code)
{
    PaperCode = code;
    Flow.ChoosePaper(button);
}

void TFormPrint2::SpeedBtnA4Click() { ChoosePaper(SpeedBtnA4, schedlist::PaperA4TimeBand); }
void TFormPrint2::SpeedBtnA42Click() { ChoosePaper(SpeedBtnA42, schedlist::PaperA4Mark); }
void TFormPrint2::SpeedBtnB4Click() { ChoosePaper(SpeedBtnB4, schedlist::PaperB4TimeBand); }
void TFormPrint2::SpeedBtnB42Click() { ChoosePaper(SpeedBtnB42, schedlist::PaperB4Mark); }
void TFormPrint2::SpeedBtnB43Click() { ChoosePaper(SpeedBtnB43, schedlist::PaperB4Simple); }

void TFormPrint2::SpeedButton18Click() { MainState->PrinterSetup(); }

// `Flow` gets the validity of `PaperCode` and the work to run. `PrintOnce` takes the report and
// its `Created` flag, so the flag records per report whether it was made. `NoPaper` matches no
// case and prints nothing.
void TFormPrint2::SpedBtnPrintGoClick()
{
    Flow.PrintCommand(schedlist::ValidPaper(PaperCode), [this] {
        core::RunTableWork(
            [this] {
                switch (PaperCode) {
                case schedlist::PaperA4TimeBand:
                    core::PrintOnce(QRListFormScheA4, ScheA4Created, this, *this);
                    break;
                case schedlist::PaperA4Mark:
                    core::PrintOnce(QRListFormScheA42, ScheA42Created, this, *this);
                    break;
                case schedlist::PaperB4TimeBand:
                    core::PrintOnce(QRListFormScheB4, ScheB4Created, this, *this);
                    break;
                case schedlist::PaperB4Mark:
                    core::PrintOnce(QRListFormScheB42, ScheB42Created, this, *this);
                    break;
                case schedlist::PaperB4Simple:
                    core::PrintOnce(QRListFormScheB43, ScheB43Created, this, *this);
                    break;
                }
            },
            core::ShowFailure(report::RunErrorText()));
    });
}

// Banner ----------------------------------------------------------------------------

void TFormPrint2::Timer1Timer() { Flow.GrowBanner(0); }
void TFormPrint2::Timer2Timer() { Flow.GrowBanner(1); }
void TFormPrint2::Timer3Timer() { Flow.GrowBanner(2); }
void TFormPrint2::Timer4Timer() { Flow.GrowBanner(3); }
void TFormPrint2::Timer5Timer() { Flow.GrowBanner(4); }
void TFormPrint2::Timer6Timer() { Flow.GrowBanner(5); }

// After `Flow` turns the banner yellow, Timer8 starts the blinking below.
void TFormPrint2::Timer7Timer()
{
    Flow.BannerYellowed();
    Timer8->SetEnabled(true);
}

// Timer8 and Timer9 hand over to each other: yellow shows for Timer9's 2000 ms, blue-grey for
// Timer8's 1000 ms. Timer8 also starts Timer10, which begins the text flips.
void TFormPrint2::Timer8Timer()
{
    ui::SetTextColor(RichEdit1, Qt::yellow);
    Timer8->SetEnabled(false);
    Timer9->SetEnabled(true);
    Timer10->SetEnabled(true);
}

void TFormPrint2::Timer9Timer()
{
    ui::SetTextColor(RichEdit1, kBlueGrey);
    Timer9->SetEnabled(false);
    Timer8->SetEnabled(true);
}

void TFormPrint2::FlipStep(ui::TTimer *self, int flip, ui::TTimer *next)
{
    // The area is padded to 14 lines, so index 13, the last flip line, always exists.
    QStringList lines = ui::TextLines(RichEdit1);
    while (lines.size() < 14)
        lines << QString();
    const QStringList texts = flipTexts(flip);
    for (int i = 0; i < texts.size(); ++i)
        lines[kFlipLines[i]] = texts[i];
    // Timer10 passes flip 0 and Timer11 as next, and Timer11 passes flip 1 and Timer10, so the two
    // versions alternate.
    ui::BannerStep(self, RichEdit1, lines, {next});
}

void TFormPrint2::Timer10Timer() { FlipStep(Timer10, 0, Timer11); }
void TFormPrint2::Timer11Timer() { FlipStep(Timer11, 1, Timer10); }
