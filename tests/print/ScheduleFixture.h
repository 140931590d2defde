#pragma once
// Employees with their schedule rows, stored through the data module's
// tables, and a stand-in for the printing wizard, for the schedule list tests.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "print/ScheduleList.h"
#include "print/ScheduleListEngine.h"

namespace fixture {

struct Employee {
    QString id;
    QString surname = QStringLiteral("山田");
    QString name = QStringLiteral("花子");
    QString status = QStringLiteral("就業中");
    QString kind = QStringLiteral("正社員");
    QString section = QStringLiteral("営業部");
    QString store = QStringLiteral("S01");
    QString code = QStringLiteral("E01");
    // The schedule: its first day and its length (0: never built, the rows
    // as the registration made them).
    QDate start = QDate(2026, 4, 21);
    int days = 30;
};

inline QString weekdayName(const QDate &d) { return QString(QStringLiteral("日月火水木金土")[d.dayOfWeek() % 7]); }

// What slot i of a built schedule holds: Sundays are company holidays,
// Wednesdays days off, Saturdays a band past midnight, other days 09:00 - 17:00.
inline QString bandOf(const QDate &d)
{
    switch (d.dayOfWeek()) {
    case Qt::Sunday:
        return QStringLiteral("公休日");
    case Qt::Wednesday:
        return QStringLiteral("休み");
    case Qt::Saturday:
        return QStringLiteral("22:00 - 06:00");
    default:
        return QStringLiteral("09:00 - 17:00");
    }
}

inline void setInt(db::TTable *t, const char *field, int v) { t->FieldByName(QString::fromUtf8(field)).SetAsInteger(v); }

// The master rows and the six schedule rows of each employee, in one commit.
inline void add(const QList<Employee> &staff)
{
    TDataModule1 *dm = DataModule1;
    db::TTable *m = dm->kovsystemdb01;
    for (const Employee &e : staff) {
        m->Append();
        m->FieldByName(QStringLiteral("管理ID")).SetAsString(e.id);
        m->FieldByName(QStringLiteral("苗字")).SetAsString(e.surname);
        m->FieldByName(QStringLiteral("名前")).SetAsString(e.name);
        m->FieldByName(QStringLiteral("就業状態")).SetAsString(e.status);
        m->FieldByName(QStringLiteral("従業員種別")).SetAsString(e.kind);
        m->FieldByName(QStringLiteral("所属部門")).SetAsString(e.section);
        m->FieldByName(QStringLiteral("店舗コード")).SetAsString(e.store);
        m->FieldByName(QStringLiteral("従業員コード")).SetAsString(e.code);
        m->Post();
        dm->AppendScheduleRowSet(e.id);
        if (e.days == 0)
            continue;
        QList<db::TTable *> rows{dm->vuvadovudor20, dm->kovsystemdb21, dm->kovsystemdb22, dm->kovsystemdb24,
                                 dm->kovsystemdb25};
        for (db::TTable *t : rows) {
            QVERIFY(schedlist::LookUp(t, e.id));
            t->Edit();
        }
        int work = 0, holidays = 0, off = 0;
        for (int i = 0; i < 31; ++i) {
            const QString n = QString::number(i + 1);
            if (i >= e.days)
                continue;
            const QDate d = e.start.addDays(i);
            const QString band = bandOf(d);
            dm->kovsystemdb21->FieldByName(n + QStringLiteral("day")).SetAsInteger(d.day());
            dm->kovsystemdb22->FieldByName(n + QStringLiteral("time")).SetAsString(band);
            dm->kovsystemdb24->FieldByName(n + QStringLiteral("week")).SetAsString(weekdayName(d));
            if (band == QStringLiteral("公休日"))
                ++holidays;
            else if (band == QStringLiteral("休み"))
                ++off;
            else
                ++work;
        }
        const QDate end = e.start.addDays(e.days - 1);
        db::TTable *s = dm->vuvadovudor20;
        setInt(s, "開始年", e.start.year());
        setInt(s, "開始月", e.start.month());
        setInt(s, "開始日", e.start.day());
        setInt(s, "終了年", end.year());
        setInt(s, "終了月", end.month());
        setInt(s, "終了日", end.day());
        setInt(s, "勤務日数", work);
        setInt(s, "公休日数", holidays);
        setInt(s, "私的休数", off);
        setInt(dm->kovsystemdb25, "休憩時間", 60);
        for (db::TTable *t : rows) {
            t->Post();
            t->SetFiltered(false);
        }
    }
    QList<db::TTable *> all{m};
    all << dm->ScheduleRowSetTables();
    dm->Database1->CommitTogether(all);
    for (db::TTable *t : all)
        t->First();
}

inline QList<Employee> numbered(int count, int from = 1)
{
    QList<Employee> staff;
    for (int i = from; i < from + count; ++i) {
        Employee e;
        e.id = QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0'));
        e.surname = QStringLiteral("社員");
        e.name = QString::number(i);
        staff << e;
    }
    return staff;
}

// Changes fields of the employee's row of one table and stores it.
template <typename Set>
inline void editRow(db::TTable *t, const QString &id, Set set)
{
    QVERIFY(schedlist::LookUp(t, id));
    t->Edit();
    set(t);
    t->Post();
    t->SetFiltered(false);
    t->CommitUpdates();
    t->First();
}

// Removes the employee's row from one schedule table, as damage would.
inline void dropRow(db::TTable *t, const QString &id)
{
    QVERIFY(schedlist::LookUp(t, id));
    t->Delete();
    t->SetFiltered(false);
    t->CommitUpdates();
    t->First();
}

// The printing wizard as the lists see it.
class Wizard : public TScheduleListChoice {
public:
    QString item = QStringLiteral("ｽｹｼﾞｭｰﾙ全件印刷");
    QString values[6];
    QStringList lines;
    int broughtToFront = 0;

    // The count step, as the wizard runs it.
    void count(qint8 type, const QString &value = QString())
    {
        TargetType = type;
        if (type >= 0 && type < 6)
            values[type] = value;
        SetCounted(schedlist::CountTargets(type, value));
        lines = schedlist::CountSummary(schedlist::CountHeader(type, value), TargetCount);
    }

    QString TargetItem() const override { return item; }
    QString TargetValue(qint8 type) const override { return type >= 0 && type < 6 ? values[type] : QString(); }
    void ReplaceCountLine(const QString &line) override
    {
        while (lines.size() <= schedlist::CountLineIndex)
            lines << QString();
        lines[schedlist::CountLineIndex] = line;
    }
    void BringToFront() override { ++broughtToFront; }
};

}  // namespace fixture
