// The direction of includes between the program's layers:
//   platform <- tables <- core <- windows (master, schedule, print, search, charts) <- shell (app)
// A file may include files of its own layer and of the layers below it, each
// written from the src folder ("master/UnitMmasta.h").
// Inside the platform layer its folders (db, host, ui, report, plot) include
// each other one way: no folder reaches itself through the others.
// One file reads the system date and time: the clock; every other reads the clock.
// Filters go off through the helpers of core/EmployeeTables: no bare switch
// outside the table layer, those helpers and the master form's own filter.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

const QStringList kLayers = {"platform", "tables", "core", "windows", "shell"};

// The layer of a file given by its path from the src folder; empty when the
// path lies in no layer.
QString layerOf(const QString &path)
{
    const QString top = path.section(QLatin1Char('/'), 0, 0);
    if (top == QLatin1String("platform"))
        return QStringLiteral("platform");
    // The tables library: the table definitions and the rows a registration leaves.
    if (QStringList{"core/Tables.h", "core/Tables.cpp", "core/RegistrationRows.h", "core/RegistrationRows.cpp"}.contains(path))
        return QStringLiteral("tables");
    if (top == QLatin1String("core"))
        return QStringLiteral("core");
    if (QStringList{"master", "schedule", "print", "search", "charts"}.contains(top))
        return QStringLiteral("windows");
    if (top == QLatin1String("app"))
        return QStringLiteral("shell");
    return QString();
}

bool mayInclude(const QString &from, const QString &to)
{
    return kLayers.indexOf(layerOf(to)) <= kLayers.indexOf(layerOf(from));
}

// Every line of the tree's sources, with its file (from the src folder) and line number.
void eachLine(const QString &srcRoot, const std::function<void(const QString &, int, const QString &)> &visit)
{
    const QDir root(srcRoot);
    QDirIterator it(srcRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = root.relativeFilePath(it.next());
        QFile f(it.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (int line = 1; !f.atEnd(); ++line)
            visit(file, line, QString::fromUtf8(f.readLine()));
    }
}

// The folder of a platform file ("platform/ui"); empty outside the platform.
QString platformFolderOf(const QString &path)
{
    return path.startsWith(QLatin1String("platform/")) && path.count(QLatin1Char('/')) >= 2
               ? path.section(QLatin1Char('/'), 0, 1)
               : QString();
}

// Every include of the tree that breaks the rules, as "file:line: why".
QStringList violations(const QString &srcRoot)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""));
    const QDir root(srcRoot);
    QStringList out;
    // Includes from one platform folder into another, each with its first place.
    QMap<QPair<QString, QString>, QString> crossings;
    eachLine(srcRoot, [&](const QString &file, int line, const QString &text) {
        const auto m = include.match(text);
        if (!m.hasMatch())
            return;
        const QString target = m.captured(1);
        const QString where = QStringLiteral("%1:%2: ").arg(file).arg(line);
        if (!QFileInfo(root.filePath(target)).isFile() || layerOf(target).isEmpty()) {
            out << where + QStringLiteral("\"%1\" is not written from the src folder").arg(target);
            return;
        }
        if (!mayInclude(file, target)) {
            out << where
                       + QStringLiteral("%1 (%2) may not include %3 (%4)")
                             .arg(file, layerOf(file), target, layerOf(target));
            return;
        }
        const QString from = platformFolderOf(file);
        const QString to = platformFolderOf(target);
        if (!from.isEmpty() && !to.isEmpty() && from != to && !crossings.contains({from, to}))
            crossings.insert({from, to}, where);
    });

    // Which folder reaches which, through any number of others.
    QMap<QString, QSet<QString>> reaches;
    for (auto it = crossings.cbegin(); it != crossings.cend(); ++it)
        reaches[it.key().first].insert(it.key().second);
    for (bool grew = true; grew;) {
        grew = false;
        for (auto &targets : reaches)
            for (const QString &t : QSet<QString>(targets))
                for (const QString &further : reaches.value(t))
                    if (!targets.contains(further)) {
                        targets.insert(further);
                        grew = true;
                    }
    }
    for (auto it = crossings.cbegin(); it != crossings.cend(); ++it) {
        const auto &[from, to] = it.key();
        if (reaches.value(to).contains(from))
            out << it.value() + QStringLiteral("%1 includes %2, which leads back to %1").arg(from, to);
    }
    out.sort();
    return out;
}

const QString kClock = QStringLiteral("platform/host/Clock.cpp");

bool readsSystemDate(const QString &line)
{
    static const QRegularExpression reading(QStringLiteral(
        "\\b(QDate::currentDate|QDateTime::current\\w+|QTime::currentTime|system_clock|localtime|gmtime)\\b"
        "|(?<![\\w.>])(::|std::)?time\\s*\\(\\s*(nullptr|NULL|0)\\s*\\)"));
    return reading.match(line).hasMatch();
}

