#include "TestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QMap>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QtTest>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/AppObjects.h"
#include "core/BackupFiles.h"
#include "core/SettingsFile.h"
#include "core/StartRecovery.h"
#include "core/UnitAboutBox.h"
#include "core/UnitDataModule.h"
#include "core/Tables.h"
#include "core/MainState.h"
#include "platform/ui/Clock.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

namespace {
struct SharedRowsState {
    std::shared_ptr<void> fixture;
    QByteArray function;  // the test function it was made for
};
SharedRowsState &sharedRows()
{
    static SharedRowsState state;
    return state;
}
}  // namespace

void ReleaseSharedRows()
{
    // Moved out first: the fixture's own TestApp comes back here as it goes.
    std::shared_ptr<void> going = std::move(sharedRows().fixture);
    sharedRows().function.clear();
    going.reset();
}

void KeepSharedRows(std::shared_ptr<void> fixture)
{
    static bool routine = false;
    if (!routine) {
        // Before the application object goes, which its windows need.
        qAddPostRoutine(ReleaseSharedRows);
        routine = true;
    }
    sharedRows().fixture = std::move(fixture);
    sharedRows().function = QTest::currentTestFunction();
}

bool SharedRowsHeld()
{
    return sharedRows().fixture && sharedRows().function == QTest::currentTestFunction();
}

std::shared_ptr<void> SharedRows() { return sharedRows().fixture; }

TestApp::TestApp(bool createTables) : tmp_(std::make_unique<QTemporaryDir>())
{
    ReleaseSharedRows();
    startDir_ = QDir(tmp_->path()).filePath(QStringLiteral("data"));
    QDir().mkpath(startDir_);
    QDir::setCurrent(startDir_);
    ui::Dialogs::Instance().SetTestMode(true);
    settings::SetExitHandler([](int code) { throw ProcessExit(code); });
    TAboutBox::ModalSplash = false;
    ui::SetNow(Now());
    if (createTables)
        CreateTables();
}

TestApp::~TestApp()
{
    const int unused = UnusedAnswers();
    if (unused > 0 && QTest::currentTestFunction() && !QTest::currentTestFailed())
        QTest::qFail(qPrintable(QStringLiteral("%1 queued dialog answer(s) left unused: the dialog was not shown")
                                    .arg(unused)),
                     __FILE__, __LINE__);
    // The next test starts with an empty queue whatever this one left.
    ui::Dialogs::Instance().SetTestMode(true);
    Stop();
    ui::SetNow(QDateTime());
    QDir::setCurrent(QDir::tempPath());
}

void TestApp::CreateTables(const QStringList &except)
{
    for (const db::TableDef &def : tables::Definitions()) {
        if (except.contains(def.fileName) || QFile::exists(FilePath(def.fileName)))
            continue;
        db::TDatabase::CreateTableFile(FilePath(def.fileName), def);
    }
}

