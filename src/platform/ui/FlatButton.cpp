#include "platform/ui/FlatButton.h"

#include <QAbstractButton>

namespace ui {

namespace {
QString css(const QColor &c)
{
    if (!c.isValid())
        return QStringLiteral("transparent");
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}
}  // namespace

QColor DisabledGround() { return QColor(176, 176, 176); }
QColor DisabledFrame() { return QColor(150, 150, 150); }

void SetFlatButtonLook(QAbstractButton *button, const TFlatButtonLook &look)
{
    // The disabled rule comes last: a disabled button under the mouse keeps
    // its disabled look. It gets a grey ground of its own: left clear, the
    // coloured panel behind it would show through and it would look as
    // usable as the others.
    // Without a caption colour the caption is the button's own
    // (ui::style::SetCaptionColour), so that choosing one leaves this look alone.
    const QString caption = look.caption.isValid() ? QStringLiteral(" color: %1;").arg(css(look.caption)) : QString();
    button->setStyleSheet(QStringLiteral("QAbstractButton {%1 background-color: %2; border: 1px solid %3;"
                                         " border-radius: 2px; }"
                                         "QAbstractButton:hover { background-color: %4; border-color: %5; }"
                                         "QAbstractButton:pressed { background-color: %6; border-color: %5; }"
                                         "QAbstractButton:disabled { color: %7; background-color: %8;"
                                         " border-color: %9; }")
                              .arg(caption, css(look.rest), css(look.restFrame), css(look.hover), css(look.frame),
                                   css(look.pressed), css(look.dimmed), css(DisabledGround()), css(DisabledFrame())));
}

}  // namespace ui