// Every line of the tree but the clock's that reads the system date or time, as "file:line".
QStringList systemDateReaders(const QString &srcRoot)
{
    QStringList out;
    eachLine(srcRoot, [&](const QString &file, int line, const QString &text) {
        if (file != kClock && readsSystemDate(text))
            out << QStringLiteral("%1:%2").arg(file).arg(line);
    });
    out.sort();
    return out;
}

// Where a filter may be switched off by hand: the table layer, the helpers
// everyone else uses, and the master form's searches, which switch its filter.
bool mayTurnFilterOff(const QString &file)
{
    return file.startsWith(QLatin1String("platform/db/")) || file == QLatin1String("core/EmployeeTables.cpp") ||
           file == QLatin1String("master/UnitMmastaSearch.cpp");
}

// Every line of the tree that switches a filter off by hand where the helpers
// are to be used, as "file:line"; a comment that names the call is passed over.
QStringList bareFilterSwitches(const QString &srcRoot)
{
    static const QRegularExpression bare(QStringLiteral("\\bSetFiltered\\s*\\(\\s*false\\s*\\)"));
    QStringList out;
    eachLine(srcRoot, [&](const QString &file, int line, const QString &text) {
        const QString code = text.section(QStringLiteral("//"), 0, 0);
        if (!mayTurnFilterOff(file) && bare.match(code).hasMatch())
            out << QStringLiteral("%1:%2").arg(file).arg(line);
    });
    out.sort();
    return out;
}

void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

}  // namespace

