// The program as the window system sees it, on a display server of its own
// (Xvfb): the title bars, the main window's place in the task bar, and the
// menus opened, hovered and answered the way a user does.
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <sys/prctl.h>

#include "app/AppObjects.h"
#include "TestSupport.h"
#include "core/UnitDataModule.h"
#include "app/UnitMain.h"
#include "master/UnitMmasta.h"
#include "core/UnitPasswd.h"
#include "core/UnitPwdBreak.h"
#include "master/UnitSection.h"
#include "master/UnitSupport.h"
#include "platform/ui/Dialogs.h"

namespace {

// Set by main when a display server could be started for the run.
bool haveDisplay = false;

// One property of a window as xprop prints it ("NAME(TYPE) = value"), the value alone.
QString xProperty(QWidget *w, const char *name)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()), QString::fromLatin1(name)});
    if (!xprop.waitForFinished(5000))
        return QStringLiteral("<xprop failed>");
    const QString out = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const int eq = out.indexOf(QLatin1String(" = "));
    if (eq < 0) {
        const int colon = out.indexOf(QLatin1String("): "));
        return colon < 0 ? QString() : out.mid(colon + 3);
    }
    return out.mid(eq + 3);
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


// Answers the real message boxes as a user presses OK, noting each title bar.
class Answerer : public QObject {
public:
    Answerer()
    {
        timer_.setInterval(100);
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            titles << windowName(box);
            QAbstractButton *ok = box->buttons().isEmpty() ? nullptr : box->buttons().first();
            if (ok)
                ok->click();
        });
        timer_.start();
    }
    QStringList titles;

private:
    QTimer timer_;
};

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
    // maximise box; their size is fixed.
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
    }
    void dialogBorders()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        QWidget *w = applicationWindow(window);
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->size(), size);
        // _MOTIF_WM_HINTS: flags, functions, decorations, ...
        const QStringList hints = xProperty(w, "_MOTIF_WM_HINTS").split(QStringLiteral(", "));
        w->hide();
        QVERIFY2(hints.size() >= 3, qPrintable(hints.join(QLatin1Char(','))));
        bool ok = false;
        const uint functions = hints.at(1).toUInt(&ok, 0);
        QVERIFY(ok);
        const uint decorations = hints.at(2).toUInt(nullptr, 0);
        enum { FuncAll = 1, FuncMinimize = 8, FuncMaximize = 16, FuncClose = 32 };
        enum { DecorMinimize = 32, DecorMaximize = 64 };
        QVERIFY2(!(functions & (FuncAll | FuncMinimize | FuncMaximize)), qPrintable(hints.join(QLatin1Char(','))));
        QVERIFY(functions & FuncClose);
        QVERIFY2(!(decorations & (DecorMinimize | DecorMaximize)), qPrintable(hints.join(QLatin1Char(','))));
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

private:
    std::unique_ptr<TestApp> app_;
    std::unique_ptr<Answerer> answerer_;
};

// The test brings its own display server, so that it runs wherever Xvfb is
// installed; without one every test is skipped.
int main(int argc, char *argv[])
{
    QProcess xvfb;
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (!server.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty()) {
        // The server goes with the test, also when the test dies.
        xvfb.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // -displayfd: the server picks a free display and prints its number.
        xvfb.start(server, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                            QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp")});
        QByteArray number;
        if (xvfb.waitForStarted(5000)) {
            while (!number.contains('\n') && xvfb.waitForReadyRead(10000))
                number += xvfb.readAllStandardOutput();
        }
        number = number.trimmed();
        if (!number.isEmpty()) {
            qputenv("DISPLAY", ":" + number);
            qputenv("QT_QPA_PLATFORM", "xcb");
            haveDisplay = true;
        }
    }
    int rc = 0;
    {
        QApplication app(argc, argv);
        SetUpApplication();
        TestWindowSystem test;
        rc = QTest::qExec(&test, argc, argv);
    }
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        if (!xvfb.waitForFinished(5000))
            xvfb.kill();
    }
    return rc;
}

#include "tst_windowsystem.moc"
