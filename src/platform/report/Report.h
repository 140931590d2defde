#pragma once
// Banded reports: a page in millimetres, bands (title, page header, column
// header, detail, summary, page footer) holding labels, data fields, system
// data, shapes and chart areas, printed straight to the chosen printer.
//
// A report window describes its layout as data (a Layout) and binds its hooks
// to a Report. One Report serves every run; each run starts at page 1.
//
// The order of one run:
//   BeforePrint(goAhead)            - goAhead false: nothing prints
//   first need-data                 - before the first page header, so the
//                                     header can print what the hook set
//   page 1: StartPage, page items, page header (option), title, column header
//   per detail: [page break when it does not fit: footer, new page, StartPage,
//               page items, page header, column header], detail, next need-data
//   summary (on a new page when it does not fit), the last page footer (option)
//   AfterPrint
// Page fit is decided in whole micrometres, so a band that misses its room by
// 0.03 mm moves to the next page and one that fits exactly stays.
#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QFont;
class QPainter;
class QPagedPaintDevice;

namespace db {
class TTable;
}

namespace report {

class Canvas;

// Report pixels (1/96 inch) in millimetres, for layouts given in pixels.
constexpr double Px(double px) { return px * 25.4 / 96.0; }

struct Paper {
    QString name;
    double width;   // mm, portrait
    double height;  // mm, portrait
};
// The paper sizes of the prints (B4 is 250 x 354 mm here).
Paper A4();
Paper B4();

enum class Orientation { Portrait, Landscape };

struct PageSetup {
    Paper paper = A4();
    Orientation orientation = Orientation::Portrait;
    QMarginsF margins{10, 10, 10, 10};  // mm: left, top, right, bottom
    double Width() const;               // as printed, mm
    double Height() const;
};

// Faces are the names the program asks for; the font substitutions map them.
// The message of a print that failed while it ran.
QString RunErrorText();

QString Gothic();  // ＭＳ Ｐゴシック
QString Mincho();  // ＭＳ Ｐ明朝
// The fixed-pitch faces, where a text lines up in columns of characters: a
// full-width character takes exactly two half-width ones.
QString GothicFixed();  // ＭＳ ゴシック
QString MinchoFixed();  // ＭＳ 明朝
// The installed families a face is drawn with, best first; empty when none of
// them is installed (the font substitutions then decide). Prints use faces
// whose PDF text maps back to its characters, whatever the session's language.
QStringList FamiliesOf(const QString &face);

struct FontLook {
    QString face = Gothic();
    double size = 8;  // points
    bool bold = false;
    bool underline = false;
    QColor colour = Qt::black;
    bool operator==(const FontLook &o) const = default;
};

size_t qHash(const FontLook &f, size_t seed = 0);

enum class Align { Left, Centre, Right };
enum class PenStyle { Solid, Dotted };
enum class SysKind { PageNumber, Date, Time, DateTime };
enum class ItemKind { Label, DataField, SysData, HLine, VLine, Rect, Chart };

// Draws a chart into a rectangle of the page, in the painter's device pixels.
using ChartPainter = std::function<void(QPainter &painter, const QRectF &deviceRect)>;
// Receives the text about to print and leaves the text that prints.
using PrintHook = std::function<void(QString &text)>;

// One control of a band or of the page. Positions in mm from the top-left
// corner of its band (or, for page items, of the paper).
struct Item {
    ItemKind kind = ItemKind::Label;
    QString name;
    double x = 0, y = 0;
    double width = 0;   // text items: design width (the box an auto-size label is anchored in)
    double height = 0;  // text items: 0 = one line of the font
    QString text;       // caption of a label, field name of a data field, prefix of system data
    FontLook font;
    Align align = Align::Left;
    bool autoSize = true;  // text items: the box takes the width of the text
    bool wordWrap = false;
    // Auto-size text items: the widest the text may print, mm (0 = no bound).
    // The substituted faces run wider than the ones the places were chosen
    // for; a text that would cross into the next cell is condensed to fit.
    double room = 0;
    // Text items: the depth below the item's top that the text's ink must keep
    // within, mm (0 = no bound). The ink is centred in it, and a text whose ink
    // is deeper is drawn at the size that fills it: the substituted faces'
    // brackets reach further under the line than the places were chosen for.
    double inkRoom = 0;
    std::optional<QColor> ground;  // filled ground; none = transparent
    SysKind sys = SysKind::PageNumber;
    double penPx = 1;              // shapes: pen width in report pixels; 0 = no outline
    PenStyle pen = PenStyle::Solid;
    std::optional<QColor> fill;    // rectangles
    db::TTable *table = nullptr;   // data fields: null = the report's data set

