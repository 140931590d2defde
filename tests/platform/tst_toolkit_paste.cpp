// Pastes into the selection-only combo on a display server of its own (Xvfb):
// the middle button takes the window system's primary selection, which the
// offscreen platform does not offer, and Shift+Insert the clipboard. Both are
// refused as typing is, whether the combo blanks its text or keeps it; a
// search field drops their line breaks.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>


#include "TestHelpers.h"
#include "platform/ui/ApplicationSetUp.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/SelectCombo.h"
#include "platform/ui/Typing.h"

namespace {

// Set by main when a display server could be started for the run.
bool haveDisplay = false;

const QString kPasted = QStringLiteral("25:00 - 26:00");

}  // namespace

class TestToolkitPaste : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        if (!haveDisplay)
            QSKIP("no display server (Xvfb) on this machine");
    }

    // A paste of text is refused; a paste of nothing (an empty selection
    // or clipboard) changes nothing and shows nothing.
    void pastesAreRefused_data()
    {
        QTest::addColumn<bool>("middleButton");
        QTest::addColumn<bool>("keepText");
        QTest::addColumn<QString>("held");
        for (const QString &held : {kPasted, QString()}) {
            const char *what = held.isEmpty() ? "nothing held" : "text held";
            QTest::addRow("middle button, text blanked, %s", what) << true << false << held;
            QTest::addRow("middle button, text kept, %s", what) << true << true << held;
            QTest::addRow("Shift+Insert, text blanked, %s", what) << false << false << held;
            QTest::addRow("Shift+Insert, text kept, %s", what) << false << true << held;
        }
    }
    void pastesAreRefused()
    {
        QFETCH(bool, middleButton);
        QFETCH(bool, keepText);
        QFETCH(QString, held);
        TestFolder app;
        QWidget window;
        window.resize(300, 100);
        auto *combo = new ui::TSelectCombo(&window, QStringLiteral("ComboBox1"),
                                           {QStringLiteral("休み"), QStringLiteral("9:00 - 18:00")});
        combo->setGeometry(10, 10, 120, 24);
        combo->SetKeepTextOnRefusal(keepText);
        combo->setCurrentIndex(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QClipboard *clipboard = QGuiApplication::clipboard();
        QVERIFY(clipboard->supportsSelection());
        for (QClipboard::Mode mode : {QClipboard::Selection, QClipboard::Clipboard}) {
            if (held.isEmpty())
                clipboard->clear(mode);
            else
                clipboard->setText(held, mode);
        }
        QTRY_COMPARE(clipboard->text(QClipboard::Selection), held);
        QSignalSpy picked(combo, &ui::TSelectCombo::picked);
        if (middleButton) {
            QLineEdit *edit = combo->lineEdit();
            QTest::mouseClick(edit, Qt::MiddleButton, {}, edit->rect().center());
        } else {
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Insert, Qt::ShiftModifier);
        }
        const bool refused = !held.isEmpty();
        QCOMPARE(app.ShownTexts(), refused ? QStringList{ui::TSelectCombo::RefusalText()} : QStringList());
        QCOMPARE(combo->currentText(), keepText || !refused ? QStringLiteral("9:00 - 18:00") : QString());
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(picked.size(), 0);
    }

    // A search field takes no line break from the primary selection either:
    // two IDs of a column run together.
    void middleButtonPasteIntoASearchField()
    {
        TestFolder app;
        QWidget window;
        window.resize(300, 100);
        auto *edit = new QLineEdit(&window);
        edit->setGeometry(10, 10, 200, 24);
        ui::DropLineBreaks(edit);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("A000001\r\nA000002\r\n"), QClipboard::Selection);
        QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("A000001\r\nA000002\r\n"));
        QTest::mouseClick(edit, Qt::MiddleButton, {}, edit->rect().center());
        QCOMPARE(edit->text(), QStringLiteral("A000001A000002"));
        QVERIFY(app.ShownTexts().isEmpty());
    }
};

// The test brings its own display server, so that it runs wherever Xvfb is
// installed; without one every test is skipped.
int main(int argc, char *argv[])
{
    QProcess xvfb;
    haveDisplay = StartDisplayServer(xvfb, QStringLiteral("1024x768x24"));
    int rc = 0;
    {
        QApplication app(argc, argv);
        ui::SetUpApplication();
        TestToolkitPaste test;
        rc = QTest::qExec(&test, argc, argv);
    }
    StopDisplayServer(xvfb);
    return rc;
}

#include "tst_toolkit_paste.moc"
