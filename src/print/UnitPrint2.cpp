#include "print/UnitPrint2.h"

#include <QEvent>

#include "core/MainState.h"
#include "core/Recovery.h"
#include "core/UnitDataModule.h"
#include "master/UnitMmasta.h"
#include "master/UnitPrint.h"
#include "platform/report/Report.h"
#include "platform/ui/Builder.h"
#include "platform/ui/FlatButton.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/SelectCombo.h"
#include "platform/ui/Typing.h"
#include "print/ScheduleList.h"
#include "print/repUnitScheA4.h"
#include "print/repUnitScheA42.h"
#include "print/repUnitScheB4.h"
#include "print/repUnitScheB42.h"
#include "print/repUnitScheB43.h"

TFormPrint2 *FormPrint2 = nullptr;

namespace {

const QColor kSteelBlue(143, 166, 214);   // the window, and the captions of the white panels
const QColor kBlueGrey(175, 194, 226);    // the step panels and the lines; the banner's accent blue
const QColor kComboText(0, 128, 192);
const QColor kEditBack(255, 255, 244);
const QColor kAreaBack(0, 128, 64);
const QColor kNearWhite(247, 255, 247);
const QColor kSilver(192, 192, 192);
const QColor kLightYellow(255, 255, 128);
// A disabled caption fades into the step panel, so that it reads as out of use
// beside the white captions; under the mouse the ground darkens behind them.
const QColor kDimmed(148, 165, 194);
const QColor kHoverGround(112, 132, 172);
const QColor kPressedGround(88, 106, 146);

const QString kAll = QStringLiteral("ｽｹｼﾞｭｰﾙ全件印刷");
const QString kKind = QStringLiteral("従業員種別指定");
const QString kSection = QStringLiteral("所属部門・部署指定");
const QString kCode = QStringLiteral("店舗コード指定");
const QString kCode2 = QStringLiteral("従業員コード指定");
const QString kDecide = QStringLiteral("     Decide ⇒");

// Lines whose wording the design gives by role only (the maker's address,
// web and mail addresses, rights notice, the author's credit) stay empty: the
// line keeps its place, since later steps count lines, but nothing is made up.
QStringList designLines()
{
    return {QString(), QString(), QStringLiteral("開発・提供：Marlune"), QString(),
            QStringLiteral("KOV Velmora Series， Ambrel Ver.1.0"), QString(), QString(), QString(), QString(),
            QString(), QString(), QString(), QStringLiteral("- Marlune -")};
}

QStringList hideLines()
{
    QStringList lines = designLines();
    lines[4] = QStringLiteral("KOV Velmora Series， Dienvo Ver.1.0");
    return lines << QString();
}

QStringList resetLines()
{
    return {QString(), QString(), QStringLiteral("■□■ 開発・提供：Marlune ■■□"), QString(),
            QStringLiteral("KOV Velmora Series， Dienvo Ver.1.0"), QString(),
            QStringLiteral("  - KOV Software Products，Velmora Family Series -"), QString(),
            QString(), QString(), QString(), QString(),
            QStringLiteral("Marlune"), QString()};
}

// The banner the reveal steps write, 14 lines.
QStringList bannerLines()
{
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

QList<db::TTable *> sixTables() { return schedlist::ListTables(); }

}  // namespace

TFormPrint2::TFormPrint2()
{
    setObjectName(QStringLiteral("FormPrint2"));
    SetCaption(QStringLiteral("KOV Print System   - スケジュール リスト印刷 -"));
    SetDialogBorder(667, 507);

    ui::TBuilder form(this);
    Panel1 = form.Panel(QStringLiteral("Panel1"), QString(), QRect(0, 0, 667, 507), ui::TLook().Back(kSteelBlue));
    Panel1->SetBevel(ui::TPanel::Bevel::Raised);
    const ui::TBuilder b = form.In(Panel1);

    const ui::TLook whitePanel = ui::TLook().Back(Qt::white).Color(kSteelBlue).Bold().Align(Qt::AlignLeft | Qt::AlignVCenter);
    const ui::TLook stepPanel = ui::TLook().Back(kBlueGrey).Color(Qt::white).Bold().Align(Qt::AlignLeft | Qt::AlignVCenter);
    const ui::TLook button = ui::TLook().Bold();
    auto combo = [](QWidget *parent, const QString &name, const QRect &place, const QString &hint) {
        QComboBox *c = ui::NewTypableChoice(parent, name, {}, QString());
        c->setGeometry(place);
        ui::style::Apply(c, ui::TLook().Hint(hint).Bold().Color(kComboText).Back(Qt::white));
        return c;
    };
    auto line = [&b](const QString &name, const QRect &place) {
        auto *f = new QFrame(b.Parent());
        f->setObjectName(name);
        f->setGeometry(place);
        f->setAutoFillBackground(true);
        QPalette p = f->palette();
        p.setColor(QPalette::Window, kBlueGrey);
        f->setPalette(p);
        // Behind the panels and the list it joins.
        f->lower();
        return f;
    };
    auto decide = [&](const QString &panel, const QString &name, int top, const QString &hint, QToolButton **out) {
        ui::TPanel *p = b.Panel(panel, kDecide, QRect(457, top, 188, 23), stepPanel);
        *out = b.In(p).SpeedButton(name, QStringLiteral("決 定"), QRect(107, 0, 80, 21), ui::TLook(button).Hint(hint));
        (*out)->setEnabled(false);
        return p;
    };

    Panel6 = b.Panel(QStringLiteral("Panel6"), QStringLiteral("Select Print Target"), QRect(16, 16, 169, 20),
                     ui::TLook(whitePanel).Hint(QStringLiteral("印刷メニュー選択リスト")).Align(Qt::AlignCenter));
    ComboBoxTarget = combo(Panel1, QStringLiteral("ComboBoxTarget"), QRect(187, 16, 142, 20),
                           QStringLiteral("リスト印刷メニュー選択"));
    ComboBoxTarget->addItems({kKind, kSection, kCode, kCode2, kAll});
    ComboBoxTarget->setCurrentIndex(-1);
    Panel2 = decide(QStringLiteral("Panel2"), QStringLiteral("SpeedBtnDecide"), 16,
                    QStringLiteral("リスト印刷メニュー選択確定実行"), &SpeedBtnDecide);
    Shape1 = line(QStringLiteral("Shape1"), QRect(312, 25, 161, 2));
    Bevel1 = new QFrame(Panel1);
    Bevel2 = new QFrame(Panel1);
    int n = 0;
    for (QFrame *bevel : {Bevel1, Bevel2}) {
        bevel->setObjectName(QStringLiteral("Bevel%1").arg(++n));
        bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        bevel->setGeometry(8, n == 1 ? 48 : 424, 641, 4);
    }

    RichEdit1 = new QTextEdit(Panel1);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(112, 112, 441, 241);
    RichEdit1->setReadOnly(true);
    RichEdit1->setFrameStyle(QFrame::NoFrame);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->viewport()->setCursor(Qt::CrossCursor);
    RichEdit1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    {
        QPalette p = RichEdit1->palette();
        p.setColor(QPalette::Base, kAreaBack);
        p.setColor(QPalette::Text, kNearWhite);
        RichEdit1->setPalette(p);
    }

    // The four input rows, parked below one another and hidden.
    PnlKind = b.Panel(QStringLiteral("PnlKind"), QStringLiteral("　　　従業員種別"), QRect(113, 110, 256, 27), whitePanel);
    ComBoxKind = combo(PnlKind, QStringLiteral("ComBoxKind"), QRect(128, 4, 113, 20), QStringLiteral("従業員種別選択"));
    PanelKind = decide(QStringLiteral("PanelKind"), QStringLiteral("SpeedBtnKind"), 112, QStringLiteral("選択確定実行ボタン"),
                       &SpeedBtnKind);
    ShapeKind = line(QStringLiteral("ShapeKind"), QRect(360, 123, 113, 2));
    PnlSection = b.Panel(QStringLiteral("PnlSection"), QStringLiteral("　　　所属部門・部署"), QRect(17, 142, 352, 27),
                         whitePanel);
    ComBoxSection = combo(PnlSection, QStringLiteral("ComBoxSection"), QRect(168, 4, 166, 20),
                          QStringLiteral("所属部門・部署選択"));
    PanelSection = decide(QStringLiteral("PanelSection"), QStringLiteral("SpeedBtnSection"), 144,
                          QStringLiteral("選択確定実行ボタン"), &SpeedBtnSection);
    ShapeSection = line(QStringLiteral("ShapeSection"), QRect(360, 154, 113, 2));
    const ui::TLook codeLook = ui::TLook().Bold().Pixels(13).Back(kEditBack);
    PnlCode = b.Panel(QStringLiteral("PnlCode"), QStringLiteral("　店舗コード"), QRect(113, 174, 224, 27), whitePanel);
    EditCode = b.In(PnlCode).Edit(QStringLiteral("EditCode"), QRect(88, 4, 121, 21),
                                  ui::TLook(codeLook).Hint(QStringLiteral("店舗コード入力")));
    PanelCode = decide(QStringLiteral("PanelCode"), QStringLiteral("SpeedBtnCode"), 176,
                       QStringLiteral("入力設定コード確定実行ボタン"), &SpeedBtnCode);
    ShapeCode = line(QStringLiteral("ShapeCode"), QRect(328, 186, 137, 2));
    PnlCode2 = b.Panel(QStringLiteral("PnlCode2"), QStringLiteral("　従業員コード"), QRect(113, 206, 224, 27), whitePanel);
    EditCode2 = b.In(PnlCode2).Edit(QStringLiteral("EditCode2"), QRect(88, 4, 121, 21),
                                    ui::TLook(codeLook).Hint(QStringLiteral("従業員コード入力")));
    PanelCode2 = decide(QStringLiteral("PanelCode2"), QStringLiteral("SpeedBtnCode2"), 208,
                        QStringLiteral("入力設定コード確定実行ボタン"), &SpeedBtnCode2);
    ShapeCode2 = line(QStringLiteral("ShapeCode2"), QRect(328, 218, 145, 2));
    for (const Row &r : Rows()) {
        for (QWidget *w : {static_cast<QWidget *>(r.input), static_cast<QWidget *>(r.decide), static_cast<QWidget *>(r.line)})
            w->hide();
    }
    // Byte limits of code page 932, as the stored fields have them.
    ui::LimitCp932Bytes(EditCode, 12);
    ui::LimitCp932Bytes(EditCode2, 12);
    ui::LimitCp932Bytes(ComBoxSection->lineEdit(), 20);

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
    SpeedButton18 = b.In(PnlPrinterSet).SpeedButton(QStringLiteral("SpeedButton18"), QString(), QRect(107, 0, 54, 21),
                                                    ui::TLook().Hint(QStringLiteral("プリンタ設定")));
    SpeedButton18->setIcon(PrinterIcon(true));
    PnlPrintOut = b.Panel(QStringLiteral("PnlPrintOut"), QStringLiteral("   Print Out ⇒"), QRect(489, 465, 161, 23), stepPanel);
    SpedBtnPrintGo = b.In(PnlPrintOut).SpeedButton(QStringLiteral("SpedBtnPrintGo"), QString(), QRect(107, 0, 54, 21),
                                                   ui::TLook().Hint(QStringLiteral("印刷実行")));
    SpedBtnPrintGo->setIcon(PrinterIcon(false));
    PnlReset = b.Panel(QStringLiteral("PnlReset"), QStringLiteral("　　Reset"), QRect(9, 471, 120, 21), stepPanel);
    SpeedBtnReset = b.In(PnlReset).SpeedButton(QStringLiteral("SpeedBtnReset"), QStringLiteral("リセット"),
                                               QRect(66, 0, 52, 20),
                                               ui::TLook(button).Hint(QStringLiteral("選択リセット初期化")));
    for (QToolButton *captioned : {SpeedBtnDecide, SpeedBtnKind, SpeedBtnSection, SpeedBtnCode, SpeedBtnCode2,
                                   SpeedBtnDetail, SpeedBtnSimple, SpeedButton14, SpeedBtnB4, SpeedBtnB42, SpeedBtnB43,
                                   SpeedBtnA4, SpeedBtnA42, SpeedBtnReset})
        SetCaptionColour(captioned, Qt::white);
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
    n = 0;
    for (const auto &t : timers) {
        *t.timer = new ui::TTimer(this, t.ms, false);
        (*t.timer)->setObjectName(QStringLiteral("Timer%1").arg(++n));
        connect(*t.timer, &QTimer::timeout, this, t.handler);
    }

    // Changes made by the user only: the steps below set these controls themselves.
    ui::OnUserChange(ComboBoxTarget, this, &TFormPrint2::ComboBoxTargetChange);
    ui::OnUserChange(ComBoxKind, this, &TFormPrint2::ComBoxKindChange);
    ui::OnUserChange(ComBoxSection, this, &TFormPrint2::ComBoxSectionChange);
    EditCode->installEventFilter(this);
    EditCode2->installEventFilter(this);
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
    for (const auto &c : clicks)
        connect(c.button, &QToolButton::clicked, this, c.handler);

    WriteRichLines(designLines(), kNearWhite);
    CenterOnDesktop();
}

void TFormPrint2::FormCreate()
{
    ScheA4Created = ScheA42Created = ScheB4Created = ScheB42Created = ScheB43Created = false;
    TargetType = schedlist::NoTarget;
}

// The message area ----------------------------------------------------------------

QStringList TFormPrint2::RichLines() const
{
    const QString text = RichEdit1->toPlainText();
    return text.isEmpty() && RichEdit1->document()->blockCount() <= 1 ? QStringList() : text.split(QLatin1Char('\n'));
}

QColor TFormPrint2::RichColour() const { return RichEdit1->palette().color(QPalette::Text); }

void TFormPrint2::SetRichColour(const QColor &colour)
{
    QPalette p = RichEdit1->palette();
    p.setColor(QPalette::Text, colour);
    RichEdit1->setPalette(p);
}

void TFormPrint2::WriteRichLines(const QStringList &lines, const QColor &colour)
{
    SetRichColour(colour);
    RichEdit1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TFormPrint2::ReplaceCountLine(const QString &line)
{
    QStringList lines = RichLines();
    while (lines.size() <= schedlist::CountLineIndex)
        lines << QString();
    lines[schedlist::CountLineIndex] = line;
    RichEdit1->setPlainText(lines.join(QLatin1Char('\n')));
}

QString TFormPrint2::TargetItem() const { return ComboBoxTarget->currentText(); }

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

QColor TFormPrint2::CaptionColour(const QToolButton *button)
{
    return button->palette().color(QPalette::Active, QPalette::ButtonText);
}

void TFormPrint2::SetCaptionColour(QToolButton *button, const QColor &colour)
{
    // A disabled button keeps a dimmed caption, so that it reads as disabled.
    QPalette p = button->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::ButtonText, colour);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, kDimmed);
    button->setPalette(p);
    ui::SetFlatButtonLook(button, {colour, kDimmed, QColor(), QColor(), kHoverGround, kPressedGround, Qt::white});
}

