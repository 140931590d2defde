/*
 * Lists the employed staff from the master table, by ID in ListBox1 and by name in ListBox2 row
 * for row, and prints the chosen employee's sheet through the sheet report window. FormShow fills
 * both lists and sets the listed count. A click in either list moves the other list to the same
 * row, then looks the employee up, writes his profile and any summary into the memo and sets
 * TargetId and TargetName, which the print button requires. A successful print appends the
 * employee to the processed list. SheetPrinted removes the current row and moves the counters on;
 * once nobody is left, Timer1 and Timer2 blink the colours. FormHide resets the window, switches
 * the table filters off and hands the processed list to the log.
 */
#include "print/UnitPrintTarget.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTextOption>
#include <QToolButton>

#include "core/EmployeeTables.h"
#include "core/MainState.h"
#include "core/Recovery.h"
#include "core/Tables.h"
#include "core/UnitBar.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventRoute.h"
#include "platform/ui/Form.h"
#include "platform/ui/LineMemo.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ResizeKit.h"
#include "platform/ui/ScrollTogether.h"
#include "platform/ui/Timer.h"
#include "print/ScheduleListRules.h"
#include "print/SheetTexts.h"
#include "print/repUnitScheA0.h"
#include "schedule/UnitEndList.h"

TFormPrintTarget *FormPrintTarget = nullptr;

namespace {

// The counters' resting background; FormHide restores it after any blinking.
const QColor kCounterBack{255, 255, 244};
// Shared by PanelGo and the four frame lines, so the frame matches the print button.
const QColor kGoBack{143, 166, 214};
const QColor kMemoBack{234, 234, 234};
const QColor kViolet{128, 0, 255};
const QColor kOrange{255, 128, 64};
// The client area starts below the menu bar, and the client size adds this height to keep the
// 541-pixel layout whole: 541 + 22 = 563.
constexpr int kMenuHeight = 22;

}  // namespace

// The caption at rest. The constructor uses it, and the group box hover handler uses it to restore
// the caption after hovering the button has shortened it.
QString TFormPrintTarget::GoCaption() { return QStringLiteral("勤務ｽｹｼﾞｭｰﾙ印刷実行"); }

