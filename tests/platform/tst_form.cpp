// The window base: which window has the keyboard after windows are shown and
// hidden, as a progress window, a print or a second window does it; how
// picture buttons are named; and where a memo filled by the program opens.
#include "platform/ui/Builder.h"
#include "platform/ui/Form.h"
#include "platform/ui/Memo.h"

#include <QAccessible>
#include <QApplication>
#include <QMap>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "TestMain.h"

// A window whose show fails as a recovery does: it hides itself inside its
// own show and shows the main window.
class SelfHidingForm : public ui::TForm {
public:
    ui::TForm *main = nullptr;
    bool fails = true;

protected:
    void FormShow() override
    {
        if (!fails)
            return;
        Hide();
        main->Show();
    }
};

class TestForm : public QObject {
    Q_OBJECT
private slots:
    // Steps: "show X" (the program shows X), "hide X", "click X" (the user
    // activates X); then the window that has the keyboard.
    void keyboardAfterHide_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("active");
        QTest::newRow("a window shown for a moment") << QStringList{"show Form", "show Bar", "hide Bar"} << "Form";
        QTest::newRow("a second window and back")
            << QStringList{"show Main", "show Form", "show Bar", "hide Bar", "hide Form"} << "Main";
        // The bar no longer has the keyboard when it hides: the window shown
        // after it keeps it.
        QTest::newRow("another window shown meanwhile")
            << QStringList{"show Main", "show Bar", "show Form", "hide Bar"} << "Form";
        QTest::newRow("the caller hidden meanwhile")
            << QStringList{"show Main", "show Form", "show Bar", "hide Form", "hide Bar"} << "Main";
        // The user went back to the first window before the bar showed.
        QTest::newRow("the window the user clicked")
            << QStringList{"show Main", "show Form", "click Main", "show Bar", "hide Bar"} << "Main";
        // A list shown beside the window at work leaves it the keyboard; a
        // click gives the list the keyboard, and closing it hands it back.
        QTest::newRow("a list shown beside") << QStringList{"show Main", "show Form", "show List"} << "Form";
        QTest::newRow("a list shown beside, clicked and closed")
            << QStringList{"show Main", "show Form", "show List", "click List", "hide List"} << "Form";
    }
    void keyboardAfterHide()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, active);
        QMap<QString, std::shared_ptr<ui::TForm>> windows;
        for (const QString &name :
             {QStringLiteral("Main"), QStringLiteral("Form"), QStringLiteral("Bar"), QStringLiteral("List")}) {
            auto w = std::make_shared<ui::TForm>();
            w->setObjectName(name);
            w->SetClientSize(200, 100);
            windows.insert(name, w);
        }
        windows.value(QStringLiteral("List"))->setAttribute(Qt::WA_ShowWithoutActivating);
        for (const QString &step : steps) {
            const QString verb = step.section(QLatin1Char(' '), 0, 0);
            ui::TForm *w = windows.value(step.section(QLatin1Char(' '), 1)).get();
            if (verb == QLatin1String("show")) {
                w->Show();
            } else if (verb == QLatin1String("hide")) {
                w->Hide();
            } else {
                w->activateWindow();
                QTRY_COMPARE(QApplication::activeWindow(), w);
            }
        }
        QTRY_COMPARE(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QString(), active);
        // Hidden windows are not left with the keyboard.
        QVERIFY(QApplication::activeWindow()->isVisible());
    }

    // Left as the show found it, the window would be mapped by the show in
    // progress: an unpainted frame on the screen that nothing hides.
    void hiddenByItsOwnShowStaysOffScreen_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::newRow("shown") << false;
        QTest::newRow("shown modally") << true;
    }
    void hiddenByItsOwnShowStaysOffScreen()
    {
        QFETCH(bool, modal);
        ui::TForm main;
        main.SetClientSize(200, 100);
        SelfHidingForm form;
        form.main = &main;
        form.SetClientSize(200, 100);
        if (modal)
            QCOMPARE(form.ShowModal(), 0);
        else
            form.Show();
        QVERIFY(main.isVisible());
        QVERIFY(!form.isVisible());
        QVERIFY(form.windowHandle());
        QVERIFY(!form.windowHandle()->isVisible());
        QCOMPARE(QGuiApplication::modalWindow(), nullptr);
        // The next show that holds goes on the screen as any show does.
        form.fails = false;
        form.Show();
        QVERIFY(form.isVisible());
        QVERIFY(form.windowHandle()->isVisible());
        QVERIFY(!form.testAttribute(Qt::WA_DontShowOnScreen));
        form.Hide();
        QVERIFY(!form.windowHandle()->isVisible());
    }

    // A button that shows only a picture is named by its hint; a captioned
    // one keeps its caption as its name.
    void pictureButtonsAreNamed()
    {
        ui::TForm w;
        const ui::TBuilder b(&w);
        QPixmap printer(16, 16);
        printer.fill(Qt::darkGray);
        QToolButton *picture = b.GlyphSpeedButton(QStringLiteral("SpedBtnPrintGo"), QIcon(printer), QSize(24, 24),
                                                  {0, 0, 48, 36}, ui::TLook().Hint(QStringLiteral("印刷実行")));
        QPushButton *glyph = b.GlyphButton(QStringLiteral("SpeedBtnBackUp"), QIcon(printer), QSize(28, 28),
                                           {0, 40, 52, 44}, ui::TLook().Hint(QStringLiteral("バックアップ実行")));
        // A speed button built without a caption and given its picture afterwards.
        QToolButton *later = b.SpeedButton(QStringLiteral("SpeedButton18"), QString(), {0, 90, 54, 21},
                                           ui::TLook().Hint(QStringLiteral("プリンタ設定")));
        later->setIcon(QIcon(printer));
        QToolButton *captioned = b.SpeedButton(QStringLiteral("SpeedBtnDecide"), QStringLiteral("決 定"), {0, 120, 80, 22},
                                               ui::TLook().Hint(QStringLiteral("選択確定実行ボタン")));
        w.Show();
        QCOMPARE(picture->iconSize(), QSize(24, 24));
        QCOMPARE(QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Name), QStringLiteral("印刷実行"));
        QCOMPARE(QAccessible::queryAccessibleInterface(glyph)->text(QAccessible::Name), QStringLiteral("バックアップ実行"));
        QCOMPARE(QAccessible::queryAccessibleInterface(later)->text(QAccessible::Name), QStringLiteral("プリンタ設定"));
        QCOMPARE(QAccessible::queryAccessibleInterface(captioned)->text(QAccessible::Name), QStringLiteral("決 定"));
    }

    // A list filled while its window is hidden (the period-mismatch list
    // under its heading) opens on its first line; lines added while it is
    // shown come into view as they arrive.
    void memoOpensOnItsFirstLine()
    {
        ui::TForm w;
        w.SetClientSize(184, 120);
        auto *memo = new ui::TMemo(&w, QStringLiteral("Memo1"));
        memo->setGeometry(0, 0, 184, 120);
        memo->AppendLine(QStringLiteral("【１件目勤務期間基準】"));
        for (int i = 1; i <= 40; ++i)
            memo->AppendLine(QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0')));
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QScrollBar *bar = memo->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), 0);

        memo->AppendLine(QStringLiteral("A000041"));
        QTextCursor last(memo->document());
        last.movePosition(QTextCursor::End);
        QVERIFY(memo->viewport()->rect().contains(memo->cursorRect(last)));
    }

    // A window of a fixed size whose title bar has too little room for its
    // caption widens as far as the caption needs (the processed list's own
    // caption needs more than its 184 pixels once the title bar draws three
    // boxes); a caption that fits gives it its own width back. The height
    // never changes.
    void dialogBorderFitsItsCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("widens");
        QTest::newRow("own caption") << QStringLiteral("処理済一覧リスト") << true;
        QTest::newRow("short caption") << QStringLiteral("一覧") << false;
        QTest::newRow("mismatch list") << QStringLiteral("勤務期間の不一致【ID】情報") << true;
        QTest::newRow("empty") << QString() << false;
    }
    void dialogBorderFitsItsCaption()
    {
        QFETCH(QString, caption);
        QFETCH(bool, widens);
        ui::TForm w;
        QFont f(QStringLiteral("IPAPGothic"));
        f.setPixelSize(12);
        w.setFont(f);
        w.SetDialogBorder(184, 351);
        w.SetCaption(caption);
        QFont titleFont = w.font();
        titleFont.setBold(true);
        const int needed = QFontMetrics(titleFont).horizontalAdvance(caption) + ui::TForm::TitleBarRoom;
        QCOMPARE(w.width() > 184, widens);
        QVERIFY(w.width() >= needed);
        QCOMPARE(w.height(), 351);
        QCOMPARE(w.minimumSize(), w.maximumSize());
        w.SetCaption(QStringLiteral("一覧"));
        QCOMPARE(w.size(), QSize(184, 351));
    }
};

TEST_MAIN(TestForm)
#include "tst_form.moc"
