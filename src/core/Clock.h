#pragma once
// The day the program takes as today. It is the system clock's unless a test
// has set it, so that a test run across midnight still agrees with itself.
#include <QDate>

namespace core {

QDate Today();
// Fixes today; an invalid date hands today back to the system clock.
void SetToday(const QDate &day);

}  // namespace core
