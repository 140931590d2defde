// The chart layer: pie marks, pages of 25 positions, the label row with
// repeated names, the all-zero pie, the depth view against flat prints, and
// what must stay readable: value marks over the lines, a mark on bars of 0,
// points at 0 drawn whole, lines within their page, a label for every hour.
#include "platform/plot/Chart.h"
#include "platform/plot/PlotRules.h"
#include "platform/plot/Depth.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "TestMain.h"

using namespace plot;

// Lets QTest hold TAxisRange values in the data columns of stepBeforeRange_data and read them back
// with QFETCH.
Q_DECLARE_METATYPE(plot::TAxisRange)

namespace {

// The bar colours the tests search for pixel by pixel; kFill has gray (11*162+16*224+5*255)/32 =
// 207, so it never counts as dark, while kEdge comes to 94 and does.
const QColor kFill(0xA2, 0xE0, 0xFF);
const QColor kEdge(0x00, 0x80, 0xC0);

// Numbers from 1, so Names(25) is exactly the first page of 26 entries and the 26th entry is
// "従業員26"; n of 0 or less gives an empty list.
QStringList Names(int n, const QString &stem = QStringLiteral("従業員"))
{
    QStringList names;
    for (int i = 1; i <= n; ++i)
        names.append(stem + QString::number(i));
    return names;
}

QList<double> Values(int n, double v)
{
    return QList<double>(n, v);
}

// Counts exact RGB matches only, so anti-aliased pixels near the colour are left out; a null area
// means the whole image.
int CountColor(const QImage &img, const QColor &c, const QRect &area = QRect())
{
    // Clipping to the image keeps the pixel() calls inside it whatever area a test passes.
    const QRect r = area.isNull() ? img.rect() : area.intersected(img.rect());
    const QRgb want = c.rgb();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            n += img.pixel(x, y) == want;
    }
    return n;
}

// A pixel counts as ink when its qGray is under 110: red text at (255,0,0) gives 87 and counts,
// white gives 255 and does not.
int CountDark(const QImage &img, const QRect &area)
{
    const QRect r = area.intersected(img.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            n += qGray(img.pixel(x, y)) < 110;
    }
    return n;
}

// Draws through TChart::Render onto a white image, the path a print takes, rather than grabbing
// the widget.
QImage Flat(TChart &c, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    c.Render(&p, QRectF(QPointF(0, 0), size));
    return img;
}

// The time-band chart's shape: points and lines over a fixed 0..24 axis, 25 to a page.
void TimeBands(TChart &c, int employees)
{
    // Start points are red on (128,255,255), end points dark green on yellow; marks on makes both
    // point series carry value marks.
    TSeriesStyle start{Qt::red, QColor(128, 255, 255)};
    start.marks = true;
    TSeriesStyle end{Qt::darkGreen, Qt::yellow};
    end.marks = true;
    auto *s1 = c.AddSeries(Kind::Points, QStringLiteral("勤務【開始】時間"), start);
    auto *s2 = c.AddSeries(Kind::Points, QStringLiteral("勤務【終了】時間"), end);
    auto *s3 = c.AddSeries(Kind::Line, QStringLiteral("【開始】折れ線"), {QColor(128, 255, 255)});
    auto *s4 = c.AddSeries(Kind::Line, QStringLiteral("【終了】折れ線"), {Qt::yellow});
    // 25 positions per page, so 26 entries give two pages.
    c.SetPointsPerPage(25);
    c.SetLeftAxis(0, 24, 1, QStringLiteral("【24 時間単位】"));
    c.SetBottomLabelAngle(90);
    // All four series share the names, so the page labels are the same whichever series is read;
    // starts sit at 9 and ends at 18.
    const QStringList names = Names(employees);
    s1->Fill(Values(employees, 9), names);
    s2->Fill(Values(employees, 18), names);
    s3->Fill(Values(employees, 9), names);
    s4->Fill(Values(employees, 18), names);
}

// The time-band chart's shape with colours that nothing else draws: blue and
// magenta lines, so that any pixel of theirs shows where a line runs.
const QColor kStartLine(0, 0, 255);
const QColor kEndLine(255, 0, 255);

