// The B4, A4 and B4 simple attendance-mark lists printed through the schedule
// list engine: employees a page, the summary's place, the legend and page
// texts on every page, and the texts and marks of a band.
#include <QtTest>

#include "ScheduleFixture.h"
#include "TestSupport.h"
#include "print/repUnitScheA42.h"
#include "print/repUnitScheB42.h"
#include "print/repUnitScheB43.h"

namespace {

const QString kLegend = QStringLiteral("＜記号＞  [〇 出勤]， [☆ 公休日]， [× 休み]");

using fixture::squeeze;

// The list of the form named, recorded and printed to PDF.
struct Printed : fixture::ListPrint {
    using fixture::ListPrint::ListPrint;
    template <typename List>
    report::Recording both()
    {
        report::Recording rec = record<List>();
        [&] { QVERIFY(print<List>()); }();
        return rec;
    }
    report::Recording printForm(const QString &form)
    {
        if (form == QLatin1String("B42"))
            return both<TQRListFormScheB42>();
        if (form == QLatin1String("A42"))
            return both<TQRListFormScheA42>();
        return both<TQRListFormScheB43>();
    }
};

QString markOf(const QString &band)
{
    if (band == QStringLiteral("公休日"))
        return QStringLiteral("☆");
    if (band == QStringLiteral("休み"))
        return QStringLiteral("×");
    return QStringLiteral("〇");
}

}  // namespace

class TestMarkListPrint : public QObject {
    Q_OBJECT

private slots:
    void init() { report::SetFixedNow(QDateTime(QDate(2026, 5, 7), QTime(9, 30))); }
    void cleanup() { report::SetFixedNow(QDateTime()); }

