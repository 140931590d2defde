// The B4 and A4 time-band lists printed to PDF: pages, page items, the texts
// of a band and where the slots stand.
#include <QTemporaryDir>
#include <QtTest>

#include "ScheduleFixture.h"
#include "TestSupport.h"
#include "platform/report/Canvas.h"
#include "platform/report/Printer.h"
#include "print/repUnitScheA4.h"
#include "print/repUnitScheB4.h"

namespace {

using Printed = fixture::ListPrint;
using fixture::squeeze;

}  // namespace

class TestScheduleListPrint : public QObject {
    Q_OBJECT

private slots:
    void init() { report::SetFixedNow(QDateTime(QDate(2026, 5, 7), QTime(9, 30))); }
    void cleanup() { report::SetFixedNow(QDateTime()); }

    // Pages by page count and by what each page shows.
    void pages_data()
    {
        QTest::addColumn<bool>("b4");
        QTest::addColumn<int>("employees");
        QTest::addColumn<int>("pages");
        QTest::newRow("B4, nobody") << true << 0 << 1;
        QTest::newRow("B4, a full page") << true << 8 << 1;
        QTest::newRow("B4, one more") << true << 9 << 2;
        QTest::newRow("B4, 300") << true << 300 << 38;
        QTest::newRow("A4, a full page") << false << 5 << 1;
        QTest::newRow("A4, one more") << false << 6 << 2;
        QTest::newRow("A4, 300") << false << 300 << 60;
    }
    void pages()
    {
        QFETCH(bool, b4);
        QFETCH(int, employees);
        QFETCH(int, pages);
        Printed p(fixture::numbered(employees));
        QVERIFY(b4 ? p.print<TQRListFormScheB4>() : p.print<TQRListFormScheA4>());
        QCOMPARE(PdfPageCount(p.pdf), pages);
        QCOMPARE(PdfPageSizeMm(p.pdf), b4 ? QSize(354, 250) : QSize(297, 210));
        const int perPage = b4 ? 8 : 5;
        // The first, the second and the last page are enough to see the rule.
        for (int page : {1, 2, pages}) {
            if (page > pages)
                continue;
            const QString text = squeeze(PdfText(p.pdf, page));
            QVERIFY(text.contains(squeeze(QStringLiteral("Print Target ⇒ ｽｹｼﾞｭｰﾙ全件印刷：就業中全件"))));
            QVERIFY(text.contains(QStringLiteral("【勤務スケジュール一覧リスト】")));
            QVERIFY(text.contains(QStringLiteral("print_2026/05/07")));
            QVERIFY(text.contains(QStringLiteral("KOVPrintSystem")));
            QVERIFY2(text.contains(QStringLiteral("P-%1").arg(page)), qPrintable(text.right(200)));
            const int first = (page - 1) * perPage + 1;
            const int bands = qMin(perPage, employees - first + 1);
            for (int i = 0; i < bands; ++i)
                QVERIFY(text.contains(QStringLiteral("A%1").arg(first + i, 6, 10, QLatin1Char('0'))));
            QVERIFY(!text.contains(QStringLiteral("A%1").arg(first + bands, 6, 10, QLatin1Char('0'))));
            const QString summary = squeeze(QStringLiteral("□ Total Data Count ⇒ %1").arg(employees));
            QCOMPARE(text.contains(summary), page == pages);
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
        const QString pdf = squeeze(PdfText(p.pdf)).replace(QChar(0x301C), QChar(0xFF5E));
        for (const QString &want : {QStringLiteral("PrintTarget⇒店舗コード指定＜S01＞"), QStringLiteral("KA000001"),
                                    QStringLiteral("山田花子"), QStringLiteral("2026/2/1～"), QStringLiteral("2026/2/28"),
                                    QStringLiteral("勤日数[20]"), QStringLiteral("公休[4]"), QStringLiteral("休み[4]"),
                                    QStringLiteral("22:00-06:00"), QStringLiteral("□TotalDataCount⇒1")})
            QVERIFY2(pdf.contains(want), qPrintable(want));
        if (!b4)
            QVERIFY(pdf.contains(QStringLiteral("休憩[60分/日]")));
    }
};

QTEST_MAIN(TestScheduleListPrint)
#include "tst_schedule_list_print.moc"
