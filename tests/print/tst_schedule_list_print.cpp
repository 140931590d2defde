// The schedule lists printed to PDF: the pages of all five list forms (the
// B4 and A4 time-band lists, the B4, A4 and B4 simple attendance-mark
// lists), and of the time-band lists the page items, the texts of a band,
// where the slots stand, and crowded cells kept apart.
#include <QTemporaryDir>
#include <QtTest>

#include "TestMain.h"
#include "ScheduleFixture.h"
#include "TestSupport.h"
#include "platform/report/Canvas.h"
#include "platform/host/Printer.h"
#include "print/repUnitScheA4.h"
#include "print/repUnitScheB4.h"

namespace {

using Printed = fixture::ListPrint;
using fixture::squeeze;

const QString kLegend = QStringLiteral("＜記号＞  [〇 出勤]， [☆ 公休日]， [× 休み]");

// An employee whose texts run as wide as they come: two-digit months and
// days, two-digit counts, bands with four-digit times in every slot, a long name.
seed::Employee crowded()
{
    seed::Employee e = fixture::Scheduled(QStringLiteral("KA000012"), QDate(2026, 11, 21), 30);
    e.surname = QStringLiteral("長谷川");
    e.given = QStringLiteral("美代子");
    for (int n = 1; n <= 30; ++n)
        e.bands << qMakePair(field::Time(n), QVariant(n % 2 ? QStringLiteral("22:00 - 06:00") : QStringLiteral("10:00 - 19:00")));
    e.summary = {{field::WorkDays, 22}, {field::Holidays, 10}, {field::DaysOff, 12}};
    e.hours = {{field::BreakMinutes, 120}};
    return e;
}

}  // namespace

