#pragma once
// The texts of the individual schedule sheet and of its printing window,
// made from an employee's master row and schedule summary: the money and
// hour formats and the window's notes.
#include <QString>
#include <QStringList>

namespace db {
class TTable;
}

namespace sheettext {

// The stored schedule summary of one employee (vuvadovudor20).
struct Summary {
    int startYear = 0, startMonth = 0, startDay = 0;
    int endYear = 0, endMonth = 0, endDay = 0;
    int workDays = 0, holidays = 0, daysOff = 0;
    int mainStartHour = 0, mainStartMinute = 0, mainEndHour = 0, mainEndMinute = 0;
    double workingHours = 0;
    double wageTotal = 0;
};

// "2024/3/21 ～ 2024/4/20" and "9：0 ～ 18：30".
QString Period(const Summary &s);
QString MainTime(const Summary &s);

// No grouping; the significant fraction digits only, at most four: 1000, 1050.5.
QString PlainCurrency(double amount);
// The shortest decimal form, up to 15 significant digits: 37.5, 40.
QString GeneralNumber(double value);

// The printing window's notes.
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

// Table work: the summary in the current row of vuvadovudor20.
Summary ReadSummary(db::TTable *summary);

}  // namespace sheettext
