/*
 * Builds the program harness on TestFolder. The constructor turns a process exit into a thrown
 * ProcessExit, turns off the modal splash, fixes the clock at Now() and creates the table files.
 * Start() and Stop() create and destroy the program's objects in the start folder and may be
 * repeated as a restart. The destructor checks queued dialog answers before it stops the program.
 * Seed() and SeedRows() write rows into the data module's tables once the master table is open,
 * and into the folder's files before that.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include "app/AppObjects.h"
#include "core/BackupFiles.h"
#include "core/MainState.h"
#include "core/SettingsFile.h"
#include "core/StartRecovery.h"
#include "core/Tables.h"
#include "core/UnitAboutBox.h"
#include "core/UnitDataModule.h"
#include "platform/host/Clock.h"
#include "platform/ui/Form.h"

TestApp::TestApp(bool createTables)
{
    // A throw replaces the exit, so a test can catch ProcessExit and read the exit code instead of
    // losing the test process.
    settings::SetExitHandler([](int code) { throw ProcessExit(code); });
    TAboutBox::ModalSplash = false;
    host::SetNow(Now());
    if (createTables)
        CreateTables();
}

TestApp::~TestApp()
{
    // Answers are checked while the program's objects still exist, before Stop() destroys them.
    CheckAnswers();
    Stop();
    host::SetNow(QDateTime());
}

void TestApp::CreateTables(const QStringList &except)
{
    for (const db::TableDef &def : tables::Definitions()) {
        // Existing files are left untouched, so a later call only adds the tables that are missing
        // or were excepted before.
        if (except.contains(def.fileName) || QFile::exists(FilePath(def.fileName)))
            continue;
        db::TDatabase::CreateTableFile(FilePath(def.fileName), def);
    }
}

void TestApp::Start()
{
    QDir::setCurrent(StartDir());
    // As main() does, before any window reads the folder.
    core::OpenStartFolder(StartDir());
    CreateApplicationObjects();
    started_ = true;
}

void TestApp::Stop()
{
    // Stop() without Start() does nothing, which the destructor relies on.
    if (!started_)
        return;
    DestroyApplicationObjects();
    core::CloseStartFolder();
    started_ = false;
}

void TestApp::Connect()
{
    MainState->TimerDBconTimer();
}

namespace {
// Connected means started, the data module made and its master table open.
bool connected(bool started) { return started && DataModule1 && DataModule1->kovsystemdb01->Active(); }
}  // namespace

void TestApp::Seed(const QList<seed::Employee> &staff)
{
    if (connected(started_))
        seed::Write(seed::TablesOf(*DataModule1), staff);
    else
        seed::FolderTables(StartDir()).Add(staff);
}

void TestApp::SeedRows(const QString &table, const QList<QStringList> &rows)
{
    if (!connected(started_)) {
        seed::FolderTables(StartDir()).AddRows(table, rows);
        return;
    }
    for (db::TTable *t : DataModule1->OpenOrder())
        if (t->TableName() == table) {
            seed::AppendRows(t, rows);
            return;
        }
    // Reached only when no open table has that name; QFAIL also returns from this function.
    QFAIL(qPrintable(QStringLiteral("no table %1").arg(table)));
}

ui::TForm *MainWindow() { return ui::TForm::MainForm(); }

void RegisterEmployeeRows(TDataModule1 *dm, const QString &id)
{
    seed::Employee e;
    e.id = id;
    // A text the backup tests find in the file and change to damage a copy.
    e.surname = QStringLiteral("値") + id;
    e.history = {{{field::StartYear, 2026}}};
    seed::Write(seed::TablesOf(*dm), {e});
}

QMap<QString, QString> DataFilesContent(const QString &dir, const QString &prefix)
{
    auto path = [&](const QString &name) {
        // With a prefix, each name is mapped through backup::CopyName to the copy's file.
        return QDir(dir).filePath(prefix.isEmpty() ? name : backup::CopyName(prefix, name));
    };
    QMap<QString, QString> c;
    for (const db::TableDef &def : tables::Definitions()) {
        QStringList lines;
        for (const QStringList &row : FileRows(path(def.fileName), def.name, true))
            lines << row.join(QLatin1Char('|'));
        c.insert(def.fileName, lines.join(QLatin1Char('\n')));
    }
    for (const QString &name : backup::SettingsFileNames()) {
        QFile f(path(name));
        // A settings file that cannot be opened reads as an empty string, the same as an empty
        // file.
        c.insert(name, f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString());
    }
    return c;
}
