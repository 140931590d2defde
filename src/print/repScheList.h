#pragma once
// What the layouts of the schedule lists share: the colours of their items,
// the three labels of a period slot and the maker's notice line.
#include <QColor>
#include <QList>
#include <QString>

#include "platform/report/Report.h"

namespace schedlist {

inline const QColor LightGreen{192, 220, 192};  // ground of the ID
inline const QColor DarkBlue{0, 0, 160};        // weekdays
inline const QColor Blue{0, 0, 255};            // time bands

// Slot n's day (dayN, design width 24 px), weekday (weekN, 26 px, dark blue)
// and time (timeN, 64 px, blue) labels, each centred on its design box and
// fitted into it; places in report pixels within the band.
QList<report::Item> SlotLabels(int n, double dayX, double dayY, double weekX, double timeX, double timeY,
                               const QString &timeCaption = QStringLiteral("00:00～00:00"));

// The one-line notice of the maker at the foot of the pages.
QString MakerNotice();

}  // namespace schedlist