// Input rows -------------------------------------------------------------------

QList<TFormPrint2::Row> TFormPrint2::Rows() const
{
    return {{PnlKind, ComBoxKind, PanelKind, SpeedBtnKind, ShapeKind, 110},
            {PnlSection, ComBoxSection, PanelSection, SpeedBtnSection, ShapeSection, 142},
            {PnlCode, EditCode, PanelCode, SpeedBtnCode, ShapeCode, 174},
            {PnlCode2, EditCode2, PanelCode2, SpeedBtnCode2, ShapeCode2, 206}};
}

void TFormPrint2::ParkRow(const Row &row)
{
    // The lines stand 13 px below the kind panel, 12 below the others.
    row.input->move(row.input->x(), row.parkedTop);
    row.decide->move(row.decide->x(), row.parkedTop + 2);
    row.line->move(row.line->x(), row.parkedTop + (row.input == PnlKind ? 13 : 12));
}

void TFormPrint2::ShowRow(const Row &row)
{
    row.input->move(row.input->x(), 70);
    row.decide->move(row.decide->x(), 73);
    row.line->move(row.line->x(), 83);
    row.input->show();
    row.decide->show();
    row.line->show();
}

// Show, hide, close ---------------------------------------------------------------

void TFormPrint2::FormShow()
{
    Timer1->SetEnabled(true);
    ui::SetComboItems(ComBoxKind, FormMmasta->ComBoxKind->Items());
    ui::SetComboItems(ComBoxSection, FormMmasta->ComBoxSection->Items());
    core::RunTableWork([] { schedlist::Rewind(sixTables()); }, core::ProtectionRecovery(this, sixTables()));
}

