#include "platform/report/Report.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <functional>

#include "platform/db/Table.h"
#include "platform/report/Canvas.h"
#include "platform/host/Printer.h"
#include "platform/host/Clock.h"
#include "platform/host/Fonts.h"

namespace report {

namespace {

// Whole micrometres: sums of band heights stay exact, so a band that fits to
// the hundredth of a millimetre is never pushed over by rounding.
qint64 Um(double mm) { return std::llround(mm * 1000.0); }
double Mm(qint64 um) { return um / 1000.0; }

// A failure of the output itself (printer, page), already worded for the user.
struct OutputFailure {
    QString message;
};

// What a text in a fixed box keeps clear of the box's edges, mm.
constexpr double kBoxGap = Px(2);

// Text is measured at the resolution of the PDF output, so that a layout
// measured here is the layout printed.
constexpr double kMeasureDpi = 1200.0;

const QImage &measureDevice()
{
    static QImage image = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dpm = int(std::lround(kMeasureDpi / 0.0254));
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return image;
}

const QFontMetricsF &metricsOf(const FontLook &look)
{
    // Never destroyed: the metrics let go of the fonts' data in Qt's font
    // machinery, which exit() may have taken down before.
    static QHash<FontLook, QFontMetricsF> &cache = *new QHash<FontLook, QFontMetricsF>;
    auto it = cache.find(look);
    if (it == cache.end())
        it = cache.insert(look, QFontMetricsF(FontOf(look), &measureDevice()));
    return it.value();
}

}  // namespace

QString RunErrorText() { return QStringLiteral("▼ 印刷実行時エラー！．．．開発元にご連絡ください．"); }

Paper A4() { return {QStringLiteral("A4"), 210.0, 297.0}; }
Paper B4() { return {QStringLiteral("B4"), 250.0, 354.0}; }

double PageSetup::Width() const
{
    return orientation == Orientation::Portrait ? paper.width : paper.height;
}

double PageSetup::Height() const
{
    return orientation == Orientation::Portrait ? paper.height : paper.width;
}

size_t qHash(const FontLook &f, size_t seed)
{
    return qHashMulti(seed, f.face, f.size, f.bold, f.underline, f.colour.rgba());
}

QString Gothic() { return QStringLiteral("ＭＳ Ｐゴシック"); }
QString Mincho() { return QStringLiteral("ＭＳ Ｐ明朝"); }
QString GothicFixed() { return QStringLiteral("ＭＳ ゴシック"); }
QString MinchoFixed() { return QStringLiteral("ＭＳ 明朝"); }

QStringList FamiliesOf(const QString &face)
{
    // Named in English: a Japanese session lists these families under their
    // Japanese names, and the font substitutions then passed them over for
    // faces whose PDF text loses digits after Latin letters.
    static const QHash<QString, QStringList> candidates{
        {Gothic(), {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")}},
        {Mincho(), {QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho")}},
        {GothicFixed(), {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP")}},
        {MinchoFixed(), {QStringLiteral("IPAMincho"), QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP")}},
    };
    static QHash<QString, QStringList> installed;
    const auto known = installed.constFind(face);
    if (known != installed.constEnd())
        return *known;
    QStringList out;
    // The font database needs a GUI application; without one the names stand.
    const bool canQuery = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
    for (const QString &family : candidates.value(face))
        if (!canQuery || QFontDatabase::hasFamily(family))
            out << family;
    installed.insert(face, out);
    return out;
}

QFont FontOf(const FontLook &look)
{
    // Prints name the Windows faces; whoever prints, they map to the faces here.
    static const bool substituted = (host::InstallFontSubstitutions(), true);
    Q_UNUSED(substituted);
    QFont f(look.face);
    const QStringList families = FamiliesOf(look.face);
    if (!families.isEmpty())
        f.setFamilies(families + QStringList{look.face});
    f.setPointSizeF(look.size);
    f.setBold(look.bold);
    f.setUnderline(look.underline);
    // Unhinted, so that widths scale with the resolution of the device.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QSizeF TextSize(const FontLook &font, const QString &text, double wrapWidth)
{
    const QFontMetricsF &fm = metricsOf(font);
    const double toMm = 25.4 / kMeasureDpi;
    if (wrapWidth > 0) {
        const QRectF r = fm.boundingRect(QRectF(0, 0, wrapWidth / toMm, 1e9), Qt::TextWordWrap, text);
        return {r.width() * toMm, std::max(r.height(), fm.height()) * toMm};
    }
    return {fm.horizontalAdvance(text) * toMm, fm.height() * toMm};
}

QRectF InkRect(const FontLook &font, const QString &text)
{
    const QFontMetricsF &fm = metricsOf(font);
    const double toMm = 25.4 / kMeasureDpi;
    const QRectF r = fm.tightBoundingRect(text);
    if (r.isEmpty())
        return {};
    return {r.left() * toMm, (r.top() + fm.ascent()) * toMm, r.width() * toMm, r.height() * toMm};
}

// Items ------------------------------------------------------------------------

Item &Item::Face(const QString &face, double size)
{
    font.face = face;
    font.size = size;
    return *this;
}

Item &Item::Size(double size)
{
    font.size = size;
    return *this;
}

Item &Item::Bold()
{
    font.bold = true;
    return *this;
}

Item &Item::Underline()
{
    font.underline = true;
    return *this;
}

Item &Item::Colour(const QColor &c)
{
    font.colour = c;
    return *this;
}

Item &Item::Ground(const QColor &c)
{
    ground = c;
    return *this;
}

Item &Item::Box(double w, Align a, double h)
{
    autoSize = false;
    width = w;
    height = h;
    align = a;
    return *this;
}

Item &Item::Anchor(double w, Align a)
{
    autoSize = true;
    width = w;
    align = a;
    return *this;
}

Item &Item::Room(double w)
{
    room = w;
    return *this;
}

Item &Item::InkRoom(double h)
{
    inkRoom = h;
    return *this;
}

Item &Item::Wrap()
{
    wordWrap = true;
    return *this;
}

Item &Item::Dotted()
{
    pen = PenStyle::Dotted;
    return *this;
}

Item &Item::Width(double px)
{
    penPx = px;
    return *this;
}

Item &Item::From(db::TTable *t)
{
    table = t;
    return *this;
}

Item Label(const QString &name, double x, double y, const QString &caption)
{
    Item i;
    i.kind = ItemKind::Label;
    i.name = name;
    i.x = x;
    i.y = y;
    i.text = caption;
    return i;
}

Item Field(const QString &name, double x, double y, const QString &fieldName)
{
    Item i = Label(name, x, y, fieldName);
    i.kind = ItemKind::DataField;
    return i;
}

Item SysData(const QString &name, double x, double y, SysKind kind, const QString &prefix)
{
    Item i = Label(name, x, y, prefix);
    i.kind = ItemKind::SysData;
    i.sys = kind;
    return i;
}

namespace {
Item shape(ItemKind kind, double x, double y, double w, double h, double px)
{
    Item i;
    i.kind = kind;
    i.x = x;
    i.y = y;
    i.width = w;
    i.height = h;
    i.penPx = px;
    return i;
}
}  // namespace

Item HLine(double x, double y, double length, double px) { return shape(ItemKind::HLine, x, y, length, 0, px); }
Item VLine(double x, double y, double length, double px) { return shape(ItemKind::VLine, x, y, 0, length, px); }

Item Rect(double x, double y, double w, double h, double px, std::optional<QColor> fill)
{
    Item i = shape(ItemKind::Rect, x, y, w, h, px);
    i.fill = fill;
    return i;
}

Item Chart(const QString &name, double x, double y, double w, double h)
{
    Item i = shape(ItemKind::Chart, x, y, w, h, 0);
    i.name = name;
    return i;
}

// The report ---------------------------------------------------------------------

struct Report::Run {
    Canvas *canvas = nullptr;
    qint64 cursor = 0;    // top of the next band, µm from the paper's top
    qint64 footTop = 0;   // top of the page footer: no body band reaches below it
    double left = 0;      // mm
    double contentWidth = 0;
    bool more = false;
    QDateTime now;
};

Report::Report(Layout layout) : layout_(std::move(layout)) {}

Report::~Report() = default;

Item *Report::Find(const QString &name)
{
    for (Band &b : layout_.bands)
        for (Item &i : b.items)
            if (i.name == name)
                return &i;
    for (Item &i : layout_.pageItems)
        if (i.name == name)
            return &i;
    return nullptr;
}

QString Report::Caption(const QString &name)
{
    const Item *i = Find(name);
    return i ? i->text : QString();
}

void Report::SetCaption(const QString &name, const QString &caption)
{
    if (Item *i = Find(name))
        i->text = caption;
}

void Report::OnPrint(const QString &name, PrintHook hook) { hooks_.insert(name, std::move(hook)); }

void Report::OnChart(const QString &name, ChartPainter painter) { charts_.insert(name, std::move(painter)); }

const Band *Report::BandOf(BandKind kind) const
{
    for (const Band &b : layout_.bands)
        if (b.kind == kind)
            return &b;
    return nullptr;
}

PrintResult Report::Print()
{
    PainterCanvas canvas(host::AppPrinter());
    return PrintTo(canvas);
}

PrintResult Report::PrintTo(Canvas &canvas)
{
    PrintResult result;
    if (running_) {
        // A hook's modal message lets the user reach a print command again.
        result.ok = false;
        result.error = QStringLiteral("▼ 印刷中です．．．終了までお待ちください．");
        return result;
    }
    running_ = true;
    delivered_ = false;
    page_ = 0;

    Run run;
    run.canvas = &canvas;
    run.left = layout_.page.margins.left();
    run.contentWidth = layout_.page.Width() - layout_.page.margins.left() - layout_.page.margins.right();
    const Band *footer = BandOf(BandKind::PageFooter);
    run.footTop = Um(layout_.page.Height() - layout_.page.margins.bottom()) - (footer ? Um(footer->height) : 0);
    run.now = host::Now();

    // The walk over the data set does not refresh the controls bound to it
    // row by row; they are refreshed once at the end.
    const db::TQuietWalk quiet(dataSet_ ? QList<db::TTable *>{dataSet_} : QList<db::TTable *>{});

    bool begun = false;
    bool afterDone = false;
    // Whatever way the job ends, including an error that is not the print's
    // and goes on to the caller, the output is given up and the report can
    // print again.
    struct EndOfJob {
        std::function<void()> end;
        ~EndOfJob() { end(); }
    } endOfJob{[&] {
        if (begun)
            canvas.Abort();
        running_ = false;
    }};
    auto fail = [&](const QString &message) {
        result.ok = false;
        result.error = message;
    };
    // A print fails on its output or on the table layer; any other error is
    // a programming error and is not passed off as a failed print.
    try {
        bool goAhead = true;
        if (BeforePrint)
            BeforePrint(goAhead);
        if (!goAhead) {
            result.cancelled = true;
            afterDone = true;
        } else {
            run.more = NextDetail(true);
            if (run.more || layout_.printIfEmpty) {
                QString error;
                if (!canvas.Begin(layout_, &error))
                    throw OutputFailure{error};
                begun = true;
                RunPages(run);
                begun = false;
                if (!canvas.End(&error))
                    throw OutputFailure{error};
                result.pages = page_;
            }
            afterDone = true;
            delivered_ = true;
            if (AfterPrint)
                AfterPrint();
        }
    } catch (const OutputFailure &f) {
        fail(f.message);
    } catch (const db::EDatabaseError &e) {
        fail(RunErrorText() + QStringLiteral("\r\n\r\n") + e.message());
    }
    if (!result.ok) {
        if (begun)
            canvas.Abort();
        begun = false;
        // The after-print step still puts the tables back.
        if (!afterDone && AfterPrint) {
            try {
                AfterPrint();
            } catch (const db::EDatabaseError &e) {
                result.error += QStringLiteral("\r\n") + e.message();
            }
        }
        result.pages = 0;
    }
    return result;
}

void Report::RunPages(Run &run)
{
    PageStart(run);
    const Band *detail = BandOf(BandKind::Detail);
    while (run.more) {
        if (detail) {
            // After one page break the band prints whether it fits or not: one
            // too tall for any page must not open pages for ever.
            if (!Fits(run, *detail)) {
                PageEnd(run, false);
                PageStart(run);
            }
            PrintBand(run, *detail);
        }
        run.more = NextDetail(false);
    }
    if (const Band *summary = BandOf(BandKind::Summary)) {
        if (!Fits(run, *summary)) {
            PageEnd(run, false);
            PageStart(run);
        }
        PrintBand(run, *summary);
    }
    PageEnd(run, true);
}

bool Report::NextDetail(bool first)
{
    if (layout_.detail == DetailMode::Once) {
        // Asked once, whatever it answers: the one band prints.
        if (first && NeedData) {
            bool ignored = false;
            NeedData(ignored);
        }
        return first;
    }
    if (dataSet_) {
        if (first)
            dataSet_->First();
        else
            dataSet_->Next();
        return !dataSet_->Eof();
    }
    if (NeedData) {
        bool more = false;
        NeedData(more);
        return more;
    }
    // Neither rows nor a need-data hook: the detail band prints once.
    return first;
}

bool Report::Fits(const Run &run, const Band &band) const { return run.cursor + Um(band.height) <= run.footTop; }

void Report::PageStart(Run &run)
{
    ++page_;
    if (page_ > 1) {
        QString error;
        if (!run.canvas->NewPage(&error))
            throw OutputFailure{error};
    }
    run.cursor = Um(layout_.page.margins.top());
    if (StartPage)
        StartPage(page_);
    for (const Item &item : layout_.pageItems)
        PrintItem(run, item, 0, 0, layout_.page.Width());
    if (const Band *b = BandOf(BandKind::PageHeader); b && (page_ > 1 || layout_.firstPageHeader))
        PrintBand(run, *b);
    if (const Band *b = BandOf(BandKind::Title); b && page_ == 1)
        PrintBand(run, *b);
    if (const Band *b = BandOf(BandKind::ColumnHeader))
        PrintBand(run, *b);
}

void Report::PageEnd(Run &run, bool last)
{
    const Band *footer = BandOf(BandKind::PageFooter);
    if (!footer || (last && !layout_.lastPageFooter))
        return;
    for (const Item &item : footer->items)
        PrintItem(run, item, run.left, Mm(run.footTop), run.contentWidth);
}

void Report::PrintBand(Run &run, const Band &band)
{
    const double top = Mm(run.cursor);
    for (const Item &item : band.items)
        PrintItem(run, item, run.left, top, run.contentWidth);
    run.cursor += Um(band.height);
}

QString Report::TextOf(Run &run, const Item &item)
{
    QString text;
    switch (item.kind) {
    case ItemKind::Label:
        text = item.text;
        break;
    case ItemKind::DataField: {
        db::TTable *t = item.table ? item.table : dataSet_;
        if (t)
            text = t->FieldByName(item.text).AsString();
        break;
    }
    case ItemKind::SysData:
        switch (item.sys) {
        case SysKind::PageNumber:
            text = item.text + QString::number(page_);
            break;
        case SysKind::Date:
            text = item.text + run.now.date().toString(QStringLiteral("yyyy/MM/dd"));
            break;
        case SysKind::Time:
            text = item.text + run.now.time().toString(QStringLiteral("hh:mm:ss"));
            break;
        case SysKind::DateTime:
            text = item.text + run.now.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
            break;
        }
        break;
    default:
        break;
    }
    if (!item.name.isEmpty()) {
        auto hook = hooks_.constFind(item.name);
        if (hook != hooks_.constEnd() && *hook)
            (*hook)(text);
    }
    return text;
}

void Report::PrintItem(Run &run, const Item &item, double originX, double originY, double areaRight)
{
    const double x = originX + item.x;
    const double y = originY + item.y;
    switch (item.kind) {
    case ItemKind::Label:
    case ItemKind::DataField:
    case ItemKind::SysData: {
        TextOp op;
        op.name = item.name;
        op.text = TextOf(run, item);
        op.font = item.font;
        op.align = item.align;
        op.ground = item.ground;
        if (item.inkRoom > 0 && !item.wordWrap) {
            QRectF ink = InkRect(op.font, op.text);
            // Glyph outlines do not scale quite in proportion: a second step
            // takes up what the first one left.
            for (int step = 0; step < 2 && ink.height() > item.inkRoom; ++step) {
                op.font.size *= item.inkRoom / ink.height();
                ink = InkRect(op.font, op.text);
            }
            if (!ink.isEmpty())
                op.drop = (item.inkRoom - ink.height()) / 2 - ink.top();
        }
        if (item.autoSize) {
            QSizeF size = TextSize(op.font, op.text);
            double w = size.width();
            if (item.wordWrap && item.x + w > areaRight) {
                w = std::max(areaRight - item.x, 1.0);
                size = TextSize(op.font, op.text, w);
                op.wrap = true;
            }
            if (item.room > 0 && w > item.room) {
                op.condense = item.room / w;
                w = item.room;
            }
            double left = x;
            if (item.width > 0 && item.align == Align::Centre)
                left = x + (item.width - w) / 2;
            else if (item.width > 0 && item.align == Align::Right)
                left = x + item.width - w;
            op.box = QRectF(left, y, w, std::max(item.height, size.height()));
        } else {
            const double h = item.height > 0 ? item.height
                                              : TextSize(op.font, op.text, item.wordWrap ? item.width : 0).height();
            op.box = QRectF(x, y, item.width, h);
            op.wrap = item.wordWrap;
            op.clip = true;
            // A box is a cell between rules: a text wider than it is condensed
            // into it, clear of the rules, rather than cut or run into them.
            if (!item.wordWrap) {
                const double room = item.width - (item.align == Align::Centre ? 2 : 1) * kBoxGap;
                const double w = TextSize(op.font, op.text).width();
                if (room > 0 && w > room)
                    op.condense = room / w;
            }
        }
        run.canvas->Text(op);
        break;
    }
    case ItemKind::HLine:
        run.canvas->Line({QLineF(x, y, x + item.width, y), Px(item.penPx), item.pen});
        break;
    case ItemKind::VLine:
        run.canvas->Line({QLineF(x, y, x, y + item.height), Px(item.penPx), item.pen});
        break;
    case ItemKind::Rect:
        run.canvas->Rectangle({QRectF(x, y, item.width, item.height), Px(item.penPx), item.pen, item.fill});
        break;
    case ItemKind::Chart: {
        static const ChartPainter none;
        auto chart = charts_.constFind(item.name);
        run.canvas->Chart(item.name, QRectF(x, y, item.width, item.height),
                          chart != charts_.constEnd() ? *chart : none);
        break;
    }
    }
}

}  // namespace report