TFormPrintTarget::TFormPrintTarget()
{
    setObjectName(QStringLiteral("FormPrintTarget"));
    SetCaption(QStringLiteral("勤務ｽｹｼﾞｭｰﾙ個別印刷"));
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPixelSize(12);
    setFont(f);
    SetClientSize(892, 541 + kMenuHeight);

    const ui::TBuilder form(this);
    MainMenu1 = form.MenuBar(QStringLiteral("MainMenu1"), QRect(0, 0, 892, kMenuHeight));
    QMenu *run = form.Menu(MainMenu1, QStringLiteral("MenuRun"), QStringLiteral("実行(&A)"));
    N2 = form.Action(run, QStringLiteral("N2"), QStringLiteral("印刷完了者表示"), [this] { N2Click(); });
    form.MenuSeparator(run);
    N6 = form.Action(run, QStringLiteral("N6"), QStringLiteral("プリンタ設定"), [this] { N6Click(); });
    form.MenuSeparator(run);
    N4 = form.Action(run, QStringLiteral("N4"), QStringLiteral("戻る"), [this] { N4Click(); },
                     QKeySequence(Qt::CTRL | Qt::Key_B));

    // The client area below the menu bar, where the controls stand at their places.
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setGeometry(0, kMenuHeight, 892, 541);
    const ui::TBuilder b = form.In(client);

    PanelEscape = b.Panel(QStringLiteral("PanelEscape"), QStringLiteral("勤務ｽｹｼﾞｭｰﾙ印刷 【就業中】 従業員限定表示"),
                          QRect(0, 0, 257, 33), ui::TLook().Back(QColor(0, 128, 192)).Color(Qt::white).Pixels(12));
    PanelEscape->setFocusPolicy(Qt::StrongFocus);

    // Both lists share one look and single selection, so a selected row always stands for one
    // employee.
    auto list = [client](const char *name, const QRect &place) {
        auto *l = new ui::TListBox(client, QString::fromLatin1(name));
        l->setGeometry(place);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setFrameShape(QFrame::NoFrame);
        l->setUniformItemSizes(true);
        ui::style::Apply(l, ui::TLook().Back(QColor(0, 128, 128)).Color(Qt::yellow).Pixels(13));
        return l;
    };
    // The two widths cover the title panel above: ListBox2 starts at 96 and is 161 wide, ending at
    // 257, the width of PanelEscape.
    ListBox1 = list("ListBox1", QRect(0, 35, 97, 502));
    ListBox2 = list("ListBox2", QRect(96, 35, 161, 502));
    // An ID stands beside its own name however either list is scrolled.
    ui::ScrollTogether(ListBox1, ListBox2);
    // Only the user's choice runs the handlers: the program changes the
    // lists with their signals blocked.
    connect(ListBox1, &ui::TListBox::itemSelectionChanged, this, &TFormPrintTarget::ListBox1Click);
    connect(ListBox2, &ui::TListBox::itemSelectionChanged, this, &TFormPrintTarget::ListBox2Click);

    Memo1 = new ui::TLineMemo(client, QStringLiteral("Memo1"));
    Memo1->setGeometry(264, 0, 625, 297);
    Memo1->setFrameShape(QFrame::Box);
    Memo1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    ui::style::Apply(Memo1, ui::TLook().Back(kMemoBack).Color(Qt::blue).Pixels(13));

    Panel1 = b.Panel(QStringLiteral("Panel1"), QString(), QRect(264, 304, 625, 233));
    Panel1->SetBevel(ui::TPanel::Bevel::Raised);
    const ui::TBuilder p = b.In(Panel1);

    ProgressBar1 = p.ProgressBar(QStringLiteral("ProgressBar1"), QRect(490, 12, 127, 9), 120);

    const ui::TLook counter = ui::TLook().Back(kCounterBack).Color(Qt::blue).Pixels(13).Bold();
    GroupBox4 = p.GroupBox(QStringLiteral("GroupBox4"), QStringLiteral("印刷対象従業員数"), QRect(8, 32, 113, 49));
    PnlCnt = p.In(GroupBox4).Panel(QStringLiteral("PnlCnt"), QString(), QRect(16, 16, 81, 25), counter);
    GroupBox5 = p.GroupBox(QStringLiteral("GroupBox5"), QStringLiteral("印刷完了人数"), QRect(128, 32, 113, 49));
    PnlEndCnt = p.In(GroupBox5).Panel(QStringLiteral("PnlEndCnt"), QString(), QRect(16, 16, 81, 25), counter);

    // Decoration: a frame round the counters, and lines in the print button's
    // colour framing the lower part of the panel.
    Bevel4 = p.Bevel(QStringLiteral("Bevel4"), QRect(4, 26, 244, 60), ui::TBevel::Box);
    // Four one-pixel rectangles: lines at y 100 and y 228 and at x 8 and x 616, which together
    // draw a 609 by 129 box.
    const QList<QRect> shapes{{8, 100, 609, 1}, {8, 228, 609, 1}, {8, 100, 1, 129}, {616, 100, 1, 129}};
    for (int i = 0; i < shapes.size(); ++i)
        p.Shape(QStringLiteral("Shape%1").arg(i + 1), shapes[i], kGoBack);

    GroupBoxTarget = p.GroupBox(QStringLiteral("GroupBoxTarget"), QStringLiteral("印刷ターゲット"), QRect(392, 152, 225, 73));
    PanelGo = p.In(GroupBoxTarget).Panel(QStringLiteral("PanelGo"), QString(), QRect(30, 25, 165, 33),
                                         ui::TLook().Back(kGoBack));
    // Built inside PanelGo and filling it, so the panel's colour shows through the transparent
    // style below.
    SpeedButtonGo = b.In(PanelGo).SpeedButton(QStringLiteral("SpeedButtonGo"), GoCaption(), QRect(0, 0, 165, 33),
                                              ui::TLook().Hint(QStringLiteral("個別印刷実行")).Pixels(13).Color(kMemoBack));
    QFont go = SpeedButtonGo->font();
    go.setUnderline(true);
    SpeedButtonGo->setFont(go);
    // Flat on the panel's colour, hovered or not, so the light caption stays readable.
    SpeedButtonGo->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; color: rgb(234, 234, 234); }"
                                                "QToolButton:hover { border: 1px solid rgb(234, 234, 234); }"
                                                "QToolButton:disabled { color: rgb(190, 200, 225); }"));
    SpeedButtonGo->setCursor(Qt::PointingHandCursor);
    connect(SpeedButtonGo, &QToolButton::clicked, this, &TFormPrintTarget::SpeedButtonGoClick);
    SpeedButtonGo->setMouseTracking(true);
    GroupBoxTarget->setMouseTracking(true);
    // Hovering the button shows the short caption. Hovering the surrounding group box brings the
    // long caption back, so leaving the button through the box resets it.
    ui::OnPointerOver(SpeedButtonGo, [this] { SpeedButtonGoMouseMove(); });
    ui::OnPointerOver(GroupBoxTarget, [this] { GroupBoxTargetMouseMove(); });

    // Both timers start disabled and tick every 1000 ms. They only run after SheetPrinted enables
    // Timer1.
    Timer1 = new ui::TTimer(this, 1000, false);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &TFormPrintTarget::Timer1Timer);
    Timer2 = new ui::TTimer(this, 1000, false);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    connect(Timer2, &QTimer::timeout, this, &TFormPrintTarget::Timer2Timer);

    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

