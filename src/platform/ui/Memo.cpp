#include "platform/ui/Memo.h"

#include <QTextCursor>
#include <QTextDocument>

namespace ui {

TMemo::TMemo(QWidget *parent, const QString &name) : QPlainTextEdit(parent)
{
    setObjectName(name);
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Text set from outside (setPlainText) counts as lines unless it is empty.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!adding_)
            hasLines_ = !document()->isEmpty();
    });
}

void TMemo::AppendLine(const QString &text)
{
    adding_ = true;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // The first line goes into the document's own empty block; every later
    // one opens a block of its own, also after an empty line.
    if (hasLines_)
        cursor.insertBlock();
    cursor.insertText(text);
    hasLines_ = true;
    adding_ = false;
    // A memo filled while hidden opens on its first line (a list under its
    // heading); one that is shown brings each new line into view.
    if (isVisible())
        setTextCursor(cursor);
}

void TMemo::Clear()
{
    adding_ = true;
    clear();
    hasLines_ = false;
    adding_ = false;
}

QStringList TMemo::Lines() const
{
    if (!hasLines_)
        return {};
    return toPlainText().split(QLatin1Char('\n'));
}

int TMemo::LineCount() const
{
    return hasLines_ ? document()->blockCount() : 0;
}

}  // namespace ui