void TestApp::WriteFile(const QString &name, const QByteArray &content)
{
    QFile f(FilePath(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write test file");
    f.write(content);
}

QByteArray TestApp::ReadFile(const QString &name) const
{
    QFile f(FilePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void TestApp::Start()
{
    QDir::setCurrent(startDir_);
    // As main() does, before any window reads the folder.
    core::FinishInterruptedFileWork(startDir_);
    CreateApplicationObjects();
    started_ = true;
}

void TestApp::Stop()
{
    if (!started_)
        return;
    DestroyApplicationObjects();
    started_ = false;
}

void TestApp::Connect()
{
    MainState->TimerDBconTimer();
}

ui::TForm *MainWindow() { return ui::TForm::MainForm(); }

QStringList TestApp::ShownTexts() const { return ui::Dialogs::Instance().ShownTexts(); }
void TestApp::ClearShown() { ui::Dialogs::Instance().ClearShown(); }
int TestApp::UnusedAnswers() const { return ui::Dialogs::Instance().UnusedAnswers(); }

bool ExecSql(const QString &path, const QString &sql, QString *error)
{
    sqlite3 *h = nullptr;
    sqlite3_open(path.toUtf8().constData(), &h);
    char *err = nullptr;
    const int rc = sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (error)
        *error = err ? QString::fromUtf8(err) : QString();
    sqlite3_free(err);
    sqlite3_close(h);
    return rc == SQLITE_OK;
}

void ExecSqlChecked(const QString &path, const QString &sql)
{
    QString error;
    const bool ok = ExecSql(path, sql, &error);
    QVERIFY2(ok, qPrintable(error));
}

QList<QStringList> FileRows(const QString &path, const QString &table, bool withTypes)
{
    QList<QStringList> rows;
    sqlite3 *h = nullptr;
    sqlite3_open(path.toUtf8().constData(), &h);
    sqlite3_stmt *st = nullptr;
    const QByteArray sql = QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table).toUtf8();
    sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const int type = sqlite3_column_type(st, c);
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(st, c));
            const QString value = text ? QString::fromUtf8(text) : QString();
            if (!withTypes) {
                row << value;
                continue;
            }
            const char *kind = type == SQLITE_INTEGER ? "int" : type == SQLITE_NULL ? "null" : "text";
            row << QString::fromLatin1(kind) + QLatin1Char(':') + value;
        }
        rows << row;
    }
    sqlite3_finalize(st);
    sqlite3_close(h);
    return rows;
}

int FileRowCount(const QString &path, const QString &table)
{
    sqlite3 *h = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    const QByteArray sql = QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table).toUtf8();
    int n = -1;
    if (sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(h);
    return n;
}

Snapshot FolderSnapshot(const QString &dir)
{
    Snapshot s;
    const QFileInfoList entries = QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &fi : entries) {
        if (fi.isDir()) {
            s.insert(fi.fileName() + QLatin1Char('/'), QByteArray());
            continue;
        }
        QFile f(fi.filePath());
        f.open(QIODevice::ReadOnly);
        s.insert(fi.fileName(), f.readAll());
    }
    return s;
}

void CrashMidCommit(const QString &path, const QString &change)
{
    sqlite3 *h = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &h), SQLITE_OK);
    const QByteArray sql = (QStringLiteral("PRAGMA cache_size=1; PRAGMA cache_spill=1; BEGIN; ") + change).toUtf8();
    QCOMPARE(sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    const QString journal = path + QStringLiteral("-journal");
    QVERIFY(QFile::copy(path, path + QStringLiteral(".crash")));
    QVERIFY(QFile::copy(journal, journal + QStringLiteral(".crash")));
    sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(h);
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::rename(path + QStringLiteral(".crash"), path));
    QVERIFY(QFile::rename(journal + QStringLiteral(".crash"), journal));
    QVERIFY(QFileInfo(journal).size() > 0);
}

void RegisterEmployeeRows(TDataModule1 *dm, const QString &id)
{
    db::TTable *m = dm->kovsystemdb01;
    m->Open();
    m->Append();
    for (int f = 0; f < m->FieldCount(); ++f) {
        db::TField field = m->Fields(f);
        if (field.DataType() == db::FieldType::Text)
            field.SetAsString(QStringLiteral("値") + id);
        else if (field.DataType() == db::FieldType::Date)
            field.SetAsDate(QDate(2026, 4, 1));
        else
            field.SetAsInteger(7);
    }
    m->FieldByName(QStringLiteral("管理ID")).SetAsString(id);
    dm->CommitNewEmployee(id);
    db::TTable *h = dm->vuvadovudor20b;
    h->Open();
    const int number = h->RecordCount() + 1;
    h->Append();
    h->FieldByName(QStringLiteral("Number")).SetAsInteger(number);
    h->FieldByName(QStringLiteral("管理ID")).SetAsString(id);
    h->FieldByName(QStringLiteral("開始年")).SetAsInteger(2026);
    h->Post();
    h->CommitUpdates();
}

QMap<QString, QString> DataFilesContent(const QString &dir, const QString &prefix)
{
    auto path = [&](const QString &name) {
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
        c.insert(name, f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString());
    }
    return c;
}

