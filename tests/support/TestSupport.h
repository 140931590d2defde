#pragma once
// The program harness: a temporary start folder with the table files, the
// dialogs service in test mode, and the program's objects created in it. It
// links the whole program; the helpers it includes (TestHelpers.h, Driving.h,
// Seed.h) need only the platform and tables layers and serve tests without a window.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <stdexcept>

#include "Driving.h"
#include "Seed.h"
#include "TestHelpers.h"

class TDataModule1;
namespace ui {
class TForm;
}

// Thrown in place of ending the process.
struct ProcessExit : std::runtime_error {
    explicit ProcessExit(int c) : std::runtime_error("process exit"), code(c) {}
    int code;
};

// A start folder for the program (see TestFolder), today fixed, a process
// exit turned into ProcessExit.
class TestApp : public TestFolder {
public:
    // The day the program's clock reads during a test (a Monday), whatever the system clock says.
    static QDate Today() { return TestDay(); }
    // The moment the clock stands at: that day, in the morning.
    static QDateTime Now() { return QDateTime(Today(), QTime(9, 0)); }

    // Makes a fresh start folder; creates the table files unless told otherwise.
    explicit TestApp(bool createTables = true);
    ~TestApp() override;

    void CreateTables(const QStringList &except = {});

    // Creates the program's objects (splash not waited for).
    void Start();
    // Destroys them; Start() again is a restart in the same folder.
    void Stop();
    // Runs the connection step as the main window's timer would.
    void Connect();

    // Writes the employees (see Seed.h), or rows of a look-up table: into the
    // connected program's tables, or before that into the folder's files.
    void Seed(const QList<seed::Employee> &staff);
    void SeedRows(const QString &table, const QList<QStringList> &rows);

private:
    bool started_ = false;
};

// The main window, reached as the windows reach it (the main window's own
// tests include it; the others need not).
ui::TForm *MainWindow();

// A registered employee with his schedule rows and one history record,
// stored through the data module's tables; his surname is "値" and his ID.
void RegisterEmployeeRows(TDataModule1 *dm, const QString &id);

// The rows of the eleven table files (with their types) and the bytes of the
// three settings files, by file name; with a prefix, of the dated copies.
QMap<QString, QString> DataFilesContent(const QString &dir, const QString &prefix = QString());
