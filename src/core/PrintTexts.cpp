#include "core/PrintTexts.h"

#include <cmath>

namespace printtext {

QStringList MakerLines(int count)
{
    QStringList lines{QStringLiteral("勤務スケジュール支援ソフトウェア Dienvo Ver.1.0"), QStringLiteral("- Marlune -"),
                      QStringLiteral("企画・開発・提供：Marlune")};
    return lines.mid(lines.size() - count);
}

QString GroupedWhole(double amount)
{
    // Rounded as a double: a stored amount beyond what a 64-bit integer holds
    // still prints as itself.
    const double whole = std::round(amount);
    QString digits = QString::number(std::fabs(whole), 'f', 0);
    for (int i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return whole < 0 ? QStringLiteral("-") + digits : digits;
}

}  // namespace printtext
