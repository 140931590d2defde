// The program as the window system sees it, on a display server of its own
// (Xvfb): the title bars, the main window's place in the task bar, and the
// menus opened, hovered and answered the way a user does.
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <sys/prctl.h>

#include "app/AppObjects.h"
#include "TestSupport.h"
#include "core/UnitAboutBox.h"
#include "core/UnitBar.h"
#include "core/UnitDataModule.h"
#include "app/UnitMain.h"
#include "master/UnitMmasta.h"
#include "core/UnitPasswd.h"
#include "core/UnitPwdBreak.h"
#include "master/UnitSection.h"
#include "master/UnitSupport.h"
#include "master/UnitZip2.h"
#include "core/MainState.h"
#include "platform/db/Table.h"
#include "platform/host/Printer.h"
#include "platform/ui/ApplicationSetUp.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "search/Launchers.h"
#include "search/SearchWindowBase.h"
#include "../schedule/tst_schedule_fixture.h"
#include "schedule/UnitEndList.h"

namespace {

// Set by main when a display server could be started for the run.
bool haveDisplay = false;

// Everything xprop prints of one property of a window.
QString xPropertyText(QWidget *w, const char *name)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()), QString::fromLatin1(name)});
    if (!xprop.waitForFinished(5000))
        return QStringLiteral("<xprop failed>");
    return QString::fromUtf8(xprop.readAllStandardOutput());
}

// One property of a window as xprop prints it ("NAME(TYPE) = value"), the value alone.
QString xProperty(QWidget *w, const char *name)
{
    const QString out = xPropertyText(w, name).trimmed();
    if (out.startsWith(QLatin1Char('<')))
        return out;
    const int eq = out.indexOf(QLatin1String(" = "));
    if (eq < 0) {
        // "NAME:  not found." has no value.
        const int colon = out.indexOf(QLatin1String("): "));
        return colon < 0 ? QString() : out.mid(colon + 3);
    }
    return out.mid(eq + 3);
}

// _MOTIF_WM_HINTS: which functions a window offers and which boxes its
// title bar draws.
struct MotifHints {
    enum { FuncAll = 1, FuncMinimize = 8, FuncMaximize = 16, FuncClose = 32 };
    enum { DecorMinimize = 32, DecorMaximize = 64 };
    bool read = false;
    uint functions = 0;
    uint decorations = 0;
    QString text;
};

MotifHints motifHints(QWidget *w)
{
    MotifHints m;
    m.text = xProperty(w, "_MOTIF_WM_HINTS");
    // flags, functions, decorations, ...
    const QStringList hints = m.text.split(QStringLiteral(", "));
    if (hints.size() < 3)
        return m;
    bool okFunctions = false, okDecorations = false;
    m.functions = hints.at(1).toUInt(&okFunctions, 0);
    m.decorations = hints.at(2).toUInt(&okDecorations, 0);
    m.read = okFunctions && okDecorations;
    return m;
}

QString windowName(QWidget *w)
{
    QString v = xProperty(w, "_NET_WM_NAME");
    // xprop quotes the string.
    if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
        v = v.mid(1, v.size() - 2);
    return v;
}

// One of the program's windows by its object name.
QWidget *applicationWindow(const QString &name)
{
    for (QObject *o : ApplicationObjects())
        if (o->objectName() == name)
            return qobject_cast<QWidget *>(o);
    return nullptr;
}


// A window as the display server has it: shown on the screen (viewable),
// and where.
struct ServerWindow {
    bool viewable = false;
    QRect area;
};

ServerWindow serverWindow(QWidget *w)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(w->winId())});
    xwininfo.waitForFinished(5000);
    ServerWindow found;
    int x = 0, y = 0, width = 0, height = 0;
    for (const QString &line : QString::fromUtf8(xwininfo.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QString fact = line.section(QLatin1Char(':'), 0, 0).trimmed();
        const QString value = line.section(QLatin1Char(':'), 1).trimmed();
        if (fact == QLatin1String("Absolute upper-left X"))
            x = value.toInt();
        else if (fact == QLatin1String("Absolute upper-left Y"))
            y = value.toInt();
        else if (fact == QLatin1String("Width"))
            width = value.toInt();
        else if (fact == QLatin1String("Height"))
            height = value.toInt();
        else if (fact == QLatin1String("Map State"))
            found.viewable = value == QLatin1String("IsViewable");
    }
    found.area = QRect(x, y, width, height);
    return found;
}

// Answers the real message boxes as a user presses OK, noting each title bar,
// and confirms the printer set-up, noting the caption of its confirm button.
class Answerer : public QObject {
public:
    Answerer()
    {
        timer_.setInterval(100);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto *setup = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
                if (!setup->isVisible())
                    return;
                auto *buttons = setup->findChild<QDialogButtonBox *>();
                QAbstractButton *ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
                confirmCaptions << (ok ? ok->text() : QString());
                // Pressed from the event loop: a box the dialog shows then is answered too.
                if (ok)
                    QTimer::singleShot(0, ok, &QAbstractButton::click);
                return;
            }
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            titles << windowName(box);
            widths << box->width();
            texts << box->text();
            areas << serverWindow(box).area;
            // A line the label cannot hold is wrapped by the box wherever a
            // word happens to end.
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
                const QFontMetrics metrics(label->font());
                for (QString line : label->text().split(QLatin1Char('\n')))
                    if (metrics.horizontalAdvance(line.remove(QLatin1Char('\r'))) > label->contentsRect().width())
                        wrapped << line;
            }
            QAbstractButton *ok = box->buttons().isEmpty() ? nullptr : box->buttons().first();
            if (ok)
                ok->click();
        });
        timer_.start();
    }
    QStringList titles;
    QList<int> widths;
    QStringList texts;
    QList<QRect> areas;   // where each box was on the screen
    QStringList wrapped;  // lines of a box's text that its label wraps
    QStringList confirmCaptions;

