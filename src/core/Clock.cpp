/*
 * Today returns the fixed static day while it is valid, else the system date.
 */
#include "core/Clock.h"

namespace core {

namespace {
QDate &fixedDay()
{
    static QDate day;
    return day;
}
}  // namespace

QDate Today() { return fixedDay().isValid() ? fixedDay() : QDate::currentDate(); }

void SetToday(const QDate &day) { fixedDay() = day; }

}  // namespace core
