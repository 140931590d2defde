// Data files as a crash, another program or a careless hand leave them: a table
// file with other columns, a table file deleted while the program runs, and
// the leftovers of a run killed while it wrote.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QtTest>

#include "TestMain.h"
#include "../master/tst_mmasta_fixture.h"
#include "core/SettingsFile.h"
#include "app/UnitMain.h"
#include "core/Tables.h"

namespace {

const QString kTail = QStringLiteral("\r\n\r\nアプリケーション実行時エラー，開発元にご連絡ください．．．");

db::TableDef definition(const QString &table)
{
    for (const db::TableDef &def : tables::Definitions())
        if (def.name == table)
            return def;
    qFatal("no table %s", qPrintable(table));
}

// The table's CREATE statement with the columns changed: "-name" drops a
// column, "+name TYPE" adds one, "name TYPE" gives it another type.
QString createStatement(const QString &table, const QStringList &changes)
{
    QStringList cols;
    for (const db::FieldDef &f : definition(table).fields) {
        QString col = QStringLiteral("\"%1\" %2").arg(f.name, db::FieldTypeSql(f.type));
        bool dropped = false;
        for (const QString &c : changes) {
            if (c == QLatin1Char('-') + f.name)
                dropped = true;
            else if (c.section(QLatin1Char(' '), 0, 0) == f.name)
                col = QStringLiteral("\"%1\" %2").arg(f.name, c.section(QLatin1Char(' '), 1));
        }
        if (!dropped)
            cols << col;
    }
    for (const QString &c : changes)
        if (c.startsWith(QLatin1Char('+')))
            cols << c.mid(1);
    return QStringLiteral("CREATE TABLE \"%1\" (%2);").arg(table, cols.join(QStringLiteral(", ")));
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
    void fileWithOtherColumnsStopsTheConnection_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("missing");  // files left out besides
        QTest::addColumn<QString>("message");
        QTest::newRow("master without a column") << QStringLiteral("kovsystemdb01") << QStringList{QStringLiteral("-通勤手段")}
                                                 << QStringList() << QStringLiteral("【E-KOF01DB】") + kTail;
        QTest::newRow("weekday slots with a column more")
            << QStringLiteral("kovsystemdb24") << QStringList{QStringLiteral("+\"32week\" TEXT")} << QStringList()
            << QStringLiteral("▼ E-KOF24DB】") + kTail;
        QTest::newRow("time patterns as text") << QStringLiteral("kovsystemini3") << QStringList{QStringLiteral("開始時 TEXT")}
                                               << QStringList() << QStringLiteral("▼ E-KOFini3DB】") + kTail;
        QTest::newRow("history without an employee column") << QStringLiteral("vuvadovudor20b") << QStringList{QStringLiteral("-管理ID")}
                                                 << QStringList() << QStringLiteral("【E-KOF20bDB】") + kTail;
        QTest::newRow("a bad file before a missing one")
            << QStringLiteral("kovsystemdb22") << QStringList{QStringLiteral("-31time")}
            << QStringList{QStringLiteral("kovsystemini2.db")} << QStringLiteral("【E-KOF22DB】") + kTail;
        QTest::newRow("a missing file before a bad one")
            << QStringLiteral("kovsystemdb25") << QStringList{QStringLiteral("-休憩時間")}
            << QStringList{QStringLiteral("kovsystemdb21.db")} << QStringLiteral("【E-KOF21DB】") + kTail;
    }
    void fileWithOtherColumnsStopsTheConnection()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, changes);
        QFETCH(QStringList, missing);
        QFETCH(QString, message);
        TestApp app(false);
        const QString file = app.FilePath(definition(table).fileName);
        ExecSqlChecked(file, createStatement(table, changes));
        app.CreateTables(missing);
        const QByteArray before = contents(file);
        app.Start();
        FormMain->Show();
        QVERIFY(FormMain->TimerDBcon->Enabled());
        app.Connect();
        QCOMPARE(app.ShownTexts(), QStringList{message});
        QCOMPARE(ui::Dialogs::Instance().Shown().first().type, ui::MsgType::Error);
        QCOMPARE(FormMain->DbConnected, 0);
        for (db::TTable *t : DataModule1->OpenOrder())
            QVERIFY2(!t->Active(), qPrintable(t->TableName()));
        for (QAction *a : FormMain->Headings())
            QVERIFY(!a->isEnabled());
        QCOMPARE(FormMain->Caption(), TFormMain::StartCaption());
        QCOMPARE(contents(file), before);
        QVERIFY(!QFile::exists(file + QStringLiteral("-journal")));
    }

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

    void leftoversOfAKilledRunAreCleared_data()
    {
        QTest::addColumn<int>("point");
        QTest::newRow("super-journal no journal names") << int(CommitCrash::AtSuperJournalCreation);
        QTest::newRow("super-journal the recovery needs") << int(CommitCrash::BeforeSuperJournalDelete);
    }
    void leftoversOfAKilledRunAreCleared()
    {
        QFETCH(int, point);
        TestApp app;
        const QList<db::TableDef> defs{definition(QStringLiteral("kovsystemdb01")), definition(QStringLiteral("vuvadovudor20")),
                                       definition(QStringLiteral("kovsystemdb21"))};
        QVERIFY(CrashDuringCommit(app.StartDir(), defs, CommitCrash(point)));
        QCOMPARE(FilesIn(app.StartDir(), QStringLiteral("*.db-mj*")).size(), 1);
        // A settings store cut short leaves its temporary file beside the settings files.
        const QStringList temporary{QStringLiteral("kovsystem01.kov.AbCdEf"), QStringLiteral("kovsystem03.kov.QwErTy")};
        const QStringList others{QStringLiteral("kovsystem01.kov.bak"), QStringLiteral("kovsystem02.kov.AbCdEfG"),
                                 QStringLiteral("2024_4_1_kovsystem01.kov"), QStringLiteral("memo.kov.AbCdEf")};
        for (const QString &name : temporary + others)
            app.WriteFile(name, "x,");

        app.Start();
        app.Connect();
        QCOMPARE(app.ShownTexts(), QStringList());
        QCOMPARE(FormMain->DbConnected, 1);
        for (const QString &name : temporary)
            QVERIFY2(!QFile::exists(app.FilePath(name)), qPrintable(name));
        for (const QString &name : others)
            QVERIFY2(QFile::exists(app.FilePath(name)), qPrintable(name));
        // Either way the commit is undone in every file and no super-journal stays.
        QVERIFY(FilesIn(app.StartDir(), QStringLiteral("*.db-mj*")).isEmpty());
        for (const db::TableDef &def : defs)
            QCOMPARE(FileRowCount(app.FilePath(def.fileName), def.name), 0);
        QCOMPARE(DataModule1->kovsystemdb01->RecordCount(), 0);
        QCOMPARE(settings::RemoveStaleTemporaryFiles(app.StartDir()), QStringList());
    }
};

TEST_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
