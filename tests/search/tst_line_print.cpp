// The search text and its line print: lines appended as plain text with their
// indents, one detail band per line read afresh, the page furniture, and a
// printer that cannot be opened.
#include <QDir>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include "TestMain.h"
#include "TestHelpers.h"
#include "platform/report/Canvas.h"
#include "platform/host/Printer.h"
#include "search/SearchText.h"
#include "search/repUnitLinePrn.h"
#include "platform/host/Clock.h"
#include "platform/ui/Dialogs.h"

using namespace report;
using namespace search;

namespace {

void append(QTextDocument &doc, const QStringList &lines, int indent = 35)
{
    TSearchTextSink sink(&doc);
    for (const QString &l : lines)
        sink.AddLine(l, indent);
}

// Gathers the text of every QRLblLineData op, page after page, so that each printed detail band
// yields one entry in print order.
QStringList detailTexts(const Recording &r)
{
    QStringList out;
    for (const Recording::Page &p : r.pages)
        for (const TextOp *op : p.FindAll(QStringLiteral("QRLblLineData")))
            out << op->text;
    return out;
}

}  // namespace

class TestLinePrint : public QObject {
    Q_OBJECT

private slots:
    // Sets a fixed clock because the header stamp "print_2024/04/01 09:30:00" is compared against
    // it.
    void init()
    {
        ui::Dialogs::Instance().SetTestMode(true);
        ui::Dialogs::Instance().ClearShown();
        host::SetNow(QDateTime(QDate(2024, 4, 1), QTime(9, 30)));
    }
    // Clears the PDF route and the clock so that no later test prints to a file or sees the fixed
    // time.
    void cleanup()
    {
        host::SetPdfOutput(nullptr);
        host::SetNow(QDateTime());
    }

    void sinkKeepsLinesPlainWithTheirIndents()
    {
        QTextDocument doc;
        // An empty document counts no lines, not one empty line.
        QCOMPARE(SearchTextLineCount(doc), 0);
        // A run that starts with an empty line keeps it as a line of its own.
        append(doc, {QString(), QStringLiteral("<b>x</b> & &amp;"), QString()}, 35);
        append(doc, {QStringLiteral("二回目")}, 20);
        // Three lines from the first call plus one from the second. Line index 4 lies past the end
        // and reads empty.
        QCOMPARE(SearchTextLineCount(doc), 4);
        QCOMPARE(SearchTextLine(doc, 0), QString());
        QCOMPARE(SearchTextLine(doc, 1), QStringLiteral("<b>x</b> & &amp;"));
        QCOMPARE(SearchTextLine(doc, 2), QString());
        QCOMPARE(SearchTextLine(doc, 3), QStringLiteral("二回目"));
        QCOMPARE(SearchTextLine(doc, 4), QString());
        // Lines are joined with "\n", markup is kept as typed, and nothing trails the last line.
        QCOMPARE(SearchTextPlain(doc), QStringLiteral("\n<b>x</b> & &amp;\n\n二回目"));
        // The indent is stored scaled by 96/72, so 35 becomes about 46.67 and 20 about 26.67.
        QCOMPARE(doc.findBlockByNumber(1).blockFormat().textIndent(), 35 * 96.0 / 72.0);
        QCOMPARE(doc.findBlockByNumber(3).blockFormat().textIndent(), 20 * 96.0 / 72.0);
        // The "<b>" text is not taken as markup, so the line is not bold.
        QVERIFY(!doc.findBlockByNumber(1).charFormat().font().bold());
        doc.clear();
        QCOMPARE(SearchTextLineCount(doc), 0);
    }

    void oneDetailBandPerLine_data()
    {
        // The rows cover an empty middle line, which still needs its own band, and an empty text,
        // which prints no band but still makes one page.
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("three, the middle empty") << QStringList{QStringLiteral("一行目"), QString(), QStringLiteral("三行目")};
        QTest::newRow("empty text") << QStringList{};
        QTest::newRow("markup as typed") << QStringList{QStringLiteral("★ 検索姓名 [ <b>O'Neil</b> ]")};
    }
    void oneDetailBandPerLine()
    {
        QFETCH(QStringList, lines);
        QTextDocument doc;
        append(doc, lines);
        TQRListFormLinePrn form(nullptr, &doc);
        Recording r;
        const PrintResult result = form.QuickRepLinePrn.PrintTo(r);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(r.pages.size(), 1);
        QCOMPARE(detailTexts(r), lines);
        // After printing, Tag holds the number of detail lines printed.
        QCOMPARE(form.Tag, lines.size());
        const Recording::Page &page = r.pages.first();
        QCOMPARE(page.Find(QStringLiteral("QRSysDataPrinted"))->text, QStringLiteral("print_2024/04/01 09:30:00"));
        QVERIFY(page.Find(QStringLiteral("QRLabelFinished")));
        QCOMPARE(page.Find(QStringLiteral("QRLabelFinished"))->text, QStringLiteral("- Print Out Document Finished -"));
        // The rules of the page header and of the page footer.
        QCOMPARE(page.Lines().size(), 2);
    }