void VerifyNoLeftovers(const QString &dir)
{
    for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden)) {
        QVERIFY2(!name.endsWith(QStringLiteral(".tmp")) && !name.endsWith(QStringLiteral(".old"))
                     && !name.endsWith(QStringLiteral("-journal")),
                 qPrintable(name));
    }
}

namespace {

QWidget *GridKeyTarget(ui::TDBGrid *grid)
{
    return grid->InplaceEditor() ? grid->InplaceEditor() : static_cast<QWidget *>(grid);
}

// One key press and release carrying the character, as a keyboard sends it.
void SendChar(QWidget *target, QChar c)
{
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &release);
}

}  // namespace

void TypeIntoGrid(ui::TDBGrid *grid, const QString &text)
{
    for (const QChar c : text)
        SendChar(GridKeyTarget(grid), c);
}

void KeyOnGrid(ui::TDBGrid *grid, Qt::Key key)
{
    QTest::keyClick(GridKeyTarget(grid), key);
    QCoreApplication::processEvents();
}

void TypeGridRow(ui::TDBGrid *grid, const QStringList &values)
{
    for (int c = 0; c < values.size(); ++c) {
        TypeIntoGrid(grid, values[c]);
        if (c + 1 < values.size())
            KeyOnGrid(grid, Qt::Key_Tab);
    }
}

