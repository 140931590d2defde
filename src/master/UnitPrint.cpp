#include "master/UnitPrint.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "core/MainState.h"
#include "core/Recovery.h"
#include "master/UnitMmasta.h"
#include "master/repUnitmA4.h"
#include "master/repUnitmB4.h"
#include "platform/ui/FlatButton.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ResizeKit.h"
#include "platform/ui/Typing.h"

TFormPrint *FormPrint = nullptr;

namespace {

const QString kAll = QStringLiteral("従業員全データ");
const QString kKind = QStringLiteral("従業員種別データ");
const QString kSection = QStringLiteral("所属部門別データ");
const QString kSex = QStringLiteral("性別データ");
const QString kDots = QStringLiteral("．．．");

const QColor kWindow(0, 32, 64);
const QColor kPanel(0, 64, 128);
const QColor kButton(0, 48, 96);
const QColor kChosenText(247, 255, 247);
const QColor kRestingText(255, 128, 64);
const QColor kBannerText(255, 255, 128);

const int kChoiceTop = 70;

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

QIcon PrinterIcon(bool setup)
{
    const qreal scale = 2.0;
    QPixmap pm(int(24 * scale), int(24 * scale));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 2, 10, 7));  // paper in
    p.setBrush(QColor(200, 200, 210));
    p.drawRoundedRect(QRectF(2, 8, 20, 9), 2, 2);  // body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 14, 12, 8));  // paper out
    if (setup) {
        p.setBrush(QColor(255, 200, 0));
        p.drawEllipse(QPointF(18.5, 18.5), 4.5, 4.5);
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(QPointF(18.5, 18.5), 1.5, 1.5);
    } else {
        p.setPen(QPen(QColor(30, 30, 30), 0.8));
        for (qreal y : {16.5, 18.5, 20.5})
            p.drawLine(QPointF(8, y), QPointF(16, y));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 160, 0));
        QPainterPath arrow;
        arrow.moveTo(19, 9.5);
        arrow.lineTo(23, 12.5);
        arrow.lineTo(19, 15.5);
        arrow.closeSubpath();
        p.drawPath(arrow);
    }
    return QIcon(pm);
}

int TFormPrint::PaperEstimate(int n, int rowsPerPage)
{
    if (n <= 0 || rowsPerPage <= 0)
        return 0;
    const int q = n / rowsPerPage;
    return q >= 1 ? q + 1 : 1;
}

QColor TFormPrint::CaptionColour(const QPushButton *button)
{
    return button->property("captionColour").value<QColor>();
}

void TFormPrint::SetCaptionColour(QPushButton *button, const QColor &colour)
{
    button->setProperty("captionColour", colour);
    // Under the mouse the ground lightens behind the caption; a disabled
    // button loses its ground and frame into the panel.
    ui::SetFlatButtonLook(button, {colour, QColor(0x6e, 0x82, 0x96), kButton, QColor(0x78, 0x90, 0xb0),
                                   QColor(0, 78, 150), QColor(0, 24, 48), Qt::white});
}