class TestScheduleListPrint : public QObject {
    Q_OBJECT

private slots:
    // Pages of every list form by page count and by what each page shows:
    // its employees, the page texts, the legend of the mark lists, and the
    // summary on the last page alone.
    void pages_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("employees");
        QTest::addColumn<QList<int>>("bandsPerPage");
        QTest::newRow("B4, nobody") << "B4" << 0 << QList<int>{0};
        QTest::newRow("B4, a full page") << "B4" << 8 << QList<int>{8};
        QTest::newRow("B4, one more") << "B4" << 9 << QList<int>{8, 1};
        QTest::newRow("B4, 300") << "B4" << 300 << (QList<int>(37, 8) << 4);
        QTest::newRow("A4, a full page") << "A4" << 5 << QList<int>{5};
        QTest::newRow("A4, one more") << "A4" << 6 << QList<int>{5, 1};
        QTest::newRow("A4, 300") << "A4" << 300 << QList<int>(60, 5);
        QTest::newRow("B4 marks, nobody") << "B42" << 0 << QList<int>{0};
        QTest::newRow("B4 marks, a full page") << "B42" << 10 << QList<int>{10};
        QTest::newRow("B4 marks, one more") << "B42" << 11 << QList<int>{10, 1};
        QTest::newRow("B4 marks, 300") << "B42" << 300 << QList<int>(30, 10);
        QTest::newRow("A4 marks, a full page") << "A42" << 11 << QList<int>{11};
        QTest::newRow("A4 marks, one more") << "A42" << 12 << QList<int>{11, 1};
        QTest::newRow("A4 marks, 300") << "A42" << 300 << (QList<int>(27, 11) << 3);
        QTest::newRow("B4 simple, nobody") << "B43" << 0 << QList<int>{0};
        // Fourteen fill the page; the summary misses its room by 0.03 mm and
        // goes alone to page 2, under the page header.
        QTest::newRow("B4 simple, fourteen") << "B43" << 14 << QList<int>{14, 0};
        QTest::newRow("B4 simple, one more") << "B43" << 15 << QList<int>{14, 1};
        QTest::newRow("B4 simple, 300") << "B43" << 300 << (QList<int>(21, 14) << 6);
    }
    void pages()
    {
        QFETCH(QString, form);
        QFETCH(int, employees);
        QFETCH(QList<int>, bandsPerPage);
        Printed p(fixture::numbered(employees));
        const report::Recording rec = p.printForm(form);
        const bool marks = form.size() == 3;
        const bool ids = form != QLatin1String("A42");  // that layout has no ID label
        const int pages = bandsPerPage.size();
        QCOMPARE(PdfPageCount(p.pdf), pages);
        QCOMPARE(PdfPageSizeMm(p.pdf), form.startsWith(QLatin1Char('A')) ? QSize(297, 210) : QSize(354, 250));
        QCOMPARE(rec.pages.size(), pages);
        int first = 1;
        for (int page = 1; page <= pages; ++page) {
            const report::Recording::Page &r = rec.pages[page - 1];
            const int bands = bandsPerPage[page - 1];
            QStringList names;
            for (const report::TextOp *t : r.FindAll(QStringLiteral("QRLabel70")))
                names << t->text;
            QStringList want;
            for (int i = first; i < first + bands; ++i)
                want << QStringLiteral("社員%1").arg(i);
            QCOMPARE(names, want);
            QCOMPARE(r.FindAll(QStringLiteral("day1")).size(), bands);
            QCOMPARE(r.FindAll(QStringLiteral("QRLblRecordCnt")).size(), page == pages ? 1 : 0);
            QCOMPARE(r.Texts().contains(kLegend), marks);
            // On paper, the first, the second and the last page are enough
            // to see the rule: the page texts and the page's employees.
            if (page > 2 && page < pages) {
                first += bands;
                continue;
            }
            const QString text = squeeze(PdfText(p.pdf, page));
            QCOMPARE(text.contains(squeeze(kLegend)), marks);
            QVERIFY(text.contains(squeeze(QStringLiteral("Print Target ⇒ ｽｹｼﾞｭｰﾙ全件印刷：就業中全件"))));
            QVERIFY(text.contains(QStringLiteral("【勤務スケジュール一覧リスト】")));
            QVERIFY(text.contains(QStringLiteral("print_2026/05/07")));
            QVERIFY(text.contains(QStringLiteral("KOVPrintSystem")));
            QVERIFY2(text.contains(QStringLiteral("P-%1").arg(page)), qPrintable(text.right(200)));
            for (int i : {first, first + bands - 1})
                if (bands > 0)
                    QVERIFY(text.contains(QStringLiteral("社員%1").arg(i)));
            if (ids) {
                for (int i = first; i < first + bands; ++i)
                    QVERIFY(text.contains(seed::NumberedId(i)));
                QVERIFY(!text.contains(seed::NumberedId(first + bands)));
            }
            const QString summary = squeeze(QStringLiteral("□ Total Data Count ⇒ %1").arg(employees));
            QCOMPARE(text.contains(summary), page == pages);
            first += bands;
        }
    }

    // Every text of a band as the layouts give them: a February of 28 days
    // leaves slots 29 to 31 spare.
    void bandTexts_data()
    {
        QTest::addColumn<bool>("b4");
        QTest::newRow("B4") << true;
        QTest::newRow("A4") << false;
    }
    void bandTexts()
    {
        QFETCH(bool, b4);
        const seed::Employee e = fixture::Scheduled(QStringLiteral("KA000001"), QDate(2026, 2, 1), 28);
        Printed p({e});
        p.wizard.item = QStringLiteral("店舗コード指定");
        p.wizard.count(4, QStringLiteral("S01"));
        const report::Recording rec = b4 ? p.record<TQRListFormScheB4>() : p.record<TQRListFormScheA4>();
        QCOMPARE(rec.pages.size(), 1);
        const report::Recording::Page &page = rec.pages[0];
        auto text = [&](const QString &name) {
            const report::TextOp *op = page.Find(name);
            return op ? op->text : QStringLiteral("<none>");
        };
        QCOMPARE(text(QStringLiteral("QRLabelTarget")), QStringLiteral("店舗コード指定 ＜S01＞"));
        QCOMPARE(text(QStringLiteral("QRLabel69")), QStringLiteral("KA000001"));
        QCOMPARE(text(QStringLiteral("QRLabel70")), QStringLiteral("山田花子"));
        QCOMPARE(text(QStringLiteral("QRLabel103")), QStringLiteral("勤日数[20]"));
        QCOMPARE(text(QStringLiteral("QRLabel104")), QStringLiteral("公休[4]"));
        QCOMPARE(text(QStringLiteral("QRLblRecordCnt")), QStringLiteral("1"));
        if (b4) {
            QCOMPARE(text(QStringLiteral("QRLabel87")), QStringLiteral("2026/2/1 ～ 2026/2/28"));
            QCOMPARE(text(QStringLiteral("QRLabel105")), QStringLiteral("休み[4]"));
        } else {
            QCOMPARE(text(QStringLiteral("QRLabel87")), QStringLiteral("2026/2/1 ～ "));
            QCOMPARE(text(QStringLiteral("QRLabel106")), QStringLiteral("2026/2/28"));
            QCOMPARE(text(QStringLiteral("QRLabel107")), QStringLiteral("休み[4]"));
            QCOMPARE(text(QStringLiteral("QRLabel105")), QStringLiteral("休憩[60 分/日]"));
        }
        for (int n = 1; n <= 31; ++n) {
            const QString slot = QString::number(n);
            if (n <= 28) {
                const QDate d = e.schedule.from.addDays(n - 1);
                QCOMPARE(text(QStringLiteral("day") + slot), QString::number(d.day()));
                QCOMPARE(text(QStringLiteral("week") + slot), seed::WeekName(d));
                QCOMPARE(text(QStringLiteral("time") + slot), fixture::bandOf(d));
            } else {
                for (const char *cell : {"day", "week", "time"})
                    QCOMPARE(text(QLatin1String(cell) + slot), QStringLiteral("-"));
            }
        }
        // Where the slots stand: B4 puts slot 17 under slot 2 and slot 31
        // under slot 16; A4 starts rows with slots 14 and 27, under slot 1.
        auto box = [&](const QString &name) { return page.Find(name)->box; };
        const QList<QPair<int, int>> below = b4 ? QList<QPair<int, int>>{{2, 17}, {16, 31}}
                                                : QList<QPair<int, int>>{{1, 14}, {14, 27}};
        for (const auto &[upper, lower] : below) {
            for (const char *cell : {"day", "week", "time"}) {
                const QRectF u = box(QLatin1String(cell) + QString::number(upper));
                const QRectF l = box(QLatin1String(cell) + QString::number(lower));
                QVERIFY(qAbs(u.center().x() - l.center().x()) < 0.01);
                QVERIFY(qAbs(l.top() - u.top() - report::Px(40)) < 0.01);
            }
        }

        // The same band on paper.
        QVERIFY(b4 ? p.print<TQRListFormScheB4>() : p.print<TQRListFormScheA4>());
        const QString pdf = squeeze(PdfText(p.pdf));
        for (const QString &want : {QStringLiteral("PrintTarget⇒店舗コード指定＜S01＞"), QStringLiteral("KA000001"),
                                    QStringLiteral("山田花子"), QStringLiteral("2026/2/1～"), QStringLiteral("2026/2/28"),
                                    QStringLiteral("勤日数[20]"), QStringLiteral("公休[4]"), QStringLiteral("休み[4]"),
                                    QStringLiteral("22:00-06:00"), QStringLiteral("□TotalDataCount⇒1")})
            QVERIFY2(pdf.contains(want), qPrintable(want));
        if (!b4)
            QVERIFY(pdf.contains(QStringLiteral("休憩[60分/日]")));
    }

    // Crowded cells: a band such as 22:00 - 06:00 fits its time cell's design
    // box and keeps clear of the column's rules; no text of the band, the
    // page header or the summary runs into a rule or its neighbour (the
    // count keeps clear of its "⇒").
    void crowdedCells_data() { bandTexts_data(); }
    void crowdedCells()
    {
        QFETCH(bool, b4);
        Printed p({crowded()});
        p.wizard.count(1);
        const report::Recording rec = b4 ? p.record<TQRListFormScheB4>() : p.record<TQRListFormScheA4>();
        const report::Recording::Page &page = rec.pages[0];
        for (int n = 1; n <= 30; ++n) {
            const report::TextOp *op = page.Find(QStringLiteral("time%1").arg(n));
            QVERIFY(op->text.endsWith(QStringLiteral(":00")));
            QVERIFY2(op->box.width() <= report::Px(64) + 1e-9, qPrintable(op->name));
        }
        QCOMPARE(page.Find(QStringLiteral("QRLabel104"))->text, QStringLiteral("公休[10]"));
        QCOMPARE(page.Crowded(), QStringList());
    }
};

TEST_MAIN(TestScheduleListPrint)
#include "tst_schedule_list_print.moc"
