#pragma once
// The program's widget style: the desktop's own, except that the parts of a
// control that depend only on its size, state and colours (the groove of a
// scroll bar, the groove of a progress bar) are drawn once and then copied.
// They are antialiased shapes and gradients, which the raster painter hands
// out in slices to a pool of threads; waking the threads took most of the
// drawing of a list, a grid or a progress bar. The picture a group box's
// frame is drawn from is loaded once.
#include <QPixmap>
#include <QProxyStyle>

namespace ui {

class TWidgetStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

private:
    bool CanCopy(const QStyleOption *option, const QPainter *painter, const QWidget *widget) const;

    mutable QPixmap groupBoxFrame_;
    mutable bool groupBoxFrameLoaded_ = false;
};

// Makes the program's style the application's; before any window is made.
void InstallWidgetStyle();

// Whether a widget is drawn in the program's style over the style it was
// built for (Fusion), whose drawing of plain items the program's own controls
// repeat; not under a style sheet or another desktop style.
bool IsProgramStyle(const QStyle *style);

}  // namespace ui
