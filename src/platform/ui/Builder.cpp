/*
 * Implements the builder's factories. Each control is made under the builder's parent, and most
 * pass through place, which sets the object name when one is given, the geometry and the look
 * through style::Apply, before their own settings follow. Panels take their colours through the
 * panel's own setters rather than the palette. Menus, sub-menus and items go through requireName
 * first, so an empty name throws before anything is made. An item with a shortcut is also added to
 * the window of the builder's parent.
 */
#include "platform/ui/Builder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <qdrawutil.h>
#include <stdexcept>

#include "platform/ui/Combo.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SelectCombo.h"
#include "platform/ui/Typing.h"

namespace ui {

namespace style {

QColor ReadOnlyBack() { return QColor(200, 255, 255); }

void Danger(QPushButton *button)
{
    // A style sheet's colours take precedence over palette colours, so colours in the look of a
    // danger button do not show in the states these rules cover; the disabled rule keeps a pale
    // red rather than the style's grey.
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: #d00000; color: white; font-weight: bold;"
                       " border: 1px solid #700000; border-radius: 3px; }"
                       "QPushButton:focus { border: 2px solid #300000; }"
                       "QPushButton:pressed { background-color: #a00000; }"
                       "QPushButton:disabled { background-color: #e8a0a0; color: #f4f4f4; border-color: #c08080; }"));
}

void Apply(QWidget *w, const TLook &look)
{
    if (!look.hint.isEmpty())
        w->setToolTip(look.hint);
    // The font is copied and set only when a size or bold is asked for. A pixel height wins over
    // points: pixels 12 with points 10 gives a 12-pixel font.
    if (look.pixels > 0 || look.points > 0 || look.bold) {
        QFont f = w->font();
        if (look.pixels > 0)
            f.setPixelSize(look.pixels);
        else if (look.points > 0)
            f.setPointSize(look.points);
        if (look.bold)
            f.setBold(true);
        w->setFont(f);
    }
    // With no colour and no system flag the palette is never set, so the widget goes on taking its
    // parent's palette.
    if (!look.color.isValid() && !look.back.isValid() && !look.ground.isValid() && !look.textBack.isValid() &&
        !look.textColor.isValid() && !look.dimmed.isValid() && !look.system)
        return;
    QPalette p = w->palette();
    // setColor without a group writes the role in every colour group, so these colours also hold
    // while the control is disabled, except where dimmed overrides them below.
    auto set = [&p](std::initializer_list<QPalette::ColorRole> roles, const QColor &c) {
        for (QPalette::ColorRole role : roles)
            p.setColor(role, c);
    };
    // The desktop colours are copied first so that color, back and the others below override them.
    // A look with SystemColours and Color ends with its own text colour.
    if (look.system) {
        const QPalette desktop = QApplication::palette();
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::WindowText, QPalette::ButtonText})
            p.setColor(role, desktop.color(role));
        w->setAutoFillBackground(true);
    }
    if (look.color.isValid())
        set({QPalette::WindowText, QPalette::ButtonText, QPalette::Text}, look.color);
    if (look.back.isValid()) {
        // An edit paints its text area; other controls fill their whole place.
        if (qobject_cast<QLineEdit *>(w)) {
            // Only the edit's text ground is set and autofill stays off, so the frame around the
            // edit keeps the window's colour.
            p.setColor(QPalette::Base, look.back);
        } else {
            set({QPalette::Window, QPalette::Button, QPalette::Base}, look.back);
            // Autofill makes the widget paint Window over its whole geometry; without it, labels
            // and frames would keep showing their parent behind them.
            w->setAutoFillBackground(true);
        }
    }
    // Later steps override earlier ones on shared roles. Ground grey with TextBack white gives
    // grey faces and a white text area, because textBack rewrites Base and AlternateBase after
    // ground.
    if (look.ground.isValid())
        set({QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase}, look.ground);
    if (look.textBack.isValid())
        set({QPalette::Base, QPalette::AlternateBase}, look.textBack);
    if (look.textColor.isValid())
        p.setColor(QPalette::Text, look.textColor);
    // Only the Disabled group is written, so an enabled control keeps the colours set above.
    if (look.dimmed.isValid())
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            p.setColor(QPalette::Disabled, role, look.dimmed);
    w->setPalette(p);
}

void SetCaptionColour(QAbstractButton *button, const QColor &colour)
{
    QPalette p = button->palette();
    // Disabled is left alone so that a disabled button keeps the dimmed caption of its look.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText})
            p.setColor(group, role, colour);
    button->setPalette(p);
}

QColor CaptionColour(const QAbstractButton *button)
{
    // Reads the Active group, the one SetCaptionColour always writes.
    return button->palette().color(QPalette::Active, QPalette::ButtonText);
}

}  // namespace style

