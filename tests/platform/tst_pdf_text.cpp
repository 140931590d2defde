// Text copied out of a printed PDF reads as printed: every glyph maps back to
// the character it shows, in the faces the prints use, in a Japanese desktop
// session (where the font names are listed in Japanese).
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "TestHelpers.h"
#include "platform/host/Printer.h"
#include "platform/report/Report.h"
#include "platform/report/TextMap.h"
#include "platform/ui/ApplicationSetUp.h"

using namespace report;

class TestPdfText : public QObject {
    Q_OBJECT

private slots:
    void copiedText_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("text");
        QTest::newRow("ID after Latin letters") << Mincho() << QStringLiteral("KA000012");
        QTest::newRow("ID in Gothic") << Gothic() << QStringLiteral("SA000003 山田太郎");
        QTest::newRow("period") << Gothic() << QStringLiteral("2026/4/21 ～ 2026/5/20");
        QTest::newRow("band") << Gothic() << QStringLiteral("22:00 - 06:00");
        QTest::newRow("main work time") << Mincho() << QStringLiteral("主勤務帯[9：0 ～ 18：30]");
        QTest::newRow("code page 932 signs") << Gothic() << QStringLiteral("―￠￡￢￣");
        QTest::newRow("fixed-pitch line") << MinchoFixed() << QStringLiteral("0h----------6h 日 月 [正社員] KA000012");
    }
    void copiedText()
    {
        QFETCH(QString, face);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("text.pdf"));
        Layout l;
        l.page = {A4(), Orientation::Landscape, QMarginsF(10, 10, 10, 10)};
        l.bands = {Band{BandKind::Detail, QStringLiteral("D"), 10,
                        {Label(QStringLiteral("L"), 0, 0, text).Face(face, 9)}}};
        Report rep(l);
        host::SetPdfOutput(pdf.toLocal8Bit().constData());
        const PrintResult r = rep.Print();
        host::SetPdfOutput(nullptr);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(PdfText(pdf).trimmed(), text);
    }

    // The text maps of the fonts: a target the writer took from a shared
    // glyph is named by the character printed here; the rest stays, and so
    // does the length of everything.
    void textMaps_data()
    {
        QTest::addColumn<QByteArray>("map");
        QTest::addColumn<QByteArray>("mended");
        QTest::addColumn<int>("count");
        const QByteArray head = "stream\n/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n";
        const QByteArray tail = "endcmap\nCMapName currentdict /CMap defineresource pop\n";
        auto ranges = [&](const QByteArray &lines) { return head + "1 beginbfrange\n" + lines + "endbfrange\n" + tail; };
        QTest::newRow("one glyph") << ranges("<0005> <0005> <301C>\n") << ranges("<0005> <0005> <FF5E>\n") << 1;
        QTest::newRow("glyph list") << ranges("<0001> <0004> [<004B> <0009> <301C> <0030> ]\n")
                                    << ranges("<0001> <0004> [<004B> <0020> <FF5E> <0030> ]\n") << 2;
        QTest::newRow("run of glyphs stays") << ranges("<0010> <0019> <2FFF>\n<0020> <0029> <301C>\n")
                                             << ranges("<0010> <0019> <2FFF>\n<0020> <0029> <301C>\n") << 0;
        QTest::newRow("radical as its ideograph") << head + "1 beginbfchar\n<0007> <2F47>\nendbfchar\n" + tail
                                                  << head + "1 beginbfchar\n<0007> <65E5>\nendbfchar\n" + tail << 1;
        QTest::newRow("outside a text map") << QByteArray("<0005> <0005> <301C>\n") + ranges("<0001> <0001> <00A2>\n")
                                            << QByteArray("<0005> <0005> <301C>\n") + ranges("<0001> <0001> <FFE0>\n")
                                            << 1;
        QTest::newRow("yen stays") << ranges("<0003> <0003> <00A5>\n") << ranges("<0003> <0003> <00A5>\n") << 0;
    }
    void textMaps()
    {
        QFETCH(QByteArray, map);
        QFETCH(QByteArray, mended);
        QFETCH(int, count);
        QByteArray pdf = map;
        QCOMPARE(MendTextMaps(pdf), count);
        QCOMPARE(pdf, mended);
    }
};

int main(int argc, char *argv[])
{
    // A Japanese session: set before the application reads its fonts.
    qputenv("LC_ALL", "ja_JP.UTF-8");
    qputenv("LANG", "ja_JP.UTF-8");
    QApplication app(argc, argv);
    ui::SetUpApplication();
    TestPdfText test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pdf_text.moc"