void TFormPrint2::FormHide()
{
    StopBanner();
    // A failure path may have closed tables; they stay closed.
    core::RunTableWork(
        [] {
            const QList<db::TTable *> tables = sixTables();
            for (db::TTable *t : tables)
                t->SetFiltered(false);
            for (db::TTable *t : tables)
                if (t->Active())
                    t->First();
        },
        core::ShowTableError());
    ComboBoxTarget->setEnabled(true);
    ComboBoxTarget->setCurrentIndex(-1);
    ComboBoxTarget->setEditText(QString());
    SpeedBtnDecide->setEnabled(false);
    for (QComboBox *c : {ComBoxKind, ComBoxSection}) {
        c->setEnabled(true);
        c->clear();
        c->setEditText(QString());
    }
    SpeedBtnKind->setEnabled(false);
    SpeedBtnSection->setEnabled(false);
    for (QLineEdit *e : {EditCode, EditCode2}) {
        e->clear();
        e->setEnabled(true);
    }
    SpeedBtnCode->setEnabled(false);
    SpeedBtnCode2->setEnabled(false);
    for (const Row &r : Rows()) {
        ParkRow(r);
        r.input->hide();
        r.decide->hide();
        r.line->hide();
    }
    HideLowerSteps();
    WriteRichLines(hideLines(), kNearWhite);
}