// Resets both flags, so the first print creates the sheet window and shows the processed list.
void TFormPrintTarget::FormCreate()
{
    SheetCreated = false;
    EndListShown = false;
}

// An invalid back colour leaves the backgrounds alone. The blink timers pass QColor(), so only the
// text changes and the red set by SheetPrinted stays.
void TFormPrintTarget::SetCounterColours(const QColor &text, const QColor &back)
{
    for (ui::TPanel *p : {PnlCnt, PnlEndCnt}) {
        if (back.isValid())
            p->SetColor(back);
        p->SetFontColor(text);
    }
}

void TFormPrintTarget::SetMemoColour(const QColor &c) { ui::SetTextColor(Memo1, c); }

// An index out of range for a list is skipped for that list. For example, a currentRow of -1 with
// no selection deletes nothing.
void TFormPrintTarget::DeleteListed(int index)
{
    const QSignalBlocker b1(ListBox1);
    const QSignalBlocker b2(ListBox2);
    if (index >= 0 && index < ListBox1->Count())
        ListBox1->Delete(index);
    if (index >= 0 && index < ListBox2->Count())
        ListBox2->Delete(index);
    // Neither list keeps a selection after a removal.
    for (ui::TListBox *l : {ListBox1, ListBox2}) {
        l->clearSelection();
        l->setCurrentRow(-1);
    }
}

void TFormPrintTarget::FormShow()
{
    // Whatever the list holds now was left by another window; leaving this
    // window logs the list as printed.
    FormEndList->Discard();
    if (FormBar)
        FormBar->Show();
    // FillWindow runs under the recovery wrapper. When the wrapper reports failure, the focus move
    // and the hiding of FormBar are skipped.
    const bool ok = core::RunTableWork([this] { FillWindow(); },
                                       core::ProtectionRecovery(this, {DataModule1->kovsystemdb01}));
    if (!ok)
        return;
    PanelEscape->setFocus();
    if (FormBar)
        FormBar->Hide();
}

// Keeps only rows whose status is employed. The IDs and the names are collected in the same pass,
// so row i of each list is the same employee.
void TFormPrintTarget::FillWindow()
{
    db::TTable *master = DataModule1->kovsystemdb01;
    QStringList ids, names;
    ids.reserve(master->RecordCount());
    names.reserve(master->RecordCount());
    {
        const db::TQuietWalk quiet({master});
        // The fields are named once; each reads the current row.
        const db::TField status = master->FieldByName(field::Status);
        const db::TField id = master->FieldByName(field::ManageId);
        const db::TField surname = master->FieldByName(field::Surname);
        const db::TField givenName = master->FieldByName(field::GivenName);
        for (master->First(); !master->Eof(); master->Next()) {
            if (!status.Is(status::Employed))
                continue;
            ids << id.AsString();
            names << surname.AsString() + givenName.AsString();
        }
    }
    {
        // Blocked so that filling the lists does not run ListClick.
        const QSignalBlocker b1(ListBox1);
        const QSignalBlocker b2(ListBox2);
        ListBox1->SetItems(ids);
        ListBox2->SetItems(names);
    }
    Memo1->AddLines(sheettext::WelcomeLines());
    // The listed count is fixed at show time. SheetPrinted derives the printed count from it: 30
    // listed with 28 left shows 2.
    PnlCnt->SetCaption(QString::number(ListBox1->Count()));
    PnlEndCnt->SetCaption(QStringLiteral("0"));
    TargetId.clear();
    TargetName.clear();
}

