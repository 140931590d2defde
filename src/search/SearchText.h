#pragma once
// The search text: the report's lines as the paragraphs of a text document.
// Lines are appended as plain text, so a typed key or a stored name such as
// "<b>x</b>" shows as typed and is never read as markup. Each paragraph takes
// the first-line indent of its run.
#include <QString>
#include <QTextCursor>

#include "search/SearchReport.h"

class QTextDocument;

namespace search {

class TSearchTextSink : public TSearchLineSink {
public:
    // Appends below what the document holds. The layout is brought up to date
    // once, when the sink goes, not line by line.
    explicit TSearchTextSink(QTextDocument *document);
    ~TSearchTextSink() override;
    TSearchTextSink(const TSearchTextSink &) = delete;
    TSearchTextSink &operator=(const TSearchTextSink &) = delete;

    void AddLine(const QString &text, int firstIndent) override;

private:
    QTextCursor cursor_;
    bool written_ = false;
};

// The lines of a search text: one per paragraph; an empty document has none.
int SearchTextLineCount(const QTextDocument &document);
// Line index (from 0); empty when there is no such line.
QString SearchTextLine(const QTextDocument &document, int index);
// The whole text as plain text, one line break between lines.
QString SearchTextPlain(const QTextDocument &document);

}  // namespace search