// Accepts strong blue with little red and green (kStartLine) or strong red and blue with little
// green (kEndLine), with room for blended edge pixels; yellow, red, dark green, (128,255,255) and
// kFill all fail, since each lacks the blue or has too much green.
bool IsLine(QRgb px)
{
    const QColor c(px);
    return (c.blue() > 150 && c.red() < 110 && c.green() < 110) ||
           (c.red() > 150 && c.blue() > 150 && c.green() < 110);
}

// The float area is widened to whole pixels and clipped to the image before counting.
int CountLine(const QImage &img, const QRectF &area)
{
    const QRect r = area.toAlignedRect().intersected(img.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            n += IsLine(img.pixel(x, y));
    }
    return n;
}

// Same shape as TimeBands but with the given values and the line colours IsLine picks out; series
// are then reached by index 0 to 3 in the order added, and ends should be as long as starts, since
// the names come from starts.
void CrossingBands(TChart &c, const QList<double> &starts, const QList<double> &ends)
{
    TSeriesStyle start{Qt::red, QColor(0x80, 0xFF, 0xFF)};
    start.marks = true;
    TSeriesStyle end{Qt::darkGreen, Qt::yellow};
    end.marks = true;
    c.AddSeries(Kind::Points, QStringLiteral("勤務【開始】時間"), start);
    c.AddSeries(Kind::Points, QStringLiteral("勤務【終了】時間"), end);
    c.AddSeries(Kind::Line, QStringLiteral("【開始】折れ線"), {kStartLine});
    c.AddSeries(Kind::Line, QStringLiteral("【終了】折れ線"), {kEndLine});
    c.SetPointsPerPage(25);
    c.SetLeftAxis(0, 24, 1, QStringLiteral("【24 時間単位】"));
    c.SetBottomLabelAngle(90);
    const QStringList names = Names(int(starts.size()));
    c.Series(0)->Fill(starts, names);
    c.Series(1)->Fill(ends, names);
    c.Series(2)->Fill(starts, names);
    c.Series(3)->Fill(ends, names);
}

// The left axis's labels that show.
QStringList ShownAxisLabels(TChart &c)
{
    // Only visible text items whose whole text parses as an integer count, so the axis title and
    // the employee names drop out.
    QStringList shown;
    for (QGraphicsItem *item : c.scene()->items()) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        bool number = false;
        // number stays false for hidden items and non-text items, so they are skipped.
        if (text && text->isVisible())
            text->toPlainText().toInt(&number);
        if (number)
            shown << text->toPlainText();
    }
    // The list keeps the order scene()->items() returns, and everyHourLabelled compares it with 24
    // down to 0.
    return shown;
}

}  // namespace

// Each slot with a _data partner runs once per row of that table.
class TestChart : public QObject {
    Q_OBJECT
private slots:
    void pieMarks_data();
    void pieMarks();
    void pageCount_data();
    void pageCount();
    void countAxis_data();
    void countAxis();
    void stepBeforeRange_data();
    void stepBeforeRange();

    void pagingByTwentyFive();
    void pageFollowsTheData();
    void fillReplaces();
    void repeatedLabelsEachShown();
    void allZeroPieDrawsTitleOnly();
    void depthOnlyOnScreen_data();
    void depthOnlyOnScreen();
    void depthBodiesMeetTheFronts();
    void printedPageInPdf();
    void renderKeepsSizesInAnyUnits();
    void marksOverTheLines_data();
    void marksOverTheLines();
    void zeroBarsMarked();
    void pointsAtZeroWhole();
    void linesStayOnTheirPage_data();
    void linesStayOnTheirPage();
    void everyHourLabelled_data();
    void everyHourLabelled();
};

