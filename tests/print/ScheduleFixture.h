#pragma once
// Employees with their schedule rows for the print tests, stored through the
// data module's tables as registration and the schedule write-back store them.
#include <QDate>
#include <QList>
#include <QString>
#include <QtTest>
#include <functional>

#include "core/UnitDataModule.h"
#include "platform/db/Table.h"

namespace fixture {

struct Person {
    QString id;
    QString surname = QStringLiteral("山田");
    QString given = QStringLiteral("花子");
    QString status = QStringLiteral("就業中");
    QString kind = QStringLiteral("パート");
    QString section = QStringLiteral("営業");
    QString store = QStringLiteral("S01");
    QString code = QStringLiteral("E01");
};

// Master rows with their schedule row sets (99 and "-" in every slot, zeros
// in the summary), all stored in one commit.
inline void AddEmployees(const QList<Person> &people)
{
    TDataModule1 *dm = DataModule1;
    db::TTable *m = dm->kovsystemdb01;
    for (const Person &p : people) {
        m->Append();
        for (int f = 0; f < m->FieldCount(); ++f)
            if (m->Fields(f).DataType() == db::FieldType::Text)
                m->Fields(f).SetAsString(QStringLiteral("Nothing"));
        m->FieldByName(QStringLiteral("管理ID")).SetAsString(p.id);
        m->FieldByName(QStringLiteral("苗字")).SetAsString(p.surname);
        m->FieldByName(QStringLiteral("名前")).SetAsString(p.given);
        m->FieldByName(QStringLiteral("就業状態")).SetAsString(p.status);
        m->FieldByName(QStringLiteral("従業員種別")).SetAsString(p.kind);
        m->FieldByName(QStringLiteral("所属部門")).SetAsString(p.section);
        m->FieldByName(QStringLiteral("店舗コード")).SetAsString(p.store);
        m->FieldByName(QStringLiteral("従業員コード")).SetAsString(p.code);
        m->FieldByName(QStringLiteral("基本給")).SetAsCurrency(0);
        m->Post();
        dm->AppendScheduleRowSet(p.id);
    }
    QList<db::TTable *> tables{m};
    tables << dm->ScheduleRowSetTables();
    dm->Database1->CommitTogether(tables);
    for (db::TTable *t : tables)
        t->First();
}

// Numbered employees A000001 .. with the given status.
inline QList<Person> People(int count, int from = 1)
{
    QList<Person> out;
    for (int i = from; i < from + count; ++i) {
        Person p;
        p.id = QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0'));
        out << p;
    }
    return out;
}

// Changes the employee's row of the table and stores it.
inline void EditRow(db::TTable *t, const QString &id, const std::function<void(db::TTable *)> &set)
{
    t->SetFiltered(false);
    t->SetFilter(QStringLiteral("管理ID"), id);
    t->SetFiltered(true);
    QVERIFY2(t->FindFirst(), qPrintable(id));
    t->Edit();
    set(t);
    t->Post();
    t->CommitUpdates();
    t->SetFiltered(false);
    t->First();
}

inline void DeleteRow(db::TTable *t, const QString &id)
{
    t->SetFiltered(false);
    t->SetFilter(QStringLiteral("管理ID"), id);
    t->SetFiltered(true);
    QVERIFY2(t->FindFirst(), qPrintable(id));
    t->Delete();
    t->CommitUpdates();
    t->SetFiltered(false);
    t->First();
}

// A built schedule: 2024/3/21 to 2024/4/19 in slots 1 to 30, Sundays company
// holidays, the 25th a day off, other days 9:00 to 18:30; slot 31 spare.
inline void BuildSchedule(const QString &id)
{
    TDataModule1 *dm = DataModule1;
    const QDate start(2024, 3, 21);
    const QDate end(2024, 4, 19);
    static const char *const kWeek[] = {"月", "火", "水", "木", "金", "土", "日"};
    EditRow(dm->kovsystemdb21, id, [&](db::TTable *t) {
        for (int n = 1; n <= 31; ++n)
            t->FieldByName(QStringLiteral("%1day").arg(n)).SetAsInteger(start.addDays(n - 1) <= end ? start.addDays(n - 1).day() : 99);
    });
    EditRow(dm->kovsystemdb24, id, [&](db::TTable *t) {
        for (int n = 1; n <= 31; ++n) {
            const QDate d = start.addDays(n - 1);
            t->FieldByName(QStringLiteral("%1week").arg(n))
                .SetAsString(d <= end ? QString::fromUtf8(kWeek[d.dayOfWeek() - 1]) : QStringLiteral("-"));
        }
    });
    EditRow(dm->kovsystemdb22, id, [&](db::TTable *t) {
        for (int n = 1; n <= 31; ++n) {
            const QDate d = start.addDays(n - 1);
            QString band = QStringLiteral("9:0 - 18:30");
            if (d > end)
                band = QStringLiteral("-");
            else if (d.dayOfWeek() == 7)
                band = QStringLiteral("公休日");
            else if (d.day() == 25)
                band = QStringLiteral("休み");
            t->FieldByName(QStringLiteral("%1time").arg(n)).SetAsString(band);
        }
    });
    EditRow(dm->vuvadovudor20, id, [](db::TTable *t) {
        const QList<QPair<const char *, int>> ints{{"開始年", 2024}, {"開始月", 3},   {"開始日", 21},  {"終了年", 2024},
                                                   {"終了月", 4},    {"終了日", 19},  {"勤務日数", 25}, {"公休日数", 4},
                                                   {"私的休数", 1},  {"主開始時", 9}, {"主開始分", 0}, {"主終了時", 18},
                                                   {"主終了分", 30}};
        for (const auto &[field, value] : ints)
            t->FieldByName(QString::fromUtf8(field)).SetAsInteger(value);
        t->FieldByName(QStringLiteral("実労時間")).SetAsFloat(8.5);
        t->FieldByName(QStringLiteral("時間給計")).SetAsCurrency(212500);
    });
    EditRow(dm->kovsystemdb25, id, [](db::TTable *t) {
        t->FieldByName(QStringLiteral("休憩時間")).SetAsInteger(60);
    });
}

}  // namespace fixture
