#include "core/UnitLog.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "platform/ui/Builder.h"

TFormLog *FormLog = nullptr;

TFormLog::TFormLog()
{
    setObjectName(QStringLiteral("FormLog"));
    SetCaption(QStringLiteral("【操作履歴ログ】  - Marlune -"));
    SetClientSize(751, 308);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setAcceptRichText(false);
    RichEdit1->setToolTip(QStringLiteral("右ｸﾘｯｸ・ﾒﾆｭｰ"));
    // Emptied from outside (the shut-down): the next line is the first again.
    connect(RichEdit1->document(), &QTextDocument::contentsChanged, this, [this] {
        if (!adding_ && RichEdit1->document()->isEmpty())
            hasLines_ = false;
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichEdit1);

    const ui::TBuilder b(this);
    PopupMenu1 = b.PopupMenu(QStringLiteral("PopupMenu1"));
    auto item = [this, &b](const char *name, const char *caption, const QKeySequence &key,
                           void (TFormLog::*handler)()) {
        QAction *a = b.Action(PopupMenu1, QString::fromLatin1(name), QString::fromUtf8(caption), [this, handler] {
            (this->*handler)();
        });
        // The shortcuts belong to the log text, like its pop-up menu.
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        RichEdit1->addAction(a);
        return a;
    };
    NallSelect = item("NallSelect", "全て選択", QKeySequence(Qt::CTRL | Qt::Key_A), &TFormLog::NallSelectClick);
    Ncopy = item("Ncopy", "コピー", QKeySequence(Qt::CTRL | Qt::Key_C), &TFormLog::NcopyClick);
    Ncut = item("Ncut", "切り取り", QKeySequence(Qt::CTRL | Qt::Key_X), &TFormLog::NcutClick);
    N3 = b.MenuSeparator(PopupMenu1, QStringLiteral("N3"));
    Exit = item("Exit", "閉じる", QKeySequence(Qt::Key_F9), &TFormLog::ExitClick);
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(RichEdit1->mapToGlobal(p)); });
    CenterOnDesktop();
}

void TFormLog::AddLine(const QString &line)
{
    // Names typed by the user reach the log: the line goes in as plain text,
    // never read as markup (QTextEdit::append would take "<b>" as a tag and
    // fold runs of spaces).
    QScrollBar *bar = RichEdit1->verticalScrollBar();
    const bool atBottom = bar->value() >= bar->maximum();
    QTextDocument *doc = RichEdit1->document();
    adding_ = true;
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    if (hasLines_ || !doc->isEmpty())
        cursor.insertBlock();
    cursor.insertText(line);
    adding_ = false;
    hasLines_ = true;
    if (atBottom)
        bar->setValue(bar->maximum());
}

QStringList TFormLog::Lines() const
{
    if (!hasLines_ && RichEdit1->document()->isEmpty())
        return {};
    return RichEdit1->toPlainText().split(QLatin1Char('\n'));
}

void TFormLog::NallSelectClick() { RichEdit1->selectAll(); }
void TFormLog::NcopyClick() { RichEdit1->copy(); }
// The log is read-only, so the cut command leaves its text as it is.
void TFormLog::NcutClick() { RichEdit1->cut(); }
void TFormLog::ExitClick() { Close(); }

void TFormLog::FormClose()
{
    BackToMain();
}