void ClickGridCell(ui::TDBGrid *grid, int row, int column)
{
    const QRect r = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

void CommitText(QWidget *w, const QString &text)
{
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(w, &e);
}

bool ActivateWindow(QWidget *w)
{
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// ---------------------------------------------------------------------------
// Driving windows as a user does

namespace {

bool fail(const QString &message, const char *file, int line)
{
    QTest::qFail(qPrintable(message), file, line);
    return false;
}

bool belongsTo(const QObject *o, const QObject *root)
{
    for (; o; o = o->parent())
        if (o == root)
            return true;
    return false;
}

// The one object of the kind and name that belongs to root (pop-up menus are
// windows of their own, so the object tree is searched, not the widget tree).
template <class T>
T *findOne(QWidget *root, const QString &name, const char *kind, const char *file, int line)
{
    if (!root) {
        fail(QStringLiteral("no window to look for the %1 %2 in").arg(QLatin1String(kind), name), file, line);
        return nullptr;
    }
    const QList<T *> found = root->findChildren<T *>(name);
    if (found.isEmpty()) {
        fail(QStringLiteral("%1 has no %2 named %3").arg(root->objectName(), QLatin1String(kind), name), file, line);
        return nullptr;
    }
    if (found.size() > 1) {
        fail(QStringLiteral("%1 has %2 objects named %3").arg(root->objectName()).arg(found.size()).arg(name), file,
             line);
        return nullptr;
    }
    return found.first();
}

// A control the user can reach: shown within its window, and enabled.
bool reachable(QWidget *w, const char *file, int line)
{
    if (!w->isVisibleTo(w->window()))
        return fail(QStringLiteral("%1 is hidden").arg(w->objectName()), file, line);
    if (!w->isEnabled())
        return fail(QStringLiteral("%1 is disabled").arg(w->objectName()), file, line);
    return true;
}

// The user works in a shown, active window: the focus moves (and fields are
// left) only there.
bool bringUp(QWidget *w, const char *file, int line)
{
    QWidget *window = w->window();
    if (!window->isVisible())
        return fail(QStringLiteral("the window %1 of %2 is not shown").arg(window->objectName(), w->objectName()),
                    file, line);
    if (QApplication::activeWindow() != window) {
        // The window system may still hold the window as focused after it was
        // hidden and shown again, while the widgets count none as active.
        window->activateWindow();
        QApplication::setActiveWindow(window);
        if (QApplication::activeWindow() != window && !ActivateWindow(window))
            return fail(QStringLiteral("the window %1 cannot be made active").arg(window->objectName()), file, line);
    }
    return true;
}

// The menu bar or menu of root that holds the action.
QWidget *holderOf(QAction *action, QWidget *root)
{
    for (QObject *o : action->associatedObjects())
        if ((qobject_cast<QMenu *>(o) || qobject_cast<QMenuBar *>(o)) && belongsTo(o, root))
            return static_cast<QWidget *>(o);
    return nullptr;
}

// Rests the mouse on a menu's item until the menu has taken it as hovered
// (a menu counts a few motions before it believes the mouse moved).
bool hover(QMenu *menu, QAction *item, const std::function<bool()> &arrived)
{
    const QPoint at = menu->actionGeometry(item).center();
    for (int attempt = 0; attempt < 10 && !arrived(); ++attempt) {
        for (int dx = 16; dx >= 0; dx -= 2)
            QTest::mouseMove(menu, at - QPoint(dx, 0));
        if (QTest::qWaitFor(arrived, 500))
            break;
    }
    return arrived();
}

void closePopups()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

}  // namespace

namespace {

// The menus that hold the action, outermost first, and the menu bar at their
// top (none for a pop-up menu of the window).
QList<QMenu *> menusHolding(QAction *action, QWidget *root, QMenuBar **bar)
{
    QList<QMenu *> chain;
    *bar = nullptr;
    for (QAction *a = action;;) {
        QWidget *holder = holderOf(a, root);
        if (!holder)
            break;
        if ((*bar = qobject_cast<QMenuBar *>(holder)))
            break;
        auto *menu = static_cast<QMenu *>(holder);
        if (chain.contains(menu))
            break;
        chain.prepend(menu);
        a = menu->menuAction();
    }
    return chain;
}

// Opens the menus in turn as the user does: the first from the menu bar (or
// as the window's pop-up), each further one by hovering its sub-heading.
// When lastMayClose, the last menu's own check may take it down (opening it
// is all that is asked).
bool openMenus(QWidget *root, const QList<QMenu *> &chain, QMenuBar *bar, const char *file, int line,
               bool lastMayClose = false)
{
    if (!chain.first()->menuAction()->isVisible() || !chain.first()->menuAction()->isEnabled())
        return fail(QStringLiteral("the menu %1 is hidden or disabled").arg(chain.first()->title()), file, line);
    for (QMenu *m : chain.mid(1))
        if (!m->menuAction()->isVisible() || !m->menuAction()->isEnabled())
            return fail(QStringLiteral("the sub-heading %1 is hidden or disabled").arg(m->title()), file, line);
    if (bar) {
        if (!bringUp(bar, file, line))
            return false;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(chain.first()->menuAction()).center());
    } else {
        // A pop-up menu of the window, as its right click or drop-down button opens it.
        if (!bringUp(root, file, line))
            return false;
        chain.first()->popup(root->mapToGlobal(root->rect().center()));
    }
    if (!QTest::qWaitFor([&] { return chain.first()->isVisible(); }, 2000)) {
        closePopups();
        return fail(QStringLiteral("the menu %1 did not open").arg(chain.first()->title()), file, line);
    }
    // What a menu runs as it opens comes in the next turn of the event loop;
    // the user sees it before reaching the next item. A check that showed a
    // window instead of the menu leaves nothing to go on with.
    auto settle = [&](QMenu *menu) {
        QTest::qWait(20);
        if (menu->isVisible() || (lastMayClose && menu == chain.last()))
            return true;
        closePopups();
        return fail(QStringLiteral("the menu %1 closed as it opened").arg(menu->title()), file, line);
    };
    if (!settle(chain.first()))
        return false;
    for (int i = 1; i < chain.size(); ++i) {
        QMenu *sub = chain[i];
        if (!hover(chain[i - 1], sub->menuAction(), [sub] { return sub->isVisible(); })) {
            closePopups();
            return fail(QStringLiteral("the sub-menu %1 did not open on hovering").arg(sub->title()), file, line);
        }
        if (!settle(sub))
            return false;
    }
    return true;
}

}  // namespace

bool TriggerAction(QWidget *root, const QString &name, const char *file, int line)
{
    auto *action = findOne<QAction>(root, name, "menu item", file, line);
    if (!action)
        return false;
    QMenuBar *bar = nullptr;
    const QList<QMenu *> chain = menusHolding(action, root, &bar);
    if (chain.isEmpty())
        return fail(QStringLiteral("the menu item %1 lies in no menu of %2").arg(name, root->objectName()), file, line);
    if (!action->isVisible())
        return fail(QStringLiteral("the menu item %1 is hidden").arg(action->text()), file, line);
    if (!action->isEnabled())
        return fail(QStringLiteral("the menu item %1 is disabled").arg(action->text()), file, line);
    QSignalSpy triggered(action, &QAction::triggered);
    if (!openMenus(root, chain, bar, file, line))
        return false;
    QMenu *last = chain.last();
    QTest::mouseClick(last, Qt::LeftButton, {}, last->actionGeometry(action).center());
    closePopups();
    if (triggered.isEmpty())
        return fail(QStringLiteral("clicking the menu item %1 did not trigger it").arg(name), file, line);
    return true;
}

bool OpenMenu(QWidget *root, const QString &name, const char *file, int line)
{
    auto *menu = findOne<QMenu>(root, name, "menu", file, line);
    if (!menu)
        return false;
    QMenuBar *bar = nullptr;
    const QList<QMenu *> chain = menusHolding(menu->menuAction(), root, &bar) + QList<QMenu *>{menu};
    QSignalSpy opened(menu, &QMenu::aboutToShow);
    if (!openMenus(root, chain, bar, file, line, true))
        return false;
    closePopups();
    if (opened.isEmpty())
        return fail(QStringLiteral("the menu %1 did not open").arg(name), file, line);
    return true;
}

namespace {

bool click(QAbstractButton *button, const char *file, int line)
{
    const QString name = button->objectName().isEmpty() ? button->text() : button->objectName();
    if (!reachable(button, file, line) || !bringUp(button, file, line))
        return false;
    if (auto *tool = qobject_cast<QToolButton *>(button); tool && tool->menu()
        && tool->popupMode() == QToolButton::InstantPopup)
        return fail(QStringLiteral("%1 only opens its menu: trigger the menu's item").arg(name), file, line);
    // A check box or radio button answers only on its box and label.
    QPoint at = button->rect().center();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (qobject_cast<QRadioButton *>(button))
        at = button->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, button).center();
    else if (qobject_cast<QCheckBox *>(button))
        at = button->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, button).center();
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
    if (clicked.isEmpty())
        return fail(QStringLiteral("clicking %1 did not press it").arg(name), file, line);
    return true;
}

