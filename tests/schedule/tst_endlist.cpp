// The processed-employees list: its hand-over to the operation log, its
// caption, and the entry form's show preference kept in step with it.
#include <QtTest>

#include "TestMain.h"
#include "TestSupport.h"
#include "schedule/UnitEndList.h"
#include "core/UnitLog.h"
#include "schedule/UnitSchedule.h"
#include "platform/ui/Dialogs.h"

namespace {
const QString kFrame = QString(39, QLatin1Char('-'));
const QString kMade = QStringLiteral("【ｽｹｼﾞｭｰﾙ作成済】");
}  // namespace

class TestEndList : public QObject {
    Q_OBJECT
private slots:
    void windowAsDesigned()
    {
        TestApp app;
        app.Start();
        QCOMPARE(FormEndList->Caption(), QStringLiteral("処理済一覧リスト"));
        // 184 pixels wide as designed, widened as far as the title bar needs
        // for the caption.
        QCOMPARE(FormEndList->height(), 351);
        QVERIFY(FormEndList->width() >= 184);
        QCOMPARE(FormEndList->pos(), QPoint(0, 0));
        QVERIFY(FormEndList->Memo1->isReadOnly());
        QVERIFY(!(FormEndList->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(FormEndList->windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(FormSchedule->N_On->isChecked());
        QVERIFY(!FormSchedule->N_Off->isChecked());
    }

    // Lines are told apart from an empty memo, empty lines included.
    void memoLines()
    {
        TestApp app;
        app.Start();
        ui::TMemo *memo = FormEndList->Memo1;
        QCOMPARE(memo->Lines(), QStringList());
        QCOMPARE(memo->LineCount(), 0);
        memo->AppendLine(QString());
        QCOMPARE(memo->Lines(), QStringList{QString()});
        memo->AppendLine(QStringLiteral("A000002：佐藤 花子"));
        memo->AppendLine(QString());
        QCOMPARE(memo->Lines(), (QStringList{QString(), QStringLiteral("A000002：佐藤 花子"), QString()}));
        QCOMPARE(memo->LineCount(), 3);
        memo->Clear();
        QCOMPARE(memo->Lines(), QStringList());
        memo->AppendLine(QStringLiteral("<b>x</b>  y"));
        QCOMPARE(memo->Lines(), QStringList{QStringLiteral("<b>x</b>  y")});
    }

    void handOverToLog_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("logged");
        QTest::newRow("empty list writes nothing") << QStringList() << QStringList();
        const QStringList three{QStringLiteral("A000001：山田 太郎"), QStringLiteral("KA000002：鈴木 一郎"),
                                QStringLiteral("SA000003：田中 花子")};
        QTest::newRow("three lines, six log lines") << three << (QStringList{kFrame, kMade} + three + QStringList{kFrame});
    }

    void handOverToLog()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, logged);
        TestApp app;
        app.Start();
        const QStringList before = FormLog->Lines();
        for (const QString &l : lines)
            FormEndList->Memo1->AppendLine(l);
        FormEndList->Show();
        FormEndList->HandOverToLog(kMade);
        QCOMPARE(FormLog->Lines().mid(before.size()), logged);
        QCOMPARE(FormEndList->Memo1->Lines(), QStringList());
        QVERIFY(!FormEndList->isVisible());
    }

    // Shown by anyone: "表示" ticked; hidden by anyone (close box included):
    // "非表示" ticked and the caption a chart command set comes back.
    void preferenceFollowsVisibility()
    {
        TestApp app;
        app.Start();
        FormSchedule->Show();
        TRIGGER(FormSchedule, "N_Off");
        QVERIFY(!FormSchedule->N_On->isChecked());
        FormEndList->Show();
        QVERIFY(FormSchedule->N_On->isChecked());
        QVERIFY(!FormSchedule->N_Off->isChecked());
        FormEndList->SetCaption(QStringLiteral("勤務期間の不一致【ID】情報"));
        FormEndList->Memo1->AppendLine(QStringLiteral("A000001"));
        FormEndList->Close();
        QVERIFY(!FormEndList->isVisible());
        QCOMPARE(FormEndList->Caption(), QStringLiteral("処理済一覧リスト"));
        QVERIFY(!FormSchedule->N_On->isChecked());
        QVERIFY(FormSchedule->N_Off->isChecked());
        // Hiding keeps the lines; only emptying removes them.
        QCOMPARE(FormEndList->Memo1->Lines(), QStringList{QStringLiteral("A000001")});
    }

    // "表示" shows nothing at once; "非表示" hides the list now.
    void entryFormMenuItems()
    {
        TestApp app;
        app.Start();
        FormSchedule->Show();
        TRIGGER(FormSchedule, "N_Off");
        QVERIFY(FormSchedule->N_Off->isChecked());
        TRIGGER(FormSchedule, "N_On");
        QVERIFY(FormSchedule->N_On->isChecked());
        QVERIFY(!FormSchedule->N_Off->isChecked());
        QVERIFY(!FormEndList->isVisible());
        FormEndList->Show();
        TRIGGER(FormSchedule, "N_Off");
        QVERIFY(!FormEndList->isVisible());
        QVERIFY(!FormSchedule->N_On->isChecked());
        QVERIFY(FormSchedule->N_Off->isChecked());
    }
};

TEST_MAIN(TestEndList)
#include "tst_endlist.moc"
