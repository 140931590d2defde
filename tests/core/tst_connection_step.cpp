// The connection step's table work without a window: the eleven files
// checked in their fixed order with the first unusable one's message, the
// connection opened only when all can be used, the leftovers of a killed run
// cleared, and the look-up rows read for the windows.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <unistd.h>

#include "TestMain.h"

#include "Seed.h"
#include "TestHelpers.h"
#include "core/ConnectionStep.h"
#include "core/SettingsFile.h"
#include "core/Tables.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"

namespace {

const QString kTail = QStringLiteral("\r\n\r\nアプリケーション実行時エラー，開発元にご連絡ください．．．");

db::TableDef definition(const QString &table)
{
    for (const db::TableDef &def : tables::Definitions())
        if (def.name == table)
            return def;
    qFatal("no table %s", qPrintable(table));
}

// The eleven table files in the folder, but those left out.
void createTables(const QString &dir, const QStringList &except = {})
{
    for (const db::TableDef &def : tables::Definitions())
        if (!except.contains(def.fileName))
            db::TDatabase::CreateTableFile(QDir(dir).filePath(def.fileName), def);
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

// The lines the work writes to the standard error output through Qt's
// warnings, as the program writes them.
QStringList warningsOf(const std::function<void()> &work)
{
    static QStringList *lines = nullptr;
    QStringList seen;
    lines = &seen;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg)
                lines->append(text);
        });
    struct Restore {
        QtMessageHandler handler;
        ~Restore()
        {
            qInstallMessageHandler(handler);
            lines = nullptr;
        }
    } restore{previous};
    work();
    return seen;
}

// A symbolic link at name to target, which is left as it is.
bool link(const QString &target, const QString &name)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()) == 0;
}

// What the link at name holds, as it was written; empty when no link is there.
QString linkTarget(const QString &name)
{
    char target[4096];
    const ssize_t n = ::readlink(QFile::encodeName(name).constData(), target, sizeof(target));
    return n < 0 ? QString() : QFile::decodeName(QByteArray(target, int(n)));
}

bool anyTableActive(const TDataModule1 &dm)
{
    for (db::TTable *t : dm.OpenOrder())
        if (t->Active())
            return true;
    return false;
}

}  // namespace

class TestConnectionStep : public QObject {
    Q_OBJECT
private slots:
    void firstUnusableFileGivesItsMessage_data()
    {
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QString>("changed");  // a table whose file has other columns
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QString>("message");  // without the common tail; empty: all usable
        QTest::newRow("all usable") << QStringList() << QString() << QStringList() << QString();
        const QList<QPair<QString, QString>> checks{
            {"kovsystemdb01.db", "【E-KOF01DB】"},     {"vuvadovudor20.db", "【E-KOF20DB】"},
            {"vuvadovudor20b.db", "【E-KOF20bDB】"},   {"kovsystemdb21.db", "【E-KOF21DB】"},
            {"kovsystemdb22.db", "【E-KOF22DB】"},     {"kovsystemdb23.db", "【E-KOF23DB】"},
            {"kovsystemdb24.db", "▼ E-KOF24DB】"},    {"kovsystemdb25.db", "▼ E-KOF25DB】"},
            {"kovsystemini1.db", "▼ E-KOFini1DB】"},  {"kovsystemini2.db", "▼ E-KOFini2DB】"},
            {"kovsystemini3.db", "▼ E-KOFini3DB】"}};
        for (const auto &c : checks)
            QTest::newRow(qPrintable(c.first + QStringLiteral(" missing")))
                << QStringList{c.first} << QString() << QStringList() << c.second;
        QTest::newRow("two missing: first in order") << QStringList{"kovsystemini2.db", "kovsystemdb22.db"} << QString()
                                                     << QStringList() << "【E-KOF22DB】";
        QTest::newRow("history and master missing") << QStringList{"vuvadovudor20b.db", "kovsystemdb01.db"} << QString()
                                                    << QStringList() << "【E-KOF01DB】";
        QTest::newRow("master without a column")
            << QStringList() << "kovsystemdb01" << QStringList{"-通勤手段"} << "【E-KOF01DB】";
        QTest::newRow("weekday slots with a column more")
            << QStringList() << "kovsystemdb24" << QStringList{"+\"32week\" TEXT"} << "▼ E-KOF24DB】";
        QTest::newRow("time patterns as text") << QStringList() << "kovsystemini3" << QStringList{"開始時 TEXT"}
                                               << "▼ E-KOFini3DB】";
        QTest::newRow("history without an employee column")
            << QStringList() << "vuvadovudor20b" << QStringList{"-管理ID"} << "【E-KOF20bDB】";
        QTest::newRow("a bad file before a missing one")
            << QStringList{"kovsystemini2.db"} << "kovsystemdb22" << QStringList{"-31time"} << "【E-KOF22DB】";
        QTest::newRow("a missing file before a bad one")
            << QStringList{"kovsystemdb21.db"} << "kovsystemdb25" << QStringList{"-休憩時間"} << "【E-KOF21DB】";
    }
    void firstUnusableFileGivesItsMessage()
    {
        QFETCH(QStringList, missing);
        QFETCH(QString, changed);
        QFETCH(QStringList, changes);
        QFETCH(QString, message);
        TestFolder folder;
        QStringList leftOut = missing;
        if (!changed.isEmpty()) {
            leftOut << definition(changed).fileName;
            ExecSqlChecked(folder.FilePath(definition(changed).fileName), createStatement(changed, changes));
        }
        createTables(folder.StartDir(), leftOut);
        QCOMPARE(core::FirstUnusableTableMessage(folder.StartDir()), message.isEmpty() ? QString() : message + kTail);
    }