void TFormPrint2::FormClose() { BackToMain(); }

bool TFormPrint2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EditCode || watched == EditCode2) {
        const bool first = watched == EditCode;
        if (event->type() == QEvent::FocusIn)
            first ? EditCodeEnter() : EditCode2Enter();
        else if (event->type() == QEvent::MouseButtonRelease)
            first ? EditCodeClick() : EditCode2Click();
    }
    return ui::TForm::eventFilter(watched, event);
}

// Target, rows, reset -------------------------------------------------------------

void TFormPrint2::StopBanner()
{
    for (ui::TTimer *t : Timers())
        t->SetEnabled(false);
}

QList<ui::TTimer *> TFormPrint2::Timers() const
{
    return {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7, Timer8, Timer9, Timer10, Timer11};
}

void TFormPrint2::ComboBoxTargetChange()
{
    StopBanner();
    WriteRichLines({}, kNearWhite);
    SpeedBtnDecide->setEnabled(true);
}

void TFormPrint2::SpeedBtnDecideClick()
{
    const QString target = ComboBoxTarget->currentText();
    if (target.isEmpty() || ComboBoxTarget->currentIndex() < 0)
        return;
    ComboBoxTarget->setEnabled(false);
    const QList<Row> rows = Rows();
    for (const Row &r : rows)
        ParkRow(r);
    if (target == kAll) {
        CountAllTargets();
        SpeedBtnDecide->setEnabled(false);
        TargetType = schedlist::AllEmployed;
        return;
    }
    const QStringList items{kKind, kSection, kCode, kCode2};
    const int row = items.indexOf(target);
    if (row < 0) {
        ui::MessageDlg(QStringLiteral("★ 選択した印刷項目は無効です．\r\n\r\n☆ リスト指定の項目厳守限定です．"),
                       ui::MsgType::Error, ui::mbOK);
        ComboBoxTarget->setEnabled(true);
        ComboBoxTarget->setFocus();
        ComboBoxTarget->setCurrentIndex(-1);
        ComboBoxTarget->setEditText(QString());
        SpeedBtnDecide->setEnabled(true);
        return;
    }
    ShowRow(rows[row]);
    if (row == 0)
        ComBoxKind->setEnabled(true);
    else if (row == 1)
        ComBoxSection->setEnabled(true);
    SpeedBtnDecide->setEnabled(false);
}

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

