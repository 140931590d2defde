/*
 * Draws bar, line, point and pie charts on a QChartView. Qt lays out the axes, grid and legend and
 * draws flat bars, while the line, point and pie series are hidden and are painted by two graphics
 * items: one under the chart's items (z -1000) and one over them (z 1000). Between them they paint
 * the panel, the walls and bodies in depth, the label row, the pie, the lines, the points and the
 * value marks. A TChartSeries holds values and labels, pushes them into its Qt series and calls
 * DataChanged, which clamps the page, sizes the label row, sets the axes and relayouts. Paging
 * moves the x axis range over perPage_ positions, and Render lays the chart out flat at 96 dpi to
 * print it and then restores it.
 */
#include "platform/plot/Chart.h"

#include "platform/plot/PlotRules.h"
#include "platform/plot/Depth.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QScatterSeries>
#include <QValueAxis>
#include <QtMath>
#include <algorithm>

namespace plot {

namespace {

// Grid colour for the axes' grid lines and for the lines drawn on the walls in depth.
const QColor kGrid(0xC8, 0xC8, 0xC8);
// Chart margins; LayOut adds the label row's height to the bottom margin.
const QMargins kMargins(10, 10, 10, 10);
constexpr qreal kTickRoom = 6;      // between the plot's bottom edge and the label row
// Slices start at three o'clock, clockwise, so that the small ones at the end
// have their marks one under another on the right.
constexpr qreal kPieStart = 90;
constexpr qreal kRibbon = 0.35;     // depth of a line's band, of the chart's depth

// Colours that slices take one after another, in drawing order.
const QColor kSliceColors[] = {
    QColor(0xE8, 0x41, 0x3C), QColor(0x3D, 0xAA, 0x4A), QColor(0xF2, 0xC7, 0x2E), QColor(0x3B, 0x6F, 0xD6),
    QColor(0x9B, 0x59, 0xB6), QColor(0x1A, 0xBC, 0x9C), QColor(0xE6, 0x7E, 0x22), QColor(0x95, 0xA5, 0xA6),
    QColor(0xD3, 0x54, 0x93), QColor(0x2C, 0x3E, 0x50), QColor(0x8B, 0xC3, 0x4A), QColor(0x79, 0x55, 0x48)};

// Colours repeat after twelve slices: index 12 takes the first colour again.
QColor SliceColor(int i)
{
    return kSliceColors[i % int(std::size(kSliceColors))];
}

// A style without a valid fill colour fills with its line colour.
QColor FillOf(const TSeriesStyle &s)
{
    return s.fill.isValid() ? s.fill : s.color;
}

// Fonts in pixels, so that text drawn here keeps its size on a printer's painter.
QFont InPixels(QFont f)
{
    // Only a font sized in points is converted, at 96 pixels per inch, so 9 pt becomes 12 px; a
    // font already sized in pixels has no point size and is returned unchanged.
    if (f.pointSizeF() > 0)
        f.setPixelSize(qMax(1, qRound(f.pointSizeF() * 96.0 / 72.0)));
    return f;
}

}  // namespace

// Paints what lies behind the chart's own items: the panel, the plot's wall or
// the walls in depth with the series' bodies, the label row, and the pie.
class TChart::TBackdrop : public QGraphicsItem {
public:
    // Parented to the chart item, so it follows the chart and is deleted with it; z -1000 puts it
    // under the chart's own items.
    explicit TBackdrop(TChart *owner) : owner_(owner)
    {
        setParentItem(owner->chart());
        setZValue(-1000);
    }
    // Spans the whole chart so the owner can paint anywhere in it; Resized tells the scene that
    // these bounds change with the chart's size.
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), owner_->chart()->size()); }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override { owner_->PaintBackdrop(*p); }
    void Resized() { prepareGeometryChange(); }

private:
    TChart *owner_;
};

// Paints what lies over the chart's own items: the lines and points of the
// series (their fronts in depth) and the value marks, so that no line runs
// over a mark and a point at the plot's edge is drawn whole.
class TChart::TForeground : public QGraphicsItem {
public:
    // Parented to the chart like the backdrop; z 1000 puts lines, points and marks over the bars,
    // grid and axes Qt draws.
    explicit TForeground(TChart *owner) : owner_(owner)
    {
        setParentItem(owner->chart());
        setZValue(1000);
    }
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), owner_->chart()->size()); }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override { owner_->PaintForeground(*p); }
    void Resized() { prepareGeometryChange(); }

private:
    TChart *owner_;
};

// --- series -----------------------------------------------------------------

TChartSeries::TChartSeries(TChart *owner, Kind kind, const QString &title, const TSeriesStyle &style)
    : owner_(owner), kind_(kind), title_(title), style_(style)
{
}

