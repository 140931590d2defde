/*
 * Supplies the category lists, the age arithmetic and the counting behind the staff count windows.
 * CountStaff tallies rows of category and sex per category, then lays them out in the order of the
 * category list, so bars and pie share one order.
 */
#include "charts/StaffCounts.h"

#include <QHash>

namespace charts {

QString Male() { return QStringLiteral("男♂"); }
QString Female() { return QStringLiteral("女♀"); }

QStringList EmployeeTypes()
{
    return {QStringLiteral("アルバイト"), QStringLiteral("パート"),   QStringLiteral("派遣社員"),
            QStringLiteral("嘱託社員"),   QStringLiteral("契約社員"), QStringLiteral("準社員"),
            QStringLiteral("正社員"),     QStringLiteral("管理職"),   QStringLiteral("その他")};
}

QStringList AgeGroups()
{
    QStringList groups;
    for (int decade = 1; decade <= 10; ++decade)
        groups << QStringLiteral("%1代").arg(decade * 10);
    return groups;
}

int AgeInYears(int birthYear, int birthMonth, int birthDay, const QDate &today)
{
    int age = today.year() - birthYear;
    const bool monthGiven = birthMonth >= 1 && birthMonth <= 12;
    const bool dayGiven = birthDay >= 1 && birthDay <= 31;
    if (monthGiven) {
        // Example: birth month 5, day 20; on month 5, day 19 the age is one less. With no day
        // given, the birth month alone counts as reached.
        if (today.month() < birthMonth || (today.month() == birthMonth && dayGiven && today.day() < birthDay))
            --age;
    }
    return age;
}

bool BirthYearGiven(int birthYear)
{
    return birthYear != 0 && birthYear != 9999;
}

int AgeGroupIndex(int age)
{
    if (age < 20)
        return 0;
    if (age >= 100)
        return 9;
    // Example: 35 gives 35 / 10 − 1 = 2, the third group; ages 20 to 29 give 0, the same group as
    // those under 20.
    return age / 10 - 1;
}

QList<double> TStaffCount::Totals() const
{
    QList<double> t;
    for (int i = 0; i < labels.size(); ++i)
        t << male.value(i) + female.value(i);
    return t;
}

TStaffCount CountStaff(const QStringList &categories, const QList<TStaffRow> &rows)
{
    QHash<QString, QPair<int, int>> bySex;
    for (const TStaffRow &row : rows) {
        if (row.sex == Male())
            ++bySex[row.category].first;
        else if (row.sex == Female())
            ++bySex[row.category].second;
    }
    TStaffCount c;
    c.labels = categories;
    for (const QString &category : categories) {
        // A category with no rows gets the hash's default pair, 0 and 0.
        const QPair<int, int> n = bySex.value(category);
        c.male << n.first;
        c.female << n.second;
    }
    return c;
}

}  // namespace charts