void TFormPrint2::HideLowerSteps()
{
    SpeedBtnDecide->setEnabled(false);
    PnlPrintKind->hide();
    SpeedBtnSimple->setEnabled(true);
    SpeedBtnDetail->setEnabled(true);
    PnlPrintPaper->hide();
    // The other three papers keep their state; a kind button sets all five.
    for (QToolButton *b : {SpeedBtnA4, SpeedBtnB4}) {
        b->setEnabled(true);
        SetCaptionColour(b, Qt::white);
    }
    PnlPrinterSet->hide();
    PnlPrintOut->hide();
    PnlReset->hide();
}

void TFormPrint2::SpeedBtnResetClick()
{
    TargetType = schedlist::NoTarget;
    ComboBoxTarget->setEnabled(true);
    ComboBoxTarget->setCurrentIndex(-1);
    ComboBoxTarget->setEditText(QString());
    // Nothing chosen; the lists stay. Setting them runs no change handler.
    for (QComboBox *c : {ComBoxKind, ComBoxSection}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    SpeedBtnCode->setEnabled(false);
    EditCode->setEnabled(true);
    EditCode->clear();
    SpeedBtnCode2->setEnabled(false);
    EditCode2->setEnabled(true);
    EditCode2->clear();
    for (const Row &r : Rows()) {
        ParkRow(r);
        r.input->hide();
        r.decide->hide();
        r.line->hide();
    }
    HideLowerSteps();
    WriteRichLines(resetLines(), kSilver);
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
    const QString value = TargetValue(type);
    if (value.isEmpty() && (type == schedlist::ByStoreCode || type == schedlist::ByEmployeeCode)) {
        QStringList lines = RichLines();
        lines << QString()
              << (type == schedlist::ByStoreCode ? QStringLiteral("▽ 店舗コード未設定．．．")
                                                 : QStringLiteral("▽ 従業員コード未設定．．．"));
        RichEdit1->setPlainText(lines.join(QLatin1Char('\n')));
        return;
    }
    if (type != schedlist::AllEmployed) {
        TargetType = type;
        const Row row = Rows()[type - schedlist::ByKind];
        row.button->setEnabled(false);
        row.field->setEnabled(false);
    }
    SetCounted(0);
    quint32 n = 0;
    const QList<db::TTable *> closed{DataModule1->kovsystemdb01, DataModule1->kovsystemdb21, DataModule1->kovsystemdb22,
                                     DataModule1->kovsystemdb24};
    if (!core::RunTableWork([&] { n = schedlist::CountTargets(type, value); }, core::ProtectionRecovery(this, closed)))
        return;
    SetCounted(n);
    WriteRichLines(schedlist::CountSummary(schedlist::CountHeader(type, value), n), RichColour());
    (n > 0 ? PnlPrintKind : PnlReset)->show();
}

// Kind, paper, printer, print -------------------------------------------------------

void TFormPrint2::ChooseKind(bool detail)
{
    SpeedBtnSimple->setEnabled(detail);
    SpeedBtnDetail->setEnabled(!detail);
    for (QToolButton *b : {SpeedBtnA4, SpeedBtnA42})
        b->setEnabled(!detail);
    for (QToolButton *b : {SpeedBtnB4, SpeedBtnB42, SpeedBtnB43})
        b->setEnabled(detail);
    // No paper is chosen now, so no caption stays yellow.
    for (QToolButton *b : {SpeedBtnB4, SpeedBtnB42, SpeedBtnB43, SpeedBtnA4, SpeedBtnA42})
        SetCaptionColour(b, Qt::white);
    PnlPrintPaper->show();
    PaperCode = schedlist::NoPaper;
}

void TFormPrint2::SpeedBtnDetailClick() { ChooseKind(true); }
void TFormPrint2::SpeedBtnSimpleClick() { ChooseKind(false); }

void TFormPrint2::ChoosePaper(QToolButton *button, qint16 code)
{
    PaperCode = code;
    PnlPrinterSet->show();
    PnlPrintOut->show();
    PnlReset->show();
    for (QToolButton *b : {SpeedBtnB4, SpeedBtnB42, SpeedBtnB43, SpeedBtnA4, SpeedBtnA42})
        SetCaptionColour(b, b == button ? Qt::yellow : Qt::white);
}

void TFormPrint2::SpeedBtnA4Click() { ChoosePaper(SpeedBtnA4, schedlist::PaperA4TimeBand); }
void TFormPrint2::SpeedBtnA42Click() { ChoosePaper(SpeedBtnA42, schedlist::PaperA4Mark); }
void TFormPrint2::SpeedBtnB4Click() { ChoosePaper(SpeedBtnB4, schedlist::PaperB4TimeBand); }
void TFormPrint2::SpeedBtnB42Click() { ChoosePaper(SpeedBtnB42, schedlist::PaperB4Mark); }
void TFormPrint2::SpeedBtnB43Click() { ChoosePaper(SpeedBtnB43, schedlist::PaperB4Simple); }

void TFormPrint2::SpeedButton18Click() { MainState->PrinterSetup(); }

void TFormPrint2::SpedBtnPrintGoClick()
{
    if (!schedlist::ValidPaper(PaperCode)) {
        ui::MessageDlg(QStringLiteral("Select print paper，Please！！\r\n\r\n- Marlune -"), ui::MsgType::Error, ui::mbOK);
        return;
    }
    SpedBtnPrintGo->setEnabled(false);
    // Whatever way the command ends, the button can print again.
    struct Again {
        QToolButton *button;
        ~Again() { button->setEnabled(true); }
    } again{SpedBtnPrintGo};
    if (MainState->PrinterReady != 1) {
        ui::MessageDlg(TMainState::PrinterNotReadyMessage(), ui::MsgType::Error, ui::mbOK);
        return;
    }
    // Each list is made at its first print and kept for the later ones.
    auto print = [this](auto *&form, bool &created) {
        using Form = std::remove_pointer_t<std::remove_reference_t<decltype(form)>>;
        if (!created) {
            form = new Form(this, *this);
            created = true;
        }
        form->Print();
    };
    core::RunTableWork(
        [&] {
            switch (PaperCode) {
            case schedlist::PaperA4TimeBand:
                print(QRListFormScheA4, ScheA4Created);
                break;
            case schedlist::PaperA4Mark:
                print(QRListFormScheA42, ScheA42Created);
                break;
            case schedlist::PaperB4TimeBand:
                print(QRListFormScheB4, ScheB4Created);
                break;
            case schedlist::PaperB4Mark:
                print(QRListFormScheB42, ScheB42Created);
                break;
            case schedlist::PaperB4Simple:
                print(QRListFormScheB43, ScheB43Created);
                break;
            }
        },
        core::ShowFailure(report::RunErrorText()));
}

// Banner ----------------------------------------------------------------------------

void TFormPrint2::RevealStep(ui::TTimer *self, int lines, QList<ui::TTimer *> next)
{
    WriteRichLines(bannerLines().mid(0, lines), kLightYellow);
    self->SetEnabled(false);
    for (ui::TTimer *t : next)
        t->SetEnabled(true);
}

void TFormPrint2::Timer1Timer() { RevealStep(Timer1, 3, {Timer2, Timer7}); }
void TFormPrint2::Timer2Timer() { RevealStep(Timer2, 5, {Timer3}); }
void TFormPrint2::Timer3Timer() { RevealStep(Timer3, 7, {Timer4}); }
void TFormPrint2::Timer4Timer() { RevealStep(Timer4, 10, {Timer5}); }
void TFormPrint2::Timer5Timer() { RevealStep(Timer5, 12, {Timer6}); }
void TFormPrint2::Timer6Timer() { RevealStep(Timer6, 14, {}); }

void TFormPrint2::Timer7Timer()
{
    SetRichColour(Qt::yellow);
    Timer7->SetEnabled(false);
    Timer8->SetEnabled(true);
}

void TFormPrint2::Timer8Timer()
{
    SetRichColour(Qt::yellow);
    Timer8->SetEnabled(false);
    Timer9->SetEnabled(true);
    Timer10->SetEnabled(true);
}

void TFormPrint2::Timer9Timer()
{
    SetRichColour(kBlueGrey);
    Timer9->SetEnabled(false);
    Timer8->SetEnabled(true);
}

void TFormPrint2::FlipStep(ui::TTimer *self, int flip, ui::TTimer *next)
{
    QStringList lines = RichLines();
    while (lines.size() < 14)
        lines << QString();
    const QStringList texts = flipTexts(flip);
    for (int i = 0; i < texts.size(); ++i)
        lines[kFlipLines[i]] = texts[i];
    RichEdit1->setPlainText(lines.join(QLatin1Char('\n')));
    self->SetEnabled(false);
    next->SetEnabled(true);
}

void TFormPrint2::Timer10Timer() { FlipStep(Timer10, 0, Timer11); }
void TFormPrint2::Timer11Timer() { FlipStep(Timer11, 1, Timer10); }
