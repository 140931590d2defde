/*
 * Shows the latest schedule of every employee who has not left, as plain text in a read-only,
 * unwrapped editor with a right-click menu. ListAndShow checks the employee tables and builds the
 * lines inside the protected table work; only after that does it fill and show the editor. Editing
 * stays locked until the "編集許可" item unlocks it, and cut and paste refuse while it is locked.
 * Hiding empties the text and locks it again before the main window returns.
 */
#include "charts/UnitScheView.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

#include "charts/ChartCommands.h"
#include "charts/StaffGathering.h"
#include "core/Recovery.h"
#include "core/UnitBar.h"
#include "core/UnitData.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ResizeKit.h"

TFormScheView *FormScheView = nullptr;

TFormScheView::TFormScheView()
{
    setObjectName(QStringLiteral("FormScheView"));
    SetCaption(QStringLiteral("従業員勤務スケジュールリスト　＜最終作成版＞"));
    SetClientSize(995, 654);
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    setFont(font);

    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(0, 0, 995, 654);
    // Starts locked; Refused() reads this flag, so cut and paste stay blocked until N5Click clears
    // it.
    RichEdit1->setReadOnly(true);
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setToolTip(QStringLiteral("右ｸﾘｯｸ・ﾒﾆｭｰ"));
    ui::style::Apply(RichEdit1, ui::TLook().TextBack(QColor(255, 255, 244)));

    const ui::TBuilder b(this);
    PopupMenu1 = b.PopupMenu(QStringLiteral("PopupMenu1"));
    N5 = b.Action(PopupMenu1, QStringLiteral("N5"), QStringLiteral("編集許可"), [this] { N5Click(); });
    b.MenuSeparator(PopupMenu1);
    NallSelect = b.Action(PopupMenu1, QStringLiteral("NallSelect"), QStringLiteral("全て選択"), [this] { NallSelectClick(); },
                          QKeySequence(Qt::CTRL | Qt::Key_A));
    Ncopy = b.Action(PopupMenu1, QStringLiteral("Ncopy"), QStringLiteral("コピー"), [this] { NcopyClick(); },
                     QKeySequence(Qt::CTRL | Qt::Key_C));
    Ncut = b.Action(PopupMenu1, QStringLiteral("Ncut"), QStringLiteral("切り取り"), [this] { NcutClick(); },
                    QKeySequence(Qt::CTRL | Qt::Key_X));
    Npast = b.Action(PopupMenu1, QStringLiteral("Npast"), QStringLiteral("貼り付け"), [this] { NpastClick(); },
                     QKeySequence(Qt::CTRL | Qt::Key_V));
    b.MenuSeparator(PopupMenu1);
    Clear = b.Action(PopupMenu1, QStringLiteral("Clear"), QStringLiteral("消去"), [this] { ClearClick(); },
                     QKeySequence(Qt::Key_F5));
    b.MenuSeparator(PopupMenu1);
    Exit = b.Action(PopupMenu1, QStringLiteral("Exit"), QStringLiteral("閉じる"), [this] { ExitClick(); },
                    QKeySequence(Qt::Key_F9));
    // The editor's own context menu is replaced by PopupMenu1, placed at the click point mapped to
    // screen coordinates.
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(RichEdit1->mapToGlobal(at)); });

    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

void TFormScheView::ListAndShow()
{
    const core::TEmployeeTables tables = core::TEmployeeTables::Current();
    QStringList lines;
    bool refused = false;
    bool started = false;
    // A refusal returns from the lambda without failing, so it is tracked apart from listed;
    // started separates a finished listing from one that never began.
    const bool listed = core::RunTableWork(
        [&] {
            // An empty employee master refuses the listing before anything is hidden, so the main
            // window stays in view.
            if (tables.master->RecordCount() == 0) {
                ui::ShowMessage(QStringLiteral("従業員マスタ登録．．．未登録（機能実行拒否）"));
                refused = true;
                return;
            }
            // The summary, day, band and week tables must each hold records; the first empty one
            // refuses with the same message.
            for (db::TTable *t : {tables.summary, tables.days, tables.bands, tables.weeks})
                if (t->RecordCount() == 0) {
                    ui::ShowMessage(QStringLiteral("スケジュール情報がありません．．．．機能実行拒否！"));
                    refused = true;
                    return;
                }
            started = true;
            ui::TForm::MainForm()->Hide();
            FormBar->Show();
            charts::TickMainItem(QStringLiteral("NscheList"));
            // The lines are only collected here; the editor is filled after the table work, once
            // its outcome is known.
            lines = charts::ScheduleListLines(tables);
            FormData->StringGridMT->ClearCells();
        },
        core::ProtectionRecovery(this, charts::PeriodTables(tables)));
    if (!listed || refused || !started)
        return;
    FormBar->Hide();
    // The lines are joined with newlines into one text; with NoWrap each schedule line stays on
    // one screen row.
    RichEdit1->setPlainText(lines.join(QLatin1Char('\n')));
    Show();
}

bool TFormScheView::Refused()
{
    // Refuses with a message whenever the editor is still read-only, and returns false once
    // editing has been allowed.
    if (!RichEdit1->isReadOnly())
        return false;
    ui::ShowMessage(QStringLiteral("■□ 編集可能状態に設定してください．．．実行拒否！"));
    return true;
}

void TFormScheView::N5Click()
{
    RichEdit1->setReadOnly(false);
}

void TFormScheView::NallSelectClick()
{
    RichEdit1->selectAll();
}

void TFormScheView::NcopyClick()
{
    RichEdit1->copy();
}

void TFormScheView::NcutClick()
{
    // Cut changes the text, so it waits for editing to be allowed; copy and select-all are not
    // gated this way.
    if (!Refused())
        RichEdit1->cut();
}

void TFormScheView::NpastClick()
{
    if (!Refused())
        RichEdit1->paste();
}

void TFormScheView::ClearClick()
{
    // Clearing is not gated by Refused(), so it empties the text even while the editor is locked.
    RichEdit1->clear();
}

void TFormScheView::ExitClick()
{
    BackToMain();
}

void TFormScheView::FormHide()
{
    // The editor is emptied and locked again, so the next ListAndShow starts from a fresh
    // read-only list; then the main window is brought back.
    RichEdit1->clear();
    RichEdit1->setReadOnly(true);
    ui::TForm::ShowMainForm();
}

void TFormScheView::FormClose()
{
    // Closing only hides the window, so the same instance stays ready for the next ListAndShow.
    Hide();
}
