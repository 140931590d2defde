#pragma once
// Builds the controls a window places at pixel positions: panels, group
// boxes, labels, buttons, speed buttons, picture-only buttons, check boxes,
// edits, selection-only and typable combos, data-aware edits, progress bars,
// shapes, bevels and the menus with their items, each with its object name,
// place, caption and look, in the one style the windows share.
#include <QColor>
#include <QKeySequence>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/ui/TextLimit.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QIcon;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QToolButton;
class QWidget;

namespace ui {

class TDBEdit;
class TPanel;
class TSelectCombo;

// The look of a control beside its place; anything left out keeps the
// window's. Written as TLook().Hint("...").Bold().
struct TLook {
    QString hint;    // tool tip
    int pixels = 0;  // font height in pixels
    int points = 0;  // font size in points (when no pixel height is given)
    bool bold = false;
    QColor color;  // font colour
    QColor back;   // background colour; the control fills its place with it
    // The colours a control paints its own parts with (faces and text
    // ground), its place not filled: the corners of a rounded frame keep
    // the colour behind the control.
    QColor ground;
    // The ground and the colour of the text of an edit, a list or a grid
    // alone; its frame and scroll bars keep theirs.
    QColor textBack;
    QColor textColor;
    QColor dimmed;         // the caption of a disabled control
    bool system = false;   // faces and captions in the desktop's colours, on a window of other colours
    Qt::Alignment align = {};

    TLook &Hint(const QString &text)
    {
        hint = text;
        return *this;
    }
    TLook &Pixels(int height)
    {
        pixels = height;
        return *this;
    }
    TLook &Points(int size)
    {
        points = size;
        return *this;
    }
    TLook &Bold(bool on = true)
    {
        bold = on;
        return *this;
    }
    TLook &Color(const QColor &c)
    {
        color = c;
        return *this;
    }
    TLook &Back(const QColor &c)
    {
        back = c;
        return *this;
    }
    TLook &Ground(const QColor &c)
    {
        ground = c;
        return *this;
    }
    TLook &TextBack(const QColor &c)
    {
        textBack = c;
        return *this;
    }
    TLook &TextColor(const QColor &c)
    {
        textColor = c;
        return *this;
    }
    TLook &Dimmed(const QColor &c)
    {
        dimmed = c;
        return *this;
    }
    TLook &SystemColours()
    {
        system = true;
        return *this;
    }
    TLook &Align(Qt::Alignment a)
    {
        align = a;
        return *this;
    }
};

// The two bevels: a sunken line across its place, or a sunken box round it.
enum class TBevel { Line, Box };

// The shared style.
namespace style {
// Background of edits that only show a field.
QColor ReadOnlyBack();
// The red button of commands that remove or release something.
void Danger(QPushButton *button);
// Font size, weight, colours and hint of a look.
void Apply(QWidget *w, const TLook &look);
// The colour of a button's caption while it can be used (a disabled button
// keeps the dimmed caption of its look), and its reading.
void SetCaptionColour(QAbstractButton *button, const QColor &colour);
QColor CaptionColour(const QAbstractButton *button);
}  // namespace style

class TBuilder {
public:
    explicit TBuilder(QWidget *parent) : parent_(parent) {}
    // A builder for the controls inside another parent (a panel, a group box).
    TBuilder In(QWidget *parent) const { return TBuilder(parent); }
    QWidget *Parent() const { return parent_; }