// Rows give values, labels, the mark texts in drawn order and the slice index behind each mark; in
// "three, rounded" the total is 6, so b is 3/6 = 50%, c is 2/6 = 33.3 → 33% and a is 1/6 = 16.7 →
// 17%.
void TestChart::pieMarks_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QList<int>>("order");

    QTest::newRow("largest first") << QList<double>{45, 55} << QStringList{"正社員", "パート"}
                                   << QStringList{"パート 55%", "正社員 45%"} << QList<int>{1, 0};
    QTest::newRow("three, rounded") << QList<double>{1, 3, 2} << QStringList{"a", "b", "c"}
                                    << QStringList{"b 50%", "c 33%", "a 17%"} << QList<int>{1, 2, 0};
    // Total 9: y is 5/9 = 55.6 → 56%, and the tied x and z keep their input order at 22%.
    QTest::newRow("ties keep their order") << QList<double>{2, 5, 2} << QStringList{"x", "y", "z"}
                                           << QStringList{"y 56%", "x 22%", "z 22%"} << QList<int>{1, 0, 2};
    // 7/8 = 87.5 → 88% and 1/8 = 12.5 → 13%, so the marks may add up to more than 100%.
    QTest::newRow("half rounds up") << QList<double>{1, 7} << QStringList{"a", "b"}
                                    << QStringList{"b 88%", "a 13%"} << QList<int>{1, 0};
    QTest::newRow("a repeated label stays twice") << QList<double>{1, 1} << QStringList{"営業", "営業"}
                                                  << QStringList{"営業 50%", "営業 50%"} << QList<int>{0, 1};
    // Only nonzero slices get a mark, and the index still points at the original slice, 1 here.
    QTest::newRow("zero slices have no mark") << QList<double>{0, 4, 0} << QStringList{"a", "b", "c"}
                                              << QStringList{"b 100%"} << QList<int>{1};
    QTest::newRow("all zero") << QList<double>{0, 0, 0} << QStringList{"a", "b", "c"} << QStringList{}
                              << QList<int>{};
    QTest::newRow("empty") << QList<double>{} << QStringList{} << QStringList{} << QList<int>{};
}

void TestChart::pieMarks()
{
    QFETCH(QList<double>, values);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, marks);
    QFETCH(QList<int>, order);
    QStringList texts;
    QList<int> indexes;
    // Texts and indexes are gathered side by side, so both the sorting and the slice each mark
    // belongs to are checked.
    for (const TPieMark &m : PieMarks(values, labels)) {
        texts.append(m.text);
        indexes.append(m.index);
    }
    QCOMPARE(texts, marks);
    QCOMPARE(indexes, order);
}

// Pages are positions over perPage rounded up, never fewer than 1: 301/25 = 12.04 gives 13, and 0
// per page means one unpaged page.
void TestChart::pageCount_data()
{
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("pages");
    QTest::newRow("empty") << 0 << 25 << 1;
    QTest::newRow("one") << 1 << 25 << 1;
    QTest::newRow("full page") << 25 << 25 << 1;
    QTest::newRow("one over") << 26 << 25 << 2;
    QTest::newRow("300") << 300 << 25 << 12;
    QTest::newRow("301") << 301 << 25 << 13;
    QTest::newRow("unpaged") << 40 << 0 << 1;
}

void TestChart::pageCount()
{
    QFETCH(int, positions);
    QFETCH(int, perPage);
    QFETCH(int, pages);
    QCOMPARE(PageCount(positions, perPage), pages);
    // ClampPage lifts page 0 to 1 and brings one past the last page back to the last.
    QCOMPARE(ClampPage(0, positions, perPage), 1);
    QCOMPARE(ClampPage(pages + 1, positions, perPage), pages);
}

// In every row max lies above largest, even when largest already sits on a step, as 20 gives 25
// with step 5; nothing counted still gets an axis of 0 to 1.
void TestChart::countAxis_data()
{
    QTest::addColumn<double>("largest");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("step");
    QTest::newRow("nothing counted") << 0.0 << 1.0 << 1.0;
    QTest::newRow("one") << 1.0 << 2.0 << 1.0;
    QTest::newRow("five") << 5.0 << 6.0 << 1.0;
    QTest::newRow("twelve") << 12.0 << 15.0 << 5.0;
    QTest::newRow("a round top gets room") << 20.0 << 25.0 << 5.0;
    QTest::newRow("37") << 37.0 << 40.0 << 10.0;
    QTest::newRow("3000") << 3000.0 << 4000.0 << 1000.0;
}

void TestChart::countAxis()
{
    QFETCH(double, largest);
    QFETCH(double, max);
    QFETCH(double, step);
    const TAxisRange r = CountAxis(largest);
    QCOMPARE(r.min, 0.0);
    QCOMPARE(r.max, max);
    QCOMPARE(r.step, step);
}