// The other list's signals are blocked while its row is set, so its handler stays silent and
// ListClick runs once per click.
void TFormPrintTarget::ListBox1Click()
{
    {
        const QSignalBlocker b(ListBox2);
        ListBox2->setCurrentRow(ListBox1->currentRow());
    }
    ListClick();
}

void TFormPrintTarget::ListBox2Click()
{
    {
        const QSignalBlocker b(ListBox1);
        ListBox1->setCurrentRow(ListBox2->currentRow());
    }
    ListClick();
}

void TFormPrintTarget::ListClick()
{
    // Cleared first, so a failed lookup leaves no target and the print button refuses to print.
    TargetId.clear();
    TargetName.clear();

    // The memo's text is built here and shown once, also when the work
    // fails part way.
    QStringList memo;
    // Set only once the work has reached the rewind. A failure before that point leaves the memo
    // as it was, and a failure after it shows whatever lines were gathered.
    bool memoCleared = false;
    auto showMemo = [&] {
        if (memoCleared)
            Memo1->SetLines(memo);
    };
    const core::FailurePath failed = core::ShowTableError();
    const bool ok = core::RunTableWork(
        [&] {
            const QList<db::TTable *> tables = core::TEmployeeTables::Current().WithoutRests();
            // The controls of other windows on these tables follow once, when the choice is made.
            const db::TQuietWalk quiet(tables);
            core::Rewind(tables);
            memoCleared = true;
            // With no row, or an ID not found below, the work returns with the memo text empty.
            // The memo is then cleared and no target is set.
            if (ListBox1->currentRow() < 0)
                return;
            const QString id = ListBox1->ItemText(ListBox1->currentRow());
            db::TTable *master = DataModule1->kovsystemdb01;
            if (!core::LocateEmployee(master, id))
                return;
            auto text = [master](const QString &name) { return master->FieldByName(name).AsString(); };
            sheettext::Profile p{id,
                                 text(field::Surname),
                                 text(field::GivenName),
                                 text(field::Furigana),
                                 text(field::StoreCode),
                                 text(field::EmployeeCode),
                                 text(field::Section),
                                 text(field::Kind),
                                 master->FieldByName(field::Wage).AsCurrency()};
            memo << sheettext::ProfileLines(p);
            TargetId = id;
            TargetName = p.surname + QStringLiteral(" ") + p.givenName;
            db::TTable *summary = DataModule1->vuvadovudor20;
            // The summary lines are added only when the summary table holds the employee. The
            // profile is shown either way.
            if (core::LocateEmployee(summary, id))
                memo << sheettext::SummaryLines(sheettext::ReadSummary(summary));
            SetCaption(TargetId + QStringLiteral("：") + TargetName);
            GroupBoxTarget->setTitle(QStringLiteral("実行ターゲット⇒ ") + TargetName);
        },
        [&](const db::EDatabaseError &e) {
            // The print button is off and the bar at 10 while a choice runs.
            // A choice takes less than a frame, so only a failure, which
            // leaves them so until a later choice succeeds, ever shows them:
            // they are set here, each once.
            SpeedButtonGo->setEnabled(false);
            ProgressBar1->setValue(10);
            showMemo();
            failed(e);
        });
    // The failure handler has already shown the memo and disabled the button, so returning here
    // leaves them that way.
    if (!ok)
        return;
    showMemo();
    SpeedButtonGo->setEnabled(true);
    ProgressBar1->setValue(0);
}

