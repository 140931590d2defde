#pragma once
// Flat buttons with a coloured caption on a coloured panel (the print
// wizards' steps). Under the mouse and while pressed the ground changes and
// a frame shows, never filling the button with the light face that would
// hide a white or yellow caption; a disabled button shows a grey ground and
// frame and a faded caption, whatever the panel behind it, so that it reads
// as out of use.
#include <QColor>

class QAbstractButton;

namespace ui {

struct TFlatButtonLook {
    QColor caption;    // the caption's colour (white; yellow when chosen); invalid: the button's own
    QColor dimmed;     // the caption's colour while disabled
    QColor rest;       // ground at rest; invalid: the panel shows through
    QColor restFrame;  // frame at rest; invalid: none
    QColor hover;      // ground under the mouse
    QColor pressed;    // ground while pressed
    QColor frame;      // frame under the mouse and while pressed
};

void SetFlatButtonLook(QAbstractButton *button, const TFlatButtonLook &look);

// The ground and frame of a disabled flat button.
QColor DisabledGround();
QColor DisabledFrame();

}  // namespace ui