// In these rows stepFirst is true exactly where the new step is larger than the old one (including
// a step of 0 becoming 1) and false where it is smaller.
void TestChart::stepBeforeRange_data()
{
    QTest::addColumn<TAxisRange>("from");
    QTest::addColumn<TAxisRange>("to");
    QTest::addColumn<bool>("stepFirst");
    QTest::newRow("an emptied chart filled with thousands") << TAxisRange{0, 1, 1} << TAxisRange{0, 4000, 1000} << true;
    QTest::newRow("thousands emptied") << TAxisRange{0, 4000, 1000} << TAxisRange{0, 1, 1} << false;
    QTest::newRow("thousands down to a few") << TAxisRange{0, 4000, 1000} << TAxisRange{0, 2, 1} << false;
    QTest::newRow("a new axis without a step") << TAxisRange{0, 1, 0} << TAxisRange{0, 24, 1} << true;
    QTest::newRow("a few more") << TAxisRange{0, 30, 5} << TAxisRange{0, 40, 10} << true;
    QTest::newRow("a few less") << TAxisRange{0, 40, 10} << TAxisRange{0, 30, 5} << false;
}

void TestChart::stepBeforeRange()
{
    QFETCH(TAxisRange, from);
    QFETCH(TAxisRange, to);
    QFETCH(bool, stepFirst);
    QCOMPARE(StepBeforeRange(from, to), stepFirst);
}

// The second chart, report, is never resized; it must still page the same way as window.
void TestChart::pagingByTwentyFive()
{
    TChart window, report;
    TimeBands(window, 26);
    TimeBands(report, 26);
    QCOMPARE(window.PageCount(), 2);
    QCOMPARE(window.Page(), 1);
    QCOMPARE(window.FirstPosition(), 0);
    // Page 1 holds positions 0 to 24, so its labels are the first 25 names.
    QCOMPARE(window.PageLabels(), Names(25));

    window.NextPage();
    report.NextPage();
    QCOMPARE(window.Page(), 2);
    QCOMPARE(window.FirstPosition(), 25);
    QCOMPARE(window.PageLabels(), QStringList{"従業員26"});
    QCOMPARE(report.PageLabels(), window.PageLabels());

    // No page beyond the last or before the first.
    window.NextPage();
    QCOMPARE(window.Page(), 2);
    window.PreviousPage();
    window.PreviousPage();
    QCOMPARE(window.Page(), 1);
    // A page past the end is clamped to the last page.
    window.SetPage(99);
    QCOMPARE(window.Page(), 2);
}

void TestChart::pageFollowsTheData()
{
    TChart c;
    // 60 entries give pages of 25, 25 and 10, so page 3 shows 10 labels.
    TimeBands(c, 60);
    c.SetPage(3);
    QCOMPARE(c.PageLabels().size(), 10);

    // Fewer entries: the page shown is the last one that still exists.
    c.Series(0)->Fill(Values(30, 9), Names(30));
    // After the refill with 30 entries there are only two pages, so page 3 no longer exists and
    // the chart shows page 2.
    for (int i = 1; i < 4; ++i)
        c.Series(i)->Fill(Values(30, 9), Names(30));
    QCOMPARE(c.Page(), 2);

    // Emptied series, as on hiding the window: the next filling starts on page 1.
    for (int i = 0; i < 4; ++i)
        c.Series(i)->Clear();
    QCOMPARE(c.Page(), 1);
    QCOMPARE(c.PageCount(), 1);
    QVERIFY(c.PageLabels().isEmpty());
    // 26 entries make two pages again, but the chart stays on page 1 after the clear.
    c.Series(0)->Fill(Values(26, 9), Names(26));
    QCOMPARE(c.Page(), 1);
}

void TestChart::fillReplaces()
{
    TChart c;
    auto *bars = c.AddSeries(Kind::Bar, QStringLiteral("男性従業員"));
    // A second Fill replaces the five entries rather than adding to them: two values remain and
    // the labels follow.
    bars->Fill({1, 2, 3, 4, 5}, Names(5));
    bars->Fill({7, 8}, {QStringLiteral("a"), QStringLiteral("b")});
    QCOMPARE(bars->Count(), 2);
    QCOMPARE(bars->Value(1), 8.0);
    QCOMPARE(c.PageLabels(), (QStringList{"a", "b"}));
    // The points-only switch empties the two line series and keeps the points' labels.
    TChart t;
    TimeBands(t, 3);
    t.Series(2)->Clear();
    t.Series(3)->Clear();
    QCOMPARE(t.PageLabels(), Names(3));
}

