#pragma once
// Shared test fixture: a temporary start folder with the table files, the
// dialogs service in test mode, and the program's objects created in it.
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QSize>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <stdexcept>

class QComboBox;
class QWidget;
class TDataModule1;
namespace ui {
class TDBGrid;
class TForm;
}
namespace db {
struct TableDef;
}

// Thrown in place of ending the process.
struct ProcessExit : std::runtime_error {
    explicit ProcessExit(int c) : std::runtime_error("process exit"), code(c) {}
    int code;
};

// One fixture for all the rows of the running test function, for rows that
// only read: the first row makes it, later rows of the same function get the
// same one back. It ends when another test function asks for its own, when any
// TestApp is made (one program runs at a time), or at the end of the run.
//     Bench &b = RowsShare<Bench>([] { return std::make_unique<Bench>(); });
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

class TestApp {
public:
    // The day the program's clock reads during a test (a Monday), whatever the system clock says.
    static QDate Today() { return QDate(2024, 4, 1); }
    // The moment the clock stands at: that day, in the morning.
    static QDateTime Now() { return QDateTime(Today(), QTime(9, 0)); }

    // Makes a fresh start folder; creates the table files unless told otherwise.
    explicit TestApp(bool createTables = true);
    ~TestApp();

    QString StartDir() const { return startDir_; }
    QString FilePath(const QString &name) const { return QDir(startDir_).filePath(name); }

    void CreateTables(const QStringList &except = {});
    void WriteFile(const QString &name, const QByteArray &content);
    QByteArray ReadFile(const QString &name) const;

    // Creates the program's objects (splash not waited for).
    void Start();
    // Destroys them; Start() again is a restart in the same folder.
    void Stop();
    // Runs the connection step as the main window's timer would.
    void Connect();

    QStringList ShownTexts() const;
    void ClearShown();
    // Answers queued for dialogs that never came. A test that ends with
    // some left fails when its TestApp goes: the dialog it expected was not shown.
    int UnusedAnswers() const;

private:
    std::unique_ptr<QTemporaryDir> tmp_;
    QString startDir_;
    bool started_ = false;
};

// The main window, reached as the windows reach it (the main window's own
// tests include it; the others need not).
ui::TForm *MainWindow();

// Table files read and written with plain SQLite, outside the table layer.
// Runs the statements; false (and SQLite's message in error) when they fail.
bool ExecSql(const QString &path, const QString &sql, QString *error = nullptr);
// The same as a test step: a failure fails the running test with SQLite's message.
void ExecSqlChecked(const QString &path, const QString &sql);
// The rows the file holds, in file order; NULL reads as a null string. With
// types, each value reads as "int:9", "text:x" or "null:", so that numbers
// stored as text show.
QList<QStringList> FileRows(const QString &path, const QString &table, bool withTypes = false);
// How many rows the file holds; -1 when the table cannot be read.
int FileRowCount(const QString &path, const QString &table);

// Every entry of a folder: files with their bytes, folders as a marker ("name/").
using Snapshot = QMap<QString, QByteArray>;
Snapshot FolderSnapshot(const QString &dir);
// Leaves the table file as a crash half-way through a commit leaves it: the
// pages of an unfinished change written into the file, and beside it the
// journal that undoes them.
void CrashMidCommit(const QString &path, const QString &change);
// A registered employee with his schedule rows and one history record,
// stored through the data module's tables.
void RegisterEmployeeRows(TDataModule1 *dm, const QString &id);

// The rows of the eleven table files (with their types) and the bytes of the
// three settings files, by file name; with a prefix, of the dated copies.
QMap<QString, QString> DataFilesContent(const QString &dir, const QString &prefix = QString());

// What a folder should hold once nothing is on its way: no temporary, no file
// set aside, no journal.
void VerifyNoLeftovers(const QString &dir);

// A data-aware grid used as the user does. The first key on the grid opens
// the editor, the rest go to the editor.
void TypeIntoGrid(ui::TDBGrid *grid, const QString &text);
// A key on the open editor (or the grid); Enter's text reaches the record
// once the editor has seen the key.
void KeyOnGrid(ui::TDBGrid *grid, Qt::Key key);
// Types the values into the current row, one cell after the other (Tab between).
void TypeGridRow(ui::TDBGrid *grid, const QStringList &values);
void ClickGridCell(ui::TDBGrid *grid, int row, int column = 0);

// The user picks the item from a combo's list, as PickChoice does it, for a
// combo at hand.
void PickItem(QComboBox *combo, const QString &item);
// The user clicks the radio button with the caption inside a group, as
// ClickButton does it.
void ClickRadioItem(QWidget *group, const QString &caption);

// Text arriving as the input method commits it, the way Japanese is typed.
void CommitText(QWidget *w, const QString &text);
// Focus-out handling needs the window to be the active one.
bool ActivateWindow(QWidget *w);

// Driving windows as a user does. Each helper finds its control by object
// name under root (a window) and, when it is missing, ambiguous, hidden or
// disabled, fails the running test with a message that says so and returns
// false. The macros below also end the test function there.
//
// Triggers a menu item: pops its menu up (from the menu bar, or as a pop-up
// menu of the window), hovers every sub-heading on the way so that the
// sub-menus open as for a user, lets each menu's own opening work (heading
// checks and their messages) run before going on, and clicks the item. Fails
// when a menu on the way closes as it opens (its check showed a window).
bool TriggerAction(QWidget *root, const QString &name, const char *file, int line);
// Opens a heading or sub-heading's menu the same way (what it runs as it
// opens runs), and closes it again without choosing anything.
bool OpenMenu(QWidget *root, const QString &name, const char *file, int line);
// Clicks a button or tool button. A button takes the focus as it is clicked,
// so the field left behind runs its exit check first; a tool button does not.
bool ClickButton(QWidget *root, const QString &name, const char *file, int line);
// Picks the entry of a combo that reads text: the combo is clicked (taking the
// focus), its list opened and the entry clicked.
bool PickChoice(QWidget *root, const QString &name, const QString &text, const char *file, int line);
// Clicks into an edit, types the text over what it holds (characters outside
// ASCII arrive as the input method commits them) and leaves it with Tab.
bool TypeAndLeave(QWidget *root, const QString &name, const QString &text, const char *file, int line);

#define TRIGGER(root, name) \
    do { \
        if (!TriggerAction(root, name, __FILE__, __LINE__)) \
            return; \
    } while (false)
#define OPEN_MENU(root, name) \
    do { \
        if (!OpenMenu(root, name, __FILE__, __LINE__)) \
            return; \
    } while (false)
#define CLICK(root, name) \
    do { \
        if (!ClickButton(root, name, __FILE__, __LINE__)) \
            return; \
    } while (false)
#define PICK(root, name, text) \
    do { \
        if (!PickChoice(root, name, text, __FILE__, __LINE__)) \
            return; \
    } while (false)
#define TYPE_AND_LEAVE(root, name, text) \
    do { \
        if (!TypeAndLeave(root, name, text, __FILE__, __LINE__)) \
            return; \
    } while (false)

// Printed PDF files, read back with the poppler tools.
// Page count (pdfinfo); -1 when the file cannot be read.
int PdfPageCount(const QString &pdf);
// The text of one page (1-based) or of all pages (0), in reading layout.
QString PdfText(const QString &pdf, int page = 0);
// The page size in millimetres, rounded to whole millimetres.
QSize PdfPageSizeMm(const QString &pdf);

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
