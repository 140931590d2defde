#pragma once
// Employees with built schedules for the seeder, a stand-in for the printing
// wizard, and the lists printed for it, for the schedule list tests.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "platform/report/Canvas.h"
#include "platform/host/Printer.h"
#include "platform/host/Clock.h"
#include "print/ScheduleListRules.h"
#include "print/ScheduleListEngine.h"
#include "print/repUnitScheA4.h"
#include "print/repUnitScheA42.h"
#include "print/repUnitScheB4.h"
#include "print/repUnitScheB42.h"
#include "print/repUnitScheB43.h"

namespace fixture {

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

// An employee of the list tests: a schedule built over the days from the
// first day in the bands above, with a break of 60 minutes a day; 0 days:
// never built, his rows as the registration left them.
inline seed::Employee Scheduled(const QString &id, const QDate &from = QDate(2026, 4, 21), int days = 30)
{
    seed::Employee e;
    e.id = id;
    e.given = QStringLiteral("花子");
    e.master = {{field::Kind, QStringLiteral("正社員")},
                {field::Section, QStringLiteral("営業部")},
                {field::StoreCode, QStringLiteral("S01")},
                {field::EmployeeCode, QStringLiteral("E01")}};
    if (days > 0) {
        e.schedule.from = from;
        e.schedule.days = days;
        e.schedule.bandOf = bandOf;
        e.hours = {{field::BreakMinutes, 60}};
    }
    return e;
}

// Employees A000001 on ("社員" and their number as name), scheduled.
inline QList<seed::Employee> numbered(int count, int from = 1)
{
    seed::Employee model = Scheduled(QString());
    model.surname = QStringLiteral("社員");
    model.given.clear();
    return seed::Numbered(count, model, from);
}

// The printing wizard as the lists see it.
class ListChoice : public TScheduleListChoice {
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
// to a PDF file or recorded, on the day the page texts are checked against.
struct ListPrint {
    TestApp app;
    ListChoice wizard;
    QTemporaryDir dir;
    QString pdf;

    explicit ListPrint(const QList<seed::Employee> &staff)
    {
        app.Start();
        app.Connect();
        app.Seed(staff);
        host::SetNow(QDateTime(QDate(2026, 5, 7), QTime(9, 30)));
        wizard.count(1);
        pdf = dir.filePath(QStringLiteral("list.pdf"));
    }
    template <typename List>
    bool print()
    {
        List list(nullptr, wizard);
        host::SetPdfOutput(pdf.toLocal8Bit().constData());
        const bool ok = list.Print();
        host::SetPdfOutput(nullptr);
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
    // The list of the form named ("B4", "A4", "B42", "A42", "B43"), recorded
    // and printed to the PDF file.
    report::Recording printForm(const QString &form)
    {
        if (form == QLatin1String("B4"))
            return both<TQRListFormScheB4>();
        if (form == QLatin1String("A4"))
            return both<TQRListFormScheA4>();
        if (form == QLatin1String("B42"))
            return both<TQRListFormScheB42>();
        if (form == QLatin1String("A42"))
            return both<TQRListFormScheA42>();
        return both<TQRListFormScheB43>();
    }

private:
    template <typename List>
    report::Recording both()
    {
        report::Recording rec = record<List>();
        [&] { QVERIFY(print<List>()); }();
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
