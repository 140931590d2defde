/*
 * Builds the pieces the schedule-list layouts share. SlotLabels turns one slot number and its
 * design positions into three report labels, and MakerNotice gives the fixed footer line.
 */
#include "print/repScheList.h"

namespace schedlist {

// The label names carry the slot number, so slot 3 yields day3, week3 and time3. Day and weekday
// share the top dayY, and the time band sits on its own line at timeY.
QList<report::Item> SlotLabels(int n, double dayX, double dayY, double weekX, double timeX, double timeY,
                               const QString &timeCaption)
{
    using namespace report;
    // Each text fits its design box: a band such as 22:00 - 06:00 keeps clear
    // of its column's rules.
    return {Label(QStringLiteral("day%1").arg(n), Px(dayX), Px(dayY), QStringLiteral("LDay"))
                .Anchor(Px(24), Align::Centre)
                .Room(Px(24)),
            Label(QStringLiteral("week%1").arg(n), Px(weekX), Px(dayY), QStringLiteral("LWek"))
                .Colour(DarkBlue)
                .Anchor(Px(26), Align::Centre)
                .Room(Px(26)),
            Label(QStringLiteral("time%1").arg(n), Px(timeX), Px(timeY), timeCaption)
                .Colour(Blue)
                .Anchor(Px(64), Align::Centre)
                .Room(Px(64))};
}

QString MakerNotice() { return QStringLiteral("勤務スケジュール支援ソフトウェア Dienvo Ver.1.0  - Marlune -"); }

}  // namespace schedlist
