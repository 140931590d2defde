#pragma once
// Text areas written a whole set of lines at a time: the print wizards'
// message areas, and the banners that grow in them one timed step after
// another.
#include <QColor>
#include <QStringList>
#include <initializer_list>

class QTextEdit;

namespace ui {

class TTimer;

// The lines of the area, one a paragraph; an empty area has none.
QStringList TextLines(const QTextEdit *area);
// Replaces the area's text with the lines (its text colour as it is).
void WriteLines(QTextEdit *area, const QStringList &lines);
// The same in the colour given, which all the area's text takes.
void WriteLines(QTextEdit *area, const QStringList &lines, const QColor &colour);

// One step of a banner: its timer goes off, the area shows the lines, and the
// timers of the next steps go on (a null one is passed over).
void BannerStep(TTimer *self, QTextEdit *area, const QStringList &lines, std::initializer_list<TTimer *> next);

}  // namespace ui
