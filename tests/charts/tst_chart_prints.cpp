// The prints of the chart views as PDF: the line print of the text views
// (every line in order, the title it is given on every page, the summary
// once) and the time-band chart's page (the page the window shows, flat).
#include <QTemporaryDir>
#include <QtTest>

#include "TestMain.h"
#include "TestHelpers.h"
#include "charts/TimeBandChart.h"
#include "charts/TimeBandRules.h"
#include "charts/repUnitGraphG.h"
#include "charts/repUnitGraphT.h"
#include "platform/plot/Chart.h"
#include "platform/host/Printer.h"
#include "platform/host/Clock.h"

using namespace charts;

namespace {

QList<TChartEntry> entries(int count)
{
    QList<TChartEntry> e;
    for (int i = 1; i <= count; ++i)
        e << TChartEntry{9, 18, QStringLiteral("社員%1号").arg(i)};
    return e;
}

// The PDF's text; its fonts give the full-width tilde back as a wave dash.
QString pdfText(const QString &pdf, int page = 0)
{
    return PdfText(pdf, page).replace(QChar(0x301C), QChar(0xFF5E));
}

}  // namespace

class TestChartPrints : public QObject {
    Q_OBJECT

    QTemporaryDir out_;

    QString print(TQRListFormGraphT &r, const QStringList &lines, const QString &title, const QString &name)
    {
        const QString pdf = out_.filePath(name);
        host::SetPdfOutput(pdf.toLocal8Bit().constData());
        [&] { QVERIFY(r.Print(lines, title)); }();
        host::SetPdfOutput(nullptr);
        return pdf;
    }

private slots:
    void initTestCase() { host::SetNow(QDateTime(QDate(2024, 4, 1), QTime(10, 0))); }
    void cleanup() { host::SetPdfOutput(nullptr); }

    void linePrint()
    {
        TQRListFormGraphT r(nullptr);
        // A time-band text of 30 employees: 44 lines.
        QStringList employees;
        for (int i = 1; i <= 30; ++i)
            employees << QStringLiteral("□■ A%1 社員%2").arg(i, 6, 10, QLatin1Char('0')).arg(i);
        const QStringList lines = TimeBandText(MainTitle(), employees);
        QCOMPARE(lines.size(), 44);
        const QString pdf = print(r, lines, TQRListFormGraphT::TimeBandTitle(), QStringLiteral("lines.pdf"));
        QCOMPARE(PdfPageSizeMm(pdf), QSize(297, 210));
        const int pages = PdfPageCount(pdf);
        QVERIFY(pages >= 1);
        const QString text = pdfText(pdf);
        for (int p = 1; p <= pages; ++p) {
            const QString page = pdfText(pdf, p);
            QVERIFY(page.contains(QStringLiteral("【勤務開始～勤務終了時間帯グラフ】")));
            QVERIFY(page.contains(QStringLiteral("print_")));
        }
        QCOMPARE(text.count(QStringLiteral("- Print Out Document Finished -")), 1);
        // Every line in order.
        int at = 0;
        for (const QString &line : lines.mid(0, 44)) {
            if (line.trimmed().isEmpty())
                continue;
            const int found = text.indexOf(line.trimmed().left(12), at);
            QVERIFY2(found >= 0, qPrintable(line));
            at = found;
        }
        QCOMPARE(r.Tag, 44);

        // Printed again: from the first line; with the other view's title.
        const QString again = print(r, lines, TQRListFormGraphT::WorkPeriodTitle(), QStringLiteral("again.pdf"));
        QCOMPARE(PdfPageCount(again), pages);
        QVERIFY(pdfText(again).contains(QStringLiteral("【勤務開始～勤務終了期間簡易グラフ】")));
        QVERIFY(!pdfText(again).contains(QStringLiteral("時間帯グラフ】")));

        // An empty text still prints its page with title and summary.
        const QString empty = print(r, {}, TQRListFormGraphT::TimeBandTitle(), QStringLiteral("empty.pdf"));
        QCOMPARE(PdfPageCount(empty), 1);
        QVERIFY(pdfText(empty).contains(QStringLiteral("- Print Out Document Finished -")));
        QVERIFY(pdfText(empty).contains(QStringLiteral("KOV Print System")));
    }

    void chartPrintFollowsThePage()
    {
        TQRListFormGraphG r(nullptr);
        FillTimeBands(*r.QRChart1, entries(26));
        r.QRChart1->NextPage();
        const QString pdf = out_.filePath(QStringLiteral("chart.pdf"));
        host::SetPdfOutput(pdf.toLocal8Bit().constData());
        QVERIFY(r.Print());
        host::SetPdfOutput(nullptr);
        QCOMPARE(PdfPageCount(pdf), 1);
        QCOMPARE(PdfPageSizeMm(pdf), QSize(297, 210));
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("社員26号")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("社員25号")));
        QVERIFY(text.contains(QStringLiteral("【勤務開始～勤務終了時間帯グラフ】")));
        QVERIFY(text.contains(QStringLiteral("【24時間単位】")));
        QVERIFY(text.contains(QStringLiteral("print_2024")));
    }
};

TEST_MAIN(TestChartPrints)
#include "tst_chart_prints.moc"
