#include "search/UnitEditor.h"

#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <stdexcept>

#include "core/MainState.h"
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
    RichEdit1->setAcceptRichText(false);
    RichEdit1->setTabChangesFocus(false);
    RichEdit1->setFrameShape(QFrame::NoFrame);
    // Wrapped at the view's width, so that the alignment has a width to work in.
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setToolTip(QStringLiteral("右ｸﾘｯｸ・ﾒﾆｭｰ"));
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(13);
    font.setBold(true);
    RichEdit1->setFont(font);
    QPalette p = RichEdit1->palette();
    p.setColor(QPalette::Base, kBack);
    p.setColor(QPalette::Text, kText);
    RichEdit1->setPalette(p);
    colour_ = kText;

    BuildMenus();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(RichEdit1);
    resize(855, 580 + MainMenu1->sizeHint().height());
    CenterOnDesktop();
}

void TFormEditor::BuildMenus()
{
    auto action = [this](QMenu *menu, const char *name, const QString &caption, void (TFormEditor::*handler)(),
                         const QKeySequence &shortcut = {}) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    auto submenu = [](QMenu *parent, const char *name, const QString &caption) {
        QMenu *m = parent->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu *settings = MainMenu1->addMenu(QStringLiteral("環境設定 (&S)"));
    settings->setObjectName(QStringLiteral("N8"));
    settings->menuAction()->setObjectName(QStringLiteral("N8"));
    QMenu *font = submenu(settings, "N9", QStringLiteral("フォント設定"));
    action(font, "FontSize1", QStringLiteral("スタイル"), &TFormEditor::FontSize1Click);
    action(font, "FontColor1", QStringLiteral("カラー"), &TFormEditor::FontColor1Click);
    QMenu *view = submenu(settings, "EditerView1", QStringLiteral("表示設定"));
    QMenu *position = submenu(view, "ViewPosition1", QStringLiteral("位置"));
    action(position, "Right1", QStringLiteral("右配置"), &TFormEditor::Right1Click);
    action(position, "Center1", QStringLiteral("中央配置"), &TFormEditor::Center1Click);
    action(position, "Left1", QStringLiteral("左配置"), &TFormEditor::Left1Click);
    action(view, "Editor1", QStringLiteral("背景カラー"), &TFormEditor::Editor1Click);
    settings->addSeparator()->setObjectName(QStringLiteral("N1"));
    action(settings, "HomeBack1", QStringLiteral("戻る"), &TFormEditor::HomeBack1Click, QKeySequence(Qt::CTRL | Qt::Key_B));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    action(PopupMenu1, "NallSelect", QStringLiteral("全て選択"), &TFormEditor::NallSelectClick, QKeySequence(Qt::CTRL | Qt::Key_A));
    action(PopupMenu1, "Ncopy", QStringLiteral("コピー"), &TFormEditor::NcopyClick, QKeySequence(Qt::CTRL | Qt::Key_C));
    action(PopupMenu1, "Ncut", QStringLiteral("切り取り"), &TFormEditor::NcutClick, QKeySequence(Qt::CTRL | Qt::Key_X));
    action(PopupMenu1, "Npast", QStringLiteral("貼り付け"), &TFormEditor::NpastClick, QKeySequence(Qt::CTRL | Qt::Key_V));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N2"));
    action(PopupMenu1, "N5", QStringLiteral("プリンタ設定"), &TFormEditor::N5Click);
    action(PopupMenu1, "N6", QStringLiteral("印刷"), &TFormEditor::N6Click);
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N3"));
    action(PopupMenu1, "Clear", QStringLiteral("消去"), &TFormEditor::ClearClick, QKeySequence(Qt::Key_F5));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N4"));
    action(PopupMenu1, "Exit", QStringLiteral("閉じる"), &TFormEditor::ExitClick, QKeySequence(Qt::Key_F9));
    // The pop-up's short cuts work anywhere in the window, as its menu's do;
    // the editing keys of the view itself come first while it has the focus.
    addActions(PopupMenu1->actions());
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(RichEdit1->viewport()->mapToGlobal(at)); });
}

QAction *TFormEditor::Item(const QString &name) const
{
    for (QAction *a : findChildren<QAction *>(name))
        return a;
    throw std::logic_error("FormEditor has no menu item " + name.toStdString());
}

void TFormEditor::CopySearchText()
{
    const QTextDocument *search = MainState->RichEditSearch->document();
    if (SearchTextLineCount(*search) > 0)
        RichEdit1->setPlainText(SearchTextPlain(*search));
    QTextCursor all(RichEdit1->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(alignment_);
    all.mergeBlockFormat(format);
}

void TFormEditor::FormShow() { CopySearchText(); }

void TFormEditor::FormHide() { RichEdit1->clear(); }

void TFormEditor::FormClose()
{
    Hide();
    ShowMainForm();
}

void TFormEditor::FontSize1Click()
{
    QFont chosen;
    if (ui::Dialogs::Instance().ChooseFont(RichEdit1->font(), chosen))
        RichEdit1->setFont(chosen);
}

void TFormEditor::ChooseColour(QPalette::ColorRole role)
{
    QColor chosen;
    if (!ui::Dialogs::Instance().ChooseColor(colour_, chosen))
        return;
    colour_ = chosen;
    QPalette p = RichEdit1->palette();
    p.setColor(role, chosen);
    RichEdit1->setPalette(p);
}

void TFormEditor::FontColor1Click() { ChooseColour(QPalette::Text); }
void TFormEditor::Editor1Click() { ChooseColour(QPalette::Base); }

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

void TFormEditor::N5Click() { PrinterSetupCommand(); }
void TFormEditor::N6Click() { LinePrintCommand(); }
