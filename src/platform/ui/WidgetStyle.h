#pragma once
// The program's widget style: the desktop's own, except that the groove of a
// scroll bar is drawn once for its size and colours and then copied. The
// groove is a gradient the height of the bar, which the raster painter hands
// to a pool of threads in slices; waking them costs many times the drawing
// of the rest of the bar, for every list and grid a window shows.
#include <QProxyStyle>

namespace ui {

class TWidgetStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
};

// Makes the program's style the application's; before any window is made.
void InstallWidgetStyle();

// Whether a widget is drawn in the program's style over the style it was
// built for (Fusion), whose drawing of plain items the program's own controls
// repeat; not under a style sheet or another desktop style.
bool IsProgramStyle(const QStyle *style);

}  // namespace ui
