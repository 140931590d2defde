#include "platform/ui/WidgetStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOptionSlider>

namespace ui {

namespace {

// The groove of a bar depends on its size, orientation, state and colours,
// never on where the slider stands.
QString grooveKey(const QStyleOptionSlider &bar, qreal ratio)
{
    return QStringLiteral("ui-scrollbar-groove-%1x%2-%3-%4-%5-%6-%7")
        .arg(bar.rect.width())
        .arg(bar.rect.height())
        .arg(int(bar.orientation))
        .arg(uint(bar.state))
        .arg(bar.palette.cacheKey())
        .arg(int(bar.palette.currentColorGroup()))
        .arg(ratio);
}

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

}  // namespace

void TWidgetStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarGroove) || bar->rect.isEmpty() ||
        styleHint(SH_ScrollBar_Transient, option, widget)) {
        // A bar that fades in and out draws its groove by its own timing.
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QString key = grooveKey(*bar, ratio);
    QPixmap groove;
    if (!QPixmapCache::find(key, &groove)) {
        QImage drawn(bar->rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        QStyleOptionSlider alone = *bar;
        alone.rect = QRect(QPoint(0, 0), bar->rect.size());
        alone.subControls = SC_ScrollBarGroove;
        alone.activeSubControls = SC_None;
        alone.styleObject = nullptr;
        QPainter p(&drawn);
        QProxyStyle::drawComplexControl(control, &alone, &p, widget);
        p.end();
        // A groove that covers its bar is copied as it stands, without
        // blending (which would slice it out to the threads again).
        groove = QPixmap::fromImage(opaque(drawn) ? drawn.convertToFormat(QImage::Format_RGB32) : drawn);
        QPixmapCache::insert(key, groove);
    }
    painter->drawPixmap(bar->rect.topLeft(), groove);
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
