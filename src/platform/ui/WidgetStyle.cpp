#include "platform/ui/WidgetStyle.h"

#include <QApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOptionSlider>

#include <functional>

namespace ui {

namespace {

bool opaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

// What the base style reads to draw the part: its place, state (the
// orientation among it), colours and direction; never where a slider stands.
QString partKey(const char *part, const QStyleOption &option, qreal ratio)
{
    return QStringLiteral("ui-style-%1-%2-%3-%4-%5-%6-%7")
        .arg(QLatin1String(part))
        .arg(QStringLiteral("%1,%2,%3x%4")
                 .arg(option.rect.x())
                 .arg(option.rect.y())
                 .arg(option.rect.width())
                 .arg(option.rect.height()))
        .arg(uint(option.state))
        .arg(option.palette.cacheKey())
        .arg(int(option.palette.currentColorGroup()))
        .arg(int(option.direction))
        .arg(ratio);
}

// Draws the part at the option's place from a copy made the first time: the
// base style draws it at that place in a picture of its size, so that what
// the style works out from the place is worked out alike.
template <class Option>
void drawCopied(QPainter *painter, const char *part, const Option &option,
                const std::function<void(const Option &, QPainter *)> &draw)
{
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QString key = partKey(part, option, ratio);
    QPixmap copy;
    if (!QPixmapCache::find(key, &copy)) {
        QImage drawn(option.rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        Option alone = option;
        alone.styleObject = nullptr;
        QPainter p(&drawn);
        p.translate(-option.rect.topLeft());
        draw(alone, &p);
        p.end();
        // A part that covers its place is copied as it stands, without
        // blending it over what is below.
        copy = QPixmap::fromImage(opaque(drawn) ? drawn.convertToFormat(QImage::Format_RGB32) : drawn);
        QPixmapCache::insert(key, copy);
    }
    painter->drawPixmap(option.rect.topLeft(), copy);
}

}  // namespace

// Only the base style the parts were measured for, a part that fills its
// widget (what the style draws beyond it is cut off either way), on the
// screen's raster painter without scaling (a print keeps its shapes as shapes).
bool TWidgetStyle::CanCopy(const QStyleOption *option, const QPainter *painter, const QWidget *widget) const
{
    return IsProgramStyle(this) && option && widget && option->rect == widget->rect() && !option->rect.isEmpty() &&
           painter && painter->device() &&
           painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster &&
           painter->transform().type() <= QTransform::TxTranslate;
}

void TWidgetStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    // A bar that fades in and out draws its groove by its own timing.
    if (control != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarGroove) || !CanCopy(option, painter, widget) ||
        styleHint(SH_ScrollBar_Transient, option, widget)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    drawCopied<QStyleOptionSlider>(painter, "scrollbar-groove", *bar, [&](const QStyleOptionSlider &o, QPainter *p) {
        QStyleOptionSlider groove = o;
        groove.subControls = SC_ScrollBarGroove;
        groove.activeSubControls = SC_None;
        QProxyStyle::drawComplexControl(control, &groove, p, widget);
    });
    QStyleOptionSlider rest = *bar;
    rest.subControls &= ~SC_ScrollBarGroove;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}

void InstallWidgetStyle() { QApplication::setStyle(new TWidgetStyle); }

bool IsProgramStyle(const QStyle *style)
{
    const auto *ours = qobject_cast<const TWidgetStyle *>(style);
    return ours && ours->baseStyle() && ours->baseStyle()->name() == QLatin1String("fusion");
}

}  // namespace ui