// Replaces both lists, pushes them into the Qt series, then lets the owner recompute the page,
// label row, axes and layout.
void TChartSeries::Fill(const QList<double> &values, const QStringList &labels)
{
    values_ = values;
    labels_ = labels;
    Push();
    owner_->DataChanged();
}

void TChartSeries::Clear()
{
    Fill({}, {});
}

// Only a pie gives mark texts, taken from PieMarks; other kinds return an empty list.
QStringList TChartSeries::Marks() const
{
    QStringList texts;
    if (kind_ == Kind::Pie) {
        for (const TPieMark &m : PieMarks(values_, labels_))
            texts.append(m.text);
    }
    return texts;
}

// AddSeries sets whichever of xy_, set_ and pie_ matches the kind. Positions become the x values
// 0, 1, 2 and so on, so position i stands at x = i.
void TChartSeries::Push()
{
    if (xy_) {
        QList<QPointF> points;
        points.reserve(values_.size());
        for (int i = 0; i < values_.size(); ++i)
            points.append(QPointF(i, values_[i]));
        xy_->replace(points);
    } else if (set_) {
        // The bar set is emptied and refilled instead of being replaced, so it keeps its place
        // among the sets of the shared QBarSeries.
        set_->remove(0, set_->count());
        set_->append(values_);
    } else if (pie_) {
        // Slices are rebuilt from PieMarks rather than from the raw values; each takes its colour
        // by index, with a darker border.
        pie_->clear();
        QList<QPieSlice *> slices;
        const QList<TPieMark> marks = PieMarks(values_, labels_);
        for (int i = 0; i < marks.size(); ++i) {
            auto *slice = new QPieSlice(marks[i].text, marks[i].value);
            slice->setColor(SliceColor(i));
            slice->setBorderColor(SliceColor(i).darker(150));
            slices.append(slice);
        }
        pie_->append(slices);
        // ShowPie runs again over the rebuilt slices, setting the legend markers visible while the
        // pie itself stays hidden.
        owner_->ShowPie(pie_);
    }
}

// --- chart ------------------------------------------------------------------

TChart::TChart(QWidget *parent, const QString &name) : QChartView(parent)
{
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    QChart *c = chart();
    // No animation, so each change is laid out at once.
    c->setAnimationOptions(QChart::NoAnimation);
    // Qt's own backgrounds are off; the backdrop item paints the panel and the walls instead.
    c->setBackgroundVisible(false);
    c->setDropShadowEnabled(false);
    c->setPlotAreaBackgroundVisible(false);
    c->setMargins(kMargins);
    c->legend()->setAlignment(Qt::AlignTop);
    // The view's brush shows the panel colour around the chart item as well.
    setBackgroundBrush(panel_);
    // The paint items are made last, once the chart is set up; as children of the chart item they
    // are deleted with it.
    backdrop_ = new TBackdrop(this);
    foreground_ = new TForeground(this);
}

TChart::~TChart() = default;