void TestChart::repeatedLabelsEachShown()
{
    // Repeated names each get drawn at their own position; the empty last label must leave its
    // column free of ink.
    const QStringList labels{"山田太郎", "山田太郎", "佐藤", "山田太郎", ""};
    for (int angle : {90, 0}) {
        TChart c;
        c.resize(700, 450);
        auto *s = c.AddSeries(Kind::Bar, QStringLiteral("男性従業員"), {kEdge, kFill});
        c.SetBottomLabelAngle(angle);
        s->Fill({1, 2, 3, 4, 5}, labels);
        QCOMPARE(c.PageLabels(), labels);

        const QImage img = c.grab().toImage();
        const QRectF plot = c.PlotArea();
        // Five positions share the plot width.
        const qreal slot = plot.width() / 5;
        for (int i = 0; i < labels.size(); ++i) {
            // The column under one position: a slot wide, 2 pixels in from each side, from 6
            // pixels below the plot to the image bottom, so a neighbour's label does not fall into
            // it.
            const QRect row(qRound(c.PositionX(i) - slot / 2) + 2, qRound(plot.bottom()) + 6, qRound(slot) - 4,
                            img.height() - qRound(plot.bottom()) - 6);
            if (labels[i].isEmpty())
                QCOMPARE(CountDark(img, row), 0);
            else
                QVERIFY2(CountDark(img, row) > 20, qPrintable(QString("angle %1, position %2").arg(angle).arg(i)));
        }
    }
}

void TestChart::allZeroPieDrawsTitleOnly()
{
    TChart c;
    c.resize(950, 193);
    // Above 30 pixels the title is the only ink; below 40 nothing may be drawn while every slice
    // is 0.
    c.SetTitle(QStringLiteral("【就業中】 従業員種別人員数"));
    c.SetLegend(Qt::Alignment());
    auto *pie = c.AddSeries(Kind::Pie, QStringLiteral("人員数"));
    const QStringList types{"アルバイト", "パート", "正社員"};
    const QColor first(0xE8, 0x41, 0x3C);   // the colour of the largest slice

    // The same checks run flat and in depth, on the same chart and series.
    for (bool depth : {false, true}) {
        c.SetView3D(depth);
        pie->Fill({0, 0, 0}, types);
        QVERIFY(pie->Marks().isEmpty());
        QImage img = c.grab().toImage();
        QCOMPARE(CountColor(img, first), 0);
        QVERIFY(CountDark(img, QRect(0, 0, img.width(), 30)) > 20);   // the title
        QCOMPARE(CountDark(img, QRect(0, 40, img.width(), img.height() - 40)), 0);

        // 9 and 3 of 12 give 75% and 25%; the zero slice gets no mark.
        pie->Fill({0, 9, 3}, types);
        QCOMPARE(pie->Marks(), (QStringList{"パート 75%", "正社員 25%"}));
        img = c.grab().toImage();
        QVERIFY(CountColor(img, first) > 100);
        QVERIFY(CountDark(img, QRect(0, 40, img.width(), img.height() - 40)) > 50);
    }
}

void TestChart::depthOnlyOnScreen_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("points") << int(Kind::Points);
    QTest::newRow("line") << int(Kind::Line);
    QTest::newRow("bars") << int(Kind::Bar);
    QTest::newRow("pie") << int(Kind::Pie);
}

void TestChart::depthOnlyOnScreen()
{
    QFETCH(int, kind);
    TChart c;
    c.resize(800, 450);
    // The side colour below must not appear flat, must appear in depth, and a Render must stay
    // flat even while depth is on.
    c.SetDepthPercent(7);
    TSeriesStyle style{kEdge, kFill};
    style.size = 12;
    auto *s = c.AddSeries(Kind(kind), QStringLiteral("男性従業員"), style);
    s->Fill({3, 12, 1, 4, 7, 2}, Names(6));
    // The colour only the depth view draws: the top of a line's band, or the side of the first pie
    // slice or of the bars and points.
    const QColor side = Kind(kind) == Kind::Line ? depth::Top(kEdge)
                        : Kind(kind) == Kind::Pie ? depth::Side(QColor(0xE8, 0x41, 0x3C))
                                                  : depth::Side(kFill);

    const QImage flatScreen = c.grab().toImage();
    QCOMPARE(CountColor(flatScreen, side), 0);
    const QImage flatPrint = Flat(c, QSize(800, 450));

    c.SetView3D(true);
    // Over 30 pixels of side colour show the depth view is drawn.
    const QImage deep = c.grab().toImage();
    QVERIFY(CountColor(deep, side) > 30);
    QVERIFY(deep != flatScreen);

    // A print made while the depth view is on is the flat picture, and the
    // window keeps its depth view.
    QCOMPARE(Flat(c, QSize(800, 450)), flatPrint);
    QVERIFY(c.View3D());
    QCOMPARE(c.grab().toImage(), deep);
}

