// The test helpers that drive windows as a user does: menu items reached
// through their menus, buttons clicked, entries picked, edits typed into and
// left, and each of them failing the test when the user could not do it.
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "TestMain.h"
#include "Driving.h"
#include "TestHelpers.h"
#include "platform/ui/Dialogs.h"

namespace {

// A window with a menu bar (a heading, a sub-heading and their items), a
// pop-up menu, buttons, a combo and edits.
struct ClickWindow {
    // Every widget made here is a child of w, so destroying the unique_ptr deletes them all. The
    // window is shown only after all of its controls exist.
    ClickWindow()
    {
        w = std::make_unique<QWidget>();
        w->setObjectName(QStringLiteral("FormTest"));
        w->resize(400, 300);
        bar = new QMenuBar(w.get());
        // The bar takes the top 22 pixels, and the buttons start below it at y 40.
        bar->setGeometry(0, 0, 400, 22);
        QMenu *heading = bar->addMenu(QStringLiteral("実行(&A)"));
        item("N2", heading, QStringLiteral("登録"));
        // The sub-heading sits inside the heading, so N7, N8 and N9 can only be reached by opening
        // both menus. That opening step is what subOpened counts.
        sub = heading->addMenu(QStringLiteral("土日設定"));
        // Opening the sub-menu does work of its own, as the program's menus do.
        QObject::connect(sub, &QMenu::aboutToShow, [this] { ++subOpened; });
        item("N7", sub, QStringLiteral("土日自動設定"));
        // N8 is disabled and N9 is hidden. The failure rows name exactly these two items.
        item("N8", sub, QStringLiteral("土日消去"))->setEnabled(false);
        item("N9", sub, QStringLiteral("隠し"))->setVisible(false);
        // The pop-up menu is not on the bar. Its only way in is the tool button below, and N24
        // lies two sub-menus deep inside it.
        popup = new QMenu(w.get());
        QMenu *erase = popup->addMenu(QStringLiteral("表示データ内容消去"));
        item("N24", erase->addMenu(QStringLiteral("ID以外１件内容消去")), QStringLiteral("消去実行"));
        QMenu *off = popup->addMenu(QStringLiteral("無効"));
        // Only the sub-heading's own action is disabled, while N30 itself stays enabled. The "item
        // under a disabled sub-heading" row therefore tests blocking through the menu path.
        off->menuAction()->setEnabled(false);
        item("N30", off, QStringLiteral("無効の下"));

        // The name is used both as the caption and as the object name. Each click appends that
        // name to clicked. The button is returned so the caller can disable or hide it.
        auto button = [this](const char *name, int y) {
            auto *b = new QPushButton(QString::fromLatin1(name), w.get());
            b->setObjectName(QString::fromLatin1(name));
            b->setGeometry(10, y, 100, 24);
            QObject::connect(b, &QPushButton::clicked, [this, b] { clicked << b->objectName(); });
            return b;
        };
        button("BitBtnAdd", 40);
        button("BitBtnDele", 70)->setEnabled(false);
        button("BitBtnHidden", 100)->hide();
        auto *tool = new QToolButton(w.get());
        tool->setObjectName(QStringLiteral("ToolBtnSearch"));
        tool->setMenu(popup);
        // With InstantPopup, pressing this button opens the pop-up instead of giving a plain
        // click. The "drop-down button" row expects ClickButton to report failure here.
        tool->setPopupMode(QToolButton::InstantPopup);
        combo = new QComboBox(w.get());
        combo->setObjectName(QStringLiteral("ComboBoxSex"));
        // The third entry ends in two spaces. The test still picks it by its caption without them
        // and expects index 2.
        combo->addItems({QStringLiteral("男♂"), QStringLiteral("女♀"), QStringLiteral("愛知県  ")});
        combo->setGeometry(120, 40, 100, 24);
        for (const char *name : {"Edit1", "Edit2"}) {
            auto *e = new QLineEdit(w.get());
            e->setObjectName(QString::fromLatin1(name));
            // name[4] is the digit: "Edit1" is placed at y 70 and "Edit2" at y 100.
            e->setGeometry(120, name[4] == '1' ? 70 : 100, 100, 24);
        }
        auto *readOnly = new QLineEdit(w.get());
        readOnly->setObjectName(QStringLiteral("EditShown"));
        readOnly->setReadOnly(true);
        // Two objects of one name cannot be told apart by a test.
        for (int i = 0; i < 2; ++i)
            (new QPushButton(w.get()))->setObjectName(QStringLiteral("Twice"));
        w->show();
    }
    // Every menu item records its object name in triggered when it fires. The action is returned
    // so callers can chain setEnabled or setVisible.
    QAction *item(const char *name, QMenu *menu, const QString &caption)
    {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, [this, a] { triggered << a->objectName(); });
        return a;
    }

    std::unique_ptr<QWidget> w;
    QMenuBar *bar;
    QMenu *sub;
    QMenu *popup;
    QComboBox *combo;
    // The test expects exactly 1 after triggering N2 and N7, so reaching N2 must not open the
    // sub-menu.
    int subOpened = 0;
    QStringList triggered;
    QStringList clicked;
};

}  // namespace

// This registers std::function as a metatype, which is required before it can serve as a QTest
// data column and be fetched.
Q_DECLARE_METATYPE(std::function<bool(QWidget *)>)