TChartSeries *TChart::AddSeries(Kind kind, const QString &title, const TSeriesStyle &style)
{
    QChart *c = chart();
    auto s = std::unique_ptr<TChartSeries>(new TChartSeries(this, kind, title, style));
    // The first non-pie series creates both axes. The x axis shows no labels and has a tick every
    // 1 from 0, so each position gets a grid line, and PaintLabelRow draws the labels instead.
    if (kind != Kind::Pie && !axisX_) {
        axisX_ = new QValueAxis(this);
        axisX_->setLabelsVisible(false);
        axisX_->setTickType(QValueAxis::TicksDynamic);
        axisX_->setTickAnchor(0);
        axisX_->setTickInterval(1);
        axisX_->setGridLineColor(kGrid);
        axisY_ = new QValueAxis(this);
        axisY_->setTickType(QValueAxis::TicksDynamic);
        // %g drops trailing zeros, so 5 reads as 5 and not 5.000000.
        axisY_->setLabelFormat(QStringLiteral("%g"));
        axisY_->setTruncateLabels(false);
        axisY_->setGridLineColor(kGrid);
        axisY_->setTitleText(yTitle_);
        // The axis's first label face is kept, so FitAxisLabels always shrinks from it and never
        // from a face it has already shrunk.
        axisFont_ = axisY_->labelsFont();
        c->addAxis(axisX_, Qt::AlignBottom);
        c->addAxis(axisY_, Qt::AlignLeft);
    }
    switch (kind) {
    case Kind::Points:
    case Kind::Line: {
        QXYSeries *xy;
        if (kind == Kind::Points) {
            auto *sc = new QScatterSeries;
            xy = sc;
            c->addSeries(sc);
            sc->setMarkerShape(style.marker == Marker::Circle ? QScatterSeries::MarkerShapeCircle
                                                            : QScatterSeries::MarkerShapeRectangle);
            sc->setMarkerSize(style.size);
            sc->setColor(FillOf(style));
            sc->setBorderColor(style.color);
        } else {
            xy = new QLineSeries;
            c->addSeries(xy);
            xy->setPen(QPen(style.color, style.width, style.pen));
        }
        xy->setName(title);
        xy->attachAxis(axisX_);
        xy->attachAxis(axisY_);
        // Drawn here over everything else, whole at the plot's edges and
        // within the page; the series stays for the legend.
        xy->setVisible(false);
        // The legend markers are set visible again after the series is hidden, so the legend still
        // names the series.
        for (QLegendMarker *m : c->legend()->markers(xy))
            m->setVisible(true);
        s->xy_ = xy;
        break;
    }
    // All bar series share one QBarSeries, one QBarSet each, so their bars stand side by side at
    // each position.
    case Kind::Bar: {
        if (!bars_) {
            bars_ = new QBarSeries;
            c->addSeries(bars_);
            bars_->attachAxis(axisX_);
            bars_->attachAxis(axisY_);
        }
        auto *set = new QBarSet(title);
        bars_->append(set);
        set->setColor(FillOf(style));
        set->setBorderColor(style.color);
        // The width is of the whole group of bars at a position. Multiplying by the set count
        // gives each set barPercent_ of a position, capped at one position: at 40% with two sets
        // the group is 0.8 wide and each bar 0.4.
        bars_->setBarWidth(std::min(1.0, barPercent_ / 100.0 * bars_->count()));
        s->set_ = set;
        break;
    }
    case Kind::Pie: {
        auto *pie = new QPieSeries;
        pie->setName(title);
        c->addSeries(pie);
        ShowPie(pie);
        s->pie_ = pie;
        break;
    }
    }
    series_.push_back(std::move(s));
    // Called after the series is stored, so it counts toward the positions, the label row and the
    // y range.
    DataChanged();
    return series_.back().get();
}

TChartSeries *TChart::Series(int index) const
{
    // Null for an index outside 0 to SeriesCount() - 1.
    return index >= 0 && index < SeriesCount() ? series_[size_t(index)].get() : nullptr;
}

void TChart::SetTitle(const QString &title)
{
    chart()->setTitle(title);
    Relayout();
}

void TChart::SetLegend(Qt::Alignment where)
{
    QLegend *legend = chart()->legend();
    // An empty alignment hides the legend and leaves its last alignment as it was.
    legend->setVisible(where != Qt::Alignment());
    if (where != Qt::Alignment())
        legend->setAlignment(where);
    Relayout();
}

// Fixes the y axis: from now on UpdateAxes keeps this range and step instead of deriving them from
// the values.
void TChart::SetLeftAxis(double min, double max, double step, const QString &title)
{
    fixedY_ = true;
    yMin_ = min;
    yMax_ = max;
    yStep_ = step;
    yTitle_ = title;
    if (axisY_)
        axisY_->setTitleText(title);
    DataChanged();
}

void TChart::SetBottomLabelAngle(int degrees)
{
    labelAngle_ = degrees;
    DataChanged();
}

void TChart::SetBarWidthPercent(int percent)
{
    barPercent_ = percent;
    if (bars_)
        bars_->setBarWidth(std::min(1.0, barPercent_ / 100.0 * bars_->count()));
    backdrop_->update();
    foreground_->update();
}

void TChart::SetPanelColor(const QColor &color)
{
    panel_ = color;
    setBackgroundBrush(color);
    backdrop_->update();
}

void TChart::SetWallColor(const QColor &color)
{
    wall_ = color;
    wallSet_ = true;
    backdrop_->update();
}

void TChart::SetPointsPerPage(int n)
{
    // Zero or a negative count means no paging, so PositionsPerPage puts every position on one
    // page.
    perPage_ = std::max(0, n);
    DataChanged();
}

// The longest non-pie series sets the number of positions; pies have none.
int TChart::PositionCount() const
{
    int n = 0;
    for (const auto &s : series_) {
        if (s->kind_ != Kind::Pie)
            n = std::max(n, s->Count());
    }
    return n;
}

int TChart::PageCount() const
{
    return plot::PageCount(PositionCount(), perPage_);
}

void TChart::SetPage(int page)
{
    // Nothing is redrawn when the clamped page is the one already shown.
    const int p = ClampPage(page, PositionCount(), perPage_);
    if (p == page_)
        return;
    page_ = p;
    UpdateAxes();
    backdrop_->update();
    foreground_->update();
}

int TChart::FirstPosition() const
{
    // Pages count from 1: with 10 a page, page 3 starts at position 20.
    return perPage_ > 0 ? (page_ - 1) * perPage_ : 0;
}