// Checked in order: printer ready, lists not empty, employee chosen. Empty lists mean everyone has
// been printed.
void TFormPrintTarget::SpeedButtonGoClick()
{
    if (!MainState->PrinterReady) {
        ui::MessageDlg(TMainState::PrinterNotReadyMessage(), ui::MsgType::Error, ui::mbOK);
        return;
    }
    if (ListBox1->Count() == 0 || ListBox2->Count() == 0) {
        ui::ShowMessage(QStringLiteral("▽ 個別スケジュール印刷完了！．．．"));
        return;
    }
    if (TargetId.isEmpty() || TargetName.isEmpty()) {
        ui::ShowMessage(QStringLiteral("▽ 個別スケジュール印刷対象の従業員を選択してください．．．"));
        return;
    }
    // The button and both lists are disabled while printing, so the choice cannot change during
    // the print.
    SpeedButtonGo->setEnabled(false);
    ListBox1->setEnabled(false);
    ListBox2->setEnabled(false);
    // The sheet window is made once, with qApp as its parent, and reused for every later print.
    if (!SheetCreated) {
        QRListFormScheA0 = new TQRListFormScheA0(qApp);
        SheetCreated = true;
    }
    // A failed print keeps the employee listed, uncounted and unlogged, and
    // still chosen, so that he can be printed again.
    const bool printed = QRListFormScheA0->Print();
    if (printed) {
        FormEndList->Memo1->AppendLine(TargetId + QStringLiteral("：") + TargetName);
        if (!EndListShown) {
            EndListShown = true;
            FormEndList->Show();
        }
    }
    SpeedButtonGo->setEnabled(true);
    // After a success the target is cleared, so the next print needs a new choice. Removing the
    // row is left to SheetPrinted.
    if (printed) {
        TargetId.clear();
        TargetName.clear();
    }
    ListBox1->setEnabled(true);
    ListBox2->setEnabled(true);
}

// The current row leaves both lists, and the printed count is the listed count minus those left.
// With 30 listed, one removal leaves 29 and shows 1. The captions match only when none are left;
// then both counters turn red and blinking starts.
void TFormPrintTarget::SheetPrinted()
{
    DeleteListed(ListBox1->currentRow());
    const int left = ListBox1->Count();
    PnlEndCnt->SetCaption(QString::number(PnlCnt->Caption().toInt() - left));
    if (PnlEndCnt->Caption() == PnlCnt->Caption()) {
        PnlCnt->SetColor(QColor(255, 0, 0));
        PnlEndCnt->SetColor(QColor(255, 0, 0));
        Timer1->SetEnabled(true);
    }
    Memo1->SetLines(sheettext::AfterPrintLines(left > 0, PnlCnt->Caption(), PnlEndCnt->Caption()));
    // With nobody left the lists offer no focus target, so the title panel takes the keyboard.
    if (left == 0)
        PanelEscape->setFocus();
}

// Clears the lists with their signals blocked, stops both timers and restores the colours, so the
// next show starts fresh and without blinking.
void TFormPrintTarget::FormHide()
{
    Memo1->SetLines({});
    ListBox1->setEnabled(true);
    ListBox2->setEnabled(true);
    {
        const QSignalBlocker b1(ListBox1);
        const QSignalBlocker b2(ListBox2);
        ListBox1->Clear();
        ListBox2->Clear();
    }
    SetCaption(QStringLiteral("勤務スケジュール個別印刷"));
    GroupBoxTarget->setTitle(QStringLiteral("印刷ターゲット⇒ "));
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(false);
    SetCounterColours(Qt::blue, kCounterBack);
    SetMemoColour(Qt::blue);

    // The filters go off first. Then the processed list is handed to the log with its printed tag.
    core::SwitchFiltersOffQuietly(core::TEmployeeTables::Current().WithoutRests());
    FormEndList->HandOverToLog(QStringLiteral("【ｽｹｼﾞｭｰﾙ印刷済】"));
}

void TFormPrintTarget::FormClose() { BackToMain(); }

void TFormPrintTarget::N4Click() { BackToMain(); }

void TFormPrintTarget::N6Click() { MainState->PrinterSetup(); }

void TFormPrintTarget::N2Click() { FormEndList->Show(); }

// Timer1 and Timer2 hand over to each other every second, alternating white text with a violet
// memo and black text with an orange memo. Each disables itself and enables the other, so only one
// runs at a time.
void TFormPrintTarget::Timer1Timer()
{
    SetCounterColours(Qt::white, QColor());
    SetMemoColour(kViolet);
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(true);
}

void TFormPrintTarget::Timer2Timer()
{
    SetCounterColours(Qt::black, QColor());
    SetMemoColour(kOrange);
    Timer2->SetEnabled(false);
    Timer1->SetEnabled(true);
}

// Shows the short caption while the pointer is over the button.
void TFormPrintTarget::SpeedButtonGoMouseMove() { SpeedButtonGo->setText(QStringLiteral("印 刷")); }

void TFormPrintTarget::GroupBoxTargetMouseMove() { SpeedButtonGo->setText(GoCaption()); }
