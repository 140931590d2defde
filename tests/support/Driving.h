#pragma once
// Driving windows as a user does: clicks, menus, choices and typing reach a
// control only when the user could reach it (there, shown and enabled). They
// need nothing above the platform layer.
#include <QString>
#include <QStringList>
#include <Qt>

class QComboBox;
class QLineEdit;
class QWidget;
namespace ui {
class TDBGrid;
}

// A data-aware grid used as the user does. The first key on the grid opens
// the editor, the rest go to the editor.
void TypeIntoGrid(ui::TDBGrid *grid, const QString &text);
// A key on the open editor (or the grid); Enter's text reaches the record
// once the editor has seen the key.
void KeyOnGrid(ui::TDBGrid *grid, Qt::Key key);
// Types the values into the current row, one cell after the other (Tab between).
void TypeGridRow(ui::TDBGrid *grid, const QStringList &values);
void ClickGridCell(ui::TDBGrid *grid, int row, int column = 0);

// The user picks the item from a combo's list, as PickChoice does it, for a
// combo at hand.
void PickItem(QComboBox *combo, const QString &item);
// The user clicks the radio button with the caption inside a group, as
// ClickButton does it.
void ClickRadioItem(QWidget *group, const QString &caption);

// Text arriving as the input method commits it, the way Japanese is typed.
void CommitText(QWidget *w, const QString &text);
// Types the text key by key, as a keyboard does (a completer, for one, sees each key).
void TypeKeys(QWidget *w, const QString &text);
// Focus-out handling needs the window to be the active one.
bool ActivateWindow(QWidget *w);
// What the edit's undo and redo still offer the user: "undo" and "redo"
// where Ctrl+Z or Ctrl+Shift+Z would change its text, and the items of its
// context menu that are enabled ("元に戻す", "やり直す"). Empty when neither
// reaches anything. The menu is opened as a right click opens it and closed
// again; the text is left as it is.
QStringList UndoAndRedoOffered(QLineEdit *edit);

// Driving windows as a user does. Each helper finds its control by object
// name under root (a window) and, when it is missing, ambiguous, hidden or
// disabled, fails the running test with a message that says so and returns
// false. The macros below also end the test function there.
//
// Triggers a menu item: pops its menu up (from the menu bar, or as a pop-up
// menu of the window), hovers every sub-heading on the way so that the
// sub-menus open as for a user, lets each menu's own opening work (heading
// checks and their messages) run before going on, and clicks the item. Fails
// when a menu on the way closes as it opens (its check showed a window).
bool TriggerAction(QWidget *root, const QString &name, const char *file, int line);
// Opens a heading or sub-heading's menu the same way (what it runs as it
// opens runs), and closes it again without choosing anything.
bool OpenMenu(QWidget *root, const QString &name, const char *file, int line);
// Clicks a button or tool button. A button takes the focus as it is clicked,
// so the field left behind runs its exit check first; a tool button does not.
bool ClickButton(QWidget *root, const QString &name, const char *file, int line);
// Picks the entry of a combo that reads text: the combo is clicked (taking the
// focus), its list opened and the entry clicked.
bool PickChoice(QWidget *root, const QString &name, const QString &text, const char *file, int line);
// Clicks into an edit, types the text over what it holds (characters outside
// ASCII arrive as the input method commits them) and leaves it with Tab.
bool TypeAndLeave(QWidget *root, const QString &name, const QString &text, const char *file, int line);

#define TRIGGER(root, name) \
    do { \
        if (!TriggerAction(root, name, __FILE__, __LINE__)) \
            return; \
    } while (false)
#define OPEN_MENU(root, name) \
    do { \
        if (!OpenMenu(root, name, __FILE__, __LINE__)) \
            return; \
    } while (false)
#define CLICK(root, name) \
    do { \
        if (!ClickButton(root, name, __FILE__, __LINE__)) \
            return; \
    } while (false)
#define PICK(root, name, text) \
    do { \
        if (!PickChoice(root, name, text, __FILE__, __LINE__)) \
            return; \
    } while (false)
#define TYPE_AND_LEAVE(root, name, text) \
    do { \
        if (!TypeAndLeave(root, name, text, __FILE__, __LINE__)) \
            return; \
    } while (false)