    // Builder steps for layouts written as data.
    Item &Face(const QString &face, double size);
    Item &Size(double size);
    Item &Bold();
    Item &Underline();
    Item &Colour(const QColor &c);
    Item &Ground(const QColor &c);
    // A fixed box of the given width (and height); text aligned in it, clipped
    // to it, and condensed to keep clear of its edges when it is wider.
    Item &Box(double w, Align a = Align::Left, double h = 0);
    // Auto-size anchored in a design box: Centre keeps the text centred on it.
    Item &Anchor(double w, Align a);
    Item &Wrap();
    Item &Room(double w);
    Item &InkRoom(double h);
    Item &Dotted();
    Item &Width(double px);
    Item &From(db::TTable *t);
};

Item Label(const QString &name, double x, double y, const QString &caption);
Item Field(const QString &name, double x, double y, const QString &fieldName);
Item SysData(const QString &name, double x, double y, SysKind kind, const QString &prefix = QString());
Item HLine(double x, double y, double length, double px = 1);
Item VLine(double x, double y, double length, double px = 1);
// A frame (outline) or, with a fill, a filled rectangle.
Item Rect(double x, double y, double w, double h, double px = 1, std::optional<QColor> fill = std::nullopt);
Item Chart(const QString &name, double x, double y, double w, double h);

enum class BandKind { Title, PageHeader, ColumnHeader, Detail, Summary, PageFooter };

struct Band {
    BandKind kind;
    QString name;
    double height;  // mm
    QList<Item> items;
};

enum class DetailMode {
    Records,  // the data set's rows, or the need-data hook's answers, or one band without either
    Once,     // exactly one detail band per run; need-data (if bound) is asked once
};

struct Layout {
    QString title;  // the print job's name
    PageSetup page;
    QList<Band> bands;
    QList<Item> pageItems;  // on every page, from the paper's top-left corner
    bool firstPageHeader = true;  // page header also on the first page
    bool lastPageFooter = true;   // page footer also on the last page
    bool printIfEmpty = true;     // no detail band: the page still prints
    DetailMode detail = DetailMode::Records;
};

struct PrintResult {
    bool ok = true;
    bool cancelled = false;  // the before-print hook said no
    int pages = 0;
    QString error;  // why it failed, for the user
};

class Report {
public:
    explicit Report(Layout layout);
    ~Report();

    const Layout &Design() const { return layout_; }

    // The named control (band or page item); null when unknown.
    Item *Find(const QString &name);
    QString Caption(const QString &name);
    void SetCaption(const QString &name, const QString &caption);
    void OnPrint(const QString &name, PrintHook hook);
    // A window's handler as the hook: OnPrint("QRLabelTarget", this, &TQRListFormmA4::QRLabelTargetPrint).
    template <typename T>
    void OnPrint(const QString &name, T *window, void (T::*handler)(QString &))
    {
        OnPrint(name, [window, handler](QString &text) { (window->*handler)(text); });
    }
    void OnChart(const QString &name, ChartPainter painter);

    // Rows of this table (current filter and order) drive the detail bands.
    void SetDataSet(db::TTable *table) { dataSet_ = table; }
    db::TTable *DataSet() const { return dataSet_; }

    std::function<void(bool &goAhead)> BeforePrint;
    std::function<void(bool &moreData)> NeedData;
    std::function<void(int page)> StartPage;
    std::function<void()> AfterPrint;

    // The page being printed (1 for the first page of every run).
    int PageNumber() const { return page_; }
    bool Printing() const { return running_; }
    // Read by the after-print hook: the run's output was completed. False
    // when the hook runs after a failure, only to put things back.
    bool Delivered() const { return delivered_; }

    // To the printer chosen in the printer setup dialog (or its PDF file).
    PrintResult Print();
    // To any back end (the recording one of the tests, a PDF writer).
    PrintResult PrintTo(Canvas &canvas);

private:
    struct Run;
    void RunPages(Run &run);
    void PageStart(Run &run);
    void PageEnd(Run &run, bool last);
    void PrintBand(Run &run, const Band &band);
    void PrintItem(Run &run, const Item &item, double originX, double originY, double areaRight);
    bool Fits(const Run &run, const Band &band) const;
    // Whether one more detail band prints (first: the one asked before page 1).
    bool NextDetail(bool first);
    const Band *BandOf(BandKind kind) const;
    QString TextOf(Run &run, const Item &item);

    Layout layout_;
    QHash<QString, PrintHook> hooks_;
    QHash<QString, ChartPainter> charts_;
    db::TTable *dataSet_ = nullptr;
    int page_ = 0;
    bool running_ = false;
    bool delivered_ = false;
};

// The font a label is drawn with, and the text measures the layout uses (mm), the same
// for every back end.
QFont FontOf(const FontLook &look);
QSizeF TextSize(const FontLook &font, const QString &text, double wrapWidth = 0);
// Where a one-line text's ink lies (mm): the tight rectangle of its drawn
// glyphs, from the top-left corner of the line it is drawn in (its top at the
// face's ascent over the baseline). Empty for a text without ink.
QRectF InkRect(const FontLook &font, const QString &text);

}  // namespace report