class TestLayers : public QObject {
    Q_OBJECT
private slots:
    void programKeepsItsLayers()
    {
        const QStringList found = violations(QStringLiteral(SOURCE_ROOT));
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("\n") + found.join(QLatin1Char('\n'))));
    }

    void includeRule_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("platform within") << "platform/ui/DBGrid.cpp" << "platform/db/Table.h" << true;
        QTest::newRow("platform up to core") << "platform/ui/Form.cpp" << "core/MainState.h" << false;
        QTest::newRow("tables on platform") << "core/Tables.h" << "platform/db/Table.h" << true;
        QTest::newRow("tables up to a core window") << "core/Tables.cpp" << "core/UnitBar.h" << false;
        QTest::newRow("registration rows up to core") << "core/RegistrationRows.cpp" << "core/UnitDataModule.h" << false;
        QTest::newRow("core on tables") << "core/UnitDataModule.cpp" << "core/Tables.h" << true;
        QTest::newRow("core up to windows") << "core/UnitLog.cpp" << "master/UnitMmasta.h" << false;
        QTest::newRow("window on core") << "master/UnitMmasta.cpp" << "core/Recovery.h" << true;
        QTest::newRow("window on a window") << "schedule/UnitTarget.cpp" << "master/UnitMmasta.h" << true;
        QTest::newRow("window up to the shell") << "charts/UnitGraph.cpp" << "app/UnitMain.h" << false;
        QTest::newRow("core up to the shell") << "core/SettingsFile.cpp" << "app/UnitMain.h" << false;
        QTest::newRow("shell on everything") << "app/AppObjects.cpp" << "charts/UnitGraph.h" << true;
    }
    void includeRule()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, allowed);
        QCOMPARE(mayInclude(from, to), allowed);
    }

    // The check itself fails on a tree with a wrong include.
    void wrongIncludesAreReported()
    {
        QTemporaryDir tmp;
        const QString src = tmp.filePath(QStringLiteral("src"));
        writeFile(src + "/platform/ui/Form.h", "#pragma once\n");
        writeFile(src + "/app/UnitMain.h", "#pragma once\n#include \"platform/ui/Form.h\"\n");
        writeFile(src + "/master/UnitMmasta.h", "#pragma once\n#include \"platform/ui/Form.h\"\n");
        writeFile(src + "/core/UnitLog.cpp", "#include <QString>\n\n#include \"master/UnitMmasta.h\"\n");
        writeFile(src + "/charts/UnitGraph.cpp", "#include \"app/UnitMain.h\"\n#include \"UnitMmasta.h\"\n");
        QCOMPARE(violations(src),
                 QStringList({"charts/UnitGraph.cpp:1: charts/UnitGraph.cpp (windows) may not include app/UnitMain.h (shell)",
                              "charts/UnitGraph.cpp:2: \"UnitMmasta.h\" is not written from the src folder",
                              "core/UnitLog.cpp:3: core/UnitLog.cpp (core) may not include master/UnitMmasta.h (windows)"}));
    }

    // Platform folders that reach each other are reported at the first
    // include of each crossing on the way round, two folders or more; an
    // include one way is not.
    void platformFoldersIncludeOneWay()
    {
        QTemporaryDir tmp;
        const QString src = tmp.filePath(QStringLiteral("src"));
        writeFile(src + "/platform/host/Clock.h", "#pragma once\n");
        writeFile(src + "/platform/db/Table.h", "#pragma once\n#include \"platform/host/Clock.h\"\n");
        writeFile(src + "/platform/ui/Form.h", "#pragma once\n#include \"platform/db/Table.h\"\n");
        writeFile(src + "/platform/report/Printer.h", "#pragma once\n");
        writeFile(src + "/platform/report/Report.cpp", "#include \"platform/ui/Form.h\"\n");
        writeFile(src + "/platform/plot/Chart.h", "#pragma once\n");
        writeFile(src + "/platform/plot/Chart.cpp", "#include \"platform/plot/Chart.h\"\n#include \"platform/db/Table.h\"\n");
        QCOMPARE(violations(src), QStringList());

        // The toolkit's printer dialog comes to use the reports' printer.
        writeFile(src + "/platform/ui/Dialogs.cpp", "#include <QString>\n#include \"platform/report/Printer.h\"\n");
        const QStringList twoFolders{
            "platform/report/Report.cpp:1: platform/report includes platform/ui, which leads back to platform/report",
            "platform/ui/Dialogs.cpp:2: platform/ui includes platform/report, which leads back to platform/ui"};
        QCOMPARE(violations(src), twoFolders);

        // The clock comes to use the toolkit, which reaches the clock through the tables.
        writeFile(src + "/platform/host/Clock.cpp", "#include \"platform/ui/Form.h\"\n");
        QStringList threeFolders = twoFolders;
        threeFolders << "platform/db/Table.h:2: platform/db includes platform/host, which leads back to platform/db"
                     << "platform/host/Clock.cpp:1: platform/host includes platform/ui, which leads back to platform/host"
                     << "platform/ui/Form.h:2: platform/ui includes platform/db, which leads back to platform/ui";
        threeFolders.sort();
        QCOMPARE(violations(src), threeFolders);
    }

    void onlyTheClockReadsTheSystemDate()
    {
        QVERIFY(QFile::exists(QStringLiteral(SOURCE_ROOT) + QLatin1Char('/') + kClock));
        const QStringList found = systemDateReaders(QStringLiteral(SOURCE_ROOT));
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("\n") + found.join(QLatin1Char('\n'))));
    }

    void systemDateReading_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("reads");
        QTest::newRow("today") << "const QDate d = QDate::currentDate();" << true;
        QTest::newRow("now") << "run.now = QDateTime::currentDateTime();" << true;
        QTest::newRow("now in UTC") << "QDateTime::currentDateTimeUtc()" << true;
        QTest::newRow("milliseconds") << "qint64 t = QDateTime::currentMSecsSinceEpoch();" << true;
        QTest::newRow("time of day") << "QTime::currentTime().hour()" << true;
        QTest::newRow("std clock") << "std::chrono::system_clock::now()" << true;
        QTest::newRow("C time") << "const time_t t = time(nullptr);" << true;
        QTest::newRow("the clock") << "const QDate today = host::Today();" << false;
        QTest::newRow("a moment's time") << "run.now.time().toString()" << false;
        QTest::newRow("a time member") << "QTime time() const;" << false;
    }
    void systemDateReading()
    {
        QFETCH(QString, line);
        QFETCH(bool, reads);
        QCOMPARE(readsSystemDate(line), reads);
    }

    void filtersGoOffThroughTheHelpers()
    {
        QVERIFY(QFile::exists(QStringLiteral(SOURCE_ROOT) + QStringLiteral("/core/EmployeeTables.cpp")));
        const QStringList found = bareFilterSwitches(QStringLiteral(SOURCE_ROOT));
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("\n") + found.join(QLatin1Char('\n'))));
    }

    // The check itself fails on a tree with a filter switched off by hand in a
    // window, and lets the table layer, the helpers and the master form be.
    void bareFilterSwitchesAreReported()
    {
        QTemporaryDir tmp;
        const QString src = tmp.filePath(QStringLiteral("src"));
        writeFile(src + "/platform/db/Table.cpp", "void TFiltersOff() { t->SetFiltered(false); }\n");
        writeFile(src + "/core/EmployeeTables.cpp", "    t->SetFiltered(false);\n");
        writeFile(src + "/master/UnitMmastaSearch.cpp", "    Master()->SetFiltered(false);\n");
        writeFile(src + "/print/UnitPrint2.cpp",
                  "// core::Rewind, not SetFiltered(false) and First()\n"
                  "    core::Rewind(tables);\n"
                  "    master->SetFiltered( false );\n"
                  "    t->SetFiltered(true);\n");
        writeFile(src + "/schedule/UnitTarget.cpp", "    if (t) t->SetFiltered(false); // off\n");
        // The master form's show and hide are no search.
        writeFile(src + "/master/UnitMmasta.cpp", "    t->SetFiltered(false);\n");
        QCOMPARE(bareFilterSwitches(src),
                 QStringList({"master/UnitMmasta.cpp:1", "print/UnitPrint2.cpp:3", "schedule/UnitTarget.cpp:1"}));
    }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
