#pragma once
// What the three employee roster reports share: the joined texts their print
// handlers make from the current employee, and the items printed outside the
// bands of every page.
#include <QColor>
#include <QList>
#include <QString>

#include "platform/report/Report.h"

namespace roster {

// The light green ground of the ID and birth date.
inline const QColor LightGreen{192, 220, 192};

// Display text of a field of the employee on which the master table stands.
QString Text(const QString &field);
// 苗字 + " " + 名前
QString FullName();
// 誕生日年 + "年 " + 誕生日月 + "月 " + 誕生日日 + "日" (markers as stored)
QString BirthDate();

enum class PageNumberAt { None, BottomLeft, BottomRight };
// The print date at the top right, "KOV Print System" at the bottom left, the
// page number where asked, and the maker's two lines at the bottom right.
QList<report::Item> PageItems(const report::PageSetup &page, PageNumberAt pageNumber, bool makerLines);

}  // namespace roster