private:
    QTimer timer_;
};

// The program's windows and those of others as the window manager stacks
// them, bottom first.
QList<WId> stackingOrder()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    xprop.waitForFinished(5000);
    const QString out = QString::fromUtf8(xprop.readAllStandardOutput());
    QList<WId> order;
    const int hash = out.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return order;
    for (const QString &id : out.mid(hash + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        order << WId(id.trimmed().toULongLong(nullptr, 16));
    return order;
}

// The window has the display server's keyboard: the window manager made it
// the active window and the program has been told so.
bool hasKeyboard(QWidget *w)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    xprop.waitForFinished(5000);
    const QString out = QString::fromUtf8(xprop.readAllStandardOutput());
    const int hash = out.indexOf(QLatin1Char('#'));
    const WId active = hash < 0 ? 0 : WId(out.mid(hash + 1).trimmed().toULongLong(nullptr, 16));
    return active == w->winId() && QGuiApplication::focusWindow() == w->windowHandle();
}

// The window has the keyboard and keeps it while what the window manager
// did before reaches the program (a focus change still on its way closes
// a menu the test opens next).
bool keepsKeyboard(QWidget *w)
{
    for (int check = 0; check < 3; ++check) {
        if (!hasKeyboard(w))
            return false;
        QTest::qWait(100);
    }
    return hasKeyboard(w);
}

// A window manager of the usual kind (click to focus, a click raises the
// window), run for one test on the test's display.
class WindowManager {
public:
    static bool Available()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()
               && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
    }
    // Starts it and, as the user would, brings front to the front through it.
    bool Start(QWidget *front)
    {
        // A window manager that ran before (the last test's) leaves its
        // stacking list on the root window.
        QProcess xprop;
        xprop.setStandardErrorFile(QProcess::nullDevice());
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("-remove"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
        xprop.waitForFinished(5000);
        wm_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        wm_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!wm_.waitForStarted(5000))
            return false;
        // Ready once it has taken the windows already shown.
        if (!QTest::qWaitFor([] { return !stackingOrder().isEmpty(); }, 10000))
            return false;
        // As it takes the windows it hands the keyboard round; a menu opened
        // before that has reached the program closes at once.
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(front->winId())});
        return QTest::qWaitFor([front] { return keepsKeyboard(front); }, 10000);
    }
    ~WindowManager()
    {
        wm_.terminate();
        if (!wm_.waitForFinished(5000))
            wm_.kill();
    }

private:
    QProcess wm_;
};

// Keys typed on the display server: they reach the window that has its keyboard.
void typeKeys(const QString &keys)
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

// A real click of the mouse, through the display server, at a place of a window.
void clickAt(WId window, const QPoint &at)
{
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                       QString::number(window), QString::number(at.x()), QString::number(at.y()),
                       QStringLiteral("click"), QStringLiteral("1")});
}

// Counts the keys the program is given.
class KeyCounter : public QObject {
public:
    explicit KeyCounter(int *count) : count_(count) { qApp->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType())
            ++*count_;
        return QObject::eventFilter(watched, event);
    }

private:
    int *count_;
};

// What the screen shows in an area.
QImage screenArea(const QRect &area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The five search pop-ups: the launcher of each and the main window's menu
// item that shows the launcher's panel.
void searchPopUpRows()
{
    QTest::addColumn<QString>("launcher");
    QTest::addColumn<QString>("panel");
    QTest::newRow("full name") << "SpedBtnName" << "NSCSearch";
    QTest::newRow("landline") << "SpedBtnTel" << "NSCSearch";
    QTest::newRow("mobile") << "SpedBtnHandy" << "NSCSearch";
    QTest::newRow("schedule by name") << "SpeedBtnNe" << "NSchedule";
    QTest::newRow("schedule by ID") << "SpeedBtnId" << "NSchedule";
}

}  // namespace