bool pick(QComboBox *combo, const QString &text, const char *file, int line)
{
    const QString name = combo->objectName();
    if (!reachable(combo, file, line) || !bringUp(combo, file, line))
        return false;
    int index = combo->findText(text, Qt::MatchExactly);
    if (index < 0) {
        // Items padded with blanks are found by their visible text.
        for (int i = 0; i < combo->count() && index < 0; ++i)
            if (combo->itemText(i).trimmed() == text)
                index = i;
    }
    if (index < 0)
        return fail(QStringLiteral("%1 has no entry \"%2\"").arg(name, text), file, line);
    // The click on the combo moves the focus into it, then its list opens.
    combo->setFocus(Qt::MouseFocusReason);
    QSignalSpy activated(combo, &QComboBox::activated);
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }, 2000))
        return fail(QStringLiteral("the list of %1 did not open").arg(name), file, line);
    const QModelIndex item = combo->model()->index(index, combo->modelColumn(), combo->rootModelIndex());
    view->scrollTo(item);
    const QPoint at = view->visualRect(item).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (activated.isEmpty() && view->isVisible()) {
        closePopups();
        return fail(QStringLiteral("clicking \"%1\" in the list of %2 picked nothing").arg(text, name), file, line);
    }
    return true;
}

}  // namespace

bool ClickButton(QWidget *root, const QString &name, const char *file, int line)
{
    auto *button = findOne<QAbstractButton>(root, name, "button", file, line);
    return button && click(button, file, line);
}

