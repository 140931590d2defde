// The B4, A4 and B4 simple attendance-mark lists printed through the schedule
// list engine: the texts and marks of a band, the period in its cell, and
// crowded cells kept apart (their pages are counted with the time-band
// lists').
#include <QtTest>

#include "TestMain.h"
#include "ScheduleFixture.h"
#include "TestSupport.h"
#include "print/repUnitScheA42.h"
#include "print/repUnitScheB42.h"
#include "print/repUnitScheB43.h"

namespace {

using fixture::squeeze;

using Printed = fixture::ListPrint;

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

    // Crowded cells: with two-digit months, days and counts, a band past
    // midnight with minutes, a long break and a long name, no text's ink runs
    // into a rule (the legend's underline, the rule under the main work time
    // and the box's edges included) or into its neighbour beside it or on the
    // line above, and the count keeps clear of its "⇒".
    void crowdedCells_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("B4") << "B42";
        QTest::newRow("A4") << "A42";
        QTest::newRow("B4 simple") << "B43";
    }
    void crowdedCells()
    {
        QFETCH(QString, form);
        seed::Employee e = fixture::Scheduled(QStringLiteral("KA000012"), QDate(2026, 11, 21), 30);
        e.surname = QStringLiteral("長谷川");
        e.given = QStringLiteral("美代子");
        const seed::Values band{{field::MainStartHour, 22}, {field::MainStartMinute, 45},
                                {field::MainEndHour, 16}, {field::MainEndMinute, 30}};
        e.summary = band + seed::Values{{field::WorkDays, 22}, {field::Holidays, 10}, {field::DaysOff, 12}};
        e.hours = band + seed::Values{{field::BreakMinutes, 120}};
        Printed p({e});
        p.wizard.count(1);
        const report::Recording rec = form == QLatin1String("B42")   ? p.record<TQRListFormScheB42>()
                                      : form == QLatin1String("A42") ? p.record<TQRListFormScheA42>()
                                                                     : p.record<TQRListFormScheB43>();
        QCOMPARE(rec.pages[0].Crowded(), QStringList());
    }
};

TEST_MAIN(TestMarkListPrint)
#include "tst_mark_list_print.moc"
