#pragma once
// Back ends of the report layer: where the laid-out pages go. Every position
// and size handed to a canvas is in millimetres from the paper's top-left corner.
#include <QColor>
#include <QHash>
#include <QList>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/report/Report.h"

class QPrinter;

namespace report {

struct TextOp {
    QString name;  // the control that printed it
    QString text;
    QRectF box;    // the label's box; text is aligned in it
    FontLook font;
    Align align = Align::Left;
    bool wrap = false;
    bool clip = false;
    double condense = 1;  // horizontal scale of the text, to keep it in its box
    double drop = 0;      // how far the text's line lies below the box's top, mm (negative: above)
    std::optional<QColor> ground;
};

struct LineOp {
    QLineF line;
    double widthMm = Px(1);
    PenStyle pen = PenStyle::Solid;
};

struct RectOp {
    QRectF rect;
    double penMm = Px(1);  // 0: no outline
    PenStyle pen = PenStyle::Solid;
    std::optional<QColor> fill;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    // Starts the output with the first page; false (and why) when it cannot.
    virtual bool Begin(const Layout &layout, QString *error) = 0;
    virtual bool NewPage(QString *error) = 0;
    virtual void Text(const TextOp &op) = 0;
    virtual void Line(const LineOp &op) = 0;
    virtual void Rectangle(const RectOp &op) = 0;
    virtual void Chart(const QString &name, const QRectF &rect, const ChartPainter &painter) = 0;
    // Finishes the output; false (and why) when the last of it could not be sent.
    virtual bool End(QString *error) = 0;
    // Ends a run that failed half way; what was sent is withdrawn where possible.
    virtual void Abort() = 0;
};

// Draws with QPainter on a printer (its page set to the report's paper for
// the run and restored afterwards) or on any paged device such as a PDF writer.
class PainterCanvas : public Canvas {
public:
    explicit PainterCanvas(QPrinter *printer);
    explicit PainterCanvas(QPagedPaintDevice *device);
    ~PainterCanvas() override;

    bool Begin(const Layout &layout, QString *error) override;
    bool NewPage(QString *error) override;
    void Text(const TextOp &op) override;
    void Line(const LineOp &op) override;
    void Rectangle(const RectOp &op) override;
    void Chart(const QString &name, const QRectF &rect, const ChartPainter &painter) override;
    bool End(QString *error) override;
    void Abort() override;

private:
    struct State;
    std::unique_ptr<State> d;
};

// Keeps what each page would show, for tests and for replaying it elsewhere.
class Recording : public Canvas {
public:
    struct Op {
        enum Kind { Text, Line, Rect, Chart } kind;
        TextOp text;
        LineOp line;
        RectOp rect;
        QRectF chart;
    };
    struct Page {
        QList<Op> ops;
        QStringList Texts() const;  // in paint order
        // The text op of the named control (first on the page); null when none.
        const TextOp *Find(const QString &name) const;
        QList<const TextOp *> FindAll(const QString &name) const;
        QList<LineOp> Lines() const;
        // Texts whose ink runs into a rule (across or down) or into the ink
        // of another text, beside it on its line or on the line above or
        // below, closer than `gap` mm. Ink is measured as drawn: the tight
        // rectangle of the glyphs in the face and size used, up to a rule's
        // line. One entry per meeting, naming the controls. Wrapped texts
        // are left out.
        QStringList Crowded(double gap = Px(1)) const;
    };

    bool Begin(const Layout &layout, QString *error) override;
    bool NewPage(QString *error) override;
    void Text(const TextOp &op) override;
    void Line(const LineOp &op) override;
    void Rectangle(const RectOp &op) override;
    void Chart(const QString &name, const QRectF &rect, const ChartPainter &painter) override;
    bool End(QString *error) override;
    void Abort() override;

    QList<Page> pages;
    Layout layout;
    bool ended = false;
    bool aborted = false;
};

}  // namespace report
