// The individual schedule sheet filled from the tables and laid out on its
// page: one page per employee, the values and formats of its blocks, "-"
// wherever a row of the employee is missing, and crowded cells kept apart.
#include <QtTest>

#include "TestMain.h"
#include "ScheduleFixture.h"
#include "TestSupport.h"
#include "core/UnitDataModule.h"
#include "platform/report/Canvas.h"
#include "print/repUnitScheA0.h"

namespace {

// The fixture starts and connects the test app, then builds the sheet form; print fills the form
// for the id stored in it.
struct Sheet {
    TestApp app;
    std::unique_ptr<TQRListFormScheA0> form;
    QString id;

    Sheet()
    {
        app.Start();
        app.Connect();
        form = std::make_unique<TQRListFormScheA0>(nullptr);
        // The report asks for data through NeedData, and the lambda fills the sheet for whatever
        // id print stored last; because it keeps this, a Sheet must stay where it was built.
        form->QuickRepA4.NeedData = [this](bool &) { form->FillSheet(id); };
    }
    // A failed print only logs its error, so the checks then read "<no page>" or "<missing>" and
    // fail on the content.
    report::Recording print(const QString &who)
    {
        id = who;
        report::Recording rec;
        const report::PrintResult r = form->QuickRepA4.PrintTo(rec);
        if (!r.ok)
            qWarning() << r.error;
        return rec;
    }
};

// The two placeholder texts tell an empty recording apart from an absent label in a failed
// compare; only the first page is searched.
QString textOf(const report::Recording &rec, const QString &name)
{
    if (rec.pages.isEmpty())
        return QStringLiteral("<no page>");
    const report::TextOp *op = rec.pages.first().Find(name);
    return op ? op->text : QStringLiteral("<missing>");
}

// The labels are read as prefix1 to prefix31, so index 0 is cell 1.
QStringList cells(const report::Recording &rec, const QString &prefix)
{
    QStringList out;
    for (int n = 1; n <= 31; ++n)
        out << textOf(rec, prefix + QString::number(n));
    return out;
}

}  // namespace

class TestScheduleSheet : public QObject {
    Q_OBJECT
private slots:
    void neverBuiltSchedule();
    void builtSchedule();
    void money_data();
    void money();
    void missingRow_data();
    void missingRow();
    void valueLabelsReset();
    void crowdedCells();
};

void TestScheduleSheet::neverBuiltSchedule()
{
    Sheet s;
    // A null start date and a zero last argument seed an employee whose schedule was never built,
    // so every figure prints as zero and every cell as "-".
    seed::Employee e = fixture::Scheduled(QStringLiteral("A000001"), QDate(), 0);
    e.With(field::Furigana, QStringLiteral("ヤマダハナコ"));
    s.app.Seed({e});
    const report::Recording rec = s.print(QStringLiteral("A000001"));
    QCOMPARE(rec.pages.size(), 1);
    QCOMPARE(textOf(rec, "LTitle"), QStringLiteral("【個別勤務スケジュール】"));
    QCOMPARE(textOf(rec, "LManageID"), QStringLiteral("A000001"));
    QCOMPARE(textOf(rec, "LFullName"), QStringLiteral("□ 山田 花子　（ヤマダハナコ）"));
    QCOMPARE(textOf(rec, "LTerm"), QStringLiteral("0/0/0 ～ 0/0/0"));
    QCOMPARE(textOf(rec, "LWorkTotal"), QStringLiteral("0"));
    QCOMPARE(textOf(rec, "LOpenRest"), QStringLiteral("0"));
    QCOMPARE(textOf(rec, "LPrsnlRest"), QStringLiteral("0"));
    QCOMPARE(textOf(rec, "LMainTime"), QStringLiteral("0：0 ～ 0：0"));
    QCOMPARE(textOf(rec, "LTotalWork"), QStringLiteral("0 時間/日"));
    QCOMPARE(textOf(rec, "LTimeCostAll"), QStringLiteral("0 円"));
    QCOMPARE(textOf(rec, "LTimeCost"), QStringLiteral("0 円"));
    QCOMPARE(textOf(rec, "LDayRest"), QStringLiteral("0 分"));
    QCOMPARE(textOf(rec, "LTrafic"), QStringLiteral("Nothing"));
    QCOMPARE(textOf(rec, "LKind"), QStringLiteral("正社員"));
    const QStringList dashes(31, QStringLiteral("-"));
    QCOMPARE(cells(rec, "day"), dashes);
    QCOMPARE(cells(rec, "week"), dashes);
    QCOMPARE(cells(rec, "time"), dashes);
    const QStringList all = rec.pages.first().Texts();
    // Design-time placeholder captions must not survive into the printed page.
    for (const char *design : {"LDay", "LWek", "00:00～00:00", "氏名"})
        QVERIFY2(!all.contains(QString::fromUtf8(design)), design);
    // Headings and footer print as designed.
    for (const char *fixed : {"店舗コード", "時間給合計", "休憩時間（分）", "KOV Print System"})
        QVERIFY2(all.contains(QString::fromUtf8(fixed)), fixed);
}

