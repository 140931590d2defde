/*
 * A window that shows a copy of the main window's search text in its own text view. On each show
 * the view is filled from the search text with the chosen alignment, and on hide it is cleared, so
 * what is typed into it is not kept. BuildMenus builds the settings menu bar and the view's pop-up
 * menu. The print items of the pop-up act on the main search text through the shared commands, not
 * on this view's contents. The two colour dialogs share one remembered colour.
 */
#include "search/UnitEditor.h"

#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <stdexcept>

#include "core/MainState.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Dialogs.h"
#include "search/SearchText.h"
#include "search/SearchTextCommands.h"

TFormEditor *FormEditor = nullptr;

namespace {
const QColor kBack(223, 255, 223);
const QColor kText(94, 94, 94);
}  // namespace

TFormEditor::TFormEditor()
{
    setObjectName(QStringLiteral("FormEditor"));
    SetCaption(QStringLiteral("KOV Simple Editor for View Limited"));
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    // Pasted or dropped text is inserted as plain text.
    RichEdit1->setAcceptRichText(false);
    // Tab is typed into the text instead of moving the focus.
    RichEdit1->setTabChangesFocus(false);
    RichEdit1->setFrameShape(QFrame::NoFrame);
    // Wrapped at the view's width, so that the alignment has a width to work in.
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setToolTip(QStringLiteral("右ｸﾘｯｸ・ﾒﾆｭｰ"));
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(13);
    font.setBold(true);
    RichEdit1->setFont(font);
    ui::style::Apply(RichEdit1, ui::TLook().TextBack(kBack));
    ui::SetTextColor(RichEdit1, kText);
    // colour_ is the starting colour of both colour dialogs, whether the text colour or the
    // background colour is being chosen.
    colour_ = kText;

    BuildMenus();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(RichEdit1);
    // The menu bar's height is added so that the text view itself gets about 580 pixels.
    resize(855, 580 + MainMenu1->sizeHint().height());
    CenterOnDesktop();
}

void TFormEditor::BuildMenus()
{
    const ui::TBuilder b(this);
    MainMenu1 = b.MenuBar(QStringLiteral("MainMenu1"));
    QMenu *settings = b.Menu(MainMenu1, QStringLiteral("N8"), QStringLiteral("環境設定 (&S)"));
    QMenu *font = b.Menu(settings, QStringLiteral("N9"), QStringLiteral("フォント設定"));
    b.Action(font, QStringLiteral("FontSize1"), QStringLiteral("スタイル"), [this] { FontSize1Click(); });
    b.Action(font, QStringLiteral("FontColor1"), QStringLiteral("カラー"), [this] { FontColor1Click(); });
    QMenu *view = b.Menu(settings, QStringLiteral("EditerView1"), QStringLiteral("表示設定"));
    QMenu *position = b.Menu(view, QStringLiteral("ViewPosition1"), QStringLiteral("位置"));
    b.Action(position, QStringLiteral("Right1"), QStringLiteral("右配置"), [this] { Right1Click(); });
    b.Action(position, QStringLiteral("Center1"), QStringLiteral("中央配置"), [this] { Center1Click(); });
    b.Action(position, QStringLiteral("Left1"), QStringLiteral("左配置"), [this] { Left1Click(); });
    b.Action(view, QStringLiteral("Editor1"), QStringLiteral("背景カラー"), [this] { Editor1Click(); });
    b.MenuSeparator(settings, QStringLiteral("N1"));
    b.Action(settings, QStringLiteral("HomeBack1"), QStringLiteral("戻る"), [this] { HomeBack1Click(); },
             QKeySequence(Qt::CTRL | Qt::Key_B));

    // The pop-up's short cuts work anywhere in the window, as its menu's do;
    // the editing keys of the view itself come first while it has the focus.
    PopupMenu1 = b.PopupMenu(QStringLiteral("PopupMenu1"));
    b.Action(PopupMenu1, QStringLiteral("NallSelect"), QStringLiteral("全て選択"), [this] { NallSelectClick(); },
             QKeySequence(Qt::CTRL | Qt::Key_A));
    b.Action(PopupMenu1, QStringLiteral("Ncopy"), QStringLiteral("コピー"), [this] { NcopyClick(); },
             QKeySequence(Qt::CTRL | Qt::Key_C));
    b.Action(PopupMenu1, QStringLiteral("Ncut"), QStringLiteral("切り取り"), [this] { NcutClick(); },
             QKeySequence(Qt::CTRL | Qt::Key_X));
    b.Action(PopupMenu1, QStringLiteral("Npast"), QStringLiteral("貼り付け"), [this] { NpastClick(); },
             QKeySequence(Qt::CTRL | Qt::Key_V));
    b.MenuSeparator(PopupMenu1, QStringLiteral("N2"));
    b.Action(PopupMenu1, QStringLiteral("N5"), QStringLiteral("プリンタ設定"), [this] { N5Click(); });
    b.Action(PopupMenu1, QStringLiteral("N6"), QStringLiteral("印刷"), [this] { N6Click(); });
    b.MenuSeparator(PopupMenu1, QStringLiteral("N3"));
    b.Action(PopupMenu1, QStringLiteral("Clear"), QStringLiteral("消去"), [this] { ClearClick(); },
             QKeySequence(Qt::Key_F5));
    b.MenuSeparator(PopupMenu1, QStringLiteral("N4"));
    b.Action(PopupMenu1, QStringLiteral("Exit"), QStringLiteral("閉じる"), [this] { ExitClick(); },
             QKeySequence(Qt::Key_F9));
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates, so it is mapped from the viewport to place the
    // menu at the click.
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(RichEdit1->viewport()->mapToGlobal(at)); });
}

