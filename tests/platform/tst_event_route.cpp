// Routing a control's events to the window's handlers: each route hears only
// its own kind of event, a list's pointer events reach it through the area
// that shows the items, and a key handler that takes a key keeps it from the
// control.
#include "platform/ui/EventRoute.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QtTest>

#include "TestMain.h"

namespace {

void send(QWidget *to, const QString &event)
{
    const QPointF at(5, 5);
    if (event == QLatin1String("move")) {
        QMouseEvent e(QEvent::MouseMove, at, to->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(to, &e);
    } else if (event == QLatin1String("enter")) {
        QEnterEvent e(at, at, to->mapToGlobal(at));
        QApplication::sendEvent(to, &e);
    } else if (event == QLatin1String("release")) {
        QMouseEvent e(QEvent::MouseButtonRelease, at, to->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(to, &e);
    } else if (event == QLatin1String("key")) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(to, &e);
    } else if (event == QLatin1String("focus in")) {
        QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(to, &e);
    } else if (event == QLatin1String("focus out")) {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(to, &e);
    }
}

// Sets up the route named on the control; the handler counts its calls.
void route(QWidget *control, const QString &kind, int *calls)
{
    auto count = [calls] { ++*calls; };
    if (kind == QLatin1String("mouse move"))
        ui::OnMouseMove(control, std::function<void()>(count));
    else if (kind == QLatin1String("pointer over"))
        ui::OnPointerOver(control, count);
    else if (kind == QLatin1String("click"))
        ui::OnClick(control, count);
    else if (kind == QLatin1String("key"))
        ui::OnKey(control, [calls](QKeyEvent *) {
            ++*calls;
            return false;
        });
    else if (kind == QLatin1String("focus in"))
        ui::OnFocusIn(control, count);
    else if (kind == QLatin1String("focus out"))
        ui::OnFocusOut(control, count);
}

}  // namespace

class TestEventRoute : public QObject {
    Q_OBJECT
private slots:
    void eachRouteHearsItsOwnEvents_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("heard");  // of move, enter, release, key, focus in, focus out
        QTest::newRow("mouse move") << "mouse move" << QStringList{"move"};
        QTest::newRow("pointer over") << "pointer over" << QStringList{"move", "enter"};
        QTest::newRow("click") << "click" << QStringList{"release"};
        QTest::newRow("key") << "key" << QStringList{"key"};
        QTest::newRow("focus in") << "focus in" << QStringList{"focus in"};
        QTest::newRow("focus out") << "focus out" << QStringList{"focus out"};
    }
    void eachRouteHearsItsOwnEvents()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, heard);
        QWidget window;
        auto *edit = new QLineEdit(&window);
        int calls = 0;
        route(edit, kind, &calls);
        const QStringList events{"move", "enter", "release", "key", "focus in", "focus out"};
        for (const QString &event : events) {
            const int before = calls;
            send(edit, event);
            QVERIFY2(calls == before + (heard.contains(event) ? 1 : 0), qPrintable(event));
        }
    }

    // The pointer over a list's items moves over its viewport, not the list.
    void pointerOverTheItemsOfAListReachesTheListsRoute_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("event");
        QTest::newRow("mouse move") << "mouse move" << "move";
        QTest::newRow("pointer over") << "pointer over" << "enter";
        QTest::newRow("click") << "click" << "release";
    }
    void pointerOverTheItemsOfAListReachesTheListsRoute()
    {
        QFETCH(QString, kind);
        QFETCH(QString, event);
        QWidget window;
        auto *list = new QListWidget(&window);
        // As the windows do: a move without a button reaches only a tracking widget.
        list->setMouseTracking(true);
        list->viewport()->setMouseTracking(true);
        int calls = 0;
        route(list, kind, &calls);
        send(list->viewport(), event);
        QCOMPARE(calls, 1);
        send(list, event);
        QCOMPARE(calls, 2);
    }

    void aTakenKeyNeverReachesTheControl_data()
    {
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("text");
        QTest::newRow("taken") << true << "";
        QTest::newRow("passed on") << false << "a";
    }
    void aTakenKeyNeverReachesTheControl()
    {
        QFETCH(bool, taken);
        QFETCH(QString, text);
        QWidget window;
        auto *edit = new QLineEdit(&window);
        QList<int> keys;
        ui::OnKey(edit, [&](QKeyEvent *k) {
            keys << k->key();
            return taken;
        });
        send(edit, QStringLiteral("key"));
        QCOMPARE(keys, QList<int>{Qt::Key_A});
        QCOMPARE(edit->text(), text);
    }

    // The route's handler reads the pointer's place in the control.
    void mouseMoveTellsWhereThePointerIs()
    {
        QWidget window;
        auto *edit = new QLineEdit(&window);
        QPoint at;
        ui::OnMouseMove(edit, [&at](QMouseEvent *e) { at = e->position().toPoint(); });
        send(edit, QStringLiteral("move"));
        QCOMPARE(at, QPoint(5, 5));
    }
};

TEST_MAIN(TestEventRoute)
#include "tst_event_route.moc"