void TestScheduleSheet::builtSchedule()
{
    Sheet s;
    QList<seed::Employee> staff = fixture::numbered(3);
    // An empty furigana leaves empty full-width parentheses in the name line.
    staff[1].With(field::Furigana, QString());
    staff[1].summary = {{field::MainStartHour, 9},    {field::MainStartMinute, 0}, {field::MainEndHour, 18},
                        {field::MainEndMinute, 30},   {field::WorkingHours, 8.5},  {field::WageTotal, 212500.0}};
    s.app.Seed(staff);
    const report::Recording rec = s.print(QStringLiteral("A000002"));
    QCOMPARE(rec.pages.size(), 1);
    QCOMPARE(textOf(rec, "LManageID"), QStringLiteral("A000002"));
    QCOMPARE(textOf(rec, "LFullName"), QStringLiteral("□ 社員 2　（）"));
    QCOMPARE(textOf(rec, "LTerm"), QStringLiteral("2026/4/21 ～ 2026/5/20"));
    // Minutes are not zero-padded, so 0 prints as "0".
    QCOMPARE(textOf(rec, "LMainTime"), QStringLiteral("9：0 ～ 18：30"));
    QCOMPARE(textOf(rec, "LTotalWork"), QStringLiteral("8.5 時間/日"));
    QCOMPARE(textOf(rec, "LDayRest"), QStringLiteral("60 分"));
    QCOMPARE(textOf(rec, "LTimeCostAll"), QStringLiteral("212,500 円"));
    const QStringList days = cells(rec, "day");
    QCOMPARE(days.first(), QStringLiteral("21"));
    // The period starts on 2026/4/21: cells 1 to 10 hold April 21 to 30, so cell 11 holds May 1,
    // cell 30 holds May 20, and cell 31 is left "-".
    QCOMPARE(days[10], QStringLiteral("1"));
    QCOMPARE(days[29], QStringLiteral("20"));
    QCOMPARE(days[30], QStringLiteral("-"));
    QCOMPARE(textOf(rec, "week1"), QStringLiteral("火"));
    QCOMPARE(textOf(rec, "time1"), QStringLiteral("09:00 - 17:00"));
    QCOMPARE(textOf(rec, "time2"), QStringLiteral("休み"));   // a Wednesday
    QCOMPARE(textOf(rec, "time6"), QStringLiteral("公休日"));  // a Sunday
    QCOMPARE(textOf(rec, "time31"), QStringLiteral("-"));
}

// The base wage prints as stored, with no grouping and its fraction kept; the wage total is
// rounded and grouped, so 1234567.8 prints as "1,234,568".
void TestScheduleSheet::money_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole wage") << "基本給" << 1000.0 << "LTimeCost" << "1000 円";
    QTest::newRow("wage with a fraction") << "基本給" << 1050.5 << "LTimeCost" << "1050.5 円";
    QTest::newRow("wage total grouped") << "時間給計" << 1234567.8 << "LTimeCostAll" << "1,234,568 円";
}

void TestScheduleSheet::money()
{
    QFETCH(QString, field);
    QFETCH(double, amount);
    QFETCH(QString, label);
    QFETCH(QString, text);
    Sheet s;
    QList<seed::Employee> staff = fixture::numbered(1);
    // The base wage is a field of the employee record, while the other figures belong to the
    // summary row.
    if (field == QStringLiteral("基本給"))
        staff[0].With(field, amount);
    else
        staff[0].summary = {{field, amount}};
    s.app.Seed(staff);
    QCOMPARE(textOf(s.print(QStringLiteral("A000001")), label), text);
}

void TestScheduleSheet::missingRow_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("blank");  // the cells that print "-" for the missing row
    QTest::newRow("default hours") << "kovsystemdb25" << "LDayRest";
    QTest::newRow("slot days") << "kovsystemdb21" << "day";
    QTest::newRow("slot weekdays") << "kovsystemdb24" << "week";
    QTest::newRow("slot times") << "kovsystemdb22" << "time";
}

