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

void SetFlatButtonLook(QAbstractButton *button, const TFlatButtonLook &look)
{
    // The disabled rule comes last: a disabled button under the mouse keeps
    // its disabled look.
    button->setStyleSheet(QStringLiteral("QAbstractButton { color: %1; background-color: %2; border: 1px solid %3;"
                                         " border-radius: 2px; }"
                                         "QAbstractButton:hover { background-color: %4; border-color: %5; }"
                                         "QAbstractButton:pressed { background-color: %6; border-color: %5; }"
                                         "QAbstractButton:disabled { color: %7; background-color: transparent;"
                                         " border-color: transparent; }")
                              .arg(css(look.caption), css(look.rest), css(look.restFrame), css(look.hover),
                                   css(look.frame), css(look.pressed), css(look.dimmed)));
}

}  // namespace ui
