#pragma once
// A chart of the statistics windows and of their prints, on Qt Charts.
//
// Positions run along the bottom (a point's position is its index in its
// series) and may be paged; the label row under them is drawn here, one label
// per position as given, since names repeat. Bars of several series stand side
// by side per position. A pie orders its slices by value and marks each with
// its label and whole percentage. The depth view draws the oblique 3-D look;
// prints are always flat. Lines and points are drawn here too: a line joins
// the points of the page shown, a point on the plot's edge shows whole, and
// the value marks (a bar of 0 has its "0") stand over everything. Every grid
// line of the left axis keeps its label: their face is made smaller where the
// plot is low.
#include <QChartView>
#include <QColor>
#include <QList>
#include <QStringList>
#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
class QAbstractSeries;
class QBarSeries;
class QBarSet;
class QChart;
class QPieSeries;
class QValueAxis;
class QXYSeries;
QT_END_NAMESPACE

namespace plot {

enum class Kind { Points, Line, Bar, Pie };
enum class Marker { Square, Circle };

struct TSeriesStyle {
    TSeriesStyle(const QColor &c = Qt::red, const QColor &f = QColor()) : color(c), fill(f) {}
    QColor color;                    // line; outline of points and bars
    QColor fill;                     // inside of points and bars (invalid: color)
    Marker marker = Marker::Square;  // points
    qreal size = 9;                  // points, in pixels
    Qt::PenStyle pen = Qt::SolidLine;
    qreal width = 2;                 // lines, in pixels
    bool marks = false;              // value marks at points and bars
};

class TChart;

class TChartSeries {
public:
    // Replaces the whole content in one go; labels[i] belongs to values[i].
    void Fill(const QList<double> &values, const QStringList &labels);
    void Clear();

    Kind GetKind() const { return kind_; }
    QString Title() const { return title_; }
    const TSeriesStyle &Style() const { return style_; }
    int Count() const { return int(values_.size()); }
    double Value(int i) const { return values_.value(i); }
    QString Label(int i) const { return labels_.value(i); }
    // Pie only: the slices' marks in drawing order.
    QStringList Marks() const;

private:
    friend class TChart;
    TChartSeries(TChart *owner, Kind kind, const QString &title, const TSeriesStyle &style);
    void Push();

    TChart *owner_;
    Kind kind_;
    QString title_;
    TSeriesStyle style_;
    QList<double> values_;
    QStringList labels_;
    QXYSeries *xy_ = nullptr;
    QBarSet *set_ = nullptr;
    QPieSeries *pie_ = nullptr;
};

class TChart : public QChartView {
    Q_OBJECT
public:
    explicit TChart(QWidget *parent = nullptr, const QString &name = QString());
    ~TChart() override;

    // Series keep the order in which they are added; bars of one chart stand
    // side by side in that order.
    TChartSeries *AddSeries(Kind kind, const QString &title, const TSeriesStyle &style = {});
    TChartSeries *Series(int index) const;
    int SeriesCount() const { return int(series_.size()); }

    void SetTitle(const QString &title);            // empty: no title
    void SetLegend(Qt::Alignment where);            // Qt::Alignment(): no legend
    // A fixed left axis; without it the axis runs from 0 over the values.
    void SetLeftAxis(double min, double max, double step, const QString &title = QString());
    void SetBottomLabelAngle(int degrees);          // 0 or 90 (reading upwards)
    void SetBarWidthPercent(int percent);           // of a position, each bar
    void SetPanelColor(const QColor &color);        // around the plot
    void SetWallColor(const QColor &color);         // behind the plot or the pie
    QColor PanelColor() const { return panel_; }

    // Paging: page p shows the positions (p - 1) * n to p * n - 1.
    void SetPointsPerPage(int n);                   // 0: one page of all positions
    int Page() const { return page_; }              // from 1
    int PageCount() const;
    void SetPage(int page);                         // held between 1 and PageCount()
    void NextPage() { SetPage(page_ + 1); }
    void PreviousPage() { SetPage(page_ - 1); }
    int FirstPosition() const;
    int PositionsPerPage() const;
    int PositionCount() const;                      // the longest series
    // The label row of the page shown, one text per position that holds a point.
    QStringList PageLabels() const;

    void SetView3D(bool on);
    bool View3D() const { return view3D_; }
    void SetDepthPercent(int percent);

    // Draws the chart into `rect` of any painter (printer, PDF, image), flat,
    // on the page shown, with text at its point size on the device; the
    // window is left as it is.
    void Render(QPainter *painter, const QRectF &rect);

    // Where the series are drawn, in the chart's own pixels (front plane in depth).
    QRectF PlotArea() const;
    // The x of a position's centre, in the same pixels.
    qreal PositionX(int position) const;
    // Where a value of a position stands, in the same pixels.
    QPointF PointAt(double position, double value) const;

    // A value mark as drawn: its text in a box over the point or bar it
    // belongs to, above the lines and points of every series.
    struct TMark {
        int series = 0;
        int position = 0;
        QString text;
        QRectF box;  // chart pixels
    };
    // The marks of the page shown, series by series.
    QList<TMark> Marks() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class TChartSeries;
    class TBackdrop;
    class TForeground;

    void DataChanged();
    void UpdateAxes();
    void Relayout();
    void PaintBackdrop(QPainter &p);
    void PaintLabelRow(QPainter &p);
    void PaintDepth(QPainter &p);
    void PaintForeground(QPainter &p);
    void LayOut();
    bool FitAxisLabels();
    QFont MarkFont() const;
    void PaintPie(QPainter &p);
    QFont LabelFont() const;
    QString LabelAt(int position) const;
    void ApplyView();
    void ShowPie(QPieSeries *pie);
    QPointF Map(double x, double y) const;
    bool HasAxes() const { return axisX_ != nullptr; }

    std::vector<std::unique_ptr<TChartSeries>> series_;
    QValueAxis *axisX_ = nullptr;
    QValueAxis *axisY_ = nullptr;
    QBarSeries *bars_ = nullptr;
    TBackdrop *backdrop_ = nullptr;
    TForeground *foreground_ = nullptr;
    QFont axisFont_;  // the left axis's labels as set up; made smaller where they would not fit
    bool fixedY_ = false;
    double yMin_ = 0, yMax_ = 1, yStep_ = 1;
    QString yTitle_;
    int labelAngle_ = 0;
    int barPercent_ = 20;
    int perPage_ = 0;
    int page_ = 1;
    bool view3D_ = false;
    int depthPercent_ = 15;
    qreal labelRow_ = 0;
    QPointF offset_;
    bool wallSet_ = false;
    QColor panel_ = QColor(0xF0, 0xF0, 0xF0);
    QColor wall_ = Qt::white;
};

}  // namespace plot