void TestScheduleSheet::missingRow()
{
    QFETCH(QString, table);
    QFETCH(QString, blank);
    Sheet s;
    QList<seed::Employee> staff = fixture::numbered(2);
    const QMap<QString, seed::Row> rows{{QStringLiteral("kovsystemdb25"), seed::Row::Hours},
                                        {QStringLiteral("kovsystemdb21"), seed::Row::Days},
                                        {QStringLiteral("kovsystemdb24"), seed::Row::Weeks},
                                        {QStringLiteral("kovsystemdb22"), seed::Row::Bands}};
    // Only the second employee loses the row, so the first one stays a complete sheet to print
    // before and after him.
    staff[1].lost = {rows.value(table)};
    s.app.Seed(staff);

    // Missing on the first sheet of the run and after a full sheet alike.
    for (const QString &before : {QString(), QStringLiteral("A000001")}) {
        if (!before.isEmpty())
            QCOMPARE(textOf(s.print(before), "LTitle"), QStringLiteral("【個別勤務スケジュール】"));
        const report::Recording rec = s.print(QStringLiteral("A000002"));
        QCOMPARE(rec.pages.size(), 1);
        QCOMPARE(textOf(rec, "LTitle"), QStringLiteral("スケジュールデータ獲得に失敗！"));
        // Daily rest is a single label, while the other rows are 31 cells each.
        if (blank == QLatin1String("LDayRest")) {
            QCOMPARE(textOf(rec, "LDayRest"), QStringLiteral("-"));
        } else {
            QCOMPARE(cells(rec, blank), QStringList(31, QStringLiteral("-")));
        }
        // The rows he has still show his own values.
        if (blank != QLatin1String("day"))
            QCOMPARE(textOf(rec, "day1"), QStringLiteral("21"));
        if (blank != QLatin1String("week"))
            QCOMPARE(textOf(rec, "week1"), QStringLiteral("火"));
        if (blank != QLatin1String("LDayRest"))
            QCOMPARE(textOf(rec, "LDayRest"), QStringLiteral("60 分"));
    }
    // The next complete employee's sheet has its title back.
    QCOMPARE(textOf(s.print(QStringLiteral("A000001")), "LTitle"), QStringLiteral("【個別勤務スケジュール】"));
}

// FillSheet runs first so that every value label holds a real value before the reset puts "-" in
// it.
void TestScheduleSheet::valueLabelsReset()
{
    Sheet s;
    s.app.Seed(fixture::numbered(1));
    s.form->FillSheet(QStringLiteral("A000001"));
    s.form->ResetValueLabels();
    for (const QString &name : TQRListFormScheA0::ValueLabels())
        QCOMPARE(s.form->QuickRepA4.Caption(name), QStringLiteral("-"));
    // This fixes the list at 16 labels, so adding a value label means updating this count.
    QCOMPARE(TQRListFormScheA0::ValueLabels().size(), 16);
}

// Crowded cells: a band such as 22:00 - 06:00 fits its time cell's design box
// and keeps clear of the day table's rules, as every text of the sheet does.
void TestScheduleSheet::crowdedCells()
{
    Sheet s;
    seed::Employee e = fixture::numbered(1).first();
    // A period from November 21 covers 30 days, so cells 1 to 30 get bands and cell 31 does not.
    e.schedule.from = QDate(2026, 11, 21);
    for (int n = 1; n <= 30; ++n)
        e.bands << qMakePair(field::Time(n), QVariant(n % 2 ? QStringLiteral("22:00 - 06:00") : QStringLiteral("10:00 - 19:00")));
    s.app.Seed({e});
    const report::Recording rec = s.print(e.id);
    QCOMPARE(rec.pages.size(), 1);
    for (int n = 1; n <= 30; ++n) {
        const report::TextOp *op = rec.pages[0].Find(QStringLiteral("time%1").arg(n));
        // The text must still end with ":00", which shows the band was not cut short.
        QVERIFY(op->text.endsWith(QStringLiteral(":00")));
        // The 1e-9 allows for floating-point rounding in the pixel conversion.
        QVERIFY2(op->box.width() <= report::Px(64) + 1e-9, qPrintable(op->name));
    }
    // An empty list means no two texts on the page overlap.
    QCOMPARE(rec.pages[0].Crowded(), QStringList());
}

TEST_MAIN(TestScheduleSheet)
#include "tst_schedule_sheet.moc"
