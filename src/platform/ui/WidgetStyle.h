#pragma once
// The program's widget style: the desktop's own, except that the groove of a
// scroll bar, which depends only on its size, state and colours, is drawn
// once and then copied. It is antialiased shapes and gradients, which the
// raster painter hands out in slices to a pool of threads; waking the threads
// took most of the drawing of a list or a grid.
#include <QProxyStyle>

namespace ui {

class TWidgetStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

private:
    bool CanCopy(const QStyleOption *option, const QPainter *painter, const QWidget *widget) const;
};

// Makes the program's style the application's; before any window is made.
void InstallWidgetStyle();

// Whether a widget is drawn in the program's style over the style it was
// built for (Fusion), whose drawing of plain items the program's own controls
// repeat; not under a style sheet or another desktop style.
bool IsProgramStyle(const QStyle *style);

}  // namespace ui