TFormPrint::TFormPrint()
{
    setObjectName(QStringLiteral("FormPrint"));
    SetCaption(QStringLiteral("KOV Print System   - 従業員関連 リスト印刷 -"));
    SetDialogBorder(667, 507);

    auto panel = [](QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
        auto *p = new ui::TPanel(parent, QString::fromLatin1(name), caption);
        p->setGeometry(geometry);
        p->SetColor(kPanel);
        p->SetFontColor(Qt::white);
        p->setAlignment(align);
        return p;
    };
    auto button = [](QWidget *parent, const char *name, const QString &caption, const QString &hint,
                     const QRect &geometry) {
        auto *b = new QPushButton(caption, parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        b->setGeometry(geometry);
        b->setFocusPolicy(Qt::NoFocus);  // speed buttons take no focus
        SetCaptionColour(b, Qt::white);
        return b;
    };
    auto combo = [](QWidget *parent, const char *name, const QString &hint, const QRect &geometry) {
        auto *c = new QComboBox(parent);
        c->setObjectName(QString::fromLatin1(name));
        c->setToolTip(hint);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setGeometry(geometry);
        return c;
    };
    auto shape = [](QWidget *parent, const char *name) {
        auto *s = new QFrame(parent);
        s->setObjectName(QString::fromLatin1(name));
        s->setAutoFillBackground(true);
        QPalette pal = s->palette();
        pal.setColor(QPalette::Window, QColor(255, 200, 0));
        s->setPalette(pal);
        s->hide();
        return s;
    };

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 667, 507);
    Panel1->SetColor(kWindow);

    Panel6 = panel(Panel1, "Panel6", QStringLiteral("Select Print Target"), QRect(12, 12, 180, 30), Qt::AlignCenter);
    Panel6->setToolTip(QStringLiteral("印刷メニュー選択リスト"));
    ComboBoxTarget = combo(Panel1, "ComboBoxTarget", QStringLiteral("リスト印刷メニュー選択リスト"), QRect(198, 12, 230, 30));
    ComboBoxTarget->addItems({kAll, kKind, kSection, kSex});
    ComboBoxTarget->setCurrentIndex(-1);
    Panel2 = panel(Panel1, "Panel2", QStringLiteral("     Decide ⇒"), QRect(434, 12, 221, 30));
    SpeedBtnDecide = button(Panel2, "SpeedBtnDecide", QStringLiteral("決 定"), QStringLiteral("印刷メニュー選択確定実行"),
                            QRect(116, 0, 105, 30));
    SpeedBtnDecide->setEnabled(false);

    // The three choice rows; each rests out of sight until its path is decided.
    PnlStay1 = panel(Panel1, "PnlStay1", QStringLiteral("　　　従業員種別"), QRect(12, 120, 416, 30));
    ComboBoxStay1 = combo(PnlStay1, "ComboBoxStay1", QStringLiteral("従業員種別リスト印刷選択"), QRect(186, 0, 230, 30));
    PanelStay1 = panel(Panel1, "PanelStay1", QStringLiteral("     Decide ⇒"), QRect(434, 120, 221, 30));
    SpeedBtnStay1 = button(PanelStay1, "SpeedBtnStay1", QStringLiteral("決 定"), QStringLiteral("選択確定実行ボタン"),
                           QRect(116, 0, 105, 30));
    ShapeStay1 = shape(Panel1, "ShapeStay1");
    PnlStay2 = panel(Panel1, "PnlStay2", QStringLiteral("　　　所属部門・部署"), QRect(12, 170, 416, 30));
    ComboBoxStay2 = combo(PnlStay2, "ComboBoxStay2", QStringLiteral("所属部門・部署リスト印刷選択"), QRect(186, 0, 230, 30));
    PanelStay2 = panel(Panel1, "PanelStay2", QStringLiteral("     Decide ⇒"), QRect(434, 170, 221, 30));
    SpeedBtnStay2 = button(PanelStay2, "SpeedBtnStay2", QStringLiteral("決 定"), QStringLiteral("選択確定実行ボタン"),
                           QRect(116, 0, 105, 30));
    ShapeStay2 = shape(Panel1, "ShapeStay2");
    PnlSex = panel(Panel1, "PnlSex", QStringLiteral("　　性別選択"), QRect(12, 220, 416, 30));
    SpedBtnSexMen = button(PnlSex, "SpedBtnSexMen", QStringLiteral("男性"), QString(), QRect(186, 0, 113, 30));
    SpedBtnSexWom = button(PnlSex, "SpedBtnSexWom", QStringLiteral("女性"), QString(), QRect(303, 0, 113, 30));
    PanelSex = panel(Panel1, "PanelSex", QStringLiteral("     Decide ⇒"), QRect(434, 220, 221, 30));
    SpeedBtnSex = button(PanelSex, "SpeedBtnSex", QStringLiteral("決 定"), QStringLiteral("選択確定実行ボタン"),
                         QRect(116, 0, 105, 30));
    ShapeSex = shape(Panel1, "ShapeSex");
    for (QWidget *w : {static_cast<QWidget *>(PnlStay1), static_cast<QWidget *>(PanelStay1),
                       static_cast<QWidget *>(PnlStay2), static_cast<QWidget *>(PanelStay2),
                       static_cast<QWidget *>(PnlSex), static_cast<QWidget *>(PanelSex)})
        w->hide();
    for (QWidget *w : {static_cast<QWidget *>(ComboBoxStay1), static_cast<QWidget *>(ComboBoxStay2),
                       static_cast<QWidget *>(SpeedBtnStay1), static_cast<QWidget *>(SpeedBtnStay2),
                       static_cast<QWidget *>(SpeedBtnSex)})
        w->setEnabled(false);
    RestChoiceRows();

    RichEdit1 = new QTextEdit(Panel1);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setFrameStyle(QFrame::NoFrame);
    RichEdit1->setGeometry(12, 116, 416, 340);
    RichEdit1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    {
        QPalette pal = RichEdit1->palette();
        pal.setColor(QPalette::Base, QColor(0, 64, 128));
        RichEdit1->setPalette(pal);
    }
    ProgressBar1 = new QProgressBar(Panel1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(12, 466, 416, 16);
    ProgressBar1->hide();

    PnlPrintKind = panel(Panel1, "PnlPrintKind", QStringLiteral("　　Print Kind"), QRect(446, 116, 209, 72),
                         Qt::AlignLeft | Qt::AlignTop);
    SpeedBtnDetail = button(PnlPrintKind, "SpeedBtnDetail", QStringLiteral("詳細"), QStringLiteral("B4ｻｲｽﾞ印刷限定"),
                            QRect(8, 34, 92, 30));
    SpeedBtnSimple = button(PnlPrintKind, "SpeedBtnSimple", QStringLiteral("簡易"), QStringLiteral("A4ｻｲｽﾞ印刷限定"),
                            QRect(109, 34, 92, 30));
    PnlPrintPaper = panel(Panel1, "PnlPrintPaper", QStringLiteral("　　Print Paper"), QRect(446, 196, 209, 72),
                          Qt::AlignLeft | Qt::AlignTop);
    SpeedBtnB4 = button(PnlPrintPaper, "SpeedBtnB4", QStringLiteral("- B4 -"), QStringLiteral("B4縦印刷"),
                        QRect(8, 34, 92, 30));
    SpeedBtnA4 = button(PnlPrintPaper, "SpeedBtnA4", QStringLiteral("- A4 -"), QStringLiteral("A4縦印刷"),
                        QRect(109, 34, 92, 30));
    PnlPrinterSet = panel(Panel1, "PnlPrinterSet", QStringLiteral("   Printer Set ⇒"), QRect(446, 276, 209, 44));
    SpeedButton18 = button(PnlPrinterSet, "SpeedButton18", QString(), QStringLiteral("プリンタ設定"), QRect(157, 4, 48, 36));
    SpeedButton18->setIcon(PrinterIcon(true));
    SpeedButton18->setIconSize(QSize(24, 24));
    PnlPrintOut = panel(Panel1, "PnlPrintOut", QStringLiteral("   Print Out ⇒"), QRect(446, 328, 209, 44));
    SpedBtnPrintGo = button(PnlPrintOut, "SpedBtnPrintGo", QString(), QStringLiteral("印刷実行"), QRect(157, 4, 48, 36));
    SpedBtnPrintGo->setIcon(PrinterIcon(false));
    SpedBtnPrintGo->setIconSize(QSize(24, 24));
    PnlReset = panel(Panel1, "PnlReset", QStringLiteral("　　Reset"), QRect(446, 380, 209, 44));
    SpeedBtnReset = button(PnlReset, "SpeedBtnReset", QStringLiteral("リセット"), QStringLiteral("選択リセット初期化"),
                           QRect(111, 4, 94, 36));
    for (QWidget *w : {static_cast<QWidget *>(PnlPrintKind), static_cast<QWidget *>(PnlPrintPaper),
                       static_cast<QWidget *>(PnlPrinterSet), static_cast<QWidget *>(PnlPrintOut),
                       static_cast<QWidget *>(PnlReset)})
        w->hide();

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

    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

void TFormPrint::FormCreate()
{
    A4ListCreated = false;
    B4ListCreated = false;
    WriteRichLines(banner(), kRestingText);
}

// Show, hide, close ------------------------------------------------------------

void TFormPrint::FormShow()
{
    Timer1->SetEnabled(true);
    QStringList kinds;
    for (int i = 0; i < FormMmasta->ComBoxKind->count(); ++i)
        kinds << FormMmasta->ComBoxKind->itemText(i);
    QStringList sections;
    for (int i = 0; i < FormMmasta->ComBoxSection->count(); ++i)
        sections << FormMmasta->ComBoxSection->itemText(i);
    ui::SetComboItems(ComboBoxStay1, kinds);
    ui::SetComboItems(ComboBoxStay2, sections);
    RecordCount = 0;
    db::TTable *master = DataModule1->kovsystemdb01;
    core::RunTableWork([&] {
        master->SetFiltered(false);
        master->First();
    }, core::ProtectionRecovery(this, {master}));
}

void TFormPrint::FormHide()
{
    for (ui::TTimer *t : {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7, TimerBar})
        t->SetEnabled(false);
    db::TTable *master = DataModule1->kovsystemdb01;
    // After a recovery the table is closed; there is no filter left to undo.
    if (master->Active()) {
        master->SetFiltered(false);
        master->First();
    }
    for (QComboBox *c : {ComboBoxStay1, ComboBoxStay2}) {
        ui::SetComboItems(c, {});
        c->setEditText(QString());
    }
    ResetSteps(kChosenText, false);
}

void TFormPrint::FormClose()
{
    BackToMain();
}

// Target choice ------------------------------------------------------------------

void TFormPrint::ComboBoxTargetChange()
{
    for (ui::TTimer *t : {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7})
        t->SetEnabled(false);
    WriteRichLines({}, kChosenText);
    SpeedBtnDecide->setEnabled(true);
}

void TFormPrint::SpeedBtnDecideClick()
{
    const QString target = ComboBoxTarget->currentText();
    if (target.isEmpty() || ComboBoxTarget->currentIndex() < 0)
        return;
    ComboBoxTarget->setEnabled(false);
    RestChoiceRows();
    if (target == kAll) {
        PrepareAllEmployeesPrint();
        SpeedBtnDecide->setEnabled(false);
    } else if (target == kKind) {
        ShowChoiceRow(Path::Kind);
    } else if (target == kSection) {
        ShowChoiceRow(Path::Section);
    } else if (target == kSex) {
        ShowChoiceRow(Path::Sex);
    } else {
        ui::MessageDlg(QStringLiteral("★ 選択した印刷項目は無効です．\r\n\r\n☆ リスト指定の項目厳守限定です．"),
                       ui::MsgType::Error, ui::mbOK);
        ComboBoxTarget->setEnabled(true);
        ComboBoxTarget->setFocus();
        ComboBoxTarget->setCurrentIndex(-1);
        ComboBoxTarget->setEditText(QString());
        SpeedBtnDecide->setEnabled(true);
    }
}

void TFormPrint::ShowChoiceRow(Path path)
{
    ui::TPanel *row = path == Path::Kind ? PnlStay1 : path == Path::Section ? PnlStay2 : PnlSex;
    ui::TPanel *decide = path == Path::Kind ? PanelStay1 : path == Path::Section ? PanelStay2 : PanelSex;
    QFrame *underline = path == Path::Kind ? ShapeStay1 : path == Path::Section ? ShapeStay2 : ShapeSex;
    row->move(row->x(), kChoiceTop);
    decide->move(decide->x(), kChoiceTop);
    underline->setGeometry(12, kChoiceTop + 33, 643, 3);
    row->show();
    decide->show();
    underline->show();
    if (path == Path::Kind)
        ComboBoxStay1->setEnabled(true);
    else if (path == Path::Section)
        ComboBoxStay2->setEnabled(true);
    SpeedBtnDecide->setEnabled(false);
}

void TFormPrint::RestChoiceRows()
{
    const struct {
        ui::TPanel *row;
        ui::TPanel *decide;
        QFrame *underline;
        int top;
    } rows[] = {{PnlStay1, PanelStay1, ShapeStay1, 120}, {PnlStay2, PanelStay2, ShapeStay2, 170}, {PnlSex, PanelSex, ShapeSex, 220}};
    for (const auto &r : rows) {
        r.row->move(r.row->x(), r.top);
        r.decide->move(r.decide->x(), r.top);
        r.underline->setGeometry(12, r.top + 33, 643, 3);
    }
}

void TFormPrint::ComboBoxStay1Change()
{
    WriteRichLines({}, ui::TextColor(RichEdit1));
    SpeedBtnStay1->setEnabled(true);
}

void TFormPrint::ComboBoxStay2Change()
{
    WriteRichLines({}, ui::TextColor(RichEdit1));
    SpeedBtnStay2->setEnabled(true);
}

void TFormPrint::SpedBtnSexMenClick() { ChooseSex(5); }
void TFormPrint::SpedBtnSexWomClick() { ChooseSex(9); }

void TFormPrint::ChooseSex(short choice)
{
    const bool men = choice == 5;
    SexChoice = choice;
    SetCaptionColour(SpedBtnSexMen, men ? Qt::yellow : Qt::white);
    SetCaptionColour(SpedBtnSexWom, men ? Qt::white : Qt::yellow);
    SpeedBtnSex->setEnabled(true);
    ComboBoxTarget->setEditText(kSex + (men ? QStringLiteral("．．．男性") : QStringLiteral("．．．女性")));
}

// Counting ----------------------------------------------------------------------------

void TFormPrint::StartProgress()
{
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
    StartProgress();
    SpeedBtnDecide->setEnabled(false);
    Count(QString(), kAll, 1);
}

void TFormPrint::CountGroup(Path path)
{
    QString field;
    QString value;
    if (path == Path::Sex) {
        SpedBtnSexMen->setEnabled(false);
        SpedBtnSexWom->setEnabled(false);
        field = field::Sex;
        value = SexChoice == 5 ? QStringLiteral("男♂") : QStringLiteral("女♀");
    } else {
        QComboBox *combo = path == Path::Kind ? ComboBoxStay1 : ComboBoxStay2;
        value = combo->currentText();
        if (value.isEmpty()) {
            ui::ShowMessage(path == Path::Kind ? QStringLiteral("従業員種選択項目リストより選択してください．")
                                               : QStringLiteral("所属部門・部署リストより選択してください．"));
            combo->setFocus();
            return;
        }
        field = path == Path::Kind ? field::Kind : field::Section;
        ComboBoxTarget->setEditText((path == Path::Kind ? kKind : kSection) + kDots + value);
    }

    StartProgress();
    (path == Path::Kind ? SpeedBtnStay1 : path == Path::Section ? SpeedBtnStay2 : SpeedBtnSex)->setEnabled(false);
    if (path == Path::Kind)
        ComboBoxStay1->setEnabled(false);
    else if (path == Path::Section)
        ComboBoxStay2->setEnabled(false);
    Count(field, value, 2);
}

void TFormPrint::Count(const QString &field, const QString &value, int leadingBlankLines)
{
    if (!core::RunTableWork([&] {
            DataModule1->Database1->Open();
            DataModule1->DataSource1->SetEnabled(true);
            db::TTable *master = DataModule1->kovsystemdb01;
            master->Open();
            master->SetActive(true);
            master->SetFiltered(false);
            if (field.isEmpty()) {
                master->Last();
            } else {
                master->First();
                // The value is compared as data; a quote in it matches itself.
                master->SetFilter(field, value);
                master->SetFiltered(true);
            }
            RecordCount = master->RecordCount();
            master->First();
            WriteSummary(value, leadingBlankLines);
            master->First();
        }, [this](const db::EDatabaseError &) { CountFailed(); }))
        return;
    StopProgress();
    ShowCountResult();
}

void TFormPrint::WriteSummary(const QString &value, int leadingBlankLines)
{
    QStringList lines;
    for (int i = 0; i < leadingBlankLines; ++i)
        lines << QString();
    lines << QStringLiteral("☆ Print Out Target Data ⇒ [ ") + value + QStringLiteral(" ]") << QString() << QString()
          << QStringLiteral("■ Total Data Count ⇒ ") + QString::number(RecordCount) << QString()
          << QStringLiteral("◇ A4 Paper Count ⇒ ") + QString::number(PaperEstimate(RecordCount, A4RowsPerPage))
          << QStringLiteral("◇ B4 Paper Count ⇒ ") + QString::number(PaperEstimate(RecordCount, B4RowsPerPage))
          << QString() << QString() << QStringLiteral("KOV Print System  - 従業員関連 リスト印刷 -") << QString()
          << QStringLiteral("企画・開発・提供：Marlune");
    WriteRichLines(lines, ui::TextColor(RichEdit1));
}

void TFormPrint::ShowCountResult()
{
    if (RecordCount > 0)
        PnlPrintKind->show();
    else
        PnlReset->show();
}

void TFormPrint::SpeedBtnStay1Click() { CountGroup(Path::Kind); }
void TFormPrint::SpeedBtnStay2Click() { CountGroup(Path::Section); }
void TFormPrint::SpeedBtnSexClick() { CountGroup(Path::Sex); }

// Kind, paper, printer, print --------------------------------------------------------

void TFormPrint::SpeedBtnSimpleClick()
{
    SpeedBtnSimple->setEnabled(false);
    SpeedBtnDetail->setEnabled(true);
    SpeedBtnA4->setEnabled(true);
    SpeedBtnB4->setEnabled(false);
    PnlPrintPaper->show();
    PaperMode = NoPaper;
}

void TFormPrint::SpeedBtnDetailClick()
{
    SpeedBtnSimple->setEnabled(true);
    SpeedBtnDetail->setEnabled(false);
    SpeedBtnA4->setEnabled(false);
    SpeedBtnB4->setEnabled(true);
    SetCaptionColour(SpeedBtnA4, Qt::white);
    SetCaptionColour(SpeedBtnB4, Qt::white);
    PnlPrintPaper->show();
    PaperMode = NoPaper;
}

void TFormPrint::ChoosePaper(short mode)
{
    PaperMode = mode;
    PnlPrinterSet->show();
    PnlPrintOut->show();
    PnlReset->show();
    SetCaptionColour(SpeedBtnA4, mode == PaperA4 ? Qt::yellow : Qt::white);
    SetCaptionColour(SpeedBtnB4, mode == PaperB4 ? Qt::yellow : Qt::white);
}

void TFormPrint::SpeedBtnA4Click() { ChoosePaper(PaperA4); }

void TFormPrint::SpeedBtnB4Click() { ChoosePaper(PaperB4); }

void TFormPrint::SpeedButton18Click()
{
    MainState->PrinterSetup();
}

void TFormPrint::SpedBtnPrintGoClick()
{
    if (PaperMode != PaperA4 && PaperMode != PaperB4) {
        ui::MessageDlg(QStringLiteral("Select print paper，Please！！\r\n\r\n- Marlune -"), ui::MsgType::Error, ui::mbOK);
        return;
    }
    SpedBtnPrintGo->setEnabled(false);
    if (MainState->PrinterReady) {
        if (PaperMode == PaperA4) {
            if (!A4ListCreated) {
                QRListFormmA4 = new TQRListFormmA4(this);
                A4ListCreated = true;
            }
            QRListFormmA4->Print();
        } else {
            if (!B4ListCreated) {
                QRListFormmB4 = new TQRListFormmB4(this);
                B4ListCreated = true;
            }
            QRListFormmB4->Print();
        }
    } else {
        ui::MessageDlg(TMainState::PrinterNotReadyMessage(), ui::MsgType::Error, ui::mbOK);
    }
    SpedBtnPrintGo->setEnabled(true);
}

// Reset ----------------------------------------------------------------------------------

void TFormPrint::SpeedBtnResetClick()
{
    RecordCount = 0;
    ResetSteps(kRestingText, true);
}

void TFormPrint::ResetSteps(const QColor &bannerColour, bool animate)
{
    ComboBoxTarget->setEnabled(true);
    ComboBoxTarget->setCurrentIndex(-1);
    ComboBoxTarget->setEditText(QString());
    ComboBoxStay1->setCurrentIndex(-1);
    ComboBoxStay2->setCurrentIndex(-1);
    for (QWidget *w : {static_cast<QWidget *>(PnlStay1), static_cast<QWidget *>(PanelStay1),
                       static_cast<QWidget *>(ShapeStay1), static_cast<QWidget *>(PnlStay2),
                       static_cast<QWidget *>(PanelStay2), static_cast<QWidget *>(ShapeStay2),
                       static_cast<QWidget *>(PnlSex), static_cast<QWidget *>(PanelSex),
                       static_cast<QWidget *>(ShapeSex)})
        w->hide();
    RestChoiceRows();
    for (QPushButton *b : {SpeedBtnDecide, SpeedBtnStay1, SpeedBtnStay2, SpeedBtnSex})
        b->setEnabled(false);
    SexChoice = 0;
    for (QPushButton *b : {SpedBtnSexMen, SpedBtnSexWom}) {
        SetCaptionColour(b, Qt::white);
        b->setEnabled(true);
    }
    PnlPrintKind->hide();
    SpeedBtnDetail->setEnabled(true);
    SpeedBtnSimple->setEnabled(true);
    PnlPrintPaper->hide();
    for (QPushButton *b : {SpeedBtnA4, SpeedBtnB4}) {
        b->setEnabled(true);
        SetCaptionColour(b, Qt::white);
    }
    PnlPrinterSet->hide();
    PnlPrintOut->hide();
    PnlReset->hide();
    WriteRichLines(banner(), bannerColour);
    if (animate)
        Timer1->SetEnabled(true);
}

// Banner animation ------------------------------------------------------------------------

void TFormPrint::WriteRichLines(const QStringList &lines, const QColor &colour)
{
    ui::SetTextColor(RichEdit1, colour);
    RichEdit1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TFormPrint::BannerStep(ui::TTimer *self, int lines, ui::TTimer *next)
{
    WriteRichLines(banner().mid(0, lines), kBannerText);
    self->SetEnabled(false);
    if (next)
        next->SetEnabled(true);
}

void TFormPrint::Timer1Timer()
{
    BannerStep(Timer1, 3, Timer2);
    Timer7->SetEnabled(true);
}

void TFormPrint::Timer2Timer() { BannerStep(Timer2, 5, Timer3); }
void TFormPrint::Timer3Timer() { BannerStep(Timer3, 7, Timer4); }
void TFormPrint::Timer4Timer() { BannerStep(Timer4, 10, Timer5); }
void TFormPrint::Timer5Timer() { BannerStep(Timer5, 12, Timer6); }
void TFormPrint::Timer6Timer() { BannerStep(Timer6, 14, nullptr); }

void TFormPrint::Timer7Timer()
{
    ui::SetTextColor(RichEdit1, Qt::yellow);
    Timer7->SetEnabled(false);
}

void TFormPrint::TimerBarTimer() { ProgressBar1->setValue(ProgressBar1->value() + 1); }
