/*
 * Applies a panel's caption, colours and bevel to a centred label. The two colour setters store a
 * colour and rebuild the palette from it. The mouse handlers pair a left press with its release to
 * emit clicked.
 */
#include "platform/ui/Panel.h"

#include <QMouseEvent>

#include "platform/ui/Form.h"

namespace ui {

TPanel::TPanel(QWidget *parent, const QString &name, const QString &caption) : QLabel(caption, parent)
{
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    SetBevel(Bevel::Raised);
}

void TPanel::SetColor(const QColor &c)
{
    color_ = c;
    ApplyStyle();
}

void TPanel::SetColor(quint32 bgr) { SetColor(BgrColor(bgr)); }

void TPanel::SetFontColor(const QColor &c)
{
    fontColor_ = c;
    ApplyStyle();
}

void TPanel::SetBevel(Bevel b)
{
    switch (b) {
    case Bevel::None:
        setFrameStyle(QFrame::NoFrame);
        break;
    case Bevel::Raised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case Bevel::Lowered:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
    setLineWidth(1);
}

void TPanel::mousePressEvent(QMouseEvent *e)
{
    pressed_ = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void TPanel::mouseReleaseEvent(QMouseEvent *e)
{
    // A click needs a remembered left press and a left release inside the panel's rect. Every
    // release clears pressed_, so a release outside ends the press without a click.
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(e);
    if (click)
        emit clicked();
}

void TPanel::ApplyStyle()
{
    QPalette p = palette();
    // An invalid colour leaves that palette entry as it is. A valid background also turns on
    // filling, without which the label would not paint it.
    if (color_.isValid()) {
        p.setColor(QPalette::Window, color_);
        setAutoFillBackground(true);
    }
    if (fontColor_.isValid())
        p.setColor(QPalette::WindowText, fontColor_);
    setPalette(p);
}

}  // namespace ui