void TestChart::depthBodiesMeetTheFronts()
{
    // The bodies drawn here stand behind the fronts that Qt Charts draws: a
    // bar's front face is where the positions and values say it is.
    TChart c;
    c.resize(800, 450);
    auto *male = c.AddSeries(Kind::Bar, QStringLiteral("男性従業員"), {kEdge, kFill});
    auto *female = c.AddSeries(Kind::Bar, QStringLiteral("女性従業員"),
                               {QColor(0xFF, 0x00, 0x80), QColor(0xFF, 0xB3, 0xD9)});
    male->Fill({4, 8}, {"a", "b"});
    female->Fill({8, 4}, {"a", "b"});
    for (bool deep : {false, true}) {
        c.SetView3D(deep);
        const QImage img = c.grab().toImage();
        const QRectF plot = c.PlotArea();
        // Pixels per unit: plot height over the axis top that CountAxis picks for the largest
        // value, 8.
        const qreal unit = plot.height() / CountAxis(8).max;
        // The test takes one bar as a fifth of one position's width, with two positions sharing
        // the plot.
        const qreal bar = plot.width() / 2 * 0.2;
        // Position 1: the male bar left of the centre (8 high), the female right of it (4 high).
        const QPoint maleFront(qRound(c.PositionX(1) - bar / 2), qRound(plot.bottom() - 7 * unit));
        // Points sampled at 7 and 3, one unit under the tops of 8 and 4, so they fall inside the
        // front faces in both views.
        const QPoint femaleFront(qRound(c.PositionX(1) + bar / 2), qRound(plot.bottom() - 3 * unit));
        QCOMPARE(img.pixel(maleFront), kFill.rgb());
        QCOMPARE(img.pixel(femaleFront), QColor(0xFF, 0xB3, 0xD9).rgb());
        // The left axis's labels stand at their heights on the front plane.
        int axisLabels = 0;
        for (QGraphicsItem *item : c.scene()->items()) {
            auto *text = dynamic_cast<QGraphicsTextItem *>(item);
            if (text && text->isVisible() && text->toPlainText() == QLatin1String("8")) {
                // The "8" label's centre must be within 3 pixels of the height of value 8.
                QVERIFY(qAbs(text->sceneBoundingRect().center().y() - (plot.bottom() - 8 * unit)) < 3);
                ++axisLabels;
            }
        }
        // Exactly one visible "8", so depth adds no second copy of the axis labels.
        QCOMPARE(axisLabels, 1);
        if (deep) {
            // Just above the female bar's front lies its top face.
            const QPoint topFace(femaleFront.x(), qRound(plot.bottom() - 4 * unit) - 3);
            QCOMPARE(img.pixel(topFace), depth::Top(QColor(0xFF, 0xB3, 0xD9)).rgb());
        }
    }
}

void TestChart::printedPageInPdf()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The check reads the PDF's text with pdftotext, so without that tool the test is skipped.
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed");
    TChart window, report;
    window.resize(1000, 600);
    TimeBands(window, 26);
    TimeBands(report, 26);
    // The window is in depth on page 2, and the report takes its page from the window.
    window.SetView3D(true);
    window.NextPage();
    report.SetPage(window.Page());

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("chart.pdf"));
    {
        QPdfWriter pdf(file);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
        QPainter p(&pdf);
        // A report draws in pixels at 96 dpi on a finer device.
        const qreal k = pdf.resolution() / 96.0;
        p.scale(k, k);
        report.Render(&p, QRectF(20, 60, 1000, 600));
        window.Render(&p, QRectF(20, 60, 1000, 600));
    }
    QProcess run;
    run.start(pdftotext, {file, QStringLiteral("-")});
    QVERIFY(run.waitForFinished(30000));
    const QString text = QString::fromUtf8(run.readAllStandardOutput());
    // Only page 2 may appear: the last name, the axis title and the legend, but no name from page
    // 1.
    QVERIFY2(text.contains(QStringLiteral("従業員26")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("【24 時間単位】")));
    QVERIFY(text.contains(QStringLiteral("勤務【開始】時間")));
    QVERIFY(!text.contains(QStringLiteral("従業員25")));
    QVERIFY(!text.contains(QStringLiteral("従業員1\n")));
    // Printing the window leaves its depth view on.
    QVERIFY(window.View3D());
}