    // Raised panel with a centred caption.
    TPanel *Panel(const QString &name, const QString &caption, const QRect &place, const TLook &look = {}) const;
    QGroupBox *GroupBox(const QString &name, const QString &caption, const QRect &place, const TLook &look = {}) const;
    // Plain text, left-aligned and centred vertically unless the look says otherwise.
    QLabel *Label(const QString &name, const QString &text, const QRect &place, const TLook &look = {}) const;
    QPushButton *Button(const QString &name, const QString &caption, const QRect &place, const TLook &look = {}) const;
    // A red command button (removing, releasing).
    QPushButton *DangerButton(const QString &name, const QString &caption, const QRect &place,
                              const TLook &look = {}) const;
    // A flat tool-bar button: it takes no focus, so the field being typed
    // into keeps it (and its exit check runs through ui::RunPendingExit).
    QToolButton *SpeedButton(const QString &name, const QString &caption, const QRect &place,
                             const TLook &look = {}) const;
    QCheckBox *CheckBox(const QString &name, const QString &caption, const QRect &place, const TLook &look = {}) const;
    QLineEdit *Edit(const QString &name, const QRect &place, const TLook &look = {}) const;
    // A plain edit whose text is stored (in a settings file, a field): typing
    // that brings a character no stored text may hold is taken back and the
    // refusal shown, within the limit (RefuseUnstorableTyping).
    QLineEdit *StoredEdit(const QString &name, const QRect &place,
                          std::function<void(const QString &typed)> refusal, const TLook &look = {},
                          TTextLimit limit = {}) const;
    // A read-only edit is painted in the read-only background.
    TDBEdit *DBEdit(const QString &name, const QString &field, const QRect &place, bool readOnly,
                    const TLook &look = {}) const;
    TSelectCombo *Choice(const QString &name, const QStringList &items, const QString &prompt, const QRect &place,
                         const TLook &look = {}) const;
    // A choice that also takes typing: a typed text is taken as it stands,
    // never completed to an item nor made one; it shows text while no item
    // is chosen.
    QComboBox *TypableChoice(const QString &name, const QStringList &items, const QString &text, const QRect &place,
                             const TLook &look = {}, int visibleItems = 16) const;
    // A rectangle filled with fill and edged in a one-pixel pen; an invalid
    // colour leaves that part out.
    QFrame *Shape(const QString &name, const QRect &place, const QColor &fill, const QColor &pen = {}) const;
    QFrame *Bevel(const QString &name, const QRect &place, TBevel bevel = TBevel::Line) const;
    // A raised strip for speed buttons, and a sunken line between their groups.
    QFrame *ToolBar(const QString &name, const QRect &place) const;
    QFrame *Separator(const QRect &place) const;

    // Buttons that show only a picture. The hint is what the button is
    // called for those who hear the window rather than see it.
    QPushButton *GlyphButton(const QString &name, const QIcon &glyph, const QSize &glyphSize, const QRect &place,
                             const TLook &look = {}) const;
    QToolButton *GlyphSpeedButton(const QString &name, const QIcon &glyph, const QSize &glyphSize,
                                  const QRect &place, const TLook &look = {}) const;
    // A bar from 0 to maximum, standing at 0, without a percentage text.
    QProgressBar *ProgressBar(const QString &name, const QRect &place, int maximum = 100) const;

    // Menus. Every menu, sub-menu and item carries an object name (a menu's
    // own action too), so that tests and look-ups find it; an empty name is
    // refused with std::invalid_argument.
    // The window's menu bar, drawn inside the window; placed when a place is given.
    QMenuBar *MenuBar(const QString &name, const QRect &place = {}) const;
    QMenu *PopupMenu(const QString &name) const;
    // A menu of the bar, or a sub-menu of a menu.
    QMenu *Menu(QMenuBar *bar, const QString &name, const QString &caption) const;
    QMenu *Menu(QMenu *parent, const QString &name, const QString &caption) const;
    // An item running handler (none: the item does nothing). An item with a
    // shortcut is added to the window as well, so that the shortcut works
    // while its menu is closed (a pop-up menu's too).
    QAction *Action(QMenu *menu, const QString &name, const QString &caption,
                    const std::function<void()> &handler = {}, const QKeySequence &shortcut = {}) const;
    // A separator line of a menu; a name is optional.
    QAction *MenuSeparator(QMenu *menu, const QString &name = {}) const;

private:
    QWidget *parent_;
};

}  // namespace ui