namespace {

// Templated so each factory gets back its own widget type. The look is applied last, so its tool
// tip is set before callers such as glyph and SpeedButton read it.
template <class W>
W *place(W *w, const QString &name, const QRect &geometry, const TLook &look)
{
    if (!name.isEmpty())
        w->setObjectName(name);
    w->setGeometry(geometry);
    style::Apply(w, look);
    return w;
}

// An invalid size, as from QSize(), keeps the style's icon size. The accessible name comes from
// the tool tip that place has already set from the look.
template <class B>
B *glyph(B *b, const QIcon &icon, const QSize &size)
{
    b->setIcon(icon);
    if (size.isValid())
        b->setIconSize(size);
    // A button without a caption is called by its hint.
    if (b->text().isEmpty())
        b->setAccessibleName(b->toolTip());
    return b;
}

// Menus are found by name; one built without a name could not be.
void requireName(const QString &name, const char *what)
{
    if (name.isEmpty())
        throw std::invalid_argument(std::string(what) + " built without an object name");
}

// A rectangle of one colour with an edge of another, drawn as a plain frame
// draws its box, so that a filled place and an edged one look as they did.
class TShape : public QFrame {
public:
    // No frame style is set, so only this paintEvent draws: the fill first, then a one-pixel edge
    // over its border. Either part is skipped when its colour is invalid.
    TShape(QWidget *parent, const QColor &fill, const QColor &pen) : QFrame(parent), fill_(fill), pen_(pen) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (fill_.isValid())
            p.fillRect(rect(), fill_);
        if (pen_.isValid())
            qDrawPlainRect(&p, rect(), pen_, 1);
    }

private:
    QColor fill_;
    QColor pen_;
};

// The menu and the action that shows it in the bar or parent menu get the same name, so a look-up
// by name finds either one.
QMenu *namedMenu(QMenu *m, const QString &name)
{
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}

}  // namespace

TPanel *TBuilder::Panel(const QString &name, const QString &caption, const QRect &geometry, const TLook &look) const
{
    // Colour and back are cleared so that place applies only the font, hint and other colours,
    // while the panel's setters below hold the two it keeps itself.
    TLook font = look;
    font.color = font.back = QColor();
    auto *p = place(new TPanel(parent_, name, caption), name, geometry, font);
    // The panel keeps its colours itself, so that a later SetColor keeps the font colour.
    if (look.back.isValid())
        p->SetColor(look.back);
    if (look.color.isValid())
        p->SetFontColor(look.color);
    // An empty alignment leaves the panel's own centred caption.
    if (look.align)
        p->setAlignment(look.align);
    return p;
}

QGroupBox *TBuilder::GroupBox(const QString &name, const QString &caption, const QRect &geometry,
                              const TLook &look) const
{
    return place(new QGroupBox(caption, parent_), name, geometry, look);
}