int TChart::PositionsPerPage() const
{
    // Without paging all positions make one page, and at least 1, so the x range and the label
    // slots never divide by zero.
    return perPage_ > 0 ? perPage_ : std::max(1, PositionCount());
}

QString TChart::LabelAt(int position) const
{
    for (const auto &s : series_) {
        // Labels come from the first non-pie series long enough to reach the position.
        if (s->kind_ != Kind::Pie && position < s->Count())
            return s->Label(position);
    }
    return QString();
}

QStringList TChart::PageLabels() const
{
    QStringList labels;
    const int first = FirstPosition();
    // The last page can be short: with 25 positions and 10 a page, page 3 shows positions 20 to
    // 24.
    const int end = std::min(first + PositionsPerPage(), PositionCount());
    for (int i = first; i < end; ++i)
        labels.append(LabelAt(i));
    return labels;
}

void TChart::SetView3D(bool on)
{
    if (view3D_ == on)
        return;
    view3D_ = on;
    ApplyView();
}

void TChart::SetDepthPercent(int percent)
{
    depthPercent_ = percent;
    Relayout();
}

void TChart::ApplyView()
{
    if (axisX_) {
        // Grid lines are hidden in depth, where PaintBackdrop draws them on the walls instead.
        axisX_->setGridLineVisible(!view3D_);
        axisY_->setGridLineVisible(!view3D_);
    }
    Relayout();
}

void TChart::ShowPie(QPieSeries *pie)
{
    // The pie is drawn here, where its marks can be kept apart; the series
    // stays for the legend, which names the slices.
    pie->setVisible(false);
    for (QLegendMarker *m : chart()->legend()->markers(pie))
        m->setVisible(true);
}

QFont TChart::LabelFont() const
{
    // Uses the y axis's first label face once the axes exist, otherwise the chart's font, in
    // pixels either way.
    return InPixels(axisY_ ? axisFont_ : chart()->font());
}

QFont TChart::MarkFont() const
{
    return LabelFont();
}

void TChart::DataChanged()
{
    // The page is clamped first, because the position count may have shrunk.
    page_ = ClampPage(page_, PositionCount(), perPage_);
    labelRow_ = 0;
    if (HasAxes()) {
        const QFontMetricsF fm(LabelFont());
        // Upright labels need one text line plus the tick room.
        labelRow_ = fm.height() + kTickRoom;
        // Turned labels need room for the widest label, at most 160 px: a 200 px label gives at
        // least 160 + 6 + 4 = 170 px.
        if (labelAngle_ != 0) {
            qreal widest = 0;
            for (const auto &s : series_) {
                if (s->kind_ != Kind::Pie) {
                    for (const QString &l : s->labels_)
                        widest = std::max(widest, fm.horizontalAdvance(l));
                }
            }
            // Long names are cut short rather than squeezing the plot away.
            labelRow_ = std::max(labelRow_, std::min(widest, 160.0) + kTickRoom + 4);
        }
    }
    UpdateAxes();
    Relayout();
}

void TChart::UpdateAxes()
{
    if (!HasAxes())
        return;
    const int first = FirstPosition();
    // Each position sits on a whole x value with half a position of room on either side: page 1
    // with 10 a page runs from -0.5 to 9.5.
    axisX_->setRange(first - 0.5, first + PositionsPerPage() - 0.5);
    if (!fixedY_) {
        // The largest value across the non-pie series starts at 0, so negative values never lower
        // it; CountAxis turns it into a range and step.
        double largest = 0;
        for (const auto &s : series_) {
            if (s->kind_ != Kind::Pie) {
                for (double v : s->values_)
                    largest = std::max(largest, v);
            }
        }
        const TAxisRange r = CountAxis(largest);
        yMin_ = r.min;
        yMax_ = r.max;
        yStep_ = r.step;
    }
    // An emptied chart's axis runs from 0 to 1 by 1: a range of thousands set
    // before its step would first be laid out with a label for every unit.
    if (StepBeforeRange({axisY_->min(), axisY_->max(), axisY_->tickInterval()}, {yMin_, yMax_, yStep_})) {
        axisY_->setTickAnchor(yMin_);
        axisY_->setTickInterval(yStep_);
        axisY_->setRange(yMin_, yMax_);
    } else {
        axisY_->setRange(yMin_, yMax_);
        axisY_->setTickAnchor(yMin_);
        axisY_->setTickInterval(yStep_);
    }
}

void TChart::Relayout()
{
    LayOut();
    // The face of the left axis's labels changes the plot's height a little
    // (the end labels reach over its edges), so it is fitted again on the new
    // plot until it stays.
    for (int k = 0; k < 3 && FitAxisLabels(); ++k)
        LayOut();
    // After the first layout at most three refits follow, stopping once the face no longer
    // changes; then the paint items take the new bounds and repaint.
    backdrop_->Resized();
    backdrop_->update();
    foreground_->Resized();
    foreground_->update();
}

