#include "platform/report/Canvas.h"

#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <algorithm>

#include "platform/report/TextMap.h"

namespace report {

namespace {

QPageLayout pageLayoutOf(const PageSetup &page)
{
    // A4 keeps its standard name so that printer drivers take it as their A4;
    // the other papers are exact custom sizes.
    const QPageSize size = page.paper.name == QLatin1String("A4") && page.paper.width == 210.0 &&
                                   page.paper.height == 297.0
                               ? QPageSize(QPageSize::A4)
                               : QPageSize(QSizeF(page.paper.width, page.paper.height), QPageSize::Millimeter,
                                           page.paper.name, QPageSize::ExactMatch);
    return QPageLayout(size,
                       page.orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

int alignFlags(Align a)
{
    switch (a) {
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

}  // namespace

// Painter canvas ------------------------------------------------------------------

struct PainterCanvas::State {
    QPrinter *printer = nullptr;
    QPagedPaintDevice *device = nullptr;
    QPainter painter;
    double scale = 1;  // device pixels per mm
    QHash<FontLook, QFont> fonts;
    // The printer's own settings, put back after the run.
    QPageLayout savedLayout;
    bool savedFullPage = false;
    QString savedDocName;

    const QFont &fontOf(const FontLook &look)
    {
        auto it = fonts.find(look);
        if (it == fonts.end())
            it = fonts.insert(look, FontOf(look));
        return it.value();
    }
    QPointF at(const QPointF &mm) const { return mm * scale; }
    QRectF at(const QRectF &mm) const { return QRectF(mm.topLeft() * scale, mm.size() * scale); }
    QPen pen(double widthMm, PenStyle style, const QColor &colour = Qt::black) const
    {
        QPen p(colour);
        p.setWidthF(std::max(widthMm * scale, 1.0));
        p.setStyle(style == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
        p.setCapStyle(style == PenStyle::Dotted ? Qt::FlatCap : Qt::SquareCap);
        return p;
    }
    void restorePrinter()
    {
        if (!printer)
            return;
        printer->setPageLayout(savedLayout);
        printer->setFullPage(savedFullPage);
        printer->setDocName(savedDocName);
    }
};

PainterCanvas::PainterCanvas(QPrinter *printer) : d(std::make_unique<State>())
{
    d->printer = printer;
    d->device = printer;
}

PainterCanvas::PainterCanvas(QPagedPaintDevice *device) : d(std::make_unique<State>()) { d->device = device; }

PainterCanvas::~PainterCanvas()
{
    if (d->painter.isActive())
        Abort();
}

bool PainterCanvas::Begin(const Layout &layout, QString *error)
{
    if (d->printer) {
        d->savedLayout = d->printer->pageLayout();
        d->savedFullPage = d->printer->fullPage();
        d->savedDocName = d->printer->docName();
        // Positions are measured from the paper's edge, not from the printable area.
        d->printer->setFullPage(true);
        d->printer->setDocName(layout.title);
    }
    d->device->setPageLayout(pageLayoutOf(layout.page));
    if (!d->painter.begin(d->device)) {
        d->restorePrinter();
        *error = QStringLiteral("▼ プリンタを開始できませんでした．．．\r\n\r\nプリンタの設定と接続を確認してください．");
        return false;
    }
    d->scale = d->device->logicalDpiX() / 25.4;
    return true;
}

bool PainterCanvas::NewPage(QString *error)
{
    if (!d->device->newPage()) {
        *error = QStringLiteral("▼ 新しいページを開始できませんでした．．．\r\n\r\n印刷を中止しました．");
        return false;
    }
    return true;
}

void PainterCanvas::Text(const TextOp &op)
{
    QPainter &p = d->painter;
    QRectF r = d->at(op.box);
    if (op.ground)
        p.fillRect(r, *op.ground);
    if (op.text.isEmpty())
        return;
    r.translate(0, op.drop * d->scale);
    p.setFont(d->fontOf(op.font));
    p.setPen(op.font.colour);
    int flags = alignFlags(op.align) | Qt::AlignTop;
    if (op.wrap)
        flags |= Qt::TextWordWrap;
    if (op.clip) {
        // Clipped across only: the box is one line high, descenders stay.
        r.setHeight(r.height() * 2);
    } else {
        flags |= Qt::TextDontClip;
    }
    if (op.condense < 1) {
        p.save();
        p.translate(r.topLeft());
        p.scale(op.condense, 1);
        p.drawText(QRectF(0, 0, r.width() / op.condense, r.height()), flags, op.text);
        p.restore();
        return;
    }
    p.drawText(r, flags, op.text);
}

void PainterCanvas::Line(const LineOp &op)
{
    d->painter.setPen(d->pen(op.widthMm, op.pen));
    d->painter.drawLine(QLineF(d->at(op.line.p1()), d->at(op.line.p2())));
}

void PainterCanvas::Rectangle(const RectOp &op)
{
    QPainter &p = d->painter;
    p.setPen(op.penMm > 0 ? d->pen(op.penMm, op.pen) : QPen(Qt::NoPen));
    p.setBrush(op.fill ? QBrush(*op.fill) : QBrush(Qt::NoBrush));
    p.drawRect(d->at(op.rect));
    p.setBrush(Qt::NoBrush);
}

void PainterCanvas::Chart(const QString &, const QRectF &rect, const ChartPainter &painter)
{
    if (!painter)
        return;
    d->painter.save();
    painter(d->painter, d->at(rect));
    d->painter.restore();
}

bool PainterCanvas::End(QString *error)
{
    const bool ok = d->painter.end();
    d->restorePrinter();
    if (!ok) {
        *error = QStringLiteral("▼ 印刷データをプリンタへ送れませんでした．．．\r\n\r\nプリンタの設定と接続を確認してください．");
        return false;
    }
    // A PDF file keeps its text for copying and searching: glyphs that its
    // fonts share between two characters are named by the one printed here.
    // The page itself is right either way, so a file that cannot be mended
    // stays as it was written.
    if (d->printer && d->printer->outputFormat() == QPrinter::PdfFormat && !d->printer->outputFileName().isEmpty())
        MendTextMapsOfFile(d->printer->outputFileName());
    return true;
}

void PainterCanvas::Abort()
{
    QString pdfFile;
    if (d->printer) {
        if (d->printer->outputFormat() == QPrinter::PdfFormat)
            pdfFile = d->printer->outputFileName();
        else
            d->printer->abort();
    }
    if (d->painter.isActive())
        d->painter.end();
    d->restorePrinter();
    // A half-written PDF is no print; do not leave it looking like one.
    if (!pdfFile.isEmpty())
        QFile::remove(pdfFile);
}

// Recording -------------------------------------------------------------------------

QStringList Recording::Page::Texts() const
{
    QStringList out;
    for (const Op &op : ops)
        if (op.kind == Op::Text)
            out << op.text.text;
    return out;
}

const TextOp *Recording::Page::Find(const QString &name) const
{
    for (const Op &op : ops)
        if (op.kind == Op::Text && op.text.name == name)
            return &op.text;
    return nullptr;
}

QList<const TextOp *> Recording::Page::FindAll(const QString &name) const
{
    QList<const TextOp *> out;
    for (const Op &op : ops)
        if (op.kind == Op::Text && op.text.name == name)
            out << &op.text;
    return out;
}

QList<LineOp> Recording::Page::Lines() const
{
    QList<LineOp> out;
    for (const Op &op : ops)
        if (op.kind == Op::Line)
            out << op.line;
    return out;
}

namespace {

// Where a text's ink lies on the page, in mm: its glyphs' tight rectangle,
// aligned, condensed and dropped in its box as it prints.
QRectF inkOf(const TextOp &op)
{
    const QRectF ink = InkRect(op.font, op.text);
    if (ink.isEmpty())
        return {};
    // A condensed text is laid out in its box widened by the scale, then drawn narrower.
    const double c = op.condense < 1 ? op.condense : 1;
    const double width = op.box.width() / c;
    const double whole = TextSize(op.font, op.text).width();
    double offset = 0;
    if (op.align == Align::Centre)
        offset = (width - whole) / 2;
    else if (op.align == Align::Right)
        offset = width - whole;
    return QRectF(op.box.left() + (offset + ink.left()) * c, op.box.top() + op.drop + ink.top(), ink.width() * c,
                  ink.height());
}

// Where a rule runs: its line, as the layouts place their rooms a pixel short
// of it (the half pixel of a 1-pixel pen counts towards the gap).
QRectF lineOf(const LineOp &op)
{
    const QLineF &l = op.line;
    return QRectF(QPointF(std::min(l.x1(), l.x2()), std::min(l.y1(), l.y2())),
                  QPointF(std::max(l.x1(), l.x2()), std::max(l.y1(), l.y2())));
}

// How far apart two rectangles are, across and down (0 where they overlap).
double apartAcross(const QRectF &a, const QRectF &b) { return std::max({0.0, b.left() - a.right(), a.left() - b.right()}); }
double apartDown(const QRectF &a, const QRectF &b) { return std::max({0.0, b.top() - a.bottom(), a.top() - b.bottom()}); }

}  // namespace

QStringList Recording::Page::Crowded(double gap) const
{
    struct Ink {
        const TextOp *op;
        QRectF rect;
    };
    QList<Ink> texts;
    QList<const LineOp *> rules;
    for (const Op &op : ops) {
        if (op.kind == Op::Text && !op.text.wrap) {
            const QRectF ink = inkOf(op.text);
            if (!ink.isEmpty())
                texts << Ink{&op.text, ink};
        } else if (op.kind == Op::Line) {
            rules << &op.line;
        }
    }
    // A distance equal to the gap keeps clear of it: a layout fitted to the
    // gap must not fail on the last bit of a double.
    const double limit = gap - 1e-9;
    auto near = [limit](const QRectF &a, const QRectF &b) {
        return apartAcross(a, b) < limit && apartDown(a, b) < limit;
    };
    auto name = [](const TextOp *t) { return QStringLiteral("%1 \"%2\"").arg(t->name, t->text); };
    QStringList out;
    for (int i = 0; i < texts.size(); ++i) {
        const QRectF a = texts[i].rect;
        for (const LineOp *r : rules) {
            const QRectF line = lineOf(*r);
            if (!near(a, line))
                continue;
            if (qFuzzyIsNull(r->line.dx()))
                out << QStringLiteral("%1 meets the rule at %2 mm").arg(name(texts[i].op)).arg(r->line.x1(), 0, 'f', 2);
            else
                out << QStringLiteral("%1 meets the rule %2 it at %3 mm")
                           .arg(name(texts[i].op), line.center().y() > a.center().y() ? QStringLiteral("under")
                                                                                         : QStringLiteral("over"))
                           .arg(r->line.y1(), 0, 'f', 2);
        }
        for (int j = i + 1; j < texts.size(); ++j) {
            const QRectF b = texts[j].rect;
            if (!near(a, b))
                continue;
            // On one line when they share half the height of the shorter ink;
            // otherwise one stands on the line above the other.
            const double shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
            if (shared >= std::min(a.height(), b.height()) / 2) {
                out << QStringLiteral("%1 meets %2").arg(name(texts[i].op), name(texts[j].op));
            } else {
                const bool aAbove = a.center().y() < b.center().y();
                out << QStringLiteral("%1 meets %2 on the line above")
                           .arg(name(aAbove ? texts[j].op : texts[i].op), name(aAbove ? texts[i].op : texts[j].op));
            }
        }
    }
    return out;
}

bool Recording::Begin(const Layout &l, QString *)
{
    layout = l;
    pages = {Page{}};
    ended = aborted = false;
    return true;
}

bool Recording::NewPage(QString *)
{
    pages << Page{};
    return true;
}

void Recording::Text(const TextOp &op)
{
    Op o{Op::Text, op, {}, {}, {}};
    pages.last().ops << o;
}

void Recording::Line(const LineOp &op)
{
    Op o{Op::Line, {}, op, {}, {}};
    pages.last().ops << o;
}

void Recording::Rectangle(const RectOp &op)
{
    Op o{Op::Rect, {}, {}, op, {}};
    pages.last().ops << o;
}

void Recording::Chart(const QString &name, const QRectF &rect, const ChartPainter &painter)
{
    Op o{Op::Chart, {}, {}, {}, rect};
    o.text.name = name;
    pages.last().ops << o;
    if (painter) {
        // The chart still draws, at screen resolution, so its own faults show.
        QPicture picture;
        QPainter p(&picture);
        painter(p, QRectF(rect.topLeft() * 96 / 25.4, rect.size() * 96 / 25.4));
    }
}

bool Recording::End(QString *)
{
    ended = true;
    return true;
}

void Recording::Abort() { aborted = true; }

}  // namespace report
