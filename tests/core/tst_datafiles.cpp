// Data files as a careless hand leaves them: a table file deleted while the
// program runs. (A file with other columns and the leftovers of a killed run
// are the connection step's own tests.)
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QtTest>

#include "TestMain.h"
#include "../master/tst_mmasta_fixture.h"
#include "app/UnitMain.h"
#include "core/Tables.h"

namespace {

const QString kTail = QStringLiteral("\r\n\r\nアプリケーション実行時エラー，開発元にご連絡ください．．．");

void clickButton(QWidget *window, const char *name)
{
    auto *button = window->findChild<QAbstractButton *>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    QVERIFY2(button->isEnabled(), name);
    QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace

class TestDataFiles : public QObject {
    Q_OBJECT
private slots:
    void newRecOnADeletedTableFileCreatesNothing()
    {
        mt::MasterProgram b;
        TFormMmasta *f = FormMmasta;
        if (!f->SpeedBtnNewRec->isEnabled())
            clickButton(f, "SpeedBtnClear");
        mt::choose(f->CmbBoxIdHead, QStringLiteral("A"));
        clickButton(f, "BitBtnIdTail");
        mt::type(f->DBEditName1, QStringLiteral("山田"));
        mt::type(f->DBEditName2, QStringLiteral("太郎"));
        CLICK(f, f->DBRadioGroup1->Button(0)->objectName());
        // Deleted by hand while the program runs.
        const QString gone = b.file(QStringLiteral("kovsystemdb01"));
        QVERIFY(QFile::remove(gone));
        b.clearShown();
        clickButton(f, "SpeedBtnNewRec");
        QCOMPARE(b.shown(), QStringList{QStringLiteral(
                                "＜ERROR-CONNECT OUT＞KOVデータベース接続エラー\r\n\r\n開発者に連絡！\r\n\r\nError-Code:SDBN-NR")});
        QVERIFY(!f->isVisible());
        QCOMPARE(FormMain->DbConnected, 0);
        QVERIFY(!QFile::exists(gone));
        for (const QString &t : mt::kScheduleTables)
            QCOMPARE(FileRowCount(b.file(t), t), 0);
        // The next start names the missing file instead of failing on an empty one.
        b.clearShown();
        b.app.Stop();
        b.app.Start();
        b.app.Connect();
        QCOMPARE(b.shown(), QStringList{QStringLiteral("【E-KOF01DB】") + kTail});
        QVERIFY(!QFile::exists(gone));
    }

    // The recovery shows the main window, whose connection step then finds
    // the file gone: the window goes back to its unconnected look, with no
    // command left that would open a window on the closed tables.
    void failedReconnectionLeavesTheMenusOff()
    {
        seed::Employee e;
        e.id = QStringLiteral("A000001");
        mt::MasterProgram b({e});
        const QString gone = b.file(QStringLiteral("kovsystemdb01"));
        QVERIFY(QFile::remove(gone));
        TYPE_AND_LEAVE(FormMmasta, "DBEditName1", QStringLiteral("山本"));
        b.clearShown();
        CLICK(FormMmasta, "SpeedBtnEditRec");
        QVERIFY(FormMain->isVisible());
        QVERIFY(FormMain->TimerDBcon->Enabled());
        b.clearShown();
        FormMain->TimerDBconTimer();  // the main window's one-second step
        QCOMPARE(b.shown(), QStringList{QStringLiteral("【E-KOF01DB】") + kTail});
        QCOMPARE(FormMain->DbConnected, 0);
        QCOMPARE(FormMain->Caption(), TFormMain::StartCaption());
        for (QAction *a : FormMain->Headings() + FormMain->SearchPopupItems())
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        // The picture's menu keeps only what works unconnected.
        QVERIFY(FormMain->Item(QStringLiteral("NReset"))->isEnabled());
    }
};

TEST_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