    // The form keeps a pointer to doc, so a second print picks up the appended "c" and starts
    // again from "a" rather than where the first print stopped.
    void everyPrintStartsAtTheFirstLineAndReadsTheTextAfresh()
    {
        QTextDocument doc;
        append(doc, {QStringLiteral("a"), QStringLiteral("b")});
        TQRListFormLinePrn form(nullptr, &doc);
        Recording first;
        QVERIFY(form.QuickRepLinePrn.PrintTo(first).ok);
        append(doc, {QStringLiteral("c")});
        Recording second;
        QVERIFY(form.QuickRepLinePrn.PrintTo(second).ok);
        QCOMPARE(detailTexts(first), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(detailTexts(second), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    }

    // 150 lines are more than one page holds. The order must survive page breaks, and the last
    // page number equals the page count.
    void longTextRunsOverPagesInOrder()
    {
        QTextDocument doc;
        QStringList lines;
        for (int i = 1; i <= 150; ++i)
            lines << QStringLiteral("line %1").arg(i);
        append(doc, lines);
        TQRListFormLinePrn form(nullptr, &doc);
        Recording r;
        QVERIFY(form.QuickRepLinePrn.PrintTo(r).ok);
        QVERIFY(r.pages.size() >= 2);
        QCOMPARE(detailTexts(r), lines);
        QCOMPARE(r.pages.last().Find(QStringLiteral("QRSysDataPage"))->text,
                 QStringLiteral("page．．．%1").arg(r.pages.size()));
        // The header on every page; the summary only after the last line.
        for (const Recording::Page &p : r.pages)
            QVERIFY(p.Find(QStringLiteral("QRSysDataPrinted")));
        // The closing label follows only the last line, so the first page lacks it.
        QVERIFY(!r.pages.first().Find(QStringLiteral("QRLabelFinished")));
        QVERIFY(r.pages.last().Find(QStringLiteral("QRLabelFinished")));
    }

    // SetPdfOutput sends Print to a PDF file in the temporary folder, checked as one A4 page (210
    // by 297 mm) containing the text as typed, and with no dialog shown.
    void printsToPaperAsPlainText()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("line.pdf"));
        host::SetPdfOutput(pdf.toLocal8Bit().constData());
        QTextDocument doc;
        append(doc, {QStringLiteral("◆ 検索 <i>O'Neil</i>"), QString(), QStringLiteral("- ▽ Target Data Finish！-")});
        TQRListFormLinePrn form(nullptr, &doc);
        QVERIFY(form.Print());
        QVERIFY(ui::Dialogs::Instance().ShownTexts().isEmpty());
        QCOMPARE(PdfPageCount(pdf), 1);
        QCOMPARE(PdfPageSizeMm(pdf), QSize(210, 297));
        const QString text = PdfText(pdf);
        for (const char *fragment : {"print_2024/04/01", "◆ 検索 <i>O'Neil</i>", "- ▽ Target Data Finish！-",
                                  "- Print Out Document Finished -", "page．．．1"})
            QVERIFY2(text.contains(QString::fromUtf8(fragment)), fragment);
    }

    // The folder in the path does not exist. Print returns false, exactly one error text is shown,
    // and no file is left behind.
    void printerThatCannotOpenIsReported()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("missing/folder/line.pdf"));
        host::SetPdfOutput(pdf.toLocal8Bit().constData());
        QTextDocument doc;
        append(doc, {QStringLiteral("a")});
        TQRListFormLinePrn form(nullptr, &doc);
        QVERIFY(!form.Print());
        QCOMPARE(ui::Dialogs::Instance().ShownTexts(), QStringList{QStringLiteral("▼ 印刷実行時エラー！．．．開発元にご連絡ください．")});
        QVERIFY(!QFile::exists(pdf));
    }
};

TEST_MAIN(TestLinePrint)
#include "tst_line_print.moc"
