#include "platform/ui/SelectCombo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "platform/ui/Combo.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/Typing.h"

namespace ui {

namespace {

// Keys the edit inside would take as an edit although they type no
// character (Shift+Insert pastes, Shift+Delete cuts, some keyboards have
// keys of their own for paste and undo).
bool editsWithoutText(const QKeyEvent *e)
{
    for (QKeySequence::StandardKey k : {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo,
                                        QKeySequence::Delete, QKeySequence::DeleteStartOfWord,
                                        QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine,
                                        QKeySequence::DeleteCompleteLine})
        if (e->matches(k))
            return true;
    return e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace;
}

// What a paste would bring: the window system's selection for the middle
// button (where it has one), the clipboard for the paste keys.
bool nothingToPaste(QClipboard::Mode mode)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (mode == QClipboard::Selection && !clipboard->supportsSelection())
        mode = QClipboard::Clipboard;
    return clipboard->text(mode).isEmpty();
}

}  // namespace

QString TSelectCombo::RefusalText() { return QStringLiteral("▼ キー入力禁止！選択入力厳守！"); }

TSelectCombo::TSelectCombo(QWidget *parent, const QString &name, const QStringList &items, const QString &prompt)
    : QComboBox(parent), prompt_(prompt)
{
    setObjectName(name);
    // Editable so that it can show its prompt and a blanked text; the key
    // guard keeps anything from being typed or pasted into it, and nothing
    // can be dropped on it.
    SetUpChoice(this, items, prompt);
    lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    lineEdit()->setAcceptDrops(false);
    lineEdit()->installEventFilter(this);
    // No composition starts in a list that takes no text: a key reaches the
    // guard as the character it types.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Written by the combo only; it shows nothing of the row.
    binding_ = new TFieldBinding(this, nullptr);
    connect(this, &QComboBox::activated, this, &TSelectCombo::Pick);
    OnExit(this, [this] {
        if (blankOnExit_)
            EmptyEditText(this);
    });
}

void TSelectCombo::SetItems(const QStringList &items)
{
    SetComboItems(this, items);
    ShowPrompt();
}

QStringList TSelectCombo::Items() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << itemText(i);
    return out;
}

void TSelectCombo::ShowPrompt()
{
    setCurrentIndex(-1);
    PutText(lineEdit(), prompt_);
}

void TSelectCombo::Refuse()
{
    if (!keepTextOnRefusal_)
        EmptyEditText(this);
    ShowMessage(RefusalText());
    emit refused();
}

void TSelectCombo::keyPressEvent(QKeyEvent *e)
{
    const int key = e->key();
    const bool types = (!e->text().isEmpty() && key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Escape)
                       || editsWithoutText(e);
    if (types) {
        e->accept();
        // A paste of nothing changes nothing and is not worth a message.
        if (e->matches(QKeySequence::Paste) && nothingToPaste(QClipboard::Clipboard))
            return;
        Refuse();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void TSelectCombo::inputMethodEvent(QInputMethodEvent *e)
{
    if (!e->commitString().isEmpty()) {
        e->accept();
        Refuse();
        return;
    }
    QComboBox::inputMethodEvent(e);
}

bool TSelectCombo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != lineEdit())
        return QComboBox::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The middle button pastes the selection of the window system as it
        // is released; its press does nothing here either.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton)
            return true;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton) {
            if (!nothingToPaste(QClipboard::Selection))
                Refuse();
            return true;
        }
        break;
    case QEvent::InputMethod:
        if (!static_cast<QInputMethodEvent *>(event)->commitString().isEmpty()) {
            event->accept();
            Refuse();
            return true;
        }
        break;
    default:
        break;
    }
    return QComboBox::eventFilter(watched, event);
}

void TSelectCombo::Pick(int index)
{
    if (index < 0 || index >= count())
        return;
    if (check_ && !check_(index))
        return;
    bool written = true;
    if (binding_->DataSource() && !binding_->DataField().isEmpty()) {
        try {
            binding_->Write(index < values_.size() ? values_[index] : itemText(index));
        } catch (const db::EDatabaseError &e) {
            ShowDataError(e);
            written = false;
        }
    }
    if (written)
        emit picked(index);
    if (clearAfterPick_)
        setCurrentIndex(-1);
    if (next_)
        next_->setFocus();
}

}  // namespace ui