    void pages_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("employees");
        QTest::addColumn<QList<int>>("bandsPerPage");
        QTest::newRow("B4, nobody") << "B42" << 0 << QList<int>{0};
        QTest::newRow("B4, a full page") << "B42" << 10 << QList<int>{10};
        QTest::newRow("B4, one more") << "B42" << 11 << QList<int>{10, 1};
        QTest::newRow("B4, 300") << "B42" << 300 << QList<int>(30, 10);
        QTest::newRow("A4, a full page") << "A42" << 11 << QList<int>{11};
        QTest::newRow("A4, one more") << "A42" << 12 << QList<int>{11, 1};
        QTest::newRow("A4, 300") << "A42" << 300 << (QList<int>(27, 11) << 3);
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
        const int pages = bandsPerPage.size();
        QCOMPARE(PdfPageCount(p.pdf), pages);
        QCOMPARE(PdfPageSizeMm(p.pdf), form == QLatin1String("A42") ? QSize(297, 210) : QSize(354, 250));
        QCOMPARE(rec.pages.size(), pages);
        int first = 1;
        for (int page = 1; page <= pages; ++page) {
            const report::Recording::Page &r = rec.pages[page - 1];
            QCOMPARE(r.FindAll(QStringLiteral("day1")).size(), bandsPerPage[page - 1]);
            QCOMPARE(r.FindAll(QStringLiteral("QRLblRecordCnt")).size(), page == pages ? 1 : 0);
            QVERIFY(r.Texts().contains(kLegend));
            if (page > 2 && page < pages) {
                first += bandsPerPage[page - 1];
                continue;
            }
            // On paper: the header, the page texts and the page's employees.
            const QString text = squeeze(PdfText(p.pdf, page));
            QVERIFY(text.contains(squeeze(kLegend)));
            QVERIFY(text.contains(squeeze(QStringLiteral("Print Target ⇒ ｽｹｼﾞｭｰﾙ全件印刷：就業中全件"))));
            QVERIFY(text.contains(QStringLiteral("【勤務スケジュール一覧リスト】")));
            QVERIFY(text.contains(QStringLiteral("print_2026/05/07")));
            QVERIFY(text.contains(QStringLiteral("KOVPrintSystem")));
            QVERIFY2(text.contains(QStringLiteral("P-%1").arg(page)), qPrintable(text.right(200)));
            const int bands = bandsPerPage[page - 1];
            for (int i : {first, first + bands - 1})
                if (bands > 0)
                    QVERIFY(text.contains(QStringLiteral("社員%1").arg(i)));
            QVERIFY(!text.contains(QStringLiteral("社員%1").arg(first + bands) + QStringLiteral("2026")));
            QCOMPARE(text.contains(squeeze(QStringLiteral("□ Total Data Count ⇒ %1").arg(employees))), page == pages);
            first += bands;
        }
    }

    // Every text of a band: a February of 28 days leaves slots 29 to 31 spare.
    void bandTexts_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("labels");  // name=text
        QTest::newRow("B4") << "B42"
                            << QStringList{"QRLabel69=KA000001",         "QRLabel87=2026/2/1 ～ 2026/2/28",
                                           "QRLabel103=勤日数[20]",      "QRLabel104=公休[4]",
                                           "QRLabel105=休み[4]",         "QRLabel19=主勤務帯[9：0 ～ 18：30]",
                                           "QRLabel108=休憩[60 分/日]"};
        QTest::newRow("A4") << "A42" << QStringList{"QRLabel66=2026/2/1 ～ ", "QRLabel106=2026/2/28"};
        QTest::newRow("B4 simple") << "B43"
                                   << QStringList{"QRLabel71=KA000001",    "QRLabel66=2026/2/1 ～ 2026/2/28",
                                                  "QRLabel72=就[9：0 ～ 18：30]", "QRLabel108=休憩[60 分]",
                                                  "QRLabel103=勤日計[20]", "QRLabel104=公休[4]",
                                                  "QRLabel105=休み[4]"};
    }
    void bandTexts()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, labels);
        seed::Employee e = fixture::Scheduled(QStringLiteral("KA000001"), QDate(2026, 2, 1), 28);
        e.summary = {{field::MainStartHour, 9}, {field::MainEndHour, 18}, {field::MainEndMinute, 30}};
        Printed p({e});
        p.wizard.item = QStringLiteral("店舗コード指定");
        p.wizard.count(4, QStringLiteral("S01"));
        const report::Recording rec = p.printForm(form);
        QCOMPARE(rec.pages.size(), 1);
        const report::Recording::Page &page = rec.pages[0];
        auto text = [&](const QString &name) {
            const report::TextOp *op = page.Find(name);
            return op ? op->text : QStringLiteral("<none>");
        };
        labels << QStringLiteral("QRLabelTarget=店舗コード指定 ＜S01＞") << QStringLiteral("QRLabel70=山田花子")
               << QStringLiteral("QRLblRecordCnt=1");
        for (const QString &l : labels) {
            const int eq = l.indexOf(QLatin1Char('='));
            QCOMPARE(text(l.left(eq)), l.mid(eq + 1));
        }
        for (int n = 1; n <= 31; ++n) {
            const QString slot = QString::number(n);
            if (n <= 28) {
                const QDate d = e.schedule.from.addDays(n - 1);
                QCOMPARE(text(QStringLiteral("day") + slot), QString::number(d.day()));
                QCOMPARE(text(QStringLiteral("week") + slot), seed::WeekName(d));
                QCOMPARE(text(QStringLiteral("time") + slot), markOf(fixture::bandOf(d)));
            } else {
                for (const char *cell : {"day", "week", "time"})
                    QCOMPARE(text(QLatin1String(cell) + slot), QStringLiteral("-"));
            }
        }
        // The design captions never reach the paper.
        const QString pdf = squeeze(PdfText(p.pdf));
        for (const char *design : {"LDay", "LWek", "Ld", "Lw", "管理ID", "氏名", "勤務期間", "勤務時間",
                                   "QRLabelTarget", "RdCount"})
            QVERIFY2(!pdf.contains(QString::fromUtf8(design)), design);
        QVERIFY(pdf.contains(QStringLiteral("山田花子")));
        QVERIFY(pdf.contains(QStringLiteral("☆")));
        QVERIFY(pdf.contains(QStringLiteral("×")));
        QVERIFY(pdf.contains(QStringLiteral("〇")));
    }

    // A schedule never built prints its zeros and "-" in all 93 cells.
    void neverBuilt()
    {
        Printed p({fixture::Scheduled(QStringLiteral("A000001"), QDate(), 0)});
        const report::Recording rec = p.printForm(QStringLiteral("B42"));
        const report::Recording::Page &page = rec.pages[0];
        QCOMPARE(page.Find(QStringLiteral("QRLabel87"))->text, QStringLiteral("0/0/0 ～ 0/0/0"));
        QCOMPARE(page.Find(QStringLiteral("QRLabel19"))->text, QStringLiteral("主勤務帯[0：0 ～ 0：0]"));
        QCOMPARE(page.Find(QStringLiteral("QRLabel108"))->text, QStringLiteral("休憩[0 分/日]"));
        QCOMPARE(page.Find(QStringLiteral("QRLabel103"))->text, QStringLiteral("勤日数[0]"));
        for (int n = 1; n <= 31; ++n)
            for (const char *cell : {"day", "week", "time"})
                QCOMPARE(page.Find(QLatin1String(cell) + QString::number(n))->text, QStringLiteral("-"));
    }

    // The longest period (two-digit months and days) stays left of the first
    // day column: the wider substituted face ran it across the column line.
    void periodStaysInItsCell_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("left");  // the label's place in the band, px
        QTest::addColumn<double>("line");  // the first column line, px
        QTest::newRow("B4 period") << "B42" << "QRLabel87" << 128.0 << 260.0;
        QTest::newRow("A4 start") << "A42" << "QRLabel66" << 12.0 << 92.0;
        QTest::newRow("A4 end") << "A42" << "QRLabel106" << 34.0 << 92.0;
    }
    void periodStaysInItsCell()
    {
        QFETCH(QString, form);
        QFETCH(QString, label);
        QFETCH(double, left);
        QFETCH(double, line);
        Printed p({fixture::Scheduled(QStringLiteral("A000001"), QDate(2026, 11, 21), 30)});
        const report::Recording rec = p.printForm(form);
        const report::TextOp *op = rec.pages[0].Find(label);
        QVERIFY(op);
        QVERIFY(op->text.contains(QStringLiteral("2026/11/21")) || op->text == QStringLiteral("2026/12/20"));
        const double origin = op->box.left() - report::Px(left);
        QVERIFY2(op->box.right() <= origin + report::Px(line - 1) + 1e-9,
                 qPrintable(QStringLiteral("%1 ends at %2 mm").arg(label).arg(op->box.right() - origin)));
    }
};

QTEST_MAIN(TestMarkListPrint)
#include "tst_mark_list_print.moc"
