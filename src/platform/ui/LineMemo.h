#pragma once
// A read-only memo whose whole set of lines the program writes at once (the
// individual print window's notes). A set as long as the last one changes
// only the lines that differ, so the memo lays out only those and keeps its
// scroll bar; any other set replaces the whole text.
#include <QStringList>
#include <QTextEdit>

namespace ui {

class TLineMemo : public QTextEdit {
    Q_OBJECT
public:
    explicit TLineMemo(QWidget *parent = nullptr, const QString &name = QString());

    // The lines last set, as given.
    QStringList Lines() const { return lines_; }
    // Shows these lines, one a paragraph, and goes back to the first.
    void SetLines(const QStringList &lines);
    void AddLines(const QStringList &lines) { SetLines(lines_ + lines); }

private:
    // Changes the lines that differ from the last set, in one edit.
    void ChangeLines(const QStringList &lines);
    QStringList lines_;
};

}  // namespace ui