class TestWindowSystem : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        if (!haveDisplay)
            QSKIP("no display server (Xvfb) or xprop on this machine");
        app_.reset(new TestApp);
        app_->Start();
        app_->Connect();
        // Real dialogs: a box shown while a menu opens is what a user meets.
        ui::Dialogs::Instance().SetTestMode(false);
        answerer_.reset(new Answerer);
        FormMain->Show();
        QVERIFY(QTest::qWaitForWindowExposed(FormMain));
    }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *menu = qobject_cast<QMenu *>(w))
                menu->hide();
        answerer_.reset();
        ui::Dialogs::Instance().SetTestMode(true);
        app_.reset();
    }

    void qtDialogsSpeakJapanese()
    {
        // The buttons of Qt's own dialogs (printer setup, colour, folder).
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
                 QStringLiteral("キャンセル"));
    }

    void mainWindowIsInTheTaskBar()
    {
        QTRY_COMPARE(windowName(FormMain), TFormMain::ConnectedCaption());
        QCOMPARE(xProperty(FormMain, "_NET_WM_WINDOW_TYPE"), QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL"));
        // A transient window belongs to another one and gets no task-bar button of its own.
        QCOMPARE(xProperty(FormMain, "WM_TRANSIENT_FOR"), QString());
        QVERIFY(!xProperty(FormMain, "_NET_WM_STATE").contains(QLatin1String("SKIP_TASKBAR")));
    }

    void titleBarsShowTheCaptions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("master form") << "FormMmasta" << QStringLiteral("従業員マスタ登録");
        QTest::newRow("password registration") << "FormPasswd" << QStringLiteral("パスワード登録・解除");
        QTest::newRow("password prompt") << "FormPwdBreak" << QStringLiteral("パスワード認証");
        QTest::newRow("departments") << "FormSection" << QStringLiteral("【所属部門・部署】　ユーザ初期設定登録");
        QTest::newRow("phone assist") << "FormSupport" << QStringLiteral("電話入力補助");
    }
    void titleBarsShowTheCaptions()
    {
        QFETCH(QString, window);
        QFETCH(QString, title);
        QWidget *w = applicationWindow(window);
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_COMPARE(windowName(w), title);
        w->hide();
    }

    // Windows of a fixed size offer the close box only: no minimise or
    // maximise box; their size is fixed, wide enough for their caption.
    void dialogBorders_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        QTest::newRow("staff list print") << "FormPrint" << QSize(667, 507);
        QTest::newRow("schedule list print") << "FormPrint2" << QSize(667, 507);
        QTest::newRow("company holidays") << "FormSchedule2" << QSize(639, 367);
        QTest::newRow("manual weekends") << "FormSchedule3" << QSize(680, 425);
        QTest::newRow("time-band correction") << "FormTimeChg" << QSize(707, 636);
        QTest::newRow("processed employees") << "FormEndList" << QSize(184, 351);
        QTest::newRow("chart day picker") << "FormTTSet" << QSize(639, 367);
        QTest::newRow("text day picker") << "FormTTSet2" << QSize(639, 367);
        QTest::newRow("pattern picker") << "FormTarget2" << QSize(220, 300);
    }
    void dialogBorders()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        QWidget *w = applicationWindow(window);
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The design size, widened where the title bar needs more room for
        // the caption (the processed list's 184 pixels).
        QFont titleFont = w->font();
        titleFont.setBold(true);
        const int captionNeeds = QFontMetrics(titleFont).horizontalAdvance(w->windowTitle()) + ui::TForm::TitleBarRoom;
        QCOMPARE(w->size(), QSize(qMax(size.width(), captionNeeds), size.height()));
        const MotifHints hints = motifHints(w);
        w->hide();
        QVERIFY2(hints.read, qPrintable(hints.text));
        QVERIFY2(!(hints.functions & (MotifHints::FuncAll | MotifHints::FuncMinimize | MotifHints::FuncMaximize)),
                 qPrintable(hints.text));
        QVERIFY(hints.functions & MotifHints::FuncClose);
        QVERIFY2(!(hints.decorations & (MotifHints::DecorMinimize | MotifHints::DecorMaximize)), qPrintable(hints.text));
    }

    // The main window keeps its design size (the client 688 x 465 under the
    // menu bar): it offers no maximise and cannot be resized, while it keeps
    // its minimise box and its task bar entry. A window manager asked to
    // maximise or resize it leaves it as it is.
    void mainWindowHasAFixedFrame()
    {
        const int menu = FormMain->MainMenu1->height();
        QCOMPARE(FormMain->Client->geometry(), QRect(0, menu, 688, 465));
        QCOMPARE(FormMain->MainMenu1->geometry(), QRect(0, 0, 688, menu));
        const QSize size(688, 465 + menu);
        QCOMPARE(FormMain->size(), size);
        const QString sizeHints = xPropertyText(FormMain, "WM_NORMAL_HINTS");
        const QString fixed = QStringLiteral("%1 by %2").arg(size.width()).arg(size.height());
        QVERIFY2(sizeHints.contains(QStringLiteral("program specified minimum size: ") + fixed), qPrintable(sizeHints));
        QVERIFY2(sizeHints.contains(QStringLiteral("program specified maximum size: ") + fixed), qPrintable(sizeHints));
        const MotifHints hints = motifHints(FormMain);
        QVERIFY2(hints.read, qPrintable(hints.text));
        QVERIFY2(hints.functions & MotifHints::FuncMinimize, qPrintable(hints.text));
        QVERIFY2(!(hints.functions & (MotifHints::FuncAll | MotifHints::FuncMaximize)), qPrintable(hints.text));
        QVERIFY2(hints.decorations & MotifHints::DecorMinimize, qPrintable(hints.text));
        QVERIFY2(!(hints.decorations & MotifHints::DecorMaximize), qPrintable(hints.text));
        // A window of its own in the task bar, not a tool window.
        QCOMPARE(xProperty(FormMain, "_NET_WM_WINDOW_TYPE"), QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL"));
        QVERIFY(!xProperty(FormMain, "_NET_WM_STATE").contains(QLatin1String("SKIP_TASKBAR")));

        if (!WindowManager::Available())
            QSKIP("no window manager (openbox) or xdotool on this machine");
        WindowManager wm;
        QVERIFY(wm.Start(FormMain));
        QString actions;
        QTRY_VERIFY((actions = xProperty(FormMain, "_NET_WM_ALLOWED_ACTIONS")).contains(QLatin1String("MINIMIZE")));
        QVERIFY2(!actions.contains(QLatin1String("MAXIMIZE")), qPrintable(actions));
        QVERIFY2(!actions.contains(QLatin1String("_NET_WM_ACTION_RESIZE")), qPrintable(actions));
        QVERIFY2(actions.contains(QLatin1String("_NET_WM_ACTION_CLOSE")), qPrintable(actions));

        // A double click on the title bar maximises a window under openbox;
        // a request for another size goes through the window manager too.
        const QStringList extents = xProperty(FormMain, "_NET_FRAME_EXTENTS").split(QStringLiteral(", "));
        QCOMPARE(extents.size(), 4);  // left, right, top, bottom
        const QRect client = serverWindow(FormMain).area;
        const QPoint title(client.center().x(), client.top() - extents.at(2).toInt() / 2);
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(title.x()),
                           QString::number(title.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
                           QStringLiteral("2"), QStringLiteral("1")});
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), QString::number(FormMain->winId()),
                                                      QStringLiteral("1000"), QStringLiteral("800")});
        QTest::qWait(500);
        QVERIFY2(!xProperty(FormMain, "_NET_WM_STATE").contains(QLatin1String("MAXIMIZED")),
                 qPrintable(xProperty(FormMain, "_NET_WM_STATE")));
        QCOMPARE(serverWindow(FormMain).area.size(), size);
        QCOMPARE(FormMain->size(), size);
    }

    void messageBoxTitles()
    {
        Answerer &answerer = *answerer_;
        ui::ShowMessage(QStringLiteral("▽ 認証のためパスワードを入力してください．"));
        ui::MessageDlg(QStringLiteral("▼▽▼ パスワードが違います．．．．．"), ui::MsgType::Error, ui::mbOK);
        ui::MessageDlg(QStringLiteral("プリンタ未設定．．．"), ui::MsgType::Information, ui::mbOK);
        QCOMPARE(answerer.titles, (QStringList{QStringLiteral("Dienvo Ver.1.0"), QStringLiteral("エラー"),
                                               QStringLiteral("情報")}));
    }

    // A box with a short text (the ID template's refusal) is still wide
    // enough for its title and the title bar's buttons.
    void shortMessageFitsItsTitle()
    {
        Answerer &answerer = *answerer_;
        ui::ShowMessage(QStringLiteral("コード未設定"));
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Dienvo Ver.1.0")});
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        QVERIFY2(answerer.widths.first() >= QFontMetrics(titleFont).horizontalAdvance(answerer.titles.first()) + 80,
                 qPrintable(QString::number(answerer.widths.first())));
    }

    // The information boxes keep their lines as written: none wraps inside
    // a word or leaves a lone tail.
    void informationBoxesKeepTheirLines_data()
    {
        QTest::addColumn<QString>("item");
        for (const char *item : {"Nkov01", "Nkov02", "Nkov03", "Nkov04", "Version1", "N7"})
            QTest::newRow(item) << QString::fromLatin1(item);
    }
    void informationBoxesKeepTheirLines()
    {
        QFETCH(QString, item);
        Answerer &answerer = *answerer_;
        TRIGGER(FormMain, item);
        QCOMPARE(answerer.titles.size(), 1);
        QCOMPARE(answerer.wrapped, QStringList());
    }

    // A refused paste into a grid's cell is answered in a real box, which
    // takes the focus from the cell's editor: the editor stays open on its
    // cell with the text it held before the paste, and gets the focus back.
    void refusedPasteKeepsTheCellEditorOpen()
    {
        Answerer &answerer = *answerer_;
        app_->SeedRows(QStringLiteral("kovsystemini2"), {{"東京都", "港区"}});
        TRIGGER(FormMain, "Nzip2");
        QVERIFY(QTest::qWaitForWindowActive(FormZip2));
        auto *grid = FormZip2->findChild<ui::TDBGrid *>();
        QVERIFY(grid);
        ClickGridCell(grid, 0, 1);
        KeyOnGrid(grid, Qt::Key_F2);
        const QPointer<QLineEdit> editor = qobject_cast<QLineEdit *>(grid->InplaceEditor());
        QVERIFY(editor);
        editor->end(false);
        QGuiApplication::clipboard()->setText(QStringLiteral("X\tY"));

        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);

        QTRY_COMPARE(answerer.titles, QStringList{QStringLiteral("エラー")});
        QVERIFY(editor);
        QCOMPARE(grid->InplaceEditor(), static_cast<QWidget *>(editor.data()));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor.data()));
        QCOMPARE(editor->text(), QStringLiteral("港区"));
        QCOMPARE(editor->cursorPosition(), 2);
        QTest::keyClicks(editor, QStringLiteral("Z"));
        KeyOnGrid(grid, Qt::Key_Return);
        QCOMPARE(DataModule1->kovsystemini2->FieldByName(QStringLiteral("市区町村")).AsString(), QStringLiteral("港区Z"));
        QCOMPARE(answerer.titles.size(), 1);
        FormZip2->Close();
    }

    // A refused paste of 3,000 characters (a column of spreadsheet cells)
    // into 住所1: the real box quotes a part of it round the refused tab,
    // names the field and lies wholly on the screen.
    void refusalOfALongPasteFitsTheScreen()
    {
        Answerer &answerer = *answerer_;
        app_->Seed(seed::Numbered(1));
        TRIGGER(FormMain, "Nmasta1");
        QVERIFY(QTest::qWaitForWindowActive(FormMmasta));
        const QString a = QStringLiteral("あ");
        QGuiApplication::clipboard()->setText(a.repeated(1500) + QStringLiteral("\t") + a.repeated(1499));
        const QString before = FormMmasta->DBEditStay1->text();
        FormMmasta->DBEditStay1->setFocus();
        FormMmasta->DBEditStay1->selectAll();

        QTest::keyClick(FormMmasta->DBEditStay1, Qt::Key_V, Qt::ControlModifier);

        QTRY_COMPARE(answerer.titles, QStringList{QStringLiteral("エラー")});
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("'…%1<U+0009>%2…' には使用できない文字が含まれています（項目：住所1）")
                                                 .arg(a.repeated(10), a.repeated(22))});
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(screen.size(), QSize(1280, 1024));
        QVERIFY2(screen.contains(answerer.areas.first()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(answerer.areas.first().x())
                                .arg(answerer.areas.first().y())
                                .arg(answerer.areas.first().width())
                                .arg(answerer.areas.first().height())));
        QCOMPARE(FormMmasta->DBEditStay1->text(), before);
    }

    void subHeadingsHovered_data()
    {
        QTest::addColumn<QString>("subHeading");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("employee");
        QTest::addColumn<QString>("refusal");  // the message shown, if any
        QTest::addColumn<bool>("prompt");      // the password prompt shown
        const QString emptyMaster = TFormMain::EmptyMasterRefusal();
        QTest::newRow("schedule settings, lock on") << "N30" << true << false << QString() << true;
        QTest::newRow("schedule settings, lock off") << "N30" << false << false << QString() << false;
        QTest::newRow("staff, empty master, lock on") << "N19" << true << false << emptyMaster << false;
        QTest::newRow("staff, empty master, lock off") << "N19" << false << false << emptyMaster << false;
        QTest::newRow("staff, one employee, lock on") << "N19" << true << true << QString() << true;
        QTest::newRow("staff, one employee, lock off") << "N19" << false << true << QString() << false;
    }
    void subHeadingsHovered()
    {
        QFETCH(QString, subHeading);
        QFETCH(bool, locked);
        QFETCH(bool, employee);
        QFETCH(QString, refusal);
        QFETCH(bool, prompt);
        if (employee) {
            seed::Employee e;
            e.id = QStringLiteral("A000001");
            app_->Seed({e});
        }
        if (locked) {
            FormPasswd->SavePassword->SetCaption(QStringLiteral("stored"));
            FormPwdBreak->Locked = 1;
        }
        Answerer &answerer = *answerer_;
        ui::Dialogs::Instance().ClearShown();

        QMenu *sub = FormMain->SubMenu(subHeading);
        QAction *subAction = sub->menuAction();
        QMenu *heading = nullptr;
        for (const QString &name : {QStringLiteral("Ninit"), QStringLiteral("Nmasta")})
            if (FormMain->SubMenu(name)->actions().contains(subAction))
                heading = FormMain->SubMenu(name);
        QVERIFY(heading);

        // Pop the heading up from the menu bar, then rest the mouse on the sub-heading.
        QMenuBar *bar = FormMain->MainMenu1;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(heading->menuAction()).center());
        QTRY_VERIFY(heading->isVisible());
        const QPoint onSub = heading->actionGeometry(subAction).center();
        auto reacted = [&] { return sub->isVisible() || FormPwdBreak->isVisible() || !answerer.titles.isEmpty(); };
        // A menu takes a few motions before it counts the mouse as moved; on a
        // busy machine it may need them again.
        for (int attempt = 0; attempt < 10 && !reacted(); ++attempt) {
            for (int dx = 16; dx >= 0; dx -= 2)
                QTest::mouseMove(heading, onSub - QPoint(dx, 0));
            if (QTest::qWaitFor(reacted, 1000))
                break;
        }
        QVERIFY(reacted());
        QTest::qWait(500);

        QCOMPARE(ui::Dialogs::Instance().ShownTexts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        QCOMPARE(FormPwdBreak->isVisible(), prompt);
        if (prompt) {
            // The prompt takes the user; the menus have gone so that it can be typed into.
            QTRY_VERIFY(!heading->isVisible());
        } else {
            // After the refusal is answered the sub-menu is open again, as when nothing was refused.
            QTRY_VERIFY(sub->isVisible());
            QVERIFY(heading->isVisible());
        }
        // The program goes on: its menus still open and close.
        FormPwdBreak->Hide();
        for (QMenu *m : {sub, heading})
            m->hide();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(FormMain->Item(QStringLiteral("Nkovinfo"))).center());
        QTRY_VERIFY(FormMain->SubMenu(QStringLiteral("Nkovinfo"))->isVisible());
        FormMain->SubMenu(QStringLiteral("Nkovinfo"))->hide();
    }

    void headingRefusalThenItsMenu()
    {
        ui::Dialogs::Instance().ClearShown();
        QMenuBar *bar = FormMain->MainMenu1;
        QMenu *search = FormMain->SubMenu(QStringLiteral("Nsearch"));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(search->menuAction()).center());
        QTRY_COMPARE(ui::Dialogs::Instance().ShownTexts(), QStringList{TFormMain::EmptyMasterRefusal()});
        QTRY_VERIFY(search->isVisible());
        search->hide();
    }

    // After a print, after the printer set-up and after a refusal, the master
    // form has the keyboard again: its shortcuts work without a click first.
    void keyboardBackAfterPrint_data()
    {
        QTest::addColumn<bool>("setUpFirst");
        QTest::addColumn<bool>("ready");  // a printer set up before
        QTest::newRow("print") << false << true;
        QTest::newRow("printer set-up, then print") << true << false;
        QTest::newRow("print refused: no printer") << false << false;
    }
    void keyboardBackAfterPrint()
    {
        QFETCH(bool, setUpFirst);
        QFETCH(bool, ready);
        Answerer &answerer = *answerer_;
        app_->Seed(seed::Numbered(1));
        MainState->PrinterReady = ready ? 1 : 0;
        FormMain->Hide();
        FormMmasta->Show();
        QTRY_COMPARE(QApplication::activeWindow(), FormMmasta);
        // The mouse rests outside the form, as when the user works with the
        // keys: the display server gives the keyboard to no window of itself.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());

        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("sheet.pdf"));
        host::SetPdfOutput(pdf.toLocal8Bit().constData());
        if (setUpFirst) {
            TRIGGER(FormMmasta, "N23");
            QTRY_COMPARE(answerer.confirmCaptions, QStringList{QStringLiteral("OK")});
            QCOMPARE(int(MainState->PrinterReady), 1);
            QTRY_COMPARE(QApplication::activeWindow(), FormMmasta);
        }
        TRIGGER(FormMmasta, "Nprint");
        host::SetPdfOutput(nullptr);
        if (setUpFirst || ready)
            QCOMPARE(PdfPageCount(pdf), 1);
        else
            QTRY_COMPARE(answerer.titles, QStringList{QStringLiteral("エラー")});

        // What the display server does with the keyboard reaches the program later.
        QTest::qWait(500);
        QTRY_COMPARE(QGuiApplication::focusWindow(), FormMmasta->windowHandle());
        QCOMPARE(QApplication::activeWindow(), FormMmasta);
        // 戻る (Ctrl+B) answers at once.
        QTest::keyClick(FormMmasta, Qt::Key_B, Qt::ControlModifier);
        QTRY_VERIFY(!FormMmasta->isVisible());
        QVERIFY(FormMain->isVisible());
    }

    // With a window manager: whichever way the entry form is left, also
    // when its hide shows the processed-employees list and once a registered
    // employee has been let go of, the creation form has the
    // display server's keyboard again, on a control that takes keys, so that
    // a Ctrl+B typed without a click first takes it back to the main window.
    void keyboardBackFromTheEntryForm_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::addColumn<bool>("registeredBefore");  // the processed list is up
        QTest::newRow("戻る") << "back" << false;
        QTest::newRow("close box") << "close" << false;
        QTest::newRow("registration") << "register" << false;
        QTest::newRow("戻る after a registration") << "back" << true;
    }
    void keyboardBackFromTheEntryForm()
    {
        if (!WindowManager::Available())
            QSKIP("no window manager (openbox) or xdotool on this machine");
        QFETCH(QString, leave);
        QFETCH(bool, registeredBefore);
        WindowManager wm;
        QVERIFY(wm.Start(FormMain));
        app_->Seed({fixture::Member(QStringLiteral("A000001"), QStringLiteral("山田"), QStringLiteral("太郎")),
                    fixture::Member(QStringLiteral("A000002"), QStringLiteral("佐藤"), QStringLiteral("花子"))});
        TRIGGER(FormMain, "N5");
        QTRY_VERIFY(hasKeyboard(FormTarget));
        auto enter = [] {
            fixture::ChooseEmployee(0);
            fixture::SetPeriodPanels({"2024", "4", "21", "2024", "5", "20"});
            CLICK(FormTarget, "SpeedButtonGo");
            QVERIFY(FormSchedule->isVisible());
            QTRY_VERIFY(hasKeyboard(FormSchedule));
        };
        auto leaveBy = [](const QString &way) {
            if (way == QLatin1String("back"))
                TRIGGER(FormSchedule, "N4");
            else if (way == QLatin1String("register"))
                TRIGGER(FormSchedule, "N2");
            else
                typeKeys(QStringLiteral("alt+F4"));
            QTRY_VERIFY(!FormSchedule->isVisible());
            // After a registration the creation form lets go of the employee a second later.
            QTRY_VERIFY(!FormTarget->TimerWorkChg->Enabled());
        };
        if (registeredBefore) {
            enter();
            if (QTest::currentTestFailed())
                return;
            leaveBy(QStringLiteral("register"));
            QVERIFY(FormEndList->isVisible());
            QTRY_VERIFY(hasKeyboard(FormTarget));
        }
        enter();
        if (QTest::currentTestFailed())
            return;

        leaveBy(leave);
        QCOMPARE(FormEndList->isVisible(), registeredBefore || leave == QLatin1String("register"));
        // What the display server does with the keyboard reaches the program later.
        QTest::qWait(300);
        QTRY_VERIFY(hasKeyboard(FormTarget));
        QWidget *focus = FormTarget->focusWidget();
        QVERIFY(focus);
        QVERIFY2(focus->isEnabled() && focus->isVisible(), qPrintable(focus->objectName()));
        typeKeys(QStringLiteral("ctrl+b"));
        QTRY_VERIFY2(!FormTarget->isVisible(), "Ctrl+B did not reach the creation form");
        QVERIFY(FormMain->isVisible());
    }

    // A search pop-up is owned by the main window: the window manager keeps
    // it above the main window and not above other programs.
    void searchPopUpsBelongToTheMainWindow_data() { searchPopUpRows(); }
    void searchPopUpsBelongToTheMainWindow()
    {
        QFETCH(QString, launcher);
        QFETCH(QString, panel);
        ui::TForm *popUp = search::SearchWindowOf(*search::LauncherOf(launcher));
        app_->Seed(seed::Numbered(1));
        TRIGGER(FormMain, panel);
        CLICK(FormMain, launcher);
        QVERIFY(QTest::qWaitForWindowExposed(popUp));
        QCOMPARE(xProperty(popUp, "WM_TRANSIENT_FOR"),
                 QStringLiteral("window id # 0x%1").arg(quint64(FormMain->winId()), 0, 16));
        QVERIFY(!xProperty(popUp, "_NET_WM_STATE").contains(QLatin1String("ABOVE")));
        CLICK(popUp, static_cast<TSearchWindowBase *>(popUp)->CancelButton->objectName());
        QVERIFY(!popUp->isVisible());
    }

    // With a window manager: a click on the main window leaves the open
    // pop-up in front of it; a click on another program's window brings that
    // window in front of both.
    void searchPopUpsStayInFront_data() { searchPopUpRows(); }
    void searchPopUpsStayInFront()
    {
        if (!WindowManager::Available())
            QSKIP("no window manager (openbox) or xdotool on this machine");
        QFETCH(QString, launcher);
        QFETCH(QString, panel);
        auto *popUp = static_cast<TSearchWindowBase *>(search::SearchWindowOf(*search::LauncherOf(launcher)));
        app_->Seed(seed::Numbered(1));
        // The panel is opened before the window manager starts: it hands the
        // keyboard out some time after it has taken the windows, and a menu
        // open then closes as it opened.
        TRIGGER(FormMain, panel);
        WindowManager wm;
        QVERIFY(wm.Start(FormMain));
        CLICK(FormMain, launcher);
        QVERIFY(QTest::qWaitForWindowExposed(popUp));
        auto above = [](WId upper, WId lower) {
            const QList<WId> order = stackingOrder();
            return order.contains(upper) && order.contains(lower) && order.indexOf(upper) > order.indexOf(lower);
        };
        QTRY_VERIFY(above(popUp->winId(), FormMain->winId()));

        // The main window's lower left corner lies outside the pop-up.
        clickAt(FormMain->winId(), QPoint(20, FormMain->height() - 20));
        QTRY_COMPARE(QApplication::activeWindow(), FormMain);
        QTest::qWait(300);
        QVERIFY2(above(popUp->winId(), FormMain->winId()), "the pop-up went behind the main window");

        // Another program over the pop-up, clicked: it comes in front.
        const QList<WId> before = stackingOrder();
        const QPoint at = popUp->geometry().topLeft();
        QProcess other;
        other.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        other.start(QStringLiteral("xmessage"),
                    {QStringLiteral("-geometry"), QStringLiteral("200x120+%1+%2").arg(at.x()).arg(at.y()),
                     QStringLiteral("other program")});
        WId otherWindow = 0;
        QTRY_VERIFY((otherWindow = [&] {
            for (WId w : stackingOrder())
                if (!before.contains(w))
                    return w;
            return WId(0);
        }()) != 0);
        clickAt(otherWindow, QPoint(10, 10));
        QTRY_VERIFY(above(otherWindow, popUp->winId()));
        other.terminate();
        other.waitForFinished(5000);

        CLICK(popUp, popUp->CancelButton->objectName());
        QVERIFY(!popUp->isVisible());
    }

    // With a window manager, which puts a window on the screen some time
    // after it is shown: the bar's show waits for it and draws the bar with
    // the event loop standing still. A queued call, a timer that is due and
    // a key typed meanwhile come after the show, and no idle moment (when
    // tables are read in the background) passes during it.
    void progressShowRunsNothingElse()
    {
        if (!WindowManager::Available())
            QSKIP("no window manager (openbox) or xdotool on this machine");
        WindowManager wm;
        QVERIFY(wm.Start(FormMain));
        int queued = 0, timed = 0, keys = 0, loopTurns = 0;
        QMetaObject::invokeMethod(FormMain, [&queued] { ++queued; }, Qt::QueuedConnection);
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, [&timed] { ++timed; });
        timer.start(1);
        KeyCounter keyCounter(&keys);
        typeKeys(QStringLiteral("shift"));
        QThread::msleep(20);
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        const QList<QMetaObject::Connection> turns{
            connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&loopTurns] { ++loopTurns; }),
            connect(dispatcher, &QAbstractEventDispatcher::awake, [&loopTurns] { ++loopTurns; })};

        FormBar->Show();

        const ServerWindow bar = serverWindow(FormBar);
        const QImage screen = screenArea(bar.area);
        const QList<int> during{queued, timed, keys, loopTurns};
        for (const QMetaObject::Connection &c : turns)
            disconnect(c);
        QVERIFY(bar.viewable);
        QVERIFY(screen == FormBar->grab().toImage().convertToFormat(QImage::Format_RGB32));
        QCOMPARE(during, (QList<int>{0, 0, 0, 0}));
        FormBar->Hide();
        QTRY_COMPARE(queued, 1);
        QTRY_COMPARE(timed, 1);
        QTRY_VERIFY(keys > 0);
    }

    // With a window manager: an action with a progress window has the bar
    // on the screen, drawn, by the time its table work first reads a
    // table's file (the rows are read on first use here), and not only once
    // the work has given the event loop back.
    void progressDrawnBeforeTheWork_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("master form") << "Nmasta1";
        QTest::newRow("history window") << "N28";
        QTest::newRow("schedule creation") << "N5";
        QTest::newRow("individual print") << "N27";
        QTest::newRow("time-band text") << "Ngraph2";
        QTest::newRow("schedule list view") << "NscheList";
        QTest::newRow("staff by type") << "Nkind";
    }
    void progressDrawnBeforeTheWork()
    {
        if (!WindowManager::Available())
            QSKIP("no window manager (openbox) or xdotool on this machine");
        QFETCH(QString, item);
        WindowManager wm;
        startWithRowsUnread(wm);
        if (QTest::currentTestFailed())
            return;

        // The first file read once the main window has gone: the menu
        // headings' checks before it count their rows with the main window up.
        struct Seen {
            QString table;
            bool barShown = false;
            ServerWindow bar;
            QImage screen;
            QImage drawn;
        } seen;
        db::TTable::SetFileReadHook([&seen](const db::TTable &t) {
            if (!seen.table.isEmpty() || FormMain->isVisible())
                return;
            seen.table = t.TableName();
            seen.barShown = FormBar->isVisible();
            if (!seen.barShown)
                return;
            seen.bar = serverWindow(FormBar);
            seen.screen = screenArea(seen.bar.area);
            seen.drawn = FormBar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        });
        const auto unhook = qScopeGuard([] { db::TTable::SetFileReadHook(nullptr); });

        TRIGGER(FormMain, item);

        QVERIFY2(!seen.table.isEmpty(), "the action read no table's file");
        const QString when = seen.table + QStringLiteral(" was read before the bar was ");
        QVERIFY2(seen.barShown, qPrintable(when + QStringLiteral("shown")));
        QVERIFY2(seen.bar.viewable, qPrintable(when + QStringLiteral("on the screen")));
        QCOMPARE(seen.bar.area.size(), QSize(268, 19));
        // The screen shows the bar as it draws itself, not what lay there
        // before: the window's background at its corner, the first step's
        // chunk apart from the empty groove.
        QVERIFY2(seen.screen == seen.drawn, qPrintable(when + QStringLiteral("drawn")));
        QCOMPARE(seen.screen.pixelColor(0, 0), ui::BgrColor(0x00EAEAEA));
        const int middle = seen.screen.height() / 2;
        QVERIFY(seen.screen.pixelColor(4, middle) != seen.screen.pixelColor(seen.screen.width() - 20, middle));
    }

    // With a window manager: the bar that stood for an action's work goes
    // only once the action's window is on the screen and drawn, so that the
    // screen never shows neither (the main window is hidden before the bar).
    void progressStaysUntilTheWindowIsDrawn_data() { progressDrawnBeforeTheWork_data(); }
    void progressStaysUntilTheWindowIsDrawn()
    {
        if (!WindowManager::Available())
            QSKIP("no window manager (openbox) or xdotool on this machine");
        QFETCH(QString, item);
        WindowManager wm;
        startWithRowsUnread(wm);
        if (QTest::currentTestFailed())
            return;

        struct Seen {
            bool hidden = false;
            QPointer<QWidget> front;
            ServerWindow window;
            QImage screen;
            QImage drawn;
        } seen;
        const QMetaObject::Connection hook = connect(FormBar, &ui::TForm::hidden, this, [&seen] {
            if (seen.hidden)
                return;
            seen.hidden = true;
            seen.front = ui::TForm::KeyboardWindow();
            if (!seen.front || seen.front == FormMain)
                return;
            seen.window = serverWindow(seen.front);
            seen.screen = screenArea(seen.window.area);
            seen.drawn = seen.front->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // The bar, going, may still be on the screen in front of it.
            const QRect bar = FormBar->geometry().translated(-seen.window.area.topLeft());
            QPainter(&seen.screen).drawImage(bar.topLeft(), seen.drawn, bar);
        });
        const auto unhook = qScopeGuard([hook] { disconnect(hook); });

        TRIGGER(FormMain, item);

        QVERIFY2(seen.hidden, "the bar was not hidden");
        QVERIFY2(seen.front && seen.front != FormMain, "the bar went with no window of the action shown");
        const QString which = seen.front->objectName() + QStringLiteral(" was ");
        QVERIFY2(seen.window.viewable, qPrintable(which + QStringLiteral("not on the screen when the bar went")));
        QVERIFY2(seen.screen == seen.drawn, qPrintable(which + QStringLiteral("not drawn when the bar went")));
    }

    // The splash stays on the screen until the main window, shown after it,
    // is drawn there, and keeps no window from input once it has gone.
    void splashStaysUntilTheMainWindowIsDrawn()
    {
        FormMain->Hide();
        TAboutBox::ModalSplash = true;
        const auto plain = qScopeGuard([] { TAboutBox::ModalSplash = false; });
        TAboutBox splash;
        splash.Timer1->setInterval(200);
        splash.FormCreate();
        QVERIFY2(splash.isVisible(), "the splash went before the main window was shown");

        bool mainOnScreen = false;
        connect(&splash, &ui::TForm::hidden, this, [&mainOnScreen] { mainOnScreen = serverWindow(FormMain).viewable; });
        FormMain->Show();
        QVERIFY(!splash.isVisible());
        QVERIFY2(mainOnScreen, "the splash went before the main window was on the screen");
        QVERIFY(!QGuiApplication::modalWindow());
    }

