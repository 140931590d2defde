// The builder's menus: every menu, sub-menu and item is found by its object
// name, a nameless one cannot be built, and an item's shortcut reaches its
// handler while its menu is closed.
#include "platform/ui/Builder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <functional>
#include <stdexcept>

#include "TestMain.h"

// Builds menus on a plain QWidget and checks them through object names, the way other tests find
// menus and items.
class TestBuilder : public QObject {
    Q_OBJECT
private slots:
    // Each row names one builder call to make with an empty object name.
    void namelessMenusAreRefused_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("menu bar") << "bar";
        QTest::newRow("pop-up menu") << "popup";
        QTest::newRow("menu of the bar") << "menu";
        QTest::newRow("sub-menu") << "submenu";
        QTest::newRow("item") << "item";
    }
    void namelessMenusAreRefused()
    {
        QFETCH(QString, what);
        QWidget w;
        const ui::TBuilder b(&w);
        // A named bar and top menu are built first so every failing call has a valid parent.
        QMenuBar *bar = b.MenuBar(QStringLiteral("MainMenu1"));
        QMenu *top = b.Menu(bar, QStringLiteral("N1"), QStringLiteral("実行(&A)"));
        // Wrapped in a function so QVERIFY_THROWS_EXCEPTION can run the call and catch what it
        // throws.
        const std::function<void()> build = [&] {
            if (what == QLatin1String("bar"))
                b.MenuBar(QString());
            else if (what == QLatin1String("popup"))
                b.PopupMenu(QString());
            else if (what == QLatin1String("menu"))
                b.Menu(bar, QString(), QStringLiteral("その他"));
            else if (what == QLatin1String("submenu"))
                b.Menu(top, QString(), QStringLiteral("終了済リスト"));
            else
                b.Action(top, QString(), QStringLiteral("戻る"));
        };
        const int menusBefore = w.findChildren<QMenu *>().size();
        // Both parents are counted: a menu of the bar adds to bar, while a sub-menu or item adds
        // to top.
        const int itemsBefore = top->actions().size() + bar->actions().size();
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, build());
        // Nothing half-built is left behind.
        QCOMPARE(w.findChildren<QMenu *>().size(), menusBefore);
        QCOMPARE(top->actions().size() + bar->actions().size(), itemsBefore);
    }

    void menusAndItemsAreNamedAndRun()
    {
        QWidget w;
        w.resize(300, 200);
        const ui::TBuilder b(&w);
        // The given rectangle becomes the bar's geometry.
        QMenuBar *bar = b.MenuBar(QStringLiteral("MainMenu1"), QRect(0, 0, 300, 22));
        QCOMPARE(bar->geometry(), QRect(0, 0, 300, 22));
        // Not native, so the bar stays inside the widget at that geometry instead of moving to a
        // platform menu bar.
        QVERIFY(!bar->isNativeMenuBar());
        QMenu *other = b.Menu(bar, QStringLiteral("N3"), QStringLiteral("その他"));
        QMenu *endList = b.Menu(other, QStringLiteral("N14"), QStringLiteral("終了済リスト"));
        int shown = 0;
        // Only this item has a handler; it counts how often it runs.
        QAction *on = b.Action(endList, QStringLiteral("N_On"), QStringLiteral("表示"), [&] { ++shown; });
        b.MenuSeparator(other, QStringLiteral("N5"));
        QAction *inert = b.Action(other, QStringLiteral("N25"), QStringLiteral("キャンセル"));

        // Menus are named twice: the menu and the item that opens it.
        for (QMenu *m : {other, endList}) {
            QCOMPARE(w.findChild<QMenu *>(m->objectName()), m);
            QCOMPARE(m->menuAction()->objectName(), m->objectName());
        }
        QCOMPARE(endList->menuAction()->text(), QStringLiteral("終了済リスト"));
        QCOMPARE(w.findChild<QAction *>(QStringLiteral("N_On")), on);
        // other holds the sub-menu's opening item at index 0, the separator at 1 and N25 at 2.
        QCOMPARE(other->actions().at(1)->objectName(), QStringLiteral("N5"));
        QVERIFY(other->actions().at(1)->isSeparator());
        on->trigger();
        inert->trigger();
        // Triggering both runs only the handler of N_On; the item without a handler does nothing.
        QCOMPARE(shown, 1);
    }

    // A pop-up item's shortcut works with the pop-up closed, and only while
    // its window has the keyboard.
    void shortcutOfAPopupItemReachesItsHandler()
    {
        QWidget w;
        w.resize(300, 200);
        const ui::TBuilder b(&w);
        QMenu *popup = b.PopupMenu(QStringLiteral("PopupMenu1"));
        int closed = 0;
        QAction *exit =
            b.Action(popup, QStringLiteral("Exit"), QStringLiteral("閉じる"), [&] { ++closed; }, QKeySequence(Qt::Key_F9));
        QCOMPARE(exit->shortcut(), QKeySequence(Qt::Key_F9));
        // The item is also added to the window itself; Qt only fires an action's shortcut when the
        // action is on a visible widget, and the closed pop-up is not visible.
        QVERIFY(w.actions().contains(exit));
        w.show();
        // The window must be active because the shortcut only reaches it while it has the
        // keyboard.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(!popup->isVisible());
        QTest::keyClick(&w, Qt::Key_F9);
        QCOMPARE(closed, 1);
    }
};

TEST_MAIN(TestBuilder)
#include "tst_builder.moc"
