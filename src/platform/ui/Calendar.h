#pragma once
// The program's date source: today's year, month and day, fixed when the main
// window is created, and the number of days of any month.
#include <QDate>
#include <QObject>

namespace ui {

class TCalendar : public QObject {
    Q_OBJECT
public:
    explicit TCalendar(QObject *parent = nullptr) : QObject(parent), date_(QDate::currentDate()) {}

    int Year() const { return date_.year(); }
    int Month() const { return date_.month(); }
    int Day() const { return date_.day(); }
    QDate Date() const { return date_; }
    void SetDate(const QDate &d) { date_ = d; }

    static int DaysPerMonth(int year, int month);
    static bool IsLeapYear(int year) { return QDate::isLeapYear(year); }

private:
    QDate date_;
};

}  // namespace ui