bool TChart::FitAxisLabels()
{
    if (!HasAxes() || !(yStep_ > 0))
        return false;
    // The number of grid intervals: 0 to 24 by 1 gives 24.
    const int steps = qRound((yMax_ - yMin_) / yStep_);
    if (steps <= 0)
        return false;
    // The axis leaves out every label that would touch the one below it, so
    // the face is made small enough for one label a step (the hours of a day
    // on a low plot): every grid line keeps its label.
    const qreal room = PlotArea().height() / steps;
    QFont f = InPixels(axisFont_);
    // Shrinks one pixel at a time, down to 7 px at least, until a line plus 3 px fits one step: a
    // room of 15 px allows a face whose line is at most 12 px high.
    while (f.pixelSize() > 7 && QFontMetricsF(f).height() + 3 > room)
        f.setPixelSize(f.pixelSize() - 1);
    // Returns false when the face is already set, which ends Relayout's loop.
    if (f == axisY_->labelsFont())
        return false;
    axisY_->setLabelsFont(f);
    return true;
}

void TChart::LayOut()
{
    QChart *c = chart();
    QMargins m = kMargins;
    // The label row is drawn below the plot, in room taken from the bottom margin.
    if (HasAxes())
        m.setBottom(m.bottom() + qCeil(labelRow_));
    c->setMargins(m);
    // An empty plot area hands the sizing back to the layout, dropping any area set for depth by
    // an earlier pass.
    c->setPlotArea(QRectF());
    // The chart's layout does not always notice a new plot area by itself.
    c->layout()->invalidate();
    c->layout()->activate();
    offset_ = QPointF();
    if (view3D_) {
        const QRectF a = c->plotArea();
        // The depth is depthPercent_ of the plot's shorter side and runs up and to the right: 20%
        // of a 300 by 200 plot is 40 px, an offset of (40, -40).
        const qreal d = depthPercent_ / 100.0 * std::min(a.width(), a.height());
        offset_ = QPointF(d, -d);
        if (HasAxes()) {
            // With axes the plot shrinks by the depth at its top and right, so the back wall fits
            // in the room the flat plot had.
            c->setPlotArea(a.adjusted(0, d, -d, 0));
            c->layout()->invalidate();
            c->layout()->activate();
        }
    }
}

void TChart::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    Relayout();
}

QRectF TChart::PlotArea() const
{
    return chart()->plotArea();
}

// Maps by the x axis's current range and the y range held here: with x from -0.5 to 9.5 on a 500
// px wide plot, position 0 lands 25 px from its left edge.
QPointF TChart::Map(double x, double y) const
{
    const QRectF plot = PlotArea();
    const double x0 = axisX_->min(), x1 = axisX_->max();
    return QPointF(plot.left() + (x - x0) / (x1 - x0) * plot.width(),
                   plot.bottom() - (y - yMin_) / (yMax_ - yMin_) * plot.height());
}

qreal TChart::PositionX(int position) const
{
    return HasAxes() ? Map(position, yMin_).x() : 0;
}

QPointF TChart::PointAt(double position, double value) const
{
    return HasAxes() ? Map(position, value) : QPointF();
}

QList<TChart::TMark> TChart::Marks() const
{
    QList<TMark> marks;
    if (!HasAxes())
        return marks;
    const QFontMetricsF fm(MarkFont());
    const int first = FirstPosition();
    const int last = first + PositionsPerPage() - 1;
    // A mark stands over what it marks: its box's foot a little above the
    // point's marker or the bar's top (their tops in depth).
    auto place = [&](int series, int i, double value, qreal x, qreal top) {
        TMark m;
        m.series = series;
        m.position = i;
        m.text = QString::number(value);
        const qreal w = fm.horizontalAdvance(m.text) + 4;
        const qreal h = fm.height();
        // The box is 4 px wider than the text, and its foot is 2 px above the given top.
        m.box = QRectF(x - w / 2, top - 2 - h, w, h);
        marks.append(m);
    };
    const int sets = bars_ ? bars_->count() : 0;
    const qreal width = bars_ ? bars_->barWidth() : 0;
    int bar = 0;
    for (int k = 0; k < SeriesCount(); ++k) {
        const TChartSeries &s = *series_[size_t(k)];
        if (s.kind_ == Kind::Bar) {
            if (s.style_.marks) {
                for (int i = first; i <= std::min(last, s.Count() - 1); ++i) {
                    // Bar j of a position spans width/sets from the group's left edge at i -
                    // width/2: with width 0.8 and two sets, the second bar at position 3 runs from
                    // 3.0 to 3.4.
                    const qreal left = i - width / 2 + bar * width / sets;
                    const QPointF top = Map(left + width / sets / 2, s.values_[i]);
                    // In depth the mark moves to the bar's top face: half the depth to the right
                    // and the full depth up.
                    place(k, i, s.values_[i], top.x() + offset_.x() / 2, top.y() + offset_.y());
                }
            }
            // bar counts only bar series, in the order they were added, which matches their order
            // in the shared QBarSeries.
            ++bar;
        } else if (s.kind_ == Kind::Points && s.style_.marks) {
            const qreal size = s.style_.size;
            // In depth a point's body rises by 0.6 of its size, as PaintDepth draws it, so the
            // mark sits above that body.
            const qreal rise = view3D_ ? size * 0.6 : 0;
            for (int i = first; i <= std::min(last, s.Count() - 1); ++i) {
                const QPointF c = Map(i, s.values_[i]);
                place(k, i, s.values_[i], c.x() + rise / 2, c.y() - size / 2 - rise);
            }
        }
    }
    return marks;
}

