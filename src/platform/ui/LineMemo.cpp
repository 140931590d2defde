#include "platform/ui/LineMemo.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace ui {

namespace {

// A line that the document splits into paragraphs of its own: it cannot take
// the place of one paragraph.
bool opensParagraphs(const QString &line)
{
    for (const QChar c : line)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator)
            return true;
    return false;
}

bool onePerParagraph(const QStringList &lines)
{
    for (const QString &line : lines)
        if (opensParagraphs(line))
            return false;
    return true;
}

}  // namespace

TLineMemo::TLineMemo(QWidget *parent, const QString &name) : QTextEdit(parent)
{
    setObjectName(name);
    setReadOnly(true);
    setUndoRedoEnabled(false);
}

void TLineMemo::SetLines(const QStringList &lines)
{
    QTextDocument *doc = document();
    if (lines.size() == lines_.size() && doc->blockCount() == lines.size() && onePerParagraph(lines_) &&
        onePerParagraph(lines)) {
        ChangeLines(lines);
    } else {
        // Replaced in place: emptied first, the memo would drop its scroll
        // bar and take it back, laying itself out anew each time.
        QTextCursor all(doc);
        all.select(QTextCursor::Document);
        all.insertText(lines.join(QLatin1Char('\n')));
    }
    lines_ = lines;
    // The lines keep their shaped glyphs once laid out, so drawing them again
    // does not shape them again.
    for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next())
        b.layout()->setCacheEnabled(true);
    moveCursor(QTextCursor::Start);
}

void TLineMemo::ChangeLines(const QStringList &lines)
{
    QTextDocument *doc = document();
    QTextCursor edit(doc);
    edit.beginEditBlock();
    QTextBlock block = doc->firstBlock();
    for (qsizetype i = 0; i < lines.size(); ++i, block = block.next()) {
        if (lines[i] == lines_[i])
            continue;
        edit.setPosition(block.position());
        edit.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        edit.insertText(lines[i]);
    }
    edit.endEditBlock();
}

}  // namespace ui