private:
    // Employees with schedules and history in the files, connected with no
    // row read yet, the main window shown under a window manager.
    void startWithRowsUnread(WindowManager &wm)
    {
        app_.reset();
        app_.reset(new TestApp);
        seed::Employee model;
        model.schedule.from = TestApp::Today().addDays(-3);
        model.schedule.days = 31;
        model.history = {seed::Values()};
        app_->Seed(seed::Numbered(3, model));
        app_->Start();
        app_->Connect();
        ui::Dialogs::Instance().SetTestMode(false);
        FormMain->Show();
        QVERIFY(QTest::qWaitForWindowExposed(FormMain));
        QVERIFY(wm.Start(FormMain));
    }

    std::unique_ptr<TestApp> app_;
    std::unique_ptr<Answerer> answerer_;
};

// The test brings its own display server, so that it runs wherever Xvfb is
// installed; without one every test is skipped.
int main(int argc, char *argv[])
{
    QProcess xvfb;
    // The window-system checks read the window manager's properties with xprop.
    if (!QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        haveDisplay = StartDisplayServer(xvfb, QStringLiteral("1280x1024x24"));
    int rc = 0;
    {
        QApplication app(argc, argv);
        ui::SetUpApplication();
        TestWindowSystem test;
        rc = QTest::qExec(&test, argc, argv);
    }
    StopDisplayServer(xvfb);
    return rc;
}

#include "tst_windowsystem.moc"
