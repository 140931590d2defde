#include "search/SearchText.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>

namespace search {

namespace {
// Indents are given in points; the document lays out in screen pixels.
double PointsToPixels(int points) { return points * 96.0 / 72.0; }
}  // namespace

TSearchTextSink::TSearchTextSink(QTextDocument *document) : cursor_(document)
{
    cursor_.movePosition(QTextCursor::End);
    cursor_.beginEditBlock();
}

TSearchTextSink::~TSearchTextSink() { cursor_.endEditBlock(); }

void TSearchTextSink::AddLine(const QString &text, int firstIndent)
{
    QTextBlockFormat block;
    block.setTextIndent(PointsToPixels(firstIndent));
    // Plain characters whatever the paragraph before carried.
    const QTextCharFormat plain;
    // The first line written into an empty document takes its one empty paragraph.
    if (!written_ && cursor_.document()->isEmpty()) {
        cursor_.setBlockFormat(block);
        cursor_.setBlockCharFormat(plain);
        cursor_.setCharFormat(plain);
    } else {
        cursor_.insertBlock(block, plain);
    }
    written_ = true;
    cursor_.insertText(text, plain);
}

int SearchTextLineCount(const QTextDocument &document)
{
    return document.isEmpty() ? 0 : document.blockCount();
}

QString SearchTextLine(const QTextDocument &document, int index)
{
    if (index < 0 || index >= SearchTextLineCount(document))
        return QString();
    return document.findBlockByNumber(index).text();
}

QString SearchTextPlain(const QTextDocument &document) { return document.toPlainText(); }

}  // namespace search