bool PickChoice(QWidget *root, const QString &name, const QString &text, const char *file, int line)
{
    auto *combo = findOne<QComboBox>(root, name, "combo", file, line);
    return combo && pick(combo, text, file, line);
}

void PickItem(QComboBox *combo, const QString &item) { pick(combo, item, __FILE__, __LINE__); }

void ClickRadioItem(QWidget *group, const QString &caption)
{
    for (QRadioButton *b : group->findChildren<QRadioButton *>())
        if (b->text() == caption) {
            click(b, __FILE__, __LINE__);
            return;
        }
    fail(QStringLiteral("%1 has no choice %2").arg(group->objectName(), caption), __FILE__, __LINE__);
}

bool TypeAndLeave(QWidget *root, const QString &name, const QString &text, const char *file, int line)
{
    auto *edit = findOne<QLineEdit>(root, name, "edit", file, line);
    if (!edit || !reachable(edit, file, line) || !bringUp(edit, file, line))
        return false;
    if (edit->isReadOnly())
        return fail(QStringLiteral("%1 is read-only").arg(name), file, line);
    edit->setFocus(Qt::MouseFocusReason);
    if (!edit->hasFocus())
        return fail(QStringLiteral("%1 does not take the focus").arg(name), file, line);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            SendChar(edit, c);
        else
            CommitText(edit, QString(c));
    }
    QTest::keyClick(edit, Qt::Key_Tab);
    return true;
}

namespace {
QString runTool(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

int PdfPageCount(const QString &pdf)
{
    const QRegularExpression re(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const auto m = re.match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString PdfText(const QString &pdf, int page)
{
    QStringList args{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << pdf << QStringLiteral("-");
    return runTool(QStringLiteral("pdftotext"), args);
}

QSize PdfPageSizeMm(const QString &pdf)
{
    const QRegularExpression re(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    const auto m = re.match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    if (!m.hasMatch())
        return QSize();
    const double toMm = 25.4 / 72.0;
    return QSize(qRound(m.captured(1).toDouble() * toMm), qRound(m.captured(2).toDouble() * toMm));
}

namespace {

// A file system layer over SQLite's own that ends the process at one point of
// a multi-file commit, as a kill there would.
struct CrashingVfs {
    static inline sqlite3_vfs *base = nullptr;
    static inline sqlite3_vfs vfs{};
    static inline CommitCrash point = CommitCrash::AtSuperJournalCreation;

    static int open(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *outFlags)
    {
        const int rc = base->xOpen(base, name, file, flags, outFlags);
        if (point == CommitCrash::AtSuperJournalCreation && (flags & SQLITE_OPEN_SUPER_JOURNAL))
            _exit(42);
        return rc;
    }
    static int remove(sqlite3_vfs *, const char *name, int syncDir)
    {
        if (point == CommitCrash::BeforeSuperJournalDelete && QByteArray(name).contains("-mj"))
            _exit(42);
        return base->xDelete(base, name, syncDir);
    }
    static void install(CommitCrash at)
    {
        base = sqlite3_vfs_find(nullptr);
        vfs = *base;
        vfs.zName = "crashing";
        vfs.xOpen = &open;
        vfs.xDelete = &remove;
        point = at;
        sqlite3_vfs_register(&vfs, 1);
    }
};

}  // namespace

bool CrashDuringCommit(const QString &dir, const QList<db::TableDef> &defs, CommitCrash point)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        CrashingVfs::install(point);
        try {
            db::TDatabase database;
            database.SetDirectory(dir);
            QList<db::TTable *> tables;
            for (const db::TableDef &def : defs) {
                auto *t = new db::TTable(&database, def);
                t->Open();
                t->Append();
                t->FieldByName(def.keyField).SetAsString(QStringLiteral("A000001"));
                t->Post();
                tables << t;
            }
            database.CommitTogether(tables);
        } catch (...) {
            _exit(2);
        }
        _exit(1);  // the commit went through: no crash
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 42;
}

QStringList FilesIn(const QString &dir, const QString &pattern)
{
    return QDir(dir).entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name);
}
