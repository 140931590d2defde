#include "Driving.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QtTest>

#include "platform/ui/DBGrid.h"

namespace {

QWidget *GridKeyTarget(ui::TDBGrid *grid)
{
    return grid->InplaceEditor() ? grid->InplaceEditor() : static_cast<QWidget *>(grid);
}

// One key press and release carrying the character, as a keyboard sends it.
void SendChar(QWidget *target, QChar c)
{
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &release);
}

}  // namespace

void TypeIntoGrid(ui::TDBGrid *grid, const QString &text)
{
    for (const QChar c : text)
        SendChar(GridKeyTarget(grid), c);
}

void KeyOnGrid(ui::TDBGrid *grid, Qt::Key key)
{
    QTest::keyClick(GridKeyTarget(grid), key);
    QCoreApplication::processEvents();
}

void TypeGridRow(ui::TDBGrid *grid, const QStringList &values)
{
    for (int c = 0; c < values.size(); ++c) {
        TypeIntoGrid(grid, values[c]);
        if (c + 1 < values.size())
            KeyOnGrid(grid, Qt::Key_Tab);
    }
}

void ClickGridCell(ui::TDBGrid *grid, int row, int column)
{
    const QRect r = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

void CommitText(QWidget *w, const QString &text)
{
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(w, &e);
}

void TypeKeys(QWidget *w, const QString &text)
{
    for (const QChar c : text)
        SendChar(w, c);
}

bool ActivateWindow(QWidget *w)
{
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

QStringList UndoAndRedoOffered(QLineEdit *edit)
{
    QStringList offered;
    if (edit->isUndoAvailable())
        offered << QStringLiteral("undo");
    if (edit->isRedoAvailable())
        offered << QStringLiteral("redo");
    const QPoint at(4, edit->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return offered << QStringLiteral("no context menu");
    for (const QString &name : {QStringLiteral("元に戻す"), QStringLiteral("やり直す")}) {
        QAction *item = nullptr;
        for (QAction *a : menu->actions())
            if (a->text().startsWith(name))
                item = a;
        if (!item)
            offered << QStringLiteral("no %1 in the menu").arg(name);
        else if (item->isEnabled())
            offered << name;
    }
    menu->close();
    return offered;
}

// ---------------------------------------------------------------------------
// Driving windows as a user does

namespace {

bool fail(const QString &message, const char *file, int line)
{
    QTest::qFail(qPrintable(message), file, line);
    return false;
}

bool belongsTo(const QObject *o, const QObject *root)
{
    for (; o; o = o->parent())
        if (o == root)
            return true;
    return false;
}

// The one object of the kind and name that belongs to root (pop-up menus are
// windows of their own, so the object tree is searched, not the widget tree).
template <class T>
T *findOne(QWidget *root, const QString &name, const char *kind, const char *file, int line)
{
    if (!root) {
        fail(QStringLiteral("no window to look for the %1 %2 in").arg(QLatin1String(kind), name), file, line);
        return nullptr;
    }
    const QList<T *> found = root->findChildren<T *>(name);
    if (found.isEmpty()) {
        fail(QStringLiteral("%1 has no %2 named %3").arg(root->objectName(), QLatin1String(kind), name), file, line);
        return nullptr;
    }
    if (found.size() > 1) {
        fail(QStringLiteral("%1 has %2 objects named %3").arg(root->objectName()).arg(found.size()).arg(name), file,
             line);
        return nullptr;
    }
    return found.first();
}

// A control the user can reach: shown within its window, and enabled.
bool reachable(QWidget *w, const char *file, int line)
{
    if (!w->isVisibleTo(w->window()))
        return fail(QStringLiteral("%1 is hidden").arg(w->objectName()), file, line);
    if (!w->isEnabled())
        return fail(QStringLiteral("%1 is disabled").arg(w->objectName()), file, line);
    return true;
}

// The user works in a shown, active window: the focus moves (and fields are
// left) only there.
bool bringUp(QWidget *w, const char *file, int line)
{
    QWidget *window = w->window();
    if (!window->isVisible())
        return fail(QStringLiteral("the window %1 of %2 is not shown").arg(window->objectName(), w->objectName()),
                    file, line);
    if (QApplication::activeWindow() != window) {
        // The window system may still hold the window as focused after it was
        // hidden and shown again, while the widgets count none as active.
        window->activateWindow();
        QApplication::setActiveWindow(window);
        if (QApplication::activeWindow() != window && !ActivateWindow(window))
            return fail(QStringLiteral("the window %1 cannot be made active").arg(window->objectName()), file, line);
    }
    return true;
}

// The menu bar or menu of root that holds the action.
QWidget *holderOf(QAction *action, QWidget *root)
{
    for (QObject *o : action->associatedObjects())
        if ((qobject_cast<QMenu *>(o) || qobject_cast<QMenuBar *>(o)) && belongsTo(o, root))
            return static_cast<QWidget *>(o);
    return nullptr;
}

// Rests the mouse on a menu's item until the menu has taken it as hovered
// (a menu counts a few motions before it believes the mouse moved).
bool hover(QMenu *menu, QAction *item, const std::function<bool()> &arrived)
{
    const QPoint at = menu->actionGeometry(item).center();
    for (int attempt = 0; attempt < 10 && !arrived(); ++attempt) {
        for (int dx = 16; dx >= 0; dx -= 2)
            QTest::mouseMove(menu, at - QPoint(dx, 0));
        if (QTest::qWaitFor(arrived, 500))
            break;
    }
    return arrived();
}

void closePopups()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

}  // namespace

namespace {

// The menus that hold the action, outermost first, and the menu bar at their
// top (none for a pop-up menu of the window).
QList<QMenu *> menusHolding(QAction *action, QWidget *root, QMenuBar **bar)
{
    QList<QMenu *> chain;
    *bar = nullptr;
    for (QAction *a = action;;) {
        QWidget *holder = holderOf(a, root);
        if (!holder)
            break;
        if ((*bar = qobject_cast<QMenuBar *>(holder)))
            break;
        auto *menu = static_cast<QMenu *>(holder);
        if (chain.contains(menu))
            break;
        chain.prepend(menu);
        a = menu->menuAction();
    }
    return chain;
}

// Opens the menus in turn as the user does: the first from the menu bar (or
// as the window's pop-up), each further one by hovering its sub-heading.
// When lastMayClose, the last menu's own check may take it down (opening it
// is all that is asked).
bool openMenus(QWidget *root, const QList<QMenu *> &chain, QMenuBar *bar, const char *file, int line,
               bool lastMayClose = false)
{
    if (!chain.first()->menuAction()->isVisible() || !chain.first()->menuAction()->isEnabled())
        return fail(QStringLiteral("the menu %1 is hidden or disabled").arg(chain.first()->title()), file, line);
    for (QMenu *m : chain.mid(1))
        if (!m->menuAction()->isVisible() || !m->menuAction()->isEnabled())
            return fail(QStringLiteral("the sub-heading %1 is hidden or disabled").arg(m->title()), file, line);
    if (bar) {
        if (!bringUp(bar, file, line))
            return false;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(chain.first()->menuAction()).center());
    } else {
        // A pop-up menu of the window, as its right click or drop-down button opens it.
        if (!bringUp(root, file, line))
            return false;
        chain.first()->popup(root->mapToGlobal(root->rect().center()));
    }
    if (!QTest::qWaitFor([&] { return chain.first()->isVisible(); }, 2000)) {
        closePopups();
        return fail(QStringLiteral("the menu %1 did not open").arg(chain.first()->title()), file, line);
    }
    // What a menu runs as it opens comes in the next turn of the event loop;
    // the user sees it before reaching the next item. A check that showed a
    // window instead of the menu leaves nothing to go on with.
    auto settle = [&](QMenu *menu) {
        QTest::qWait(20);
        if (menu->isVisible() || (lastMayClose && menu == chain.last()))
            return true;
        closePopups();
        return fail(QStringLiteral("the menu %1 closed as it opened").arg(menu->title()), file, line);
    };
    if (!settle(chain.first()))
        return false;
    for (int i = 1; i < chain.size(); ++i) {
        QMenu *sub = chain[i];
        if (!hover(chain[i - 1], sub->menuAction(), [sub] { return sub->isVisible(); })) {
            closePopups();
            return fail(QStringLiteral("the sub-menu %1 did not open on hovering").arg(sub->title()), file, line);
        }
        if (!settle(sub))
            return false;
    }
    return true;
}

}  // namespace

bool TriggerAction(QWidget *root, const QString &name, const char *file, int line)
{
    auto *action = findOne<QAction>(root, name, "menu item", file, line);
    if (!action)
        return false;
    QMenuBar *bar = nullptr;
    const QList<QMenu *> chain = menusHolding(action, root, &bar);
    if (chain.isEmpty())
        return fail(QStringLiteral("the menu item %1 lies in no menu of %2").arg(name, root->objectName()), file, line);
    if (!action->isVisible())
        return fail(QStringLiteral("the menu item %1 is hidden").arg(action->text()), file, line);
    if (!action->isEnabled())
        return fail(QStringLiteral("the menu item %1 is disabled").arg(action->text()), file, line);
    QSignalSpy triggered(action, &QAction::triggered);
    if (!openMenus(root, chain, bar, file, line))
        return false;
    QMenu *last = chain.last();
    QTest::mouseClick(last, Qt::LeftButton, {}, last->actionGeometry(action).center());
    closePopups();
    if (triggered.isEmpty())
        return fail(QStringLiteral("clicking the menu item %1 did not trigger it").arg(name), file, line);
    return true;
}

bool OpenMenu(QWidget *root, const QString &name, const char *file, int line)
{
    auto *menu = findOne<QMenu>(root, name, "menu", file, line);
    if (!menu)
        return false;
    QMenuBar *bar = nullptr;
    const QList<QMenu *> chain = menusHolding(menu->menuAction(), root, &bar) + QList<QMenu *>{menu};
    QSignalSpy opened(menu, &QMenu::aboutToShow);
    if (!openMenus(root, chain, bar, file, line, true))
        return false;
    closePopups();
    if (opened.isEmpty())
        return fail(QStringLiteral("the menu %1 did not open").arg(name), file, line);
    return true;
}

namespace {

bool click(QAbstractButton *button, const char *file, int line)
{
    const QString name = button->objectName().isEmpty() ? button->text() : button->objectName();
    if (!reachable(button, file, line) || !bringUp(button, file, line))
        return false;
    if (auto *tool = qobject_cast<QToolButton *>(button); tool && tool->menu()
        && tool->popupMode() == QToolButton::InstantPopup)
        return fail(QStringLiteral("%1 only opens its menu: trigger the menu's item").arg(name), file, line);
    // A check box or radio button answers only on its box and label.
    QPoint at = button->rect().center();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (qobject_cast<QRadioButton *>(button))
        at = button->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, button).center();
    else if (qobject_cast<QCheckBox *>(button))
        at = button->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, button).center();
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
    if (clicked.isEmpty())
        return fail(QStringLiteral("clicking %1 did not press it").arg(name), file, line);
    return true;
}

bool pick(QComboBox *combo, const QString &text, const char *file, int line)
{
    const QString name = combo->objectName();
    if (!reachable(combo, file, line) || !bringUp(combo, file, line))
        return false;
    int index = combo->findText(text, Qt::MatchExactly);
    if (index < 0) {
        // Items padded with blanks are found by their visible text.
        for (int i = 0; i < combo->count() && index < 0; ++i)
            if (combo->itemText(i).trimmed() == text)
                index = i;
    }
    if (index < 0)
        return fail(QStringLiteral("%1 has no entry \"%2\"").arg(name, text), file, line);
    // The click on the combo moves the focus into it, then its list opens.
    combo->setFocus(Qt::MouseFocusReason);
    QSignalSpy activated(combo, &QComboBox::activated);
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }, 2000))
        return fail(QStringLiteral("the list of %1 did not open").arg(name), file, line);
    const QModelIndex item = combo->model()->index(index, combo->modelColumn(), combo->rootModelIndex());
    view->scrollTo(item);
    const QPoint at = view->visualRect(item).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (activated.isEmpty() && view->isVisible()) {
        closePopups();
        return fail(QStringLiteral("clicking \"%1\" in the list of %2 picked nothing").arg(text, name), file, line);
    }
    return true;
}

}  // namespace

