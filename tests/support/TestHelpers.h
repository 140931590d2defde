#pragma once
#include <QColor>

class QAbstractButton;
class QProcess;
// Test helpers that need nothing above the platform layer: a start folder with
// the dialogs service in test mode, table files read and written with plain
// SQLite, printed PDF files read back, and fixtures shared by the rows of a
// test function. A platform or rule test links these and no window.
#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace db {
struct TableDef;
}

// The day the program's clock reads during a test (a Monday), whatever the
// system clock says.
inline QDate TestDay() { return QDate(2024, 4, 1); }

// One fixture for all the rows of the running test function, for rows that
// only read: the first row makes it, later rows of the same function get the
// same one back. It ends when another test function asks for its own, when any
// start folder is made (one runs at a time), or at the end of the run.
//     Fixture &f = RowsShare<Fixture>([] { return std::make_unique<Fixture>(); });
void ReleaseSharedRows();
void KeepSharedRows(std::shared_ptr<void> fixture);
bool SharedRowsHeld();
std::shared_ptr<void> SharedRows();
template <class T>
T &RowsShare(const std::function<std::unique_ptr<T>()> &make)
{
    if (!SharedRowsHeld()) {
        ReleaseSharedRows();
        KeepSharedRows(std::shared_ptr<T>(make()));
    }
    return *static_cast<T *>(SharedRows().get());
}

// A fresh temporary start folder, made the current folder, with the dialogs
// service in test mode (texts recorded, answers queued). A test that ends with
// queued answers left fails when its folder goes: the dialog it expected was
// not shown. Under a QApplication it stops the run unless the test's main set
// the application up as the program does (TestMain.h).
class TestFolder {
public:
    TestFolder();
    virtual ~TestFolder();
    TestFolder(const TestFolder &) = delete;
    TestFolder &operator=(const TestFolder &) = delete;

    QString StartDir() const { return startDir_; }
    QString FilePath(const QString &name) const { return QDir(startDir_).filePath(name); }

    void WriteFile(const QString &name, const QByteArray &content);
    QByteArray ReadFile(const QString &name) const;

    QStringList ShownTexts() const;
    void ClearShown();
    // Answers queued for dialogs that never came.
    int UnusedAnswers() const;

protected:
    // Fails the running test on answers left unused and empties the queue for
    // the next test; once only.
    void CheckAnswers();

private:
    std::unique_ptr<QTemporaryDir> tmp_;
    QString startDir_;
    bool checked_ = false;
};

// Table files read and written with plain SQLite, outside the table layer.
// Runs the statements; false (and SQLite's message in error) when they fail.
bool ExecSql(const QString &path, const QString &sql, QString *error = nullptr);
// The same as a test step: a failure fails the running test with SQLite's message.
void ExecSqlChecked(const QString &path, const QString &sql);
// The rows the file holds, in file order; NULL reads as a null string. With
// types, each value reads as "int:9", "text:x" or "null:", so that numbers
// stored as text show.
QList<QStringList> FileRows(const QString &path, const QString &table, bool withTypes = false);
// The same rows as "field=value" maps.
QList<QHash<QString, QString>> FileRecords(const QString &path, const QString &table);
// How many rows the file holds; -1 when the table cannot be read.
int FileRowCount(const QString &path, const QString &table);

// Every entry of a folder: files with their bytes, folders as a marker ("name/").
using Snapshot = QMap<QString, QByteArray>;
Snapshot FolderSnapshot(const QString &dir);
// Leaves the table file as a crash half-way through a commit leaves it: the
// pages of an unfinished change written into the file, and beside it the
// journal that undoes them.
void CrashMidCommit(const QString &path, const QString &change);

// What a folder should hold once nothing is on its way: no temporary, no file
// set aside, no journal.
void VerifyNoLeftovers(const QString &dir);

// A run killed in the middle of a commit over several table files. A child
// process appends one row (key "A000001", other fields empty) to each of the
// tables in the folder and commits them together; it dies at the point given.
enum class CommitCrash {
    AtSuperJournalCreation,   // before any table's journal names the super-journal
    BeforeSuperJournalDelete  // the files written, their journals still naming it
};
// True when the child died there, leaving the folder as a crash would.
bool CrashDuringCommit(const QString &dir, const QList<db::TableDef> &defs, CommitCrash point);
// Files of the folder matching the pattern, by name.
QStringList FilesIn(const QString &dir, const QString &pattern);

// Puts something that is no regular file at the name: "FIFO", "folder" or "socket".
bool PutOtherThanAFile(const QString &path, const QString &kind);
// Runs the work in a child process and gives back the text it returns (or
// "exception: ..." for one that escapes it). False when the child has not
// ended within the time: it is killed, and the test fails rather than waits
// for good on what would hang the program.
bool RunInChildWithin(int ms, const std::function<QString()> &work, QString *result);
// The time given to such a child. A hang lasts for ever; a loaded machine
// may take seconds over what takes milliseconds on a quiet one.
constexpr int kHangWatchdogMs = 30000;

// Printed PDF files, read back with the poppler tools.
// Page count (pdfinfo); -1 when the file cannot be read.
int PdfPageCount(const QString &pdf);
// The text of one page (1-based) or of all pages (0), in reading layout.
QString PdfText(const QString &pdf, int page = 0);
// The page size in millimetres, rounded to whole millimetres.
QSize PdfPageSizeMm(const QString &pdf);

// Starts an X display server of its own (Xvfb, a free display, the screen size
// given as "1024x768x24") that ends with the test process, and gives its
// display's name (":5"); empty where Xvfb is missing or does not start.
QString OpenDisplayServer(QProcess &xvfb, const QString &screen);
// The same, and points DISPLAY and Qt at it. False where Xvfb is missing or
// does not start.
bool StartDisplayServer(QProcess &xvfb, const QString &screen);
// Ends a display server StartDisplayServer started (nothing if none runs).
void StopDisplayServer(QProcess &xvfb);

// The middle of a button as drawn on its panel (where the caption is, not the
// edges where a frame may be): every colour it shows, and the one it shows most.
struct DrawnColours {
    QList<QRgb> colours;
    QRgb ground = 0;
};
DrawnColours ButtonMiddle(QAbstractButton *button);
