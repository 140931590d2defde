#pragma once
// The texts the schedule prints and the individual printing window make from
// an employee's stored schedule: slot cells, period and time texts, the money
// and hour formats, and the printing window's notes. No window and no table
// here, so each rule can be checked as a table of cases.
#include <QString>
#include <QStringList>
#include <optional>

namespace schedtext {

// The day cell: the slot's day of the month; "-" for a spare slot (99) and
// for a slot without a value.
QString DayCell(std::optional<int> day);
// The weekday cell: the stored text; "-" when it holds nothing.
QString WeekCell(const QString &week);
// The attendance mark of a slot: "-" for a spare slot or a slot without text,
// "☆" for a company holiday, "×" for a day off, "〇" for any other text.
QString MarkCell(std::optional<int> day, const QString &time);

// The legend of the attendance marks on every page of a mark list.
QString MarkLegend();

// The stored schedule summary of one employee (vuvadovudor20).
struct Summary {
    int startYear = 0, startMonth = 0, startDay = 0;
    int endYear = 0, endMonth = 0, endDay = 0;
    int workDays = 0, holidays = 0, daysOff = 0;
    int mainStartHour = 0, mainStartMinute = 0, mainEndHour = 0, mainEndMinute = 0;
    double workingHours = 0;
    double wageTotal = 0;
};

// "2024/3/21 ～ 2024/4/20"
QString WholePeriod(const Summary &s);
// "2024/3/21 ～ " and "2024/4/20", for layouts that split the period in two.
QString PeriodStart(const Summary &s);
QString PeriodEnd(const Summary &s);
// "9：0 ～ 18：30"
QString MainTime(const Summary &s);

// Money and hours as the sheet prints them.
// No grouping; the significant fraction digits only, at most four: 1000, 1050.5.
QString PlainCurrency(double amount);
// Rounded to whole yen (halves away from zero), thousands grouped: 1,234,568.
QString GroupedWhole(double amount);
// The shortest decimal form, up to 15 significant digits: 37.5, 40.
QString GeneralNumber(double value);

// The print target of a list's page header, from the wizard's target choice
// (its combo text), its group (TargetType) and the group's value controls.
struct Target {
    QString combo;
    int type = 0;
    QString kind, section, storeCode, employeeCode;
};
QString TargetDescription(const Target &t);

// The individual printing window's notes.
struct Profile {
    QString id, surname, givenName, furigana;
    QString storeCode, employeeCode, section, kind;
    double wage = 0;
};
// What the window shows when it is opened.
QStringList WelcomeLines();
// The chosen employee's master lines.
QStringList ProfileLines(const Profile &p);
// His schedule summary lines, following the master lines.
QStringList SummaryLines(const Summary &s);
// The notes after a sheet has printed: more to print, or all printed with the
// two counters' texts.
QStringList AfterPrintLines(bool employeesLeft, const QString &listed, const QString &printed);

}  // namespace schedtext
