#pragma once
// The program's date source: the start date (year, month and day), given when
// the main window is created and never stepped, and the number of days of any month.
#include <QDate>
#include <QObject>

namespace ui {

class TCalendar : public QObject {
    Q_OBJECT
public:
    TCalendar(const QDate &start, QObject *parent) : QObject(parent), date_(start) {}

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
