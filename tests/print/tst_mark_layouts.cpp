// The pages of the three attendance-mark list layouts: how many employees a
// page holds, where the summary goes, and the texts every page carries.
#include <QtTest>

#include "platform/report/Canvas.h"
#include "platform/report/Report.h"
#include "print/ScheMarkLayouts.h"

namespace {

report::Layout layoutOf(const QString &form)
{
    if (form == QLatin1String("B42"))
        return schelayout::MarkListB4();
    if (form == QLatin1String("A42"))
        return schelayout::MarkListA4();
    return schelayout::MarkListB4Simple();
}

// Prints the layout with the given number of detail bands.
report::Recording printBands(const QString &form, int bands)
{
    report::Report rep(layoutOf(form));
    int handed = 0;
    rep.NeedData = [&](bool &more) { more = handed++ < bands; };
    report::Recording rec;
    const report::PrintResult r = rep.PrintTo(rec);
    if (!r.ok)
        qWarning() << r.error;
    return rec;
}

int countOn(const report::Recording::Page &page, const QString &name) { return page.FindAll(name).size(); }

}  // namespace

class TestMarkLayouts : public QObject {
    Q_OBJECT
private slots:
    void pages_data();
    void pages();
};

void TestMarkLayouts::pages_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("employees");
    QTest::addColumn<QList<int>>("bandsPerPage");
    QTest::newRow("B4, nobody") << "B42" << 0 << QList<int>{0};
    QTest::newRow("B4, one full page") << "B42" << 10 << QList<int>{10};
    QTest::newRow("B4, eleventh on page 2") << "B42" << 11 << QList<int>{10, 1};
    QTest::newRow("B4, 300") << "B42" << 300 << QList<int>(30, 10);
    QTest::newRow("A4, nobody") << "A42" << 0 << QList<int>{0};
    QTest::newRow("A4, one full page") << "A42" << 11 << QList<int>{11};
    QTest::newRow("A4, twelfth on page 2") << "A42" << 12 << QList<int>{11, 1};
    QList<int> a4(27, 11);
    a4 << 3;
    QTest::newRow("A4, 300") << "A42" << 300 << a4;
    QTest::newRow("B4 simple, nobody") << "B43" << 0 << QList<int>{0};
    // Fourteen fill the page; the summary misses its room by 0.03 mm and goes alone to page 2.
    QTest::newRow("B4 simple, fourteen") << "B43" << 14 << QList<int>{14, 0};
    QTest::newRow("B4 simple, fifteenth on page 2") << "B43" << 15 << QList<int>{14, 1};
    QList<int> b43(21, 14);
    b43 << 6;
    QTest::newRow("B4 simple, 300") << "B43" << 300 << b43;
}

void TestMarkLayouts::pages()
{
    QFETCH(QString, form);
    QFETCH(int, employees);
    QFETCH(QList<int>, bandsPerPage);
    const report::Recording rec = printBands(form, employees);
    QCOMPARE(rec.pages.size(), bandsPerPage.size());
    for (int p = 0; p < rec.pages.size(); ++p) {
        const report::Recording::Page &page = rec.pages[p];
        QCOMPARE(countOn(page, QStringLiteral("day1")), bandsPerPage[p]);
        // Every page: its header with the legend and the title, the date and the page number.
        const QStringList texts = page.Texts();
        QVERIFY(texts.contains(QStringLiteral("＜記号＞  [〇 出勤]， [☆ 公休日]， [× 休み]")));
        QVERIFY(texts.contains(QStringLiteral("【勤務スケジュール一覧リスト】")));
        QVERIFY(texts.contains(QStringLiteral("Print Target ⇒ ")));
        QVERIFY(texts.contains(QStringLiteral("KOV Print System")));
        QVERIFY(texts.contains(QStringLiteral("P-%1").arg(p + 1)));
        QVERIFY(std::any_of(texts.begin(), texts.end(), [](const QString &t) { return t.startsWith(QStringLiteral("print_ ")); }));
        // The summary once, after the last band.
        QCOMPARE(countOn(page, QStringLiteral("QRLblRecordCnt")), p + 1 == rec.pages.size() ? 1 : 0);
    }
}

QTEST_MAIN(TestMarkLayouts)
#include "tst_mark_layouts.moc"