void TestChart::renderKeepsSizesInAnyUnits()
{
    // A report that draws in millimetres gets the same picture as one in pixels.
    TChart c;
    TimeBands(c, 10);
    const QImage pixels = Flat(c, QSize(800, 450));
    QImage mm(800, 450, QImage::Format_RGB32);
    mm.fill(Qt::white);
    {
        QPainter p(&mm);
        // Device pixels per millimetre; the target rectangle is divided by it, so it still covers
        // 800 by 450 pixels.
        const qreal perMm = mm.logicalDpiX() / 25.4;
        p.scale(perMm, perMm);
        c.Render(&p, QRectF(0, 0, 800 / perMm, 450 / perMm));
    }
    int differ = 0;
    for (int y = 0; y < 450; ++y) {
        for (int x = 0; x < 800; ++x)
            differ += pixels.pixel(x, y) != mm.pixel(x, y);
    }
    // Allows up to 1799 of the 360000 pixels to differ.
    QVERIFY2(differ < 800 * 450 / 200, qPrintable(QString::number(differ)));
}

void TestChart::marksOverTheLines_data()
{
    QTest::addColumn<bool>("print");
    QTest::addColumn<bool>("deep");
    QTest::newRow("window") << false << false;
    QTest::newRow("window in depth") << false << true;
    QTest::newRow("print") << true << false;
}

// A line that leaves a point upwards runs through the place of its mark: the
// mark stands over it, whole, just above its point.
void TestChart::marksOverTheLines()
{
    QFETCH(bool, print);
    QFETCH(bool, deep);
    TChart c;
    c.resize(1000, 600);
    // Starts and ends alternate 6/22 and 18/5, so both lines climb from every other point and
    // cross between points.
    CrossingBands(c, {6, 22, 6, 22, 6, 22}, {18, 5, 18, 5, 18, 5});
    c.SetView3D(deep);
    const QImage img = print ? Flat(c, QSize(1000, 600)) : c.grab().toImage();
    const QList<TChart::TMark> marks = c.Marks();
    // Twelve marks: six positions for each of the two point series that CrossingBands gives marks.
    QCOMPARE(marks.size(), 12);
    for (const TChart::TMark &m : marks) {
        const double value = c.Series(m.series)->Value(m.position);
        QCOMPARE(m.text, QString::number(value));
        const QPointF at = c.PointAt(m.position, value);
        // Each mark lies above its point and no more than 20 pixels above it.
        QVERIFY(m.box.bottom() < at.y());
        QVERIFY(at.y() - m.box.bottom() < 20);
        // Shrunk by a pixel on each side, the mark's box holds no line pixel: the mark is drawn
        // over the line.
        QCOMPARE(CountLine(img, m.box.adjusted(1, 1, -1, -1)), 0);
        // More than 3 dark pixels show the text itself is drawn.
        QVERIFY2(CountDark(img, m.box.toAlignedRect()) > 3, qPrintable(m.text));
    }
}

// A bar of 0 has its mark "0" like every other bar.
void TestChart::zeroBarsMarked()
{
    TChart c;
    c.resize(800, 450);
    TSeriesStyle style{kEdge, kFill};
    style.marks = true;
    // Both series are marked; zero bars lie at 0,2 of the first series and 1,2 of the second.
    c.AddSeries(Kind::Bar, QStringLiteral("男性従業員"), style)->Fill({0, 3, 0}, {"a", "b", "c"});
    c.AddSeries(Kind::Bar, QStringLiteral("女性従業員"), style)->Fill({2, 0, 0}, {"a", "b", "c"});
    for (bool deep : {false, true}) {
        c.SetView3D(deep);
        const QImage img = c.grab().toImage();
        QStringList texts;
        for (const TChart::TMark &m : c.Marks()) {
            texts << m.text;
            QVERIFY(CountDark(img, m.box.toAlignedRect()) > 3);
            // A mark on a bar of 0 must not hang below the plot.
            QVERIFY(m.box.bottom() <= c.PlotArea().bottom());
        }
        // Marks come series by series, positions in order: 0, 3, 0 from the first, then 2, 0, 0.
        QCOMPARE(texts, QStringList({"0", "3", "0", "2", "0", "0"}));
    }
}