QLabel *TBuilder::Label(const QString &name, const QString &text, const QRect &geometry, const TLook &look) const
{
    auto *l = place(new QLabel(text, parent_), name, geometry, look);
    // An empty alignment in the look falls back to left and vertically centred.
    l->setAlignment(look.align ? look.align : Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QPushButton *TBuilder::Button(const QString &name, const QString &caption, const QRect &geometry,
                              const TLook &look) const
{
    return place(new QPushButton(caption, parent_), name, geometry, look);
}

QPushButton *TBuilder::DangerButton(const QString &name, const QString &caption, const QRect &geometry,
                                    const TLook &look) const
{
    QPushButton *b = Button(name, caption, geometry, look);
    style::Danger(b);
    return b;
}

QToolButton *TBuilder::SpeedButton(const QString &name, const QString &caption, const QRect &geometry,
                                   const TLook &look) const
{
    auto *b = place(new QToolButton(parent_), name, geometry, look);
    b->setText(caption);
    b->setAutoRaise(true);
    // Without focus, a click leaves focus in the field being typed into.
    b->setFocusPolicy(Qt::NoFocus);
    // A speed button given a picture later is still called by its hint.
    if (caption.isEmpty())
        b->setAccessibleName(b->toolTip());
    return b;
}

QCheckBox *TBuilder::CheckBox(const QString &name, const QString &caption, const QRect &geometry,
                              const TLook &look) const
{
    return place(new QCheckBox(caption, parent_), name, geometry, look);
}

QLineEdit *TBuilder::Edit(const QString &name, const QRect &geometry, const TLook &look) const
{
    auto *e = place(new QLineEdit(parent_), name, geometry, look);
    if (look.align)
        e->setAlignment(look.align);
    return e;
}

QLineEdit *TBuilder::StoredEdit(const QString &name, const QRect &geometry,
                                std::function<void(const QString &typed)> refusal, const TLook &look,
                                TTextLimit limit) const
{
    QLineEdit *e = Edit(name, geometry, look);
    RefuseUnstorableTyping(e, std::move(refusal), limit);
    return e;
}

TDBEdit *TBuilder::DBEdit(const QString &name, const QString &field, const QRect &geometry, bool readOnly,
                          const TLook &look) const
{
    TLook l = look;
    // A background given in the look wins: a read-only edit with Back(white) stays white.
    if (readOnly && !l.back.isValid())
        l.back = style::ReadOnlyBack();
    auto *e = place(new TDBEdit(parent_, name, nullptr, field), name, geometry, l);
    e->SetReadOnly(readOnly);
    if (look.align)
        e->setAlignment(look.align);
    return e;
}

TSelectCombo *TBuilder::Choice(const QString &name, const QStringList &items, const QString &prompt,
                               const QRect &geometry, const TLook &look) const
{
    return place(new TSelectCombo(parent_, name, items, prompt), name, geometry, look);
}

QComboBox *TBuilder::TypableChoice(const QString &name, const QStringList &items, const QString &text,
                                   const QRect &geometry, const TLook &look, int visibleItems) const
{
    return place(NewTypableChoice(parent_, name, items, text, visibleItems), name, geometry, look);
}

QFrame *TBuilder::Shape(const QString &name, const QRect &geometry, const QColor &fill, const QColor &pen) const
{
    return place(new TShape(parent_, fill, pen), name, geometry, {});
}

QFrame *TBuilder::Bevel(const QString &name, const QRect &geometry, TBevel bevel) const
{
    auto *f = place(new QFrame(parent_), name, geometry, {});
    // Line gives a horizontal sunken line; Box gives a sunken box. Both fill the whole given
    // place.
    f->setFrameStyle((bevel == TBevel::Line ? QFrame::HLine : QFrame::Box) | QFrame::Sunken);
    return f;
}

QFrame *TBuilder::ToolBar(const QString &name, const QRect &geometry) const
{
    auto *f = place(new QFrame(parent_), name, geometry, {});
    f->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    return f;
}

QFrame *TBuilder::Separator(const QRect &geometry) const
{
    auto *f = place(new QFrame(parent_), QString(), geometry, {});
    f->setFrameShape(QFrame::VLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

QPushButton *TBuilder::GlyphButton(const QString &name, const QIcon &icon, const QSize &glyphSize,
                                   const QRect &geometry, const TLook &look) const
{
    return glyph(Button(name, QString(), geometry, look), icon, glyphSize);
}

QToolButton *TBuilder::GlyphSpeedButton(const QString &name, const QIcon &icon, const QSize &glyphSize,
                                        const QRect &geometry, const TLook &look) const
{
    return glyph(SpeedButton(name, QString(), geometry, look), icon, glyphSize);
}

QProgressBar *TBuilder::ProgressBar(const QString &name, const QRect &geometry, int maximum) const
{
    auto *p = place(new QProgressBar(parent_), name, geometry, {});
    // A maximum of 0 gives Qt's range 0 to 0, which a progress bar shows as busy rather than as a
    // fraction.
    p->setRange(0, maximum);
    p->setValue(0);
    p->setTextVisible(false);
    return p;
}

QMenuBar *TBuilder::MenuBar(const QString &name, const QRect &geometry) const
{
    requireName(name, "a menu bar");
    auto *bar = new QMenuBar(parent_);
    bar->setObjectName(name);
    // On platforms with a global menu bar, the bar would otherwise leave the window.
    bar->setNativeMenuBar(false);
    // A default QRect is invalid, so the bar keeps whatever size and place Qt or the window gives
    // it.
    if (geometry.isValid())
        bar->setGeometry(geometry);
    return bar;
}

QMenu *TBuilder::PopupMenu(const QString &name) const
{
    requireName(name, "a pop-up menu");
    auto *m = new QMenu(parent_);
    m->setObjectName(name);
    return m;
}

QMenu *TBuilder::Menu(QMenuBar *bar, const QString &name, const QString &caption) const
{
    requireName(name, "a menu");
    // addMenu makes the menu a child of the bar, so the bar owns it.
    return namedMenu(bar->addMenu(caption), name);
}

QMenu *TBuilder::Menu(QMenu *parent, const QString &name, const QString &caption) const
{
    requireName(name, "a sub-menu");
    return namedMenu(parent->addMenu(caption), name);
}

QAction *TBuilder::Action(QMenu *menu, const QString &name, const QString &caption,
                          const std::function<void()> &handler, const QKeySequence &shortcut) const
{
    requireName(name, "a menu item");
    QAction *a = menu->addAction(caption);
    a->setObjectName(name);
    // parent_ is the connection's context, so the handler stops being called once parent_ is
    // destroyed. An empty handler makes no connection.
    if (handler)
        QObject::connect(a, &QAction::triggered, parent_, handler);
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
        // A menu's actions are only reached while it is open; added to the window, the window's
        // shortcut context fires the action at any time.
        parent_->window()->addAction(a);
    }
    return a;
}

QAction *TBuilder::MenuSeparator(QMenu *menu, const QString &name) const
{
    // Separators may stay unnamed because nothing looks them up through requireName.
    QAction *a = menu->addSeparator();
    if (!name.isEmpty())
        a->setObjectName(name);
    return a;
}

}  // namespace ui
