#pragma once
// The counts of the employed staff by category, split by sex: the nine
// employee types, the ten age groups and the departments of the list.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace charts {

QString Male();    // "男♂"
QString Female();  // "女♀"

QStringList EmployeeTypes();  // the nine types, in the master's choice order
QStringList AgeGroups();      // "10代" .. "100代"

// Age in whole years on `today`; a birthday not reached yet this year lowers
// it by one. A birth month or day of 0 or 99 is not given and takes no part.
int AgeInYears(int birthYear, int birthMonth, int birthDay, const QDate &today);
// Whether a birth year is given (0 and 9999 are not).
bool BirthYearGiven(int birthYear);
// The age group's index: below 20 the first, 100 and over the last.
int AgeGroupIndex(int age);

struct TStaffCount {
    QStringList labels;  // one per category, in order
    QList<double> male, female;
    QList<double> Totals() const;
};

// One employee as counted: the category word and the sex.
struct TStaffRow {
    QString category;
    QString sex;
};

// Counts the rows for each category of the list in order: a row counts in
// every entry whose text equals its category exactly, as male or female; any
// other sex counts nowhere.
TStaffCount CountStaff(const QStringList &categories, const QList<TStaffRow> &rows);

}  // namespace charts
