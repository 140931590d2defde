// The banded report layer: the order of its events, page fit, the header and
// footer options, its controls, texts fitted to their cells and the check for
// crowded ones, and failures of hooks and of the printer.
#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "TestMain.h"
#include "TestHelpers.h"
#include "platform/db/Table.h"
#include "platform/report/Canvas.h"
#include "platform/host/Printer.h"
#include "platform/report/Report.h"
#include "platform/host/Clock.h"
#include "platform/ui/Dialogs.h"

using namespace report;

// Tests the banded report layer by building Layouts in code, running a Report into a Recording (or
// into a PDF through the host printer) and checking the recorded pages, texts, lines and hook
// calls. The helpers in the anonymous namespace build margin-free pages and one-label bands whose
// label is the band name plus "Label", so pageTexts can say which bands printed on each page. Each
// test wires hooks such as BeforePrint, NeedData, StartPage, AfterPrint, OnPrint and OnChart
// before calling PrintTo or Print, and the expected logs and page lists pin down the order in
// which the report calls them. initTestCase puts dialogs into test mode and fixes the clock, so
// message boxes and system-data items give repeatable results. The metatype declaration lets
// QList<Item> serve as a data-driven test column in crowded_data.
Q_DECLARE_METATYPE(QList<report::Item>)

namespace {

// A page of the given height without margins, so that band heights alone decide.
Layout plainLayout(double pageHeight, double top = 0, double bottom = 0)
{
    // The paper is 100 mm wide and has no left or right margin, so band x positions equal page x
    // unless a test sets a left margin, as labels() does.
    Layout l;
    l.title = QStringLiteral("test");
    l.page.paper = {QStringLiteral("test"), 100, pageHeight};
    l.page.margins = QMarginsF(0, top, 0, bottom);
    return l;
}

// The band holds one label named after the band plus "Label", at the band's corner, with the band
// name as its caption. Tests find bands by that label name, and an "H" in an expected page list
// means the band named H printed there.
Band band(BandKind kind, const QString &name, double height)
{
    return Band{kind, name, height, {Label(name + QStringLiteral("Label"), 0, 0, name)}};
}

// The label texts of each page, for checking which bands printed where.
QList<QStringList> pageTexts(const Recording &r)
{
    // Gives one list per recorded page, in page order, each built from Page::Texts(). A recording
    // with no pages gives an empty list.
    QList<QStringList> out;
    for (const Recording::Page &p : r.pages)
        out << p.Texts();
    return out;
}

// A recording whose pages after the first cannot be started.
class NoSecondPage : public Recording {
public:
    // Every call is refused with "page refused". pageCannotStart expects the first page to print
    // anyway, and the run to fail only when a third 20 mm detail needs a second page.
    bool NewPage(QString *error) override
    {
        *error = QStringLiteral("page refused");
        return false;
    }
};

}  // namespace