void TChart::Render(QPainter *painter, const QRectF &rect)
{
    // The chart is laid out in pixels at 96 dpi over the rectangle's size on
    // the device, so that its text keeps its size on paper whatever units the
    // painter works in.
    const QTransform t = painter->deviceTransform();
    const int dpi = painter->device()->logicalDpiX();
    // k converts device units to 96-dpi pixels. At 600 dpi with no extra scale k is 0.16, so a
    // rectangle 4800 device pixels wide is laid out 768 px wide and scaled back up by render.
    const qreal k = dpi > 0 ? std::hypot(t.m11(), t.m12()) * 96.0 / dpi : 1.0;
    const QSizeF size = rect.size() * k;

    QChart *c = chart();
    const QSizeF oldSize = c->size();
    const bool was3D = view3D_;
    // Prints are always flat: depth is off for the layout and is restored afterwards together with
    // the old size.
    view3D_ = false;
    ApplyView();
    c->resize(size);
    Relayout();
    // The chart's area of the new size is stretched over the target rectangle, so the painter's
    // units do not matter.
    scene()->render(painter, rect, QRectF(c->pos(), size), Qt::IgnoreAspectRatio);
    view3D_ = was3D;
    c->resize(oldSize);
    // ApplyView lays the chart out again at its old size and in its old view.
    ApplyView();
}

// --- painting ---------------------------------------------------------------

void TChart::PaintBackdrop(QPainter &p)
{
    p.fillRect(QRectF(QPointF(0, 0), chart()->size()), panel_);
    const QRectF plot = PlotArea();
    if (HasAxes()) {
        if (view3D_) {
            QList<qreal> ys, xs;
            // One wall line a step from yMin_ to yMax_; the tiny tolerance keeps the top line when
            // sums of the step round just past the end, as 0 to 1 by 0.1 can.
            for (double v = yMin_; v <= yMax_ + yStep_ / 1e6; v += yStep_)
                ys.append(Map(0, v).y());
            const int first = FirstPosition();
            // One upright line a position on the page, at the position's centre.
            for (int i = first; i < first + PositionsPerPage(); ++i)
                xs.append(PositionX(i));
            depth::Walls(p, plot, offset_, wall_, ys, xs, QPen(kGrid, 0));
            PaintDepth(p);
        } else {
            // Flat, the wall fills the plot, and the axes draw the grid over it.
            p.fillRect(plot, wall_);
        }
        PaintLabelRow(p);
    } else {
        // Without axes the wall is painted only once a colour has been set.
        if (wallSet_)
            p.fillRect(plot, wall_);
        PaintPie(p);
    }
}