    // The files are looked for in the current folder, then in the start
    // folder. A link in the current folder that leads nowhere is no missing
    // file: the start folder's own does not stand in for it.
    void filesAreFoundInEitherFolder_data()
    {
        QTest::addColumn<QString>("inCurrent");  // "tables", "nothing", or a link at kovsystemdb22.db
        QTest::addColumn<bool>("inStart");
        QTest::addColumn<QString>("message");  // without the common tail; empty: all usable
        QTest::addColumn<QString>("reason");   // the line on the standard error output, after the link's path
        QTest::newRow("current folder only") << "tables" << false << QString() << QString();
        QTest::newRow("start folder only") << "nothing" << true << QString() << QString();
        QTest::newRow("neither") << "nothing" << false << "【E-KOF01DB】" << QString();
        QTest::newRow("a link leading nowhere in the current folder, the table in the start folder")
            << "link leading nowhere" << true << "【E-KOF22DB】" << "a symbolic link that leads nowhere";
        QTest::newRow("a loop of links in the current folder, the table in the start folder")
            << "loop of links" << true << "【E-KOF22DB】" << "a loop of symbolic links";
    }
    void filesAreFoundInEitherFolder()
    {
        QFETCH(QString, inCurrent);
        QFETCH(bool, inStart);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        TestFolder current;  // made the current folder
        QTemporaryDir start;
        const QString atName = current.FilePath(QStringLiteral("kovsystemdb22.db"));
        const QString loop = current.FilePath(QStringLiteral("loop.db"));
        if (inCurrent == QLatin1String("tables"))
            createTables(current.StartDir());
        else if (inCurrent == QLatin1String("link leading nowhere"))
            QVERIFY(link(QStringLiteral("gone/kovsystemdb22.db"), atName));
        else if (inCurrent == QLatin1String("loop of links"))
            QVERIFY(link(loop, atName) && link(atName, loop));
        if (inStart)
            createTables(start.path());
        QString said;
        const QStringList lines = warningsOf([&] { said = core::FirstUnusableTableMessage(start.path()); });
        QCOMPARE(said, message.isEmpty() ? QString() : message + kTail);
        QCOMPARE(lines, reason.isEmpty() ? QStringList() : QStringList{atName + QStringLiteral(": ") + reason});
    }

