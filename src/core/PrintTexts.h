#pragma once
// Texts that the prints of several subsystems share: the maker's lines at the
// foot of a report, and money written in whole yen.
#include <QString>
#include <QStringList>

namespace printtext {

// The maker's lines: the last `count` of three (three for a summary band, two
// outside the bands).
QStringList MakerLines(int count);

// Rounded to whole yen (halves away from zero), thousands grouped: 1,234,568.
QString GroupedWhole(double amount);

}  // namespace printtext