void TChart::PaintLabelRow(QPainter &p)
{
    const QStringList labels = PageLabels();
    if (labels.isEmpty())
        return;
    const QFont font = LabelFont();
    const QFontMetricsF fm(font);
    const QRectF plot = PlotArea();
    const qreal top = plot.bottom() + kTickRoom;
    // Each upright label gets one position's width, centred on its position.
    const qreal slot = plot.width() / PositionsPerPage();
    p.save();
    p.setFont(font);
    p.setPen(Qt::black);
    for (int k = 0; k < labels.size(); ++k) {
        const qreal x = PositionX(FirstPosition() + k);
        if (labelAngle_ != 0) {
            // Turned labels run upward from just below the plot, right-aligned so they end at the
            // plot, and are cut to the row's length less its padding.
            const qreal length = labelRow_ - kTickRoom - 4;
            p.save();
            p.translate(x, top);
            p.rotate(-90);
            p.drawText(QRectF(-length, -fm.height() / 2, length, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                       fm.elidedText(labels[k], Qt::ElideRight, length));
            p.restore();
        } else {
            p.drawText(QRectF(x - slot / 2, top, slot, fm.height()), Qt::AlignHCenter | Qt::AlignTop,
                       fm.elidedText(labels[k], Qt::ElideRight, slot));
        }
    }
    p.restore();
}

void TChart::PaintDepth(QPainter &p)
{
    const QRectF plot = PlotArea();
    const QRectF back = plot.translated(offset_);
    // The clip is the plot's front face together with the band out to the back rectangle, so the
    // bands and bars stay inside the box drawn in depth.
    p.save();
    p.setClipRegion(QRegion(QPolygonF({plot.bottomLeft(), plot.topLeft(), back.topLeft(), back.topRight(),
                                       back.bottomRight(), plot.bottomRight()})
                                .toPolygon()));
    const int first = FirstPosition();
    const int last = first + PositionsPerPage() - 1;
    // Farthest first: the line bands, then the bars, then the point bodies.
    // A line joins the points of the page shown; it does not run on toward
    // the next page's first point.
    for (const auto &s : series_) {
        if (s->kind_ != Kind::Line || s->Count() == 0)
            continue;
        QPolygonF line;
        for (int i = first; i <= std::min(last, s->Count() - 1); ++i)
            line.append(Map(i, s->values_[i]));
        // Bands are kRibbon of the chart's depth: a depth of 40 px gives bands 14 px deep.
        depth::Ribbon(p, line, offset_ * kRibbon, s->style_.color);
    }
    if (bars_) {
        const int sets = bars_->count();
        const qreal width = bars_->barWidth();
        // By position, then by set, so at each position the bars are drawn left to right and the
        // bars of later positions over those of earlier ones.
        for (int i = first; i <= last; ++i) {
            int j = 0;
            for (const auto &s : series_) {
                if (s->kind_ != Kind::Bar)
                    continue;
                if (i < s->Count()) {
                    const qreal left = i - width / 2 + j * width / sets;
                    // The front face runs from the value down to yMin_, so a bar stands on the
                    // axis's lower end.
                    const QRectF front(Map(left, s->values_[i]), Map(left + width / sets, yMin_));
                    depth::Box(p, front, offset_, FillOf(s->style_), s->style_.color);
                }
                ++j;
            }
        }
    }
    // Point bodies are drawn whole, also at the plot's bottom edge.
    p.restore();
    for (const auto &s : series_) {
        if (s->kind_ != Kind::Points)
            continue;
        const qreal size = s->style_.size;
        // Point bodies take their own depth, 0.6 of their size, whatever the chart's depth.
        const QPointF off(size * 0.6, -size * 0.6);
        for (int i = first; i <= std::min(last, s->Count() - 1); ++i) {
            const QPointF c = Map(i, s->values_[i]);
            const QRectF front(c.x() - size / 2, c.y() - size / 2, size, size);
            if (s->style_.marker == Marker::Circle)
                depth::Cylinder(p, front, off, FillOf(s->style_), s->style_.color);
            else
                depth::Box(p, front, off, FillOf(s->style_), s->style_.color);
        }
    }
}

void TChart::PaintForeground(QPainter &p)
{
    if (!HasAxes())
        return;
    const int first = FirstPosition();
    const int last = first + PositionsPerPage() - 1;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The lines of the page shown, then the points over them.
    for (const auto &s : series_) {
        if (s->kind_ != Kind::Line)
            continue;
        QPolygonF line;
        for (int i = first; i <= std::min(last, s->Count() - 1); ++i)
            line.append(Map(i, s->values_[i]));
        // Round caps and joins keep thick lines smooth at each point.
        p.setPen(QPen(s->style_.color, s->style_.width, s->style_.pen, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(line);
    }
    for (const auto &s : series_) {
        if (s->kind_ != Kind::Points)
            continue;
        const qreal size = s->style_.size;
        p.setPen(QPen(s->style_.color, 1));
        p.setBrush(FillOf(s->style_));
        for (int i = first; i <= std::min(last, s->Count() - 1); ++i) {
            const QPointF c = Map(i, s->values_[i]);
            const QRectF front(c.x() - size / 2, c.y() - size / 2, size, size);
            if (s->style_.marker == Marker::Circle)
                p.drawEllipse(front);
            else
                p.drawRect(front);
        }
    }
    // The marks last, each on its own ground, so that they read over anything.
    p.setFont(MarkFont());
    // Marks are computed afresh on each paint, from the page and layout of that moment.
    for (const TMark &m : Marks()) {
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0));
        p.setBrush(Qt::white);
        p.drawRect(m.box);
        p.setPen(Qt::black);
        p.drawText(m.box, Qt::AlignCenter, m.text);
    }
    p.restore();
}

void TChart::PaintPie(QPainter &p)
{
    const TChartSeries *pie = nullptr;
    for (const auto &s : series_) {
        if (s->kind_ == Kind::Pie) {
            pie = s.get();
            break;
        }
    }
    if (!pie)
        return;
    const QList<TPieMark> marks = PieMarks(pie->values_, pie->labels_);
    if (marks.isEmpty())
        return;
    double sum = 0;
    for (const TPieMark &m : marks)
        sum += m.value;

    const QFont font = LabelFont();
    const QFontMetricsF fm(font);
    qreal widest = 0;
    for (const TPieMark &m : marks)
        widest = std::max(widest, fm.horizontalAdvance(m.text));
    const QRectF plot = PlotArea();
    // In depth the pie is tilted back, so that its face reads as an ellipse
    // over its rim.
    const qreal flat = view3D_ ? 0.55 : 1.0, rimRatio = view3D_ ? 0.22 : 0.0;
    // The radius leaves room for the widest mark plus 24 px on each side, and fits face and rim
    // into 70% of the plot's height: in depth the pie's height is 2 × 0.55 + 0.22 = 1.32 times the
    // radius. It is never under 5 px.
    const qreal room = std::max(10.0, plot.width() / 2 - widest - 24);
    const qreal rx = std::max(5.0, std::min(room, 0.7 * plot.height() / (2 * flat + rimRatio)));
    const qreal ry = rx * flat, rim = rx * rimRatio;
    const QPointF c = plot.center();
    // top is the pie's upper face, placed so that face and rim together are centred on the plot.
    const QRectF top(c.x() - rx, c.y() - (2 * ry + rim) / 2, 2 * rx, 2 * ry);

    QList<depth::TSlice> slices;
    // Each slice's angle is its share of 360 degrees: values 1 and 3 give 90 and 270.
    for (int i = 0; i < marks.size(); ++i)
        slices.append({360.0 * marks[i].value / sum, SliceColor(i)});
    depth::Pie(p, top, rim, kPieStart, slices);

    // Marks stand beside the pie, right or left of it, moved apart where
    // small slices would put them on top of each other.
    struct TPlaced {
        QPointF rim, elbow;
        qreal y;
        bool right;
        QString text;
    };
    QList<TPlaced> placed;
    qreal from = kPieStart;
    // outer lies 14 px outside the face, flattened in height like it, and each mark's line bends
    // there.
    const QRectF outer = top.adjusted(-14, -14 * flat, 14, 14 * flat);
    for (int i = 0; i < marks.size(); ++i) {
        const qreal mid = from + slices[i].degrees / 2;
        from += slices[i].degrees;
        const qreal m = std::fmod(mid, 360.0);
        // Middles strictly between 90 and 270 degrees start and bend lower by the rim's height,
        // which is zero when flat.
        const qreal drop = (m > 90 && m < 270) ? rim : 0;
        const QPointF b = depth::PieRim(outer, mid) + QPointF(0, drop);
        // A mark goes to the right side when the sine of its middle angle is not negative.
        placed.append({depth::PieRim(top, mid) + QPointF(0, drop), b, b.y(), std::sin(qDegreesToRadians(mid)) >= 0,
                       marks[i].text});
    }
    const qreal line = fm.height();
    for (bool right : {true, false}) {
        QList<TPlaced *> side;
        for (TPlaced &t : placed) {
            if (t.right == right)
                side.append(&t);
        }
        std::sort(side.begin(), side.end(), [](const TPlaced *a, const TPlaced *b) { return a->y < b->y; });
        // Sorted by height, each mark on a side is pushed down to at least one line below the one
        // above it: with 14 px lines, marks at 100, 105 and 108 end at 100, 114 and 128.
        for (int k = 1; k < side.size(); ++k)
            side[k]->y = std::max(side[k]->y, side[k - 1]->y + line);
        // When the lowest mark's lower half-line passes the chart's bottom, the whole side moves
        // up by the excess.
        const qreal overflow = side.isEmpty() ? 0 : side.last()->y + line / 2 - chart()->size().height();
        if (overflow > 0) {
            for (TPlaced *t : side)
                t->y -= overflow;
        }
    }
    p.save();
    p.setFont(font);
    p.setPen(QPen(Qt::black, 0));
    for (const TPlaced &t : placed) {
        // Each line runs from the rim to the bend, then 6 px sideways at the mark's height, and
        // the text starts 2 px beyond its end.
        const QPointF end(t.elbow.x() + (t.right ? 6 : -6), t.y);
        p.drawPolyline(QPolygonF({t.rim, t.elbow, end}));
        const qreal w = fm.horizontalAdvance(t.text) + 2;
        const QRectF box(t.right ? end.x() + 2 : end.x() - 2 - w, t.y - line / 2, w, line);
        p.drawText(box, Qt::AlignVCenter | (t.right ? Qt::AlignLeft : Qt::AlignRight), t.text);
    }
    p.restore();
}

}  // namespace plot