// A point at 0 sits on the plot's bottom edge: its marker shows whole, on
// screen and in print.
void TestChart::pointsAtZeroWhole()
{
    TChart c;
    c.resize(1000, 600);
    // At position 1 both points are 0, so the two markers sit on the bottom edge.
    CrossingBands(c, {9, 0, 9}, {18, 0, 18});
    for (bool print : {false, true}) {
        const QImage img = print ? Flat(c, QSize(1000, 600)) : c.grab().toImage();
        const QPointF at = c.PointAt(1, 0);
        // The end point's yellow marker lies over the start point's; its lower half is below the edge.
        const QPoint below(qRound(at.x()), qRound(at.y() + 2));
        // The pixel 2 below the point is still yellow, so the marker is not cut off at the edge.
        QCOMPARE(QColor(img.pixel(below)), QColor(Qt::yellow));
    }
}

void TestChart::linesStayOnTheirPage_data()
{
    QTest::addColumn<bool>("deep");
    QTest::newRow("flat") << false;
    QTest::newRow("depth") << true;
}

// The lines of a page end at its last point; they do not run on to the edge
// toward the next page's first point, nor in from the previous page's. (In
// depth a line's band reaches back to the right of its last point.)
void TestChart::linesStayOnTheirPage()
{
    QFETCH(bool, deep);
    TChart c;
    c.resize(1000, 600);
    QList<double> starts, ends;
    // Values zigzag between 21/3 and 4/20, so lines cross the whole plot height; 60 entries give
    // two full pages and one of 10.
    for (int i = 0; i < 60; ++i) {
        starts << (i % 2 ? 3 : 21);
        ends << (i % 2 ? 20 : 4);
    }
    CrossingBands(c, starts, ends);
    c.SetView3D(deep);
    for (int page : {1, 2}) {
        c.SetPage(page);
        const QImage img = c.grab().toImage();
        const QRectF plot = c.PlotArea();
        const qreal first = c.PositionX(c.FirstPosition());
        // The x of the page's 25th point, its last.
        const qreal last = c.PositionX(c.FirstPosition() + 24);
        // No line pixel between the plot's left edge and 7 pixels before the page's first point.
        QCOMPARE(CountLine(img, QRectF(plot.left(), plot.top(), first - plot.left() - 7, plot.height())), 0);
        if (!deep)
            QCOMPARE(CountLine(img, QRectF(last + 7, plot.top(), plot.right() - last - 7, plot.height())), 0);
        // Between the points the lines do run.
        QVERIFY(CountLine(img, QRectF(first + 8, plot.top(), last - first - 16, plot.height())) > 100);
    }
}

void TestChart::everyHourLabelled_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("deep");
    QTest::newRow("window") << QSize(1006, 640) << false;
    QTest::newRow("window in depth") << QSize(1006, 640) << true;
    // The low window in depth is 480 high rather than 420.
    QTest::newRow("low window") << QSize(900, 420) << false;
    QTest::newRow("low window in depth") << QSize(900, 480) << true;
}

// Each hour's grid line has its label, also where the plot is low.
void TestChart::everyHourLabelled()
{
    QFETCH(QSize, size);
    QFETCH(bool, deep);
    TChart c;
    c.resize(size);
    CrossingBands(c, {9, 10}, {18, 19});
    c.SetView3D(deep);
    // Draws the chart once at its own size before its scene is read.
    c.grab();
    QStringList all;
    // All 25 hours, from 24 down to 0.
    for (int h = 24; h >= 0; --h)
        all << QString::number(h);
    QCOMPARE(ShownAxisLabels(c), all);
    // And again after a print at another size.
    QImage img(800, 400, QImage::Format_RGB32);
    {
        QPainter p(&img);
        // A Render at another size in between; the next grab must bring back every hour's label.
        c.Render(&p, QRectF(0, 0, 800, 400));
    }
    c.grab();
    QCOMPARE(ShownAxisLabels(c), all);
}

TEST_MAIN(TestChart)
#include "tst_plot.moc"
