/*
 * A chart text view: a read-only, unwrapped pane of yellow fixed-pitch text on the given ground
 * colour, with a menu bar and a pop-up menu. The shown lines are also kept in a list, so that
 * printing works from that list and not from the pane's text. Subclasses fill the menu bar and
 * then call FinishLayout, which measures the bar. The pop-up records whether it was opened over
 * the pane or over the window's margin, and the select and copy commands act only in the first
 * case.
 */
#include "charts/TextViewWindowBase.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "charts/UnitTerm.h"
#include "charts/repUnitGraphT.h"
#include "core/MainState.h"
#include "platform/report/Report.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ResizeKit.h"

namespace {

// The client height leaves out the menu bar; FinishLayout adds the bar's measured height to it.
constexpr int kClientWidth = 1006;
constexpr int kClientHeight = 676;

}  // namespace

TTextViewWindowBase::TTextViewWindowBase(const QString &name, const QString &caption, const QColor &ground)
{
    setObjectName(name);
    SetCaption(caption);
    SetColor(ground);

    const ui::TBuilder b(this);
    MainMenu1 = b.MenuBar(QStringLiteral("MainMenu1"));
    // The menu bar keeps the system's colours on the view's dark ground.
    ui::style::Apply(MainMenu1, ui::TLook().SystemColours());

    PopupMenu1 = b.PopupMenu(QStringLiteral("PopupMenu1"));

    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    // The x offset of 104 leaves a margin on the left where a right click reaches contextMenuEvent
    // instead of the pane. The y position is replaced with the menu height in FinishLayout and
    // FormShow.
    RichEdit1->setGeometry(104, 0, 897, 665);
    RichEdit1->setReadOnly(true);
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setFrameShape(QFrame::NoFrame);
    RichEdit1->setToolTip(QStringLiteral("右ｸﾘｯｸ・ﾒﾆｭｰ"));
    RichEdit1->setFont(PaneFont());
    ui::style::Apply(RichEdit1, ui::TLook().TextBack(ground));
    ui::SetTextColor(RichEdit1, Qt::yellow);
    // With a custom policy the pane shows no edit menu of its own. The lambda opens the shared
    // pop-up marked as opened over the pane.
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { OpenPopup(true, RichEdit1->mapToGlobal(at)); });
}

QFont TTextViewWindowBase::PaneFont()
{
    // Fixed pitch, so that the marks of every line and the rulers above and
    // below them stand in the same columns: a mark takes exactly the room of
    // two half-width characters, a day number or "6h" of the rulers.
    QFont font(report::GothicFixed());
    // The font families come first and GothicFixed is appended as the last fallback; with no
    // families the font keeps GothicFixed alone.
    const QStringList families = report::FamiliesOf(report::GothicFixed());
    if (!families.isEmpty())
        font.setFamilies(families + QStringList{report::GothicFixed()});
    font.setFixedPitch(true);
    font.setPixelSize(15);
    return font;
}

void TTextViewWindowBase::FinishLayout()
{
    // This has to run after the subclass has added its menus, because the size hint is taken from
    // the filled bar.
    const int menuHeight = MainMenu1->sizeHint().height();
    MainMenu1->setGeometry(0, 0, kClientWidth, menuHeight);
    RichEdit1->move(104, menuHeight);
    // For example, a 20-pixel bar gives a client height of 696, so the 665-pixel pane starts below
    // the bar.
    SetClientSize(kClientWidth, kClientHeight + menuHeight);
    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

void TTextViewWindowBase::SetLines(const QStringList &lines)
{
    // The list is stored as given, and Lines() returns it to PrintPane, which prints it.
    lines_ = lines;
    RichEdit1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TTextViewWindowBase::ClearLines()
{
    lines_.clear();
    RichEdit1->clear();
}

void TTextViewWindowBase::OpenPopup(bool overPane, const QPoint &globalAt)
{
    // The flag is set before the menu opens, so the select and copy commands see where the menu
    // was opened.
    popupOnPane_ = overPane;
    PopupMenu1->popup(globalAt);
}

void TTextViewWindowBase::contextMenuEvent(QContextMenuEvent *event)
{
    // A right click outside the pane clears the flag, so select and copy then do nothing.
    OpenPopup(false, event->globalPos());
}

void TTextViewWindowBase::SelectAllOnPane()
{
    if (popupOnPane_)
        RichEdit1->selectAll();
}

void TTextViewWindowBase::CopyFromPane()
{
    if (popupOnPane_)
        RichEdit1->copy();
}

void TTextViewWindowBase::PrinterSetup()
{
    // A message appears only when setup fails and the printer was not ready. A failed setup with
    // PrinterReady already 1 shows nothing.
    if (!MainState->PrinterSetup() && MainState->PrinterReady == 0)
        ui::MessageDlg(TMainState::PrinterNotReadyMessage(), ui::MsgType::Error, ui::mbOK);
}

void TTextViewWindowBase::PrintPane(const QString &title, const QList<QAction *> &printItems)
{
    // The items are disabled during printing and enabled again on both paths, whether the print
    // ran or the message appeared.
    for (QAction *a : printItems)
        a->setEnabled(false);
    if (MainState->PrinterReady == 1)
        FormTerm->LineReport()->Print(Lines(), title);
    else
        ui::MessageDlg(TMainState::PrinterNotReadyMessage(), ui::MsgType::Error, ui::mbOK);
    for (QAction *a : printItems)
        a->setEnabled(true);
}

void TTextViewWindowBase::Back()
{
    BackToMain();
}

void TTextViewWindowBase::FormShow()
{
    // At each show the pane is placed with the bar's current height, not the size hint used in
    // FinishLayout.
    RichEdit1->move(104, MainMenu1->height());
}

void TTextViewWindowBase::FormClose()
{
    BackToMain();
}
