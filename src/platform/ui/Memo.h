#pragma once
// A memo: lines of plain text, read-only to the user, filled by code a line at
// a time. It tells an empty memo from one holding a single empty line.
#include <QPlainTextEdit>
#include <QStringList>

namespace ui {

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget *parent = nullptr, const QString &name = QString());

    // Adds one line at the end, as plain text.
    void AppendLine(const QString &text);
    void Clear();
    QStringList Lines() const;
    int LineCount() const;

private:
    bool hasLines_ = false;
    bool adding_ = false;
};

}  // namespace ui