// Each private slot is one QtTest case. A slot named X_data supplies the rows for slot X, which
// reads them with QFETCH.
class TestReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // In test mode the dialogs record the texts they show, and modalMessageInHook reads them
        // back through ShownTexts.
        ui::Dialogs::Instance().SetTestMode(true);
        // A fixed current time lets the Date, Time and DateTime system data in
        // pageItemsAndSystemData be compared with exact strings.
        host::SetNow(QDateTime(QDate(2026, 4, 3), QTime(9, 5, 7)));
    }

    void eventOrder()
    {
        // The page is 100 mm with no margins. Header, title and column header are 10 mm each, the
        // detail is 30 mm, and summary and footer are 10 mm each.
        Layout l = plainLayout(100);
        l.bands = {band(BandKind::PageHeader, QStringLiteral("H"), 10), band(BandKind::Title, QStringLiteral("T"), 10),
                   band(BandKind::ColumnHeader, QStringLiteral("C"), 10), band(BandKind::Detail, QStringLiteral("D"), 30),
                   band(BandKind::Summary, QStringLiteral("S"), 10), band(BandKind::PageFooter, QStringLiteral("F"), 10)};
        Report rep(l);
        QStringList log;
        int asked = 0;
        rep.BeforePrint = [&](bool &) { log << QStringLiteral("before"); };
        // The first three calls see asked as 0, 1 and 2 and answer yes; the fourth sees 3 and
        // answers no, so three details print. Each call also rewrites the page header's caption,
        // which shows whether the header reads captions after NeedData has run.
        rep.NeedData = [&](bool &more) {
            log << QStringLiteral("need");
            more = asked < 3;
            ++asked;
            rep.SetCaption(QStringLiteral("HLabel"), QStringLiteral("set by need %1").arg(asked));
        };
        rep.StartPage = [&](int page) { log << QStringLiteral("page %1").arg(page); };
        rep.AfterPrint = [&] { log << QStringLiteral("after"); };
        // Each band's label gets an OnPrint hook that logs the band name, so the log interleaves
        // band output with the other hooks. The hook captures n by value because the loop variable
        // changes on each pass.
        for (const QString n : {"H", "T", "C", "D", "S", "F"})
            rep.OnPrint(n + QStringLiteral("Label"), [&log, n](QString &) { log << n; });

        // A Recording keeps the pages as ops that can be searched, rather than drawing them.
        Recording rec;
        const PrintResult res = rep.PrintTo(rec);
        QVERIFY2(res.ok, qPrintable(res.error));
        // 100 mm: header, title, column header and two details on page 1 (30 + 60 = 90),
        // the footer's 10 mm below; the third detail opens page 2.
        QCOMPARE(log, (QStringList{"before", "need", "page 1", "H", "T", "C", "D", "need", "D", "need", "F", "page 2",
                                   "H", "C", "D", "need", "S", "F", "after"}));
        // Page 2 repeats the page and column headers but not the title. It takes the third detail,
        // then the summary once NeedData says no, then the footer.
        QCOMPARE(res.pages, 2);
        // The header prints what the need-data hook set before it.
        QCOMPARE(rec.pages[0].Find(QStringLiteral("HLabel"))->text, QStringLiteral("set by need 1"));
        // ended is set when the run finishes normally; pageCannotStart checks the aborted case.
        QVERIFY(rec.ended);
    }

    // A hook that shows a modal message does not stop the run.
    void modalMessageInHook()
    {
        Layout l = plainLayout(100);
        l.bands = {band(BandKind::Detail, QStringLiteral("D"), 10)};
        Report rep(l);
        int n = 0;
        rep.NeedData = [&](bool &more) {
            // n runs 1, 2, 3, so the answers are yes, yes (showing the message on the second
            // call), then no. Two details print even though a message was shown mid-run.
            more = ++n <= 2;
            if (n == 2)
                ui::ShowMessage(QStringLiteral("途中のメッセージ"));
        };
        // Clears texts shown by earlier tests, so the comparison below sees only this run's
        // message.
        ui::Dialogs::Instance().ClearShown();
        Recording rec;
        QVERIFY(rep.PrintTo(rec).ok);
        QCOMPARE(rec.pages[0].FindAll(QStringLiteral("DLabel")).size(), 2);
        QCOMPARE(ui::Dialogs::Instance().ShownTexts(), QStringList{QStringLiteral("途中のメッセージ")});
    }

    void detailCount_data()
    {
        QTest::addColumn<int>("mode");  // 0 records without source, 1 once with need-data never answering, 2 once answering yes
        QTest::addColumn<int>("details");
        QTest::addColumn<int>("needCalls");
        QTest::newRow("no data set, no need-data: one band") << 0 << 1 << 0;
        QTest::newRow("once, need-data leaves the flag") << 1 << 1 << 1;
        QTest::newRow("once, need-data says more") << 2 << 1 << 1;
    }
    void detailCount()
    {
        QFETCH(int, mode);
        QFETCH(int, details);
        QFETCH(int, needCalls);
        Layout l = plainLayout(100);
        l.bands = {band(BandKind::Detail, QStringLiteral("D"), 10)};
        // In DetailMode::Once the detail prints a single time whatever NeedData answers, yet
        // NeedData is still called once, as rows 1 and 2 expect.
        if (mode > 0)
            l.detail = DetailMode::Once;
        Report rep(l);
        int calls = 0;
        if (mode > 0)
            rep.NeedData = [&](bool &more) {
                ++calls;
                if (mode == 2)
                    more = true;
            };
        // Two runs on one Report check that nothing from the first run carries over. calls is
        // reset before each run.
        for (int run = 0; run < 2; ++run) {
            calls = 0;
            Recording rec;
            QVERIFY(rep.PrintTo(rec).ok);
            QCOMPARE(rec.pages.size(), 1);
            QCOMPARE(rec.pages[0].FindAll(QStringLiteral("DLabel")).size(), details);
            QCOMPARE(calls, needCalls);
        }
    }

    void printIfEmpty()
    {
        Layout l = plainLayout(100);
        l.bands = {band(BandKind::PageHeader, QStringLiteral("H"), 10), band(BandKind::Detail, QStringLiteral("D"), 10),
                   band(BandKind::Summary, QStringLiteral("S"), 10)};
        {
            Report rep(l);
            // A NeedData that never sets more gives no rows. The page still prints, with header
            // and summary and no detail.
            rep.NeedData = [](bool &) {};
            Recording rec;
            const PrintResult res = rep.PrintTo(rec);
            QVERIFY(res.ok);
            QCOMPARE(res.pages, 1);
            QCOMPARE(pageTexts(rec), (QList<QStringList>{{"H", "S"}}));
        }
        // With printIfEmpty off, an empty run is ok with zero pages and no recorded page, yet
        // AfterPrint still runs.
        l.printIfEmpty = false;
        Report rep(l);
        bool after = false;
        rep.NeedData = [](bool &) {};
        rep.AfterPrint = [&] { after = true; };
        Recording rec;
        const PrintResult res = rep.PrintTo(rec);
        QVERIFY(res.ok);
        QCOMPARE(res.pages, 0);
        QVERIFY(rec.pages.isEmpty());
        QVERIFY(after);
    }

    void beforePrintCancels()
    {
        Layout l = plainLayout(100);
        l.bands = {band(BandKind::Detail, QStringLiteral("D"), 10)};
        Report rep(l);
        bool asked = false;
        // Clearing goAhead stops the run before any data is asked for. The result is ok with
        // cancelled set, not an error, and no page is started.
        rep.BeforePrint = [](bool &goAhead) { goAhead = false; };
        rep.NeedData = [&](bool &) { asked = true; };
        Recording rec;
        const PrintResult res = rep.PrintTo(rec);
        QVERIFY(res.ok);
        QVERIFY(res.cancelled);
        QVERIFY(!asked);
        QVERIFY(rec.pages.isEmpty());
    }

    // Band heights and page room in exact millimetres: several layouts fit or
    // miss a band by 0.03 mm.
    void pageFit_data()
    {
        QTest::addColumn<double>("room");  // between the margins
        QTest::addColumn<double>("header");
        QTest::addColumn<double>("detail");
        QTest::addColumn<double>("footer");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("perPage");
        // 15.08 + 10 x 19.05 = 205.58 of 224.6: an eleventh band lacks 0.03 mm.
        QTest::newRow("misses by 0.03 mm") << 224.6 << 15.08 << 19.05 << 0.0 << 11 << QList<int>{10, 1};
        // One hundredth more room and the eleventh band fits to the micrometre.
        QTest::newRow("fits exactly") << 224.63 << 15.08 << 19.05 << 0.0 << 11 << QList<int>{11};
        // Report pixels: 41 px header and 96 px details in 224.6 mm hold eight.
        QTest::newRow("pixels, eight a page") << 224.6 << Px(41) << Px(96) << 0.0 << 17 << QList<int>{8, 8, 1};
        // A page footer takes its room from the bottom of every page.
        QTest::newRow("footer room") << 199.84 << Px(36) << Px(128) << Px(38) << 11 << QList<int>{5, 5, 1};
        // With no rows the single page still carries the header, so one page with zero details is
        // expected.
        QTest::newRow("no rows") << 100.0 << 10.0 << 10.0 << 0.0 << 0 << QList<int>{0};
    }
    void pageFit()
    {
        QFETCH(double, room);
        QFETCH(double, header);
        QFETCH(double, detail);
        QFETCH(double, footer);
        QFETCH(int, rows);
        QFETCH(QList<int>, perPage);
        // The page height is room plus 12.7 mm top and bottom margins, so the band area between
        // the margins is exactly room.
        Layout l = plainLayout(room + 12.7 + 12.7, 12.7, 12.7);
        l.bands = {band(BandKind::PageHeader, QStringLiteral("H"), header), band(BandKind::Detail, QStringLiteral("D"), detail)};
        if (footer > 0)
            l.bands << band(BandKind::PageFooter, QStringLiteral("F"), footer);
        Report rep(l);
        int n = 0;
        // BeforePrint resets n so that each run starts from row zero. NeedData then answers yes
        // for n = 0 to rows-1, giving exactly rows details.
        rep.BeforePrint = [&](bool &) { n = 0; };
        rep.NeedData = [&](bool &more) { more = n++ < rows; };
        Recording rec;
        QVERIFY(rep.PrintTo(rec).ok);
        QList<int> counts;
        for (const Recording::Page &p : rec.pages)
            counts << p.FindAll(QStringLiteral("DLabel")).size();
        QCOMPARE(counts, perPage);
        if (footer > 0) {
            // The footer stands at the foot of the band area.
            const TextOp *f = rec.pages[0].Find(QStringLiteral("FLabel"));
            QVERIFY(f);
            // The footer's top should be the top margin plus room minus the footer height, within
            // a micrometre. For the footer row that is 12.7 + 199.84 - Px(38).
            QVERIFY(qAbs(f->box.top() - (12.7 + room - footer)) < 0.001);
        }
    }

    void headerFooterOptions_data()
    {
        QTest::addColumn<bool>("firstHeader");
        QTest::addColumn<bool>("lastFooter");
        QTest::addColumn<QList<QStringList>>("pages");
        QTest::newRow("both on") << true << true
                                 << QList<QStringList>{{"H", "T", "D", "D", "F"}, {"H", "D", "S", "F"}};
        QTest::newRow("no header on page 1") << false << true
                                             << QList<QStringList>{{"T", "D", "D", "D", "F"}, {"H", "S", "F"}};
        QTest::newRow("no footer on the last page") << true << false
                                                    << QList<QStringList>{{"H", "T", "D", "D", "F"}, {"H", "D", "S"}};
    }
    void headerFooterOptions()
    {
        QFETCH(bool, firstHeader);
        QFETCH(bool, lastFooter);
        QFETCH(QList<QStringList>, pages);
        // On a 70 mm page the 10 mm footer leaves 60 mm for bands. Header, title and two 15 mm
        // details take 50 mm, so the third detail (65 mm) moves to page 2. Without the first-page
        // header the third detail fits at 55 mm, and only the 10 mm summary goes over.
        Layout l = plainLayout(70);
        l.firstPageHeader = firstHeader;
        l.lastPageFooter = lastFooter;
        l.bands = {band(BandKind::PageHeader, QStringLiteral("H"), 10), band(BandKind::Title, QStringLiteral("T"), 10),
                   band(BandKind::Detail, QStringLiteral("D"), 15), band(BandKind::Summary, QStringLiteral("S"), 10),
                   band(BandKind::PageFooter, QStringLiteral("F"), 10)};
        Report rep(l);
        int n = 0;
        // Three rows: yes for n = 0, 1 and 2, no on the fourth call.
        rep.NeedData = [&](bool &more) { more = n++ < 3; };
        Recording rec;
        QVERIFY(rep.PrintTo(rec).ok);
        QCOMPARE(pageTexts(rec), pages);
    }

    // Page items print on every page; the page number restarts with each run.
    void pageItemsAndSystemData()
    {
        Layout l = plainLayout(50);
        l.bands = {band(BandKind::Detail, QStringLiteral("D"), 20)};
        // Page items sit outside the bands at paper coordinates. Their expected texts are the
        // optional prefix followed by the fixed clock's value, or the page number.
        l.pageItems = {SysData(QStringLiteral("QRSysData1"), 80, 2, SysKind::Date, QStringLiteral("print_ ")),
                       SysData(QStringLiteral("QRSysData2"), 5, 45, SysKind::PageNumber, QStringLiteral("P-")),
                       SysData(QStringLiteral("QRSysData3"), 40, 2, SysKind::Time),
                       SysData(QStringLiteral("QRSysData4"), 40, 45, SysKind::DateTime, QStringLiteral("print_"))};
        Report rep(l);
        int n = 0;
        rep.BeforePrint = [&](bool &) { n = 0; };
        rep.NeedData = [&](bool &more) { more = n++ < 3; };
        // On a 50 mm page, 20 mm details fit two to a page, so three rows make two pages. Running
        // twice checks that the page number restarts at 1, and BeforePrint resets the row counter
        // each time.
        for (int run = 0; run < 2; ++run) {
            Recording rec;
            QVERIFY(rep.PrintTo(rec).ok);
            QCOMPARE(rec.pages.size(), 2);
            QCOMPARE(rec.pages[0].Find(QStringLiteral("QRSysData2"))->text, QStringLiteral("P-1"));
            QCOMPARE(rec.pages[1].Find(QStringLiteral("QRSysData2"))->text, QStringLiteral("P-2"));
            QCOMPARE(rec.pages[1].Find(QStringLiteral("QRSysData1"))->text, QStringLiteral("print_ 2026/04/03"));
            QCOMPARE(rec.pages[0].Find(QStringLiteral("QRSysData3"))->text, QStringLiteral("09:05:07"));
            QCOMPARE(rec.pages[0].Find(QStringLiteral("QRSysData4"))->text, QStringLiteral("print_2026/04/03 09:05:07"));
            // Page items stand where the layout puts them on the paper.
            QCOMPARE(rec.pages[1].Find(QStringLiteral("QRSysData2"))->box.topLeft(), QPointF(5, 45));
        }
    }

    void labels()
    {
        // Top margin 10 and left margin 7. The Left label at (2, 1) in its band therefore lands at
        // (9, 11) on the page.
        Layout l = plainLayout(100, 10);
        l.page.margins.setLeft(7);
        l.bands = {Band{BandKind::Detail, QStringLiteral("D"), 20,
                        {Label(QStringLiteral("Left"), 2, 1, QStringLiteral("左")),
                         Label(QStringLiteral("Centred"), 20, 1, QStringLiteral("中央")).Anchor(30, Align::Centre),
                         Label(QStringLiteral("Boxed"), 60, 1, QStringLiteral("とても長い文字列が箱からはみ出る"))
                             .Box(10, Align::Right)
                             .Ground(QColor(192, 220, 192)),
                         Label(QStringLiteral("Hooked"), 2, 8, QStringLiteral("caption")),
                         Label(QStringLiteral("Wrapped"), 70, 8, QStringLiteral("折り返す長い長い長い長い長い文字列です"))
                             .Wrap(),
                         HLine(0, 19, 80).Dotted(), VLine(1, 0, 19, 2),
                         Rect(2, 3, 4, 5, 0, QColor(192, 220, 192))}}};
        Report rep(l);
        QStringList seen;
        // The hook gets the caption by reference, and what it writes is what prints. seen.size()
        // numbers the calls, so "printed 1" also shows the hook ran once for the single detail.
        rep.OnPrint(QStringLiteral("Hooked"), [&](QString &text) {
            seen << text;
            text = QStringLiteral("printed %1").arg(seen.size());
        });
        Recording rec;
        QVERIFY(rep.PrintTo(rec).ok);
        const Recording::Page &p = rec.pages[0];

        // Band positions are from the band's corner on the left margin.
        QCOMPARE(p.Find(QStringLiteral("Left"))->box.topLeft(), QPointF(9, 11));
        const TextOp *c = p.Find(QStringLiteral("Centred"));
        // Anchor(30, Centre) centres the text on a 30 mm span starting at x 20, so its centre is 7
        // + 20 + 15 = 42 mm. The box shrinks to the text, hence a width between 1 and 30.
        QVERIFY(qAbs(c->box.center().x() - (7 + 20 + 15)) < 0.001);
        QVERIFY(c->box.width() > 1 && c->box.width() < 30);
        const TextOp *b = p.Find(QStringLiteral("Boxed"));
        // Box(10, Right) fixes the width at 10 mm and clips the overlong text, rather than
        // widening the box.
        QCOMPARE(b->box.width(), 10.0);
        QVERIFY(b->clip);
        QCOMPARE(b->align, Align::Right);
        QCOMPARE(*b->ground, QColor(192, 220, 192));
        // The hook sees the caption and changes only what prints.
        QCOMPARE(p.Find(QStringLiteral("Hooked"))->text, QStringLiteral("printed 1"));
        QCOMPARE(seen, QStringList{QStringLiteral("caption")});
        // The caption kept by the report is unchanged; only the printed text differs.
        QCOMPARE(rep.Caption(QStringLiteral("Hooked")), QStringLiteral("caption"));
        // A wrapping label stops at the band's right edge and grows downwards.
        const TextOp *w = p.Find(QStringLiteral("Wrapped"));
        QVERIFY(w->wrap);
        // The band's right edge is the 100 mm paper edge, because the right margin is zero. The
        // height check shows the text wrapped onto more than one line.
        QVERIFY(qAbs(w->box.right() - 100) < 0.001);
        QVERIFY(w->box.height() > TextSize(FontLook{}, QStringLiteral("折")).height() * 1.5);
        // Only the two rule items count as lines; the Rect is not among them.
        const QList<LineOp> lines = p.Lines();
        QCOMPARE(lines.size(), 2);
        // HLine(0, 19, 80) is offset by the left and top margins to (7, 29)-(87, 29). VLine(1, 0,
        // 19, 2) becomes x = 8, running from y 10 to 29, with a Px(2) pen.
        QCOMPARE(lines[0].line, QLineF(7, 29, 87, 29));
        QCOMPARE(lines[0].pen, PenStyle::Dotted);
        QCOMPARE(lines[1].line, QLineF(8, 10, 8, 29));
        QVERIFY(qAbs(lines[1].widthMm - Px(2)) < 1e-9);
    }

    // A text in a fixed box (a cell between rules) that is wider than the box
    // is condensed to keep clear of its edges; one that fits prints as it is.
    void boxFit_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("condensed");
        QTest::newRow("long, centred") << int(Align::Centre) << QStringLiteral("090-1234-5678") << true;
        QTest::newRow("long, left") << int(Align::Left) << QStringLiteral("090-1234-5678") << true;
        QTest::newRow("short") << int(Align::Centre) << QStringLiteral("S01") << false;
    }
    void boxFit()
    {
        QFETCH(int, align);
        QFETCH(QString, text);
        QFETCH(bool, condensed);
        // A left-aligned text starts a little inside its cell, as the lists place them.
        const double inset = Align(align) == Align::Left ? 0.8 : 0;
        // The rules at x 10 and 28 make an 18 mm cell. The 0.8 mm inset narrows the box to 17.2
        // mm, so its right edge still meets the rule at 28.
        const double width = 18 - inset;
        Layout l = plainLayout(100);
        l.bands = {Band{BandKind::Detail, QStringLiteral("D"), 10,
                        {VLine(10, 0, 8),
                         Label(QStringLiteral("Cell"), 10 + inset, 2, text).Face(Mincho(), 8).Box(width, Align(align)),
                         VLine(28, 0, 8)}}};
        Report rep(l);
        Recording rec;
        QVERIFY(rep.PrintTo(rec).ok);
        const TextOp *op = rec.pages[0].Find(QStringLiteral("Cell"));
        // condense below 1 marks a text drawn narrower. The box keeps its designed position and
        // width either way, and the page reports nothing crowded.
        QCOMPARE(op->condense < 1, condensed);
        QCOMPARE(op->box, QRectF(10 + inset, 2, width, op->box.height()));
        QCOMPARE(rec.pages[0].Crowded(), QStringList());
    }

    // What the layout checks of the prints look for: a text that runs into a
    // rule or into its neighbour on the line, a pixel short of them.
    void crowded_data()
    {
        QTest::addColumn<QList<Item>>("items");
        QTest::addColumn<QStringList>("crowded");
        // This local named band hides the band() helper for the rest of the function.
        const QString band = QStringLiteral("22:00 - 06:00");
        const double w = TextSize(FontLook{}, band).width();
        // The label starts Px(2) after the rule at 10, and the next rule stands Px(2) past the
        // text's advance, so the text clears both.
        QTest::newRow("clear") << QList<Item>{VLine(10, 0, 5), Label("T", 10 + Px(2), 1, band), VLine(10 + w + Px(4), 0, 5)}
                               << QStringList();
        // The rule at 12 mm stands inside the text's span. The message gives its position with two
        // decimals.
        QTest::newRow("over a rule") << QList<Item>{Label("T", 10, 1, band), VLine(12, 0, 5)}
                                     << QStringList{QStringLiteral("T \"22:00 - 06:00\" meets the rule at 12.00 mm")};
        // Ink, not advances: the blank of a glyph's side does not count.
        const double inkEnd = 10 + InkRect(FontLook{}, band).right();
        // Half a pixel past the last ink is inside the one-pixel distance and is reported. At 1.5
        // px in the next row it is not.
        QTest::newRow("touching its rule") << QList<Item>{Label("T", 10, 1, band), VLine(inkEnd + Px(0.5), 0, 5)}
                                           << QStringList{QStringLiteral("T \"22:00 - 06:00\" meets the rule at %1 mm")
                                                              .arg(inkEnd + Px(0.5), 0, 'f', 2)};
        QTest::newRow("beside its rule") << QList<Item>{Label("T", 10, 1, band), VLine(inkEnd + Px(1.5), 0, 5)}
                                         << QStringList();
        // The rule starts lower, at y 6, below the label's line, so the two do not meet even
        // though the rule lies within the text's horizontal span.
        QTest::newRow("rule under the line") << QList<Item>{Label("T", 10, 1, band), VLine(12, 6, 5)} << QStringList();
        // B's x is set so that B's first ink, after subtracting its left ink bearing, starts half
        // a pixel after A's last ink.
        const double after = 10 + InkRect(FontLook{}, QStringLiteral("公休[10]")).right() + Px(0.5) -
                             InkRect(FontLook{}, QStringLiteral("休み[12]")).left();
        QTest::newRow("touching texts") << QList<Item>{Label("A", 10, 1, QStringLiteral("公休[10]")),
                                                       Label("B", after, 1, QStringLiteral("休み[12]"))}
                                        << QStringList{QStringLiteral("A \"公休[10]\" meets B \"休み[12]\"")};
        // B starts at A's advance end. The trailing space in A's text leaves a blank between the
        // inks, so nothing is reported.
        QTest::newRow("a blank between") << QList<Item>{Label("A", 10, 1, QStringLiteral("Print Target ⇒ ")),
                                                        Label("B", 10 + TextSize(FontLook{}, QStringLiteral("Print Target ⇒ ")).width(), 1,
                                                              QStringLiteral("全件"))}
                                         << QStringList();
        QTest::newRow("another line") << QList<Item>{Label("A", 10, 1, band), Label("B", 12, 6, band)} << QStringList();
        // A label line whose box reaches down to the rule under it: the
        // brackets' ink runs into the rule, though the rule leaves the box
        // above it alone. Told to keep its ink above the rule, it does.
        const QString work = QStringLiteral("就[9：0 ～ 18：0]");
        const Item worked = Label("W", 10, 1, work).Face(Mincho(), 8);
        // The rule lies at 1 + Px(11), inside the label box's depth, and the brackets' ink reaches
        // it.
        QTest::newRow("on its rule") << QList<Item>{worked, HLine(10, 1 + Px(11), 30)}
                                     << QStringList{QStringLiteral("W \"%1\" meets the rule under it at %2 mm")
                                                        .arg(work)
                                                        .arg(1 + Px(11), 0, 'f', 2)};
        // InkRoom(Px(10)) keeps the ink within Px(10) of the label top, a pixel above the rule at
        // Px(11).
        QTest::newRow("kept above its rule") << QList<Item>{Item(worked).InkRoom(Px(10)), HLine(10, 1 + Px(11), 30)}
                                             << QStringList();
        // This rule lies on the label's top at 1.00 mm, so the message reports it as a rule over
        // the text.
        QTest::newRow("rule over the text") << QList<Item>{HLine(10, 1, 30), worked}
                                            << QStringList{QStringLiteral("W \"%1\" meets the rule over it at 1.00 mm").arg(work)};
        // The rule starts Px(100) to the right of the label, so it never lies under the text.
        QTest::newRow("rule beside the line") << QList<Item>{worked, HLine(10 + Px(100), 1 + Px(11), 30)} << QStringList();
        // The line above: the period's ink a pixel short of the work time's.
        const QString period = QStringLiteral("2026/11/21 ～ 2026/12/20");
        // W's line starts Px(11) below P's, and their inks overlap vertically. Moving W down to
        // Px(13), or sideways to x 60, clears it.
        QTest::newRow("on the line above") << QList<Item>{Label("P", 10, 1, period), Label("W", 10, 1 + Px(11), work).Face(Mincho(), 8)}
                                           << QStringList{QStringLiteral("W \"%1\" meets P \"%2\" on the line above").arg(work, period)};
        QTest::newRow("clear of the line above") << QList<Item>{Label("P", 10, 1, period), Label("W", 10, 1 + Px(13), work).Face(Mincho(), 8)}
                                                 << QStringList();
        QTest::newRow("above, but not over it") << QList<Item>{Label("P", 10, 1, period), Label("W", 60, 1 + Px(11), work).Face(Mincho(), 8)}
                                                << QStringList();
    }
    void crowded()
    {
        QFETCH(QList<Item>, items);
        QFETCH(QStringList, crowded);
        Layout l = plainLayout(100);
        // A single 10 mm detail band on a margin-free page holds the row's items, so their
        // positions are page millimetres.
        l.bands = {Band{BandKind::Detail, QStringLiteral("D"), 10, items}};
        Report rep(l);
        Recording rec;
        QVERIFY(rep.PrintTo(rec).ok);
        QCOMPARE(rec.pages[0].Crowded(), crowded);
    }

    // A label told the depth its ink may take below its top keeps its ink
    // there: centred when it fits at its size, drawn smaller when it does not.
    void inkRoom_data()
    {
        QTest::addColumn<double>("room");  // px
        QTest::addColumn<bool>("smaller");
        // room is in pixels and is converted with Px. At Px(10) the text shrinks to fit; at Px(13)
        // it keeps its 8 pt size.
        QTest::newRow("too shallow") << 10.0 << true;
        QTest::newRow("deep enough") << 13.0 << false;
    }
    void inkRoom()
    {
        QFETCH(double, room);
        QFETCH(bool, smaller);
        const QString work = QStringLiteral("就[22：45 ～ 16：30]");
        Layout l = plainLayout(100);
        l.bands = {Band{BandKind::Detail, QStringLiteral("D"), 10,
                        {Label(QStringLiteral("W"), 10, 2, work).Face(Mincho(), 8).InkRoom(Px(room))}}};
        Report rep(l);
        Recording rec;
        QVERIFY(rep.PrintTo(rec).ok);
        const TextOp *op = rec.pages[0].Find(QStringLiteral("W"));
        // The box top stays at the designed y of 2 mm; only the ink inside it moves.
        QCOMPARE(op->box.top(), 2.0);
        QCOMPARE(op->font.size < 8, smaller);
        // The ink rectangle is measured for the font actually used and shifted to the box top plus
        // the op's drop.
        const QRectF ink = InkRect(op->font, work).translated(0, op->box.top() + op->drop);
        QVERIFY(ink.top() >= 2 - 1e-9);
        QVERIFY(ink.bottom() <= 2 + Px(room) + 1e-9);
        // The gaps above and below the ink are equal, which means it is centred in the room.
        QVERIFY(qAbs((ink.top() - 2) - (2 + Px(room) - ink.bottom())) < 1e-6);
        if (smaller)
            QVERIFY(ink.height() > Px(room) * 0.99);
    }

    // Controls print in the order of the design, text as plain text.
    void pdfOutput()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        Layout l;
        l.title = QStringLiteral("B4 landscape");
        // B4 landscape with 7.62 mm side margins and 12.7 mm top and bottom margins. The PDF is
        // expected to measure 354 by 250 mm.
        l.page = {B4(), Orientation::Landscape, QMarginsF(7.62, 12.7, 7.62, 12.7)};
        QRectF chartRect;
        l.bands = {Band{BandKind::Detail, QStringLiteral("D"), 40,
                        {Label(QStringLiteral("A"), 0, 0, QStringLiteral("<b>営業</b>部")).Face(Mincho(), 9).Underline(),
                         Field(QStringLiteral("Missing"), 0, 10, QStringLiteral("none")),
                         Chart(QStringLiteral("QRChart1"), 10, 20, 50, 10)}}};
        Report rep(l);
        // The chart hook draws with a QPainter into the rectangle it is given. The test keeps the
        // rectangle to check its units below.
        rep.OnChart(QStringLiteral("QRChart1"), [&](QPainter &p, const QRectF &r) {
            chartRect = r;
            p.drawText(r, QStringLiteral("chart here"));
        });
        // Print() writes to this PDF path; the path is cleared straight after the call.
        host::SetPdfOutput(pdf.toLocal8Bit().constData());
        const PrintResult res = rep.Print();
        host::SetPdfOutput(nullptr);
        QVERIFY2(res.ok, qPrintable(res.error));
        QCOMPARE(PdfPageCount(pdf), 1);
        QCOMPARE(PdfPageSizeMm(pdf), QSize(354, 250));
        const QString text = PdfText(pdf);
        // The markup tags are expected literally in the PDF text, with no bold applied.
        QVERIFY2(text.contains(QStringLiteral("<b>営業</b>部")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("chart here")));
        // The chart gets its rectangle in device pixels.
        const double dpi = host::AppPrinter()->resolution();
        // Millimetres convert to device pixels as mm * dpi / 25.4. At 600 dpi the chart's left is
        // (7.62 + 10) * 600 / 25.4, about 416 px.
        QVERIFY(qAbs(chartRect.left() - (7.62 + 10) * dpi / 25.4) < 1);
        QVERIFY(qAbs(chartRect.width() - 50 * dpi / 25.4) < 1);
        // The printer's own page settings come back after the run.
        QVERIFY(!host::AppPrinter()->fullPage());
    }

    // A hook that fails on the table layer ends the job cleanly: the caller
    // sees the error and the after-print step still runs. Any other error is a
    // programming error: it is not passed off as a failed print and goes on to
    // the caller. Either way nothing half-written is left and the next run works.
    void hookThrows_data()
    {
        QTest::addColumn<bool>("tableError");
        QTest::newRow("table error") << true;
        QTest::newRow("programming error") << false;
    }
    void hookThrows()
    {
        QFETCH(bool, tableError);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        Layout l = plainLayout(50);
        l.bands = {band(BandKind::Detail, QStringLiteral("D"), 20)};
        Report rep(l);
        int n = 0;
        bool throwing = true;
        bool after = false;
        rep.BeforePrint = [&](bool &) { n = 0; };
        // Four rows: yes for n = 0 to 3.
        rep.NeedData = [&](bool &more) { more = n++ < 4; };
        rep.AfterPrint = [&] { after = true; };
        rep.OnPrint(QStringLiteral("DLabel"), [&](QString &) {
            // n becomes 4 during the fourth NeedData call, so the throw comes on the fourth
            // detail. With two 20 mm details per 50 mm page, that is after page 1 is done and page
            // 2 has begun.
            if (throwing && n == 4) {
                if (tableError)
                    throw db::EDatabaseError(QStringLiteral("フィールドが見つかりません"));
                throw std::logic_error("no such label");
            }
        });
        host::SetPdfOutput(pdf.toLocal8Bit().constData());
        if (tableError) {
            const PrintResult res = rep.Print();
            QVERIFY(!res.ok);
            // A table error comes back as a failed result whose text starts with the fixed notice
            // and keeps the original message.
            QVERIFY(res.error.startsWith(QStringLiteral("▼ 印刷実行時エラー！．．．開発元にご連絡ください．")));
            QVERIFY(res.error.contains(QStringLiteral("フィールドが見つかりません")));
            QVERIFY(after);
        } else {
            // A non-table exception leaves Print() unchanged. It is not turned into a failed
            // PrintResult.
            QVERIFY_THROWS_EXCEPTION(std::logic_error, rep.Print());
        }
        // In both cases the report is no longer printing, and no PDF file exists at the path.
        QVERIFY(!rep.Printing());
        QVERIFY(!QFile::exists(pdf));  // no half-written print left behind

        throwing = false;
        // The same Report prints again without throwing and gives two pages of two details each.
        const PrintResult res = rep.Print();
        host::SetPdfOutput(nullptr);
        QVERIFY2(res.ok, qPrintable(res.error));
        QCOMPARE(PdfPageCount(pdf), 2);
    }

    void printerCannotOpen()
    {
        Layout l = plainLayout(50);
        l.bands = {band(BandKind::Detail, QStringLiteral("D"), 20)};
        Report rep(l);
        QStringList log;
        rep.BeforePrint = [&](bool &) { log << QStringLiteral("before"); };
        rep.AfterPrint = [&] { log << QStringLiteral("after"); };
        // The folder does not exist, so the printer cannot start.
        host::SetPdfOutput("/nonexistent-folder/sub/out.pdf");
        const PrintResult res = rep.Print();
        host::SetPdfOutput(nullptr);
        QVERIFY(!res.ok);
        QCOMPARE(res.pages, 0);
        QCOMPARE(res.error, QStringLiteral("▼ プリンタを開始できませんでした．．．\r\n\r\nプリンタの設定と接続を確認してください．"));
        // BeforePrint and AfterPrint both run around the failed start, with no pages and the fixed
        // printer error text.
        QCOMPARE(log, (QStringList{"before", "after"}));
    }

    void pageCannotStart()
    {
        Layout l = plainLayout(50);
        l.bands = {band(BandKind::Detail, QStringLiteral("D"), 20)};
        Report rep(l);
        int n = 0;
        rep.NeedData = [&](bool &more) { more = n++ < 3; };
        NoSecondPage rec;
        const PrintResult res = rep.PrintTo(rec);
        QVERIFY(!res.ok);
        QCOMPARE(res.error, QStringLiteral("page refused"));
        // The refused page ends the run as aborted, not ended, and the error is the recording's
        // own text.
        QVERIFY(rec.aborted);
        QVERIFY(!rec.ended);
    }

    // A data set prints its rows under its filter and order, without telling
    // its bound controls about every row.
    void dataSetWalk()
    {
        QTemporaryDir dir;
        db::TableDef def{QStringLiteral("t"), QStringLiteral("t.db"),
                         {{QStringLiteral("管理ID"), db::FieldType::Text}, {QStringLiteral("部"), db::FieldType::Text},
                          {QStringLiteral("給"), db::FieldType::Money}},
                         QStringLiteral("管理ID"), true};
        // The table file is created before the database is opened on its folder and the table is
        // opened.
        db::TDatabase::CreateTableFile(dir.filePath(QStringLiteral("t.db")), def);
        db::TDatabase database;
        database.SetDirectory(dir.path());
        database.Open();
        db::TTable t(&database, def);
        t.Open();
        // The rows go in out of key order, with mixed department values, so the filter and the key
        // order both show in the output.
        const QList<QStringList> rows{{"HA000002", "営業", "1000"}, {"A000003", "総務", "1200.5"},
                                      {"A000001", "営業", "900"}, {"KA000004", "営業", "0"}};
        for (const QStringList &r : rows) {
            t.Append();
            t.FieldByName(QStringLiteral("管理ID")).SetAsString(r[0]);
            t.FieldByName(QStringLiteral("部")).SetAsString(r[1]);
            t.FieldByName(QStringLiteral("給")).SetAsFloat(r[2].toDouble());
            t.Post();
        }
        // The filter on the department field keeps three of the four rows.
        t.SetFilter(QStringLiteral("部"), QStringLiteral("営業"));
        t.SetFiltered(true);

        Layout l = plainLayout(100);
        l.bands = {Band{BandKind::Detail, QStringLiteral("D"), 10,
                        {Field(QStringLiteral("ID"), 0, 0, QStringLiteral("管理ID")),
                         Field(QStringLiteral("Pay"), 30, 0, QStringLiteral("給"))}}};
        Report rep(l);
        rep.SetDataSet(&t);
        int scrolled = 0;
        connect(&t, &db::TTable::scrolled, this, [&] { ++scrolled; });
        Recording rec;
        QVERIFY(rep.PrintTo(rec).ok);
        QStringList printed;
        for (const TextOp *op : rec.pages[0].FindAll(QStringLiteral("ID")))
            printed << op->text;
        // The report prints the filtered rows in ascending key order, not insertion order.
        QCOMPARE(printed, (QStringList{"A000001", "HA000002", "KA000004"}));
        // The first Pay belongs to A000001, whose money value 900 prints with no decimals.
        QCOMPARE(rec.pages[0].Find(QStringLiteral("Pay"))->text, QStringLiteral("900"));
        // The table emits scrolled once for the whole walk, not once per row, and its controls are
        // enabled again afterwards.
        QCOMPARE(scrolled, 1);
        QVERIFY(!t.ControlsDisabled());

        // An empty selection: the page alone.
        t.SetFilter(QStringLiteral("部"), QStringLiteral("なし"));
        Recording empty;
        QVERIFY(rep.PrintTo(empty).ok);
        QCOMPARE(empty.pages.size(), 1);
        QVERIFY(empty.pages[0].Texts().isEmpty());
    }
};

// The class declares Q_OBJECT inside this .cpp file, so the moc output included below it is needed
// for the build.
TEST_MAIN(TestReport)
#include "tst_report.moc"