// findChildren searches recursively, so actions in submenus are found too; the first match is
// returned. A name with no action throws.
QAction *TFormEditor::Item(const QString &name) const
{
    for (QAction *a : findChildren<QAction *>(name))
        return a;
    throw std::logic_error("FormEditor has no menu item " + name.toStdString());
}

// When the search text is empty, the view keeps what it already holds, and the alignment is then
// applied to every paragraph of the view.
void TFormEditor::CopySearchText()
{
    const QTextDocument *search = MainState->RichEditSearch->document();
    if (search::SearchTextLineCount(*search) > 0)
        RichEdit1->setPlainText(search::SearchTextPlain(*search));
    QTextCursor all(RichEdit1->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(alignment_);
    all.mergeBlockFormat(format);
}

void TFormEditor::FormShow() { CopySearchText(); }

void TFormEditor::FormHide() { RichEdit1->clear(); }

// Closing the editor hides it and brings the main window back.
void TFormEditor::FormClose()
{
    Hide();
    ShowMainForm();
}

// A cancelled dialog leaves the font as it was.
void TFormEditor::FontSize1Click()
{
    QFont chosen;
    if (ui::Dialogs::Instance().ChooseFont(RichEdit1->font(), chosen))
        RichEdit1->setFont(chosen);
}

// colour_ changes only when the dialog is confirmed.
bool TFormEditor::ChooseColour(QColor &chosen)
{
    if (!ui::Dialogs::Instance().ChooseColor(colour_, chosen))
        return false;
    colour_ = chosen;
    return true;
}

void TFormEditor::FontColor1Click()
{
    QColor chosen;
    if (ChooseColour(chosen))
        ui::SetTextColor(RichEdit1, chosen);
}

void TFormEditor::Editor1Click()
{
    QColor chosen;
    if (!ChooseColour(chosen))
        return;
    ui::style::Apply(RichEdit1, ui::TLook().TextBack(chosen));
}

// The view is cleared first, so a new alignment always starts from a fresh copy of the search
// text. Edits made in the view are dropped, and with an empty search text the view stays empty.
void TFormEditor::Align(Qt::Alignment alignment)
{
    alignment_ = alignment;
    RichEdit1->clear();
    CopySearchText();
}

void TFormEditor::Right1Click() { Align(Qt::AlignRight); }
void TFormEditor::Center1Click() { Align(Qt::AlignHCenter); }
void TFormEditor::Left1Click() { Align(Qt::AlignLeft); }

void TFormEditor::HomeBack1Click() { Close(); }
void TFormEditor::ExitClick() { Close(); }

void TFormEditor::NallSelectClick() { RichEdit1->selectAll(); }
void TFormEditor::NcopyClick() { RichEdit1->copy(); }
void TFormEditor::NcutClick() { RichEdit1->cut(); }
void TFormEditor::NpastClick() { RichEdit1->paste(); }
void TFormEditor::ClearClick() { RichEdit1->clear(); }

// Printer setup and printing apply to the main window's search text, not to this view.
void TFormEditor::N5Click() { search::PrinterSetupCommand(); }
void TFormEditor::N6Click() { search::LinePrintCommand(); }
