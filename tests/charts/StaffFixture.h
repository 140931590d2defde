#pragma once
// The employee the chart and statistics tests start from, for the seeder.
#include <QDate>
#include <QString>

#include "Seed.h"
#include "core/Tables.h"

namespace fixture {

// His period: the slots from the first day to the last (at most 31).
inline void SetPeriod(seed::Employee &e, const QDate &from, const QDate &to)
{
    e.schedule.from = from;
    e.schedule.days = qMin(31, int(from.daysTo(to)) + 1);
}

// His main hours, as the summary holds them.
inline void SetMainHours(seed::Employee &e, int sh, int sm, int eh, int em)
{
    e.summary = {{field::MainStartHour, sh}, {field::MainStartMinute, sm}, {field::MainEndHour, eh},
                 {field::MainEndMinute, em}};
}

// Slots overridden: (slot, day) and (slot, band).
inline seed::Values SlotDays(const QList<QPair<int, int>> &days)
{
    seed::Values v;
    for (const auto &[slot, day] : days)
        v << qMakePair(field::Day(slot), QVariant(day));
    return v;
}
inline seed::Values SlotBands(const QList<QPair<int, QString>> &bands)
{
    seed::Values v;
    for (const auto &[slot, band] : bands)
        v << qMakePair(field::Time(slot), QVariant(band));
    return v;
}

// Never scheduled: his rows as the registration left them.
inline void Unschedule(seed::Employee &e)
{
    e.schedule = seed::Schedule();
    e.summary.clear();
}

// 山田太郎, employed, full-time (正社員) in 営業, a man born 1 April 1980; his
// schedule runs from 21 April to 20 May 2024, every day 09:00 - 18:00, main
// hours 9:00 to 18:00.
inline seed::Employee Worker(const QString &id = QString())
{
    seed::Employee e;
    e.id = id;
    e.With(field::Kind, QStringLiteral("正社員"))
        .With(field::Section, QStringLiteral("営業"))
        .With(field::Sex, QStringLiteral("男♂"))
        .With(field::BirthYear, 1980)
        .With(field::BirthMonth, 4)
        .With(field::BirthDay, 1);
    SetPeriod(e, QDate(2024, 4, 21), QDate(2024, 5, 20));
    SetMainHours(e, 9, 0, 18, 0);
    return e;
}

// Workers A000001 on, their given names numbered (太郎1, ...).
inline QList<seed::Employee> Workers(int count)
{
    seed::Employee model = Worker();
    return seed::Numbered(count, model);
}

}  // namespace fixture