class TestToolkitClicks : public QObject {
    Q_OBJECT
private slots:
    void menuItemsAreReachedThroughTheirMenus()
    {
        TestFolder folder;
        ClickWindow win;
        TRIGGER(win.w.get(), QStringLiteral("N2"));
        TRIGGER(win.w.get(), QStringLiteral("N7"));
        // The sub-menu was opened once, on the way to N7.
        QCOMPARE(win.subOpened, 1);
        TRIGGER(win.w.get(), QStringLiteral("N24"));
        QCOMPARE(win.triggered, (QStringList{"N2", "N7", "N24"}));
        // No menu may be left open once the items have been triggered.
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    void buttonsEditsAndCombosAreUsedAsAUserDoes()
    {
        TestFolder folder;
        ClickWindow win;
        auto *edit1 = win.w->findChild<QLineEdit *>(QStringLiteral("Edit1"));
        TYPE_AND_LEAVE(win.w.get(), QStringLiteral("Edit1"), QStringLiteral("ab山田"));
        QCOMPARE(edit1->text(), QStringLiteral("ab山田"));
        // Leaving the edit means focus moved off it after the typing.
        QVERIFY(!edit1->hasFocus());
        // Typing replaces what the edit held.
        TYPE_AND_LEAVE(win.w.get(), QStringLiteral("Edit1"), QStringLiteral("c"));
        QCOMPARE(edit1->text(), QStringLiteral("c"));
        PICK(win.w.get(), QStringLiteral("ComboBoxSex"), QStringLiteral("女♀"));
        QCOMPARE(win.combo->currentIndex(), 1);
        QVERIFY(win.combo->hasFocus());
        PICK(win.w.get(), QStringLiteral("ComboBoxSex"), QStringLiteral("愛知県"));
        QCOMPARE(win.combo->currentIndex(), 2);
        CLICK(win.w.get(), QStringLiteral("BitBtnAdd"));
        QCOMPARE(win.clicked, QStringList{"BitBtnAdd"});
    }

    void helpersFailWhenTheUserCouldNot_data()
    {
        QTest::addColumn<std::function<bool(QWidget *)>>("use");
        using F = std::function<bool(QWidget *)>;
        // The lambda copies the pointer to a string literal, which stays valid for every row.
        // __FILE__ and __LINE__ give the helper this place to report.
        auto trigger = [](const char *name) {
            return F([=](QWidget *w) { return TriggerAction(w, QString::fromLatin1(name), __FILE__, __LINE__); });
        };
        auto click = [](const char *name) {
            return F([=](QWidget *w) { return ClickButton(w, QString::fromLatin1(name), __FILE__, __LINE__); });
        };
        QTest::newRow("missing menu item") << trigger("N99");
        QTest::newRow("disabled menu item") << trigger("N8");
        QTest::newRow("hidden menu item") << trigger("N9");
        QTest::newRow("item under a disabled sub-heading") << trigger("N30");
        QTest::newRow("missing button") << click("BitBtnNone");
        QTest::newRow("disabled button") << click("BitBtnDele");
        QTest::newRow("hidden button") << click("BitBtnHidden");
        QTest::newRow("two of one name") << click("Twice");
        QTest::newRow("drop-down button") << click("ToolBtnSearch");
        QTest::newRow("missing entry") << F([](QWidget *w) {
            return PickChoice(w, QStringLiteral("ComboBoxSex"), QStringLiteral("不明"), __FILE__, __LINE__);
        });
        QTest::newRow("missing combo") << F([](QWidget *w) {
            return PickChoice(w, QStringLiteral("ComboBoxNone"), QStringLiteral("男♂"), __FILE__, __LINE__);
        });
        QTest::newRow("read-only edit") << F([](QWidget *w) {
            return TypeAndLeave(w, QStringLiteral("EditShown"), QStringLiteral("1"), __FILE__, __LINE__);
        });
        // The window argument is ignored, and a null window is passed instead.
        QTest::newRow("no window") << F(
            [](QWidget *) { return ClickButton(nullptr, QStringLiteral("BitBtnAdd"), __FILE__, __LINE__); });
    }
    void helpersFailWhenTheUserCouldNot()
    {
        QFETCH(std::function<bool(QWidget *)>, use);
        TestFolder folder;
        ClickWindow win;
        // An empty data tag applies to every row. With Continue, the failure the helper raises
        // inside use is counted as expected, and the checks below still run.
        QEXPECT_FAIL("", "the user cannot do this: the helper fails the test", Continue);
        const bool done = use(win.w.get());
        QVERIFY(!done);
        // A refused action must leave no trace: nothing triggered, nothing clicked and no pop-up
        // left open.
        QVERIFY(win.triggered.isEmpty());
        QVERIFY(win.clicked.isEmpty());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    void answerLeftUnusedFailsTheTest()
    {
        // The expected failure is the one raised when the folder leaves its scope with the queued
        // answer still unused.
        QEXPECT_FAIL("", "an answer was queued for a dialog that never came", Continue);
        {
            TestFolder folder;
            ui::Dialogs::Instance().QueueAnswer(ui::mrYes);
        }
        // The next test starts with an empty queue.
        QCOMPARE(ui::Dialogs::Instance().UnusedAnswers(), 0);
    }
};

TEST_MAIN(TestToolkitClicks)
#include "tst_toolkit_clicks.moc"