    // Stopped by an unusable file: the message in an error dialog, nothing
    // connected or opened, the file not written. A FIFO or a folder at a
    // table's name stops it as a missing file does, and so does a link that
    // leads nowhere or round in a loop: each is named on the standard error
    // output, in one line, and stays where it is, nothing made through a link.
    void openingStopsAtAnUnusableFile_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("atName");  // put where the missing file was
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason");  // the line on the standard error output, after the file's path
        QTest::newRow("missing") << "kovsystemdb23.db" << QString() << QString() << "【E-KOF23DB】" << QString();
        QTest::newRow("other columns") << QString() << QString() << "kovsystemdb01" << "【E-KOF01DB】"
                                       << "no column 通勤手段";
        QTest::newRow("a FIFO") << "kovsystemdb01.db" << "FIFO" << QString() << "【E-KOF01DB】"
                                << "not a regular file";
        QTest::newRow("a folder") << "kovsystemini3.db" << "folder" << QString() << "▼ E-KOFini3DB】"
                                  << "not a regular file";
        QTest::newRow("a link leading nowhere") << "kovsystemdb22.db" << "link leading nowhere" << QString()
                                                << "【E-KOF22DB】" << "a symbolic link that leads nowhere";
        QTest::newRow("a loop of links") << "kovsystemdb22.db" << "loop of links" << QString() << "【E-KOF22DB】"
                                         << "a loop of symbolic links";
    }
    void openingStopsAtAnUnusableFile()
    {
        QFETCH(QString, missing);
        QFETCH(QString, atName);
        QFETCH(QString, changed);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        TestFolder folder;
        QString file;
        QStringList leftOut{missing};
        if (!changed.isEmpty()) {
            file = folder.FilePath(definition(changed).fileName);
            ExecSqlChecked(file, createStatement(changed, {QStringLiteral("-通勤手段")}));
            leftOut << definition(changed).fileName;
        }
        createTables(folder.StartDir(), leftOut);
        const QString named = file.isEmpty() ? folder.FilePath(missing) : file;
        // The links: to a file in a folder that is not there, and round
        // through a second link.
        const QString gone = folder.FilePath(QStringLiteral("gone/") + missing);
        const QString loop = folder.FilePath(QStringLiteral("loop.db"));
        if (atName == QLatin1String("link leading nowhere"))
            QVERIFY(link(gone, named));
        else if (atName == QLatin1String("loop of links"))
            QVERIFY(link(loop, named) && link(named, loop));
        else if (!atName.isEmpty())
            QVERIFY(PutOtherThanAFile(named, atName));
        const QByteArray before = file.isEmpty() ? QByteArray() : contents(file);
        TDataModule1 dm;
        bool opened = true;
        const QStringList lines = warningsOf([&] { opened = core::OpenConnection(&dm, folder.StartDir()); });
        QVERIFY(!opened);
        QCOMPARE(folder.ShownTexts(), QStringList{message + kTail});
        QCOMPARE(ui::Dialogs::Instance().Shown().first().type, ui::MsgType::Error);
        QCOMPARE(lines, reason.isEmpty() ? QStringList() : QStringList{named + QStringLiteral(": ") + reason});
        QVERIFY(!dm.Database1->Connected());
        QVERIFY(!anyTableActive(dm));
        for (db::TDataSource *s : dm.DataSourceOrder())
            QVERIFY(!s->Enabled());
        if (!file.isEmpty()) {
            QCOMPARE(contents(file), before);
            QVERIFY(!QFile::exists(file + QStringLiteral("-journal")));
        }
        if (atName == QLatin1String("FIFO") || atName == QLatin1String("folder"))
            QVERIFY(QFileInfo::exists(named) && !QFileInfo(named).isFile());
        if (atName == QLatin1String("link leading nowhere")) {
            QCOMPARE(linkTarget(named), gone);
            QVERIFY(!QFileInfo::exists(QFileInfo(gone).path()));
        }
        if (atName == QLatin1String("loop of links"))
            QVERIFY(linkTarget(named) == loop && linkTarget(loop) == named);
    }

    void openingConnectsEveryTable()
    {
        TestFolder folder;
        createTables(folder.StartDir());
        TDataModule1 dm;
        QVERIFY(core::OpenConnection(&dm, folder.StartDir()));
        QVERIFY(folder.ShownTexts().isEmpty());
        QVERIFY(dm.Database1->Connected());
        for (db::TTable *t : dm.OpenOrder())
            QVERIFY2(t->Active(), qPrintable(t->TableName()));
        for (db::TDataSource *s : dm.DataSourceOrder())
            QVERIFY2(s->Enabled(), qPrintable(s->objectName()));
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
        TestFolder folder;
        createTables(folder.StartDir());
        const QList<db::TableDef> defs{definition(QStringLiteral("kovsystemdb01")), definition(QStringLiteral("vuvadovudor20")),
                                       definition(QStringLiteral("kovsystemdb21"))};
        QVERIFY(CrashDuringCommit(folder.StartDir(), defs, CommitCrash(point)));
        QCOMPARE(FilesIn(folder.StartDir(), QStringLiteral("*.db-mj*")).size(), 1);
        // A settings store cut short leaves its temporary file beside the settings files.
        const QStringList temporary{QStringLiteral("kovsystem01.kov.AbCdEf"), QStringLiteral("kovsystem03.kov.QwErTy")};
        const QStringList others{QStringLiteral("kovsystem01.kov.bak"), QStringLiteral("kovsystem02.kov.AbCdEfG"),
                                 QStringLiteral("2024_4_1_kovsystem01.kov"), QStringLiteral("memo.kov.AbCdEf")};
        for (const QString &name : temporary + others)
            folder.WriteFile(name, "x,");

        TDataModule1 dm;
        QVERIFY(core::OpenConnection(&dm, folder.StartDir()));
        QCOMPARE(folder.ShownTexts(), QStringList());
        for (const QString &name : temporary)
            QVERIFY2(!QFile::exists(folder.FilePath(name)), qPrintable(name));
        for (const QString &name : others)
            QVERIFY2(QFile::exists(folder.FilePath(name)), qPrintable(name));
        // Either way the commit is undone in every file and no super-journal stays.
        QVERIFY(FilesIn(folder.StartDir(), QStringLiteral("*.db-mj*")).isEmpty());
        for (const db::TableDef &def : defs)
            QCOMPARE(FileRowCount(folder.FilePath(def.fileName), def.name), 0);
        QCOMPARE(dm.kovsystemdb01->RecordCount(), 0);
        QCOMPARE(settings::RemoveStaleTemporaryFiles(folder.StartDir()), QStringList());
    }

    void timePatternsAreTwoDigit_data()
    {
        QTest::addColumn<QList<QStringList>>("rows");      // as stored
        QTest::addColumn<QList<QStringList>>("patterns");  // as read
        QTest::newRow("none") << QList<QStringList>() << QList<QStringList>();
        QTest::newRow("single digits get a zero")
            << QList<QStringList>{{"9", "0", "18", "30"}} << QList<QStringList>{{"09", "00", "18", "30"}};
        QTest::newRow("ten and over stay") << QList<QStringList>{{"10", "45", "19", "15"}}
                                           << QList<QStringList>{{"10", "45", "19", "15"}};
        QTest::newRow("table order kept")
            << QList<QStringList>{{"22", "5", "6", "0"}, {"9", "0", "18", "30"}, {"22", "5", "6", "0"}}
            << QList<QStringList>{{"22", "05", "06", "00"}, {"09", "00", "18", "30"}, {"22", "05", "06", "00"}};
        QTest::newRow("empty fields read as zero") << QList<QStringList>{{QString(), "7", QString(), "59"}}
                                                   << QList<QStringList>{{"00", "07", "00", "59"}};
    }
    void timePatternsAreTwoDigit()
    {
        QFETCH(QList<QStringList>, rows);
        QFETCH(QList<QStringList>, patterns);
        TestFolder folder;
        createTables(folder.StartDir());
        seed::FolderTables(folder.StartDir()).AddRows(QStringLiteral("kovsystemini3"), rows);
        TDataModule1 dm;
        QVERIFY(core::OpenConnection(&dm, folder.StartDir()));
        QCOMPARE(core::ReadConnectionLookups(&dm).timePatterns, patterns);
    }

    void lookupChoices()
    {
        TestFolder folder;
        createTables(folder.StartDir());
        {
            seed::FolderTables files(folder.StartDir());
            files.AddRows(QStringLiteral("kovsystemini1"), {{"東京都", "中央区", "銀座", "104", "0061"},
                                                            {"東京都", "中央区", "", QString(), QString()},
                                                            {"大阪府", "北区", "梅田", "530", "0001"},
                                                            {"東京都", "中央区", "銀座", "104", "0061"}});
            files.AddRows(QStringLiteral("kovsystemini2"), {{"東京都", "中央区"}, {"東京都", "港区"}, {"東京都", "中央区"}});
        }
        TDataModule1 dm;
        QVERIFY(core::OpenConnection(&dm, folder.StartDir()));
        const core::TConnectionLookups lookups = core::ReadConnectionLookups(&dm);
        // Localities in table order, empty and repeated ones too.
        QCOMPARE(lookups.localities, (QStringList{"銀座", "", "梅田", "銀座"}));
        // Municipalities sorted by reading: こうく before ちゅうおうく.
        QCOMPARE(lookups.municipalities, (QStringList{"港区", "中央区", "中央区"}));
    }
};

TEST_MAIN(TestConnectionStep)
#include "tst_connection_step.moc"
