#pragma once
// Employees with their summary and period slot rows, written through the data
// module's tables, for the tests of the chart and statistics views.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QtTest>

#include "core/UnitDataModule.h"
#include "platform/db/Table.h"

namespace fixture {

struct Staff {
    QString id;
    QString surname = QStringLiteral("山田");
    QString given = QStringLiteral("太郎");
    QString status = QStringLiteral("就業中");
    QString kind = QStringLiteral("正社員");
    QString section = QStringLiteral("営業");
    QString sex = QStringLiteral("男♂");
    int birthYear = 1980, birthMonth = 4, birthDay = 1;
    bool summary = true;   // false: the summary row is removed
    bool dayRow = true;    // false: the kovsystemdb21 row is removed
    bool bandRow = true;   // false: the kovsystemdb22 row is removed
    bool scheduled = true; // false: the rows as registration leaves them (0, 99, "-")
    QDate from{2024, 4, 21}, to{2024, 5, 20};
    int sh = 9, sm = 0, eh = 18, em = 0;
    QString band = QStringLiteral("09:00 - 18:00");  // every day of the period
    QList<QPair<int, QString>> slotTexts;            // (slot, text) overriding the band
    QList<QPair<int, int>> slotDays;                 // (slot, day) overriding the period's day
};

inline const char *kWeekNames[] = {"月", "火", "水", "木", "金", "土", "日"};

inline void removeRow(db::TTable *t, const QString &id)
{
    t->SetFilter(QStringLiteral("管理ID"), id);
    t->SetFiltered(true);
    QVERIFY(t->FindFirst());
    t->Delete();
    t->SetFiltered(false);
}

inline void editRow(db::TTable *t, const QString &id, const std::function<void(db::TTable *)> &set)
{
    t->SetFilter(QStringLiteral("管理ID"), id);
    t->SetFiltered(true);
    QVERIFY(t->FindFirst());
    t->Edit();
    set(t);
    t->Post();
    t->SetFiltered(false);
}

inline void Add(TDataModule1 &dm, const Staff &s)
{
    db::TTable *m = dm.kovsystemdb01;
    m->Open();
    m->Append();
    for (int f = 0; f < m->FieldCount(); ++f)
        if (m->Fields(f).DataType() == db::FieldType::Text)
            m->Fields(f).SetAsString(QStringLiteral("Nothing"));
    auto text = [m](const char *field, const QString &v) { m->FieldByName(QString::fromUtf8(field)).SetAsString(v); };
    auto number = [m](const char *field, int v) { m->FieldByName(QString::fromUtf8(field)).SetAsInteger(v); };
    text("管理ID", s.id);
    text("苗字", s.surname);
    text("名前", s.given);
    text("就業状態", s.status);
    text("従業員種別", s.kind);
    text("所属部門", s.section);
    text("性別", s.sex);
    number("誕生日年", s.birthYear);
    number("誕生日月", s.birthMonth);
    number("誕生日日", s.birthDay);
    m->Post();
    dm.AppendScheduleRowSet(s.id);

    if (s.scheduled) {
        editRow(dm.vuvadovudor20, s.id, [&](db::TTable *t) {
            auto set = [t](const char *field, int v) { t->FieldByName(QString::fromUtf8(field)).SetAsInteger(v); };
            set("開始年", s.from.year());
            set("開始月", s.from.month());
            set("開始日", s.from.day());
            set("終了年", s.to.year());
            set("終了月", s.to.month());
            set("終了日", s.to.day());
            set("主開始時", s.sh);
            set("主開始分", s.sm);
            set("主終了時", s.eh);
            set("主終了分", s.em);
        });
        QStringList days, texts, weeks;
        for (QDate d = s.from; d <= s.to && days.size() < 31; d = d.addDays(1)) {
            days << QString::number(d.day());
            texts << s.band;
            weeks << QString::fromUtf8(kWeekNames[d.dayOfWeek() - 1]);
        }
        while (days.size() < 31) {
            days << QStringLiteral("99");
            texts << QStringLiteral("-");
            weeks << QStringLiteral("-");
        }
        for (const auto &t : s.slotTexts)
            texts[t.first - 1] = t.second;
        for (const auto &d : s.slotDays)
            days[d.first - 1] = QString::number(d.second);
        editRow(dm.kovsystemdb21, s.id, [&](db::TTable *t) {
            for (int n = 1; n <= 31; ++n)
                t->FieldByName(QString::number(n) + QStringLiteral("day")).SetAsInteger(days[n - 1].toInt());
        });
        editRow(dm.kovsystemdb22, s.id, [&](db::TTable *t) {
            for (int n = 1; n <= 31; ++n)
                t->FieldByName(QString::number(n) + QStringLiteral("time")).SetAsString(texts[n - 1]);
        });
        editRow(dm.kovsystemdb24, s.id, [&](db::TTable *t) {
            for (int n = 1; n <= 31; ++n)
                t->FieldByName(QString::number(n) + QStringLiteral("week")).SetAsString(weeks[n - 1]);
        });
    }
    if (!s.summary)
        removeRow(dm.vuvadovudor20, s.id);
    if (!s.dayRow)
        removeRow(dm.kovsystemdb21, s.id);
    if (!s.bandRow)
        removeRow(dm.kovsystemdb22, s.id);
}

// Employees A000001, A000002, ... with the given template.
inline void AddMany(TDataModule1 &dm, int count, Staff s = {})
{
    for (int i = 1; i <= count; ++i) {
        s.id = QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0'));
        s.given = QStringLiteral("太郎%1").arg(i);
        Add(dm, s);
    }
}

inline void CommitAll(TDataModule1 &dm)
{
    dm.Database1->CommitTogether(dm.OpenOrder());
}

}  // namespace fixture
