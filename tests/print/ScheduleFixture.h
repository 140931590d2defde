#pragma once
// Employees with their schedule rows, stored through the data module's
// tables, a stand-in for the printing wizard, and the lists printed for it,
// for the schedule list tests.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "core/EmployeeTables.h"
#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "platform/report/Canvas.h"
#include "platform/report/Printer.h"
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

inline void setInt(db::TTable *t, const QString &name, int v) { t->FieldByName(name).SetAsInteger(v); }

// The master rows and the six schedule rows of each employee, in one commit.
inline void add(const QList<Employee> &staff)
{
    TDataModule1 *dm = DataModule1;
    db::TTable *m = dm->kovsystemdb01;
    for (const Employee &e : staff) {
        m->Append();
        m->FieldByName(field::ManageId).SetAsString(e.id);
        m->FieldByName(field::Surname).SetAsString(e.surname);
        m->FieldByName(field::GivenName).SetAsString(e.name);
        m->FieldByName(field::Status).SetAsString(e.status);
        m->FieldByName(field::Kind).SetAsString(e.kind);
        m->FieldByName(field::Section).SetAsString(e.section);
        m->FieldByName(field::StoreCode).SetAsString(e.store);
        m->FieldByName(field::EmployeeCode).SetAsString(e.code);
        m->Post();
        dm->AppendScheduleRowSet(e.id);
        if (e.days == 0)
            continue;
        QList<db::TTable *> rows{dm->vuvadovudor20, dm->kovsystemdb21, dm->kovsystemdb22, dm->kovsystemdb24,
                                 dm->kovsystemdb25};
        for (db::TTable *t : rows) {
            QVERIFY(core::LocateEmployee(t, e.id));
            t->Edit();
        }
        int work = 0, holidays = 0, off = 0;
        for (int i = 0; i < 31; ++i) {
            if (i >= e.days)
                continue;
            const QDate d = e.start.addDays(i);
            const QString band = bandOf(d);
            dm->kovsystemdb21->FieldByName(field::Day(i + 1)).SetAsInteger(d.day());
            dm->kovsystemdb22->FieldByName(field::Time(i + 1)).SetAsString(band);
            dm->kovsystemdb24->FieldByName(field::Week(i + 1)).SetAsString(weekdayName(d));
            if (band == QStringLiteral("公休日"))
                ++holidays;
            else if (band == QStringLiteral("休み"))
                ++off;
            else
                ++work;
        }
        const QDate end = e.start.addDays(e.days - 1);
        db::TTable *s = dm->vuvadovudor20;
        setInt(s, field::StartYear, e.start.year());
        setInt(s, field::StartMonth, e.start.month());
        setInt(s, field::StartDay, e.start.day());
        setInt(s, field::EndYear, end.year());
        setInt(s, field::EndMonth, end.month());
        setInt(s, field::EndDay, end.day());
        setInt(s, field::WorkDays, work);
        setInt(s, field::Holidays, holidays);
        setInt(s, field::DaysOff, off);
        setInt(dm->kovsystemdb25, field::BreakMinutes, 60);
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
    QVERIFY(core::LocateEmployee(t, id));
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
    QVERIFY(core::LocateEmployee(t, id));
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

// The staff counted as all employed staff and a list form printed for them,
// to a PDF file or recorded.
struct ListPrint {
    TestApp app;
    Wizard wizard;
    QTemporaryDir dir;
    QString pdf;

    explicit ListPrint(const QList<Employee> &staff)
    {
        app.Start();
        app.Connect();
        add(staff);
        wizard.count(1);
        pdf = dir.filePath(QStringLiteral("list.pdf"));
    }
    template <typename List>
    bool print()
    {
        List list(nullptr, wizard);
        report::SetPdfOutput(pdf.toLocal8Bit().constData());
        const bool ok = list.Print();
        report::SetPdfOutput(nullptr);
        return ok;
    }
    template <typename List>
    report::Recording record()
    {
        List list(nullptr, wizard);
        report::Recording rec;
        list.QuickRepSche.PrintTo(rec);
        return rec;
    }
};

// Text read back from a PDF without blanks (they come from the gaps between
// glyphs and are not reliable), the wave dash the reader gives for the
// full-width tilde taken back.
inline QString squeeze(const QString &s)
{
    QString out;
    for (const QChar c : s)
        if (!c.isSpace())
            out += c;
    return out.replace(QChar(0x301C), QChar(0xFF5E));
}

}  // namespace fixture