bool ClickButton(QWidget *root, const QString &name, const char *file, int line)
{
    auto *button = findOne<QAbstractButton>(root, name, "button", file, line);
    return button && click(button, file, line);
}

bool PickChoice(QWidget *root, const QString &name, const QString &text, const char *file, int line)
{
    auto *combo = findOne<QComboBox>(root, name, "combo", file, line);
    return combo && pick(combo, text, file, line);
}

void PickItem(QComboBox *combo, const QString &item) { pick(combo, item, __FILE__, __LINE__); }

void ClickRadioItem(QWidget *group, const QString &caption)
{
    for (QRadioButton *b : group->findChildren<QRadioButton *>())
        if (b->text() == caption) {
            click(b, __FILE__, __LINE__);
            return;
        }
    fail(QStringLiteral("%1 has no choice %2").arg(group->objectName(), caption), __FILE__, __LINE__);
}

bool TypeAndLeave(QWidget *root, const QString &name, const QString &text, const char *file, int line)
{
    auto *edit = findOne<QLineEdit>(root, name, "edit", file, line);
    if (!edit || !reachable(edit, file, line) || !bringUp(edit, file, line))
        return false;
    if (edit->isReadOnly())
        return fail(QStringLiteral("%1 is read-only").arg(name), file, line);
    edit->setFocus(Qt::MouseFocusReason);
    if (!edit->hasFocus())
        return fail(QStringLiteral("%1 does not take the focus").arg(name), file, line);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            SendChar(edit, c);
        else
            CommitText(edit, QString(c));
    }
    QTest::keyClick(edit, Qt::Key_Tab);
    return true;
}

