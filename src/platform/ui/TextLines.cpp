/*
 * Reads and writes a text area as plain-text lines joined by newlines, and runs one banner step by
 * switching timers off and on.
 */
#include "platform/ui/TextLines.h"

#include <QTextEdit>

#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"

namespace ui {

QStringList TextLines(const QTextEdit *area)
{
    const QString text = area->toPlainText();
    // An area with one empty block gives no lines rather than one empty line, which splitting the
    // empty text would give.
    if (text.isEmpty() && area->document()->blockCount() <= 1)
        return {};
    return text.split(QLatin1Char('\n'));
}

void WriteLines(QTextEdit *area, const QStringList &lines) { area->setPlainText(lines.join(QLatin1Char('\n'))); }

void WriteLines(QTextEdit *area, const QStringList &lines, const QColor &colour)
{
    SetTextColor(area, colour);
    WriteLines(area, lines);
}

void BannerStep(TTimer *self, QTextEdit *area, const QStringList &lines, std::initializer_list<TTimer *> next)
{
    // The step's own timer stops first, so it does not fire again while the next steps run.
    self->SetEnabled(false);
    WriteLines(area, lines);
    for (TTimer *t : next)
        if (t)
            t->SetEnabled(true);
}

}  // namespace ui
