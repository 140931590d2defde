// The three settings files (kovsystem01/02/03.kov) as their owner windows
// load them at start and store them when they are closed.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestMain.h"
#include "core/SettingsFile.h"
#include "core/PasswordHash.h"
#include "TestSupport.h"
#include "master/UnitMmasta.h"
#include "core/UnitPasswd.h"
#include "core/UnitPwdBreak.h"
#include "master/UnitSection.h"
#include "master/UnitSetDay.h"
#include "platform/ui/Cp932.h"
#include "platform/ui/Dialogs.h"

namespace {

const QString kDepartments = QStringLiteral("kovsystem01.kov");
const QString kWorkPeriod = QStringLiteral("kovsystem02.kov");
const QString kPassword = QStringLiteral("kovsystem03.kov");
// The not-saved message of a value the store refuses.
const QString kValueNotSaved = QStringLiteral(
    "▼ 設定ファイル〔%1〕を保存できませんでした．．．\r\n\r\n保存できない値：%2\r\n\r\n変更した設定は保存されていません．");

// Department names below are picked so that reading, Shift-JIS and Unicode
// order agree (営業 < 経理 < 総務 < 販売).

enum Owner { Section, SetDay, Passwd };

QByteArray sjis(const QString &text) { return ui::ToCp932(text); }

QString fileOf(int owner)
{
    switch (owner) {
    case Section: return kDepartments;
    case SetDay: return kWorkPeriod;
    default: return kPassword;
    }
}

ui::TForm *ownerForm(int owner)
{
    switch (owner) {
    case Section: return FormSection;
    case SetDay: return FormSetDay;
    default: return FormPasswd;
    }
}

// What the owner shows of its values.
QStringList shownValues(int owner)
{
    switch (owner) {
    case Section:
        return FormSection->ListBox1->Items();
    case SetDay:
        return FormSetDay->CellValues()
            << FormSetDay->PanelSday->Caption() << FormSetDay->PanelEday->Caption();
    default:
        return {FormPasswd->SavePassword->Caption()};
    }
}

// A change the user could make in the owner window.
void edit(int owner)
{
    switch (owner) {
    case Section: FormSection->ListBox1->Add(QStringLiteral("新規")); break;
    case SetDay: FormSetDay->StringGrid1->SetCell(0, 0, QStringLiteral("7")); break;
    default: FormPasswd->SavePassword->SetCaption(QString()); break;
    }
}

QStringList comboItems()
{
    QStringList out;
    for (int i = 0; i < FormMmasta->ComBoxSection->count(); ++i)
        out << FormMmasta->ComBoxSection->itemText(i);
    return out;
}

QStringList startFolderEntries(const TestApp &app)
{
    return QDir(app.StartDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// What a child process showed, the exit code it ended with (-1: it did not
// end the process; -2: the child did not report), what its work returned and
// what it wrote to its standard error output.
struct ChildRun {
    int exitCode = -2;
    QStringList shown;
    QStringList values;
    QString errors;
};

QByteArray readToEnd(int fd)
{
    QByteArray out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        out.append(buffer, n);
    ::close(fd);
    return out;
}

// Runs the work in a forked child whose files cannot grow past `limit`
// bytes: with SIGXFSZ ignored, a write past it fails (EFBIG) as on a full
// disk. The child shares the start folder and ends without cleaning up.
ChildRun runWithFileSizeLimit(rlim_t limit, const std::function<QStringList()> &work)
{
    int fds[2];
    int errorFds[2];
    if (pipe(fds) != 0)
        return {};
    if (pipe(errorFds) != 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return {};
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::close(errorFds[0]);
        // The parent reads the error output only at the end: past what the
        // pipe holds, it is cut rather than blocking the child.
        fcntl(errorFds[1], F_SETFL, O_NONBLOCK);
        dup2(errorFds[1], STDERR_FILENO);
        ::close(errorFds[1]);
        alarm(60);  // a child that hangs ends, and the parent reports it
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{limit, limit};
        int code = -2;
        QStringList values;
        if (setrlimit(RLIMIT_FSIZE, &r) == 0) {
            code = -1;
            try {
                values = work();
            } catch (const ProcessExit &e) {
                code = e.code;
            }
        }
        // The report goes through a pipe, which the file size limit does not touch.
        // Sections end with 0x1d, texts within them with 0x1e: the texts hold line breaks.
        const QByteArray report = QByteArray::number(code) + '\x1d'
                                  + ui::Dialogs::Instance().ShownTexts().join(QChar(0x1e)).toUtf8() + '\x1d'
                                  + values.join(QChar(0x1e)).toUtf8();
        for (qsizetype done = 0; done < report.size();) {
            const ssize_t n = ::write(fds[1], report.constData() + done, size_t(report.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        _exit(0);
    }
    ::close(fds[1]);
    ::close(errorFds[1]);
    const QByteArray report = readToEnd(fds[0]);
    ChildRun run;
    run.errors = QString::fromUtf8(readToEnd(errorFds[0]));
    if (pid > 0)
        waitpid(pid, nullptr, 0);
    const QList<QByteArray> lines = report.split('\x1d');
    if (lines.size() != 3)
        return run;
    run.exitCode = lines[0].toInt();
    if (!lines[1].isEmpty())
        run.shown = QString::fromUtf8(lines[1]).split(QChar(0x1e));
    if (!lines[2].isEmpty())
        run.values = QString::fromUtf8(lines[2]).split(QChar(0x1e));
    return run;
}

ChildRun runInChild(const std::function<QStringList()> &work) { return runWithFileSizeLimit(RLIM_INFINITY, work); }

// What the owner holds of its values, as a store takes them.
QStringList heldValues(int owner)
{
    switch (owner) {
    case Section: return FormSection->ListBox1->Items();
    case SetDay: return FormSetDay->CellValues();
    default: return {FormPasswd->SavePassword->Caption()};
    }
}

// Puts something other than a regular file at the name: "folder", "FIFO",
// or "link to a FIFO" (a FIFO beside it under another name).
bool putAtName(const QString &path, const QString &kind)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("folder"))
        return ::mkdir(name.constData(), 0755) == 0;
    if (kind == QLatin1String("FIFO"))
        return ::mkfifo(name.constData(), 0644) == 0;
    const QByteArray target = name + ".pipe";
    return ::mkfifo(target.constData(), 0644) == 0 && ::symlink(target.constData(), name.constData()) == 0;
}

// Whether what putAtName put there is still there as it was.
bool stillAtName(const QString &path, const QString &kind)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    if (kind == QLatin1String("folder"))
        return S_ISDIR(st.st_mode) && QDir(path).isEmpty();
    if (kind == QLatin1String("FIFO"))
        return S_ISFIFO(st.st_mode);
    return S_ISLNK(st.st_mode) && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// A settings file of about 20 MB, each value as the program would write it.
QByteArray hugeFile(const QByteArray &value)
{
    QByteArray out;
    out.reserve(20 * 1024 * 1024 + 64);
    while (out.size() < 20 * 1024 * 1024)
        out += value + ',';
    return out;
}

}  // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void init() { ui::Dialogs::Instance().ClearShown(); }

    void splitValues_data();
    void splitValues();

    void firstStartCreatesFiles();
    void readDepartments_data();
    void readDepartments();
    void readDepartmentsBeyondLimit();
    void readWorkPeriod_data();
    void readWorkPeriod();
    void readPassword_data();
    void readPassword();
    void cutFileKeepsWholeValues_data();
    void cutFileKeepsWholeValues();
    void hugeFileReadUpToItsLimit_data();
    void hugeFileReadUpToItsLimit();

    void closeRewritesFile_data();
    void closeRewritesFile();
    void closeStoresChangedDepartments();
    void closeStoresWorkPeriod();
    void storeFailureKeepsOldFile_data();
    void storeFailureKeepsOldFile();
    void storeFailureWithoutFileKeepsTheValues_data();
    void storeFailureWithoutFileKeepsTheValues();
    void storeOnFailingWriteKeepsOldFile_data();
    void storeOnFailingWriteKeepsOldFile();
    void creationOnFailingWriteEndsStart_data();
    void creationOnFailingWriteEndsStart();
    void longDepartmentFileReadInOrder();
    void storeKeepsAFileAtItsLimit_data();
    void storeKeepsAFileAtItsLimit();
    void storeOntoOtherThanAFile_data();
    void storeOntoOtherThanAFile();
    void storeRefusesAValueItCannotKeep_data();
    void storeRefusesAValueItCannotKeep();
    void lineBreakInsideAFileStaysInItsValue();
    void formatProblem_data();
    void formatProblem();

    void unreadableFileEndsStart_data();
    void unreadableFileEndsStart();
    void passwordSurvivesRestart_data();
    void passwordSurvivesRestart();
};

void TestSettings::splitValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("only commas") << QStringLiteral(",,,") << QStringList();
    QTest::newRow("leading comma") << QStringLiteral(",a,b,") << QStringList{"a", "b"};
    QTest::newRow("doubled commas") << QStringLiteral("a,,b,,,c,") << QStringList{"a", "b", "c"};
    QTest::newRow("no trailing comma") << QStringLiteral("a,b") << QStringList{"a", "b"};
    QTest::newRow("single value no comma") << QStringLiteral("総務") << QStringList{"総務"};
}

void TestSettings::splitValues()
{
    QFETCH(QString, text);
    QFETCH(QStringList, values);
    QCOMPARE(settings::SplitValues(text), values);
}

void TestSettings::firstStartCreatesFiles()
{
    TestApp app;
    app.Start();

    QVERIFY(QFileInfo(app.FilePath(kDepartments)).isFile());
    QCOMPARE(app.ReadFile(kDepartments), QByteArray());
    QCOMPARE(app.ReadFile(kWorkPeriod), QByteArray("0,0,0,"));
    QCOMPARE(app.ReadFile(kPassword), QByteArray(","));

    QCOMPARE(FormSection->ListBox1->Count(), 0);
    QCOMPARE(FormMmasta->ComBoxSection->count(), 0);
    QCOMPARE(FormSetDay->CellValues(), (QStringList{"0", "0", "0"}));
    QCOMPARE(FormSetDay->PanelSday->Caption(), QStringLiteral("0"));
    QCOMPARE(FormSetDay->PanelEday->Caption(), QStringLiteral("0"));
    QVERIFY(!FormSetDay->CheckBox1->isChecked());
    QCOMPARE(FormPasswd->SavePassword->Caption(), QString());
}

void TestSettings::readDepartments_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("list");   // sorted
    QTest::addColumn<QStringList>("combo");  // file order
    QTest::newRow("shift-jis names")
        << sjis(QStringLiteral("総務,経理,営業,")) << QStringList{"営業", "経理", "総務"}
        << QStringList{"総務", "経理", "営業"};
    // A full-width name of 10 characters is 20 bytes, the longest a name may be.
    QTest::newRow("stray commas and no trailing comma")
        << sjis(QStringLiteral(",,総務,,営業推進第一グループ,経理")) << QStringList{"営業推進第一グループ", "経理", "総務"}
        << QStringList{"総務", "営業推進第一グループ", "経理"};
    // A text editor on another system ends the file with a line break.
    QTest::newRow("CR LF at the end") << sjis(QStringLiteral("営業,総務,\r\n")) << QStringList{"営業", "総務"}
                                      << QStringList{"営業", "総務"};
    QTest::newRow("line breaks after a last name without its comma")
        << sjis(QStringLiteral("総務,営業\n\n")) << QStringList{"営業", "総務"} << QStringList{"総務", "営業"};
}

void TestSettings::readDepartments()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, list);
    QFETCH(QStringList, combo);
    TestApp app;
    app.WriteFile(kDepartments, content);
    app.Start();

    QCOMPARE(FormSection->ListBox1->Items(), list);
    QCOMPARE(comboItems(), combo);
    QCOMPARE(app.ReadFile(kDepartments), content);  // loading never rewrites
}

void TestSettings::readDepartmentsBeyondLimit()
{
    // 300 names of 20 bytes: 6300 bytes, past the 4096 bytes read. The 195th
    // name ends at byte 4095; the 196th is cut by the limit and dropped.
    QStringList names;
    for (int i = 0; i < 300; ++i)
        names << QStringLiteral("Dept%1").arg(i, 16, 10, QLatin1Char('0'));
    const QByteArray content = settings::Compose(names);
    QVERIFY(content.size() > 4096);
    TestApp app;
    app.WriteFile(kDepartments, content);
    app.Start();

    const QStringList kept = names.mid(0, 195);
    QCOMPARE(comboItems(), kept);
    QCOMPARE(FormSection->ListBox1->Items(), kept);  // already in sorted order
    QCOMPARE(app.ReadFile(kDepartments), content);  // loading never rewrites

    // The next store writes what was read.
    FormSection->Close();
    QCOMPARE(app.ReadFile(kDepartments), settings::Compose(kept));
}

void TestSettings::readWorkPeriod_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("next month flag") << QStringLiteral("5,20,オン,") << QStringList{"5", "20", "オン"} << true;
    QTest::newRow("fourth value ignored") << QStringLiteral("25,24,0,9,") << QStringList{"25", "24", "0"} << false;
    QTest::newRow("flag without trailing comma") << QStringLiteral("1,1,オン") << QStringList{"1", "1", "オン"} << true;
}

void TestSettings::readWorkPeriod()
{
    QFETCH(QString, content);
    QFETCH(QStringList, cells);
    QFETCH(bool, ticked);
    TestApp app;
    app.WriteFile(kWorkPeriod, sjis(content));
    app.Start();

    QCOMPARE(FormSetDay->CellValues(), cells);
    QCOMPARE(FormSetDay->PanelSday->Caption(), cells[0]);
    QCOMPARE(FormSetDay->PanelEday->Caption(), cells[1]);
    QCOMPARE(FormSetDay->CheckBox1->isChecked(), ticked);
}

void TestSettings::readPassword_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("password");
    QTest::newRow("first value only") << QByteArray("abc,def,") << QStringLiteral("abc");
    QTest::newRow("leading comma") << QByteArray(",abc") << QStringLiteral("abc");
    QTest::newRow("none registered") << QByteArray(",") << QString();
    QTest::newRow("empty file") << QByteArray() << QString();
}

void TestSettings::readPassword()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, password);
    TestApp app;
    app.WriteFile(kPassword, content);
    app.Start();

    QCOMPARE(FormPasswd->SavePassword->Caption(), password);
}

// A file longer than its limit was not written by the program: it is read up
// to the limit and cut at its last comma there; a password file's text up to
// the limit, with a comma after it, is one value that no password matches. A
// file within its limit keeps a value after its last comma.
void TestSettings::cutFileKeepsWholeValues_data()
{
    QTest::addColumn<int>("owner");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("shown");  // shownValues() of the owner
    const QStringList noPeriod{"0", "0", "0", "0", "0"};
    QTest::newRow("work period, 20 bytes without a last comma")
        << int(SetDay) << QByteArray("15,14,00000000000000") << QStringList{"15", "14", "00000000000000", "15", "14"};
    QTest::newRow("work period, 21 bytes: the cut value dropped")
        << int(SetDay) << QByteArray("15,14,000000000000000") << QStringList{"15", "14", "0", "15", "14"};
    QTest::newRow("work period, cut inside a full-width character")
        << int(SetDay) << sjis(QStringLiteral("1,20,オンオンオンオンオン,")) << QStringList{"1", "20", "0", "1", "20"};
    QTest::newRow("work period, no comma within 20 bytes") << int(SetDay) << QByteArray(64, '7') << noPeriod;
    const QByteArray hash = passwd::HashPassword(QStringLiteral("abc"), QByteArrayLiteral("salt"), 1000).toLatin1();
    const QByteArray hashFirst = hash + ',' + QByteArray(3000, 'x');
    QTest::newRow("password followed by more than the limit")
        << int(Passwd) << hashFirst << QStringList{QString::fromLatin1(hashFirst.left(2048) + ',')};
    QTest::newRow("password file of 2048 bytes without a comma")
        << int(Passwd) << QByteArray(2048, 'x') << QStringList{QString(2048, QLatin1Char('x'))};
    QTest::newRow("password file of 2049 bytes without a comma")
        << int(Passwd) << QByteArray(2049, 'x') << QStringList{QString(2048, QLatin1Char('x')) + QLatin1Char(',')};
    QTest::newRow("departments, 4096 bytes without a last comma")
        << int(Section) << QByteArray(4000, ',') + QByteArray(96, 'a') << QStringList{QString(96, QLatin1Char('a'))};
    // Line breaks at the very end are no part of the file's length.
    QTest::newRow("password file of 2048 bytes and a line break")
        << int(Passwd) << QByteArray(2048, 'x') + "\r\n" << QStringList{QString(2048, QLatin1Char('x'))};
    QTest::newRow("password file of 2048 bytes, a line break and more")
        << int(Passwd) << QByteArray(2048, 'x') + "\ny"
        << QStringList{QString(2048, QLatin1Char('x')) + QLatin1Char(',')};
    QTest::newRow("departments, 4096 bytes without a last comma and a line break")
        << int(Section) << QByteArray(4000, ',') + QByteArray(96, 'a') + "\r\n" << QStringList{QString(96, QLatin1Char('a'))};
    QTest::newRow("departments, 4097 bytes: the cut name dropped")
        << int(Section) << sjis(QStringLiteral("総務,")) + QByteArray(3995, ',') + QByteArray(97, 'a')
        << QStringList{QStringLiteral("総務")};
}

void TestSettings::cutFileKeepsWholeValues()
{
    QFETCH(int, owner);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, shown);
    TestApp app;
    app.WriteFile(fileOf(owner), content);
    app.Start();

    QCOMPARE(shownValues(owner), shown);
    QVERIFY(app.ShownTexts().isEmpty());
    QCOMPARE(app.ReadFile(fileOf(owner)), content);
}

// A settings file of 20 MB: the start reads what fits its limit and leaves
// the file as it is. (What it costs the start is a line of the bench.)
void TestSettings::hugeFileReadUpToItsLimit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("departments") << kDepartments << sjis(QStringLiteral("営業推進第一グループ"));
    QTest::newRow("work period") << kWorkPeriod << QByteArray("15");
    QTest::newRow("password") << kPassword
                              << passwd::HashPassword(QStringLiteral("abc"), QByteArrayLiteral("salt"), 1000).toLatin1();
}

void TestSettings::hugeFileReadUpToItsLimit()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, value);
    TestApp app;
    const QByteArray huge = hugeFile(value);
    app.WriteFile(name, huge);

    app.Start();

    if (name == kDepartments)
        QCOMPARE(FormSection->ListBox1->Count(), 4096 / (value.size() + 1));
    else if (name == kWorkPeriod)
        QCOMPARE(FormSetDay->CellValues(), (QStringList{"15", "15", "15"}));
    else
        QCOMPARE(FormPasswd->SavePassword->Caption(), QString::fromLatin1(huge.left(2048) + ','));
    QVERIFY(app.ShownTexts().isEmpty());
    QCOMPARE(app.ReadFile(name).size(), huge.size());
}

void TestSettings::closeRewritesFile_data()
{
    QTest::addColumn<int>("owner");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("departments unchanged") << int(Section) << QStringLiteral("営業,総務,") << QStringLiteral("営業,総務,");
    // The names go out in the list's order, which the load sorted.
    QTest::newRow("departments in list order") << int(Section) << QStringLiteral("総務,営業,") << QStringLiteral("営業,総務,");
    QTest::newRow("departments none") << int(Section) << QString() << QString();
    // Line breaks a text editor left at the end are not written again.
    QTest::newRow("departments ending in CR LF") << int(Section) << QStringLiteral("営業,総務,\r\n")
                                                 << QStringLiteral("営業,総務,");
    QTest::newRow("work period unchanged") << int(SetDay) << QStringLiteral("5,20,オン,") << QStringLiteral("5,20,オン,");
    QTest::newRow("work period extra value dropped") << int(SetDay) << QStringLiteral("5,20,0,9,") << QStringLiteral("5,20,0,");
    QTest::newRow("work period ending in a line feed") << int(SetDay) << QStringLiteral("5,20,オン,\n")
                                                       << QStringLiteral("5,20,オン,");
    const QString hash = passwd::HashPassword(QStringLiteral("abc"), QByteArrayLiteral("salt"), 1000);
    QTest::newRow("password unchanged") << int(Passwd) << hash + QStringLiteral(",") << hash + QStringLiteral(",");
    QTest::newRow("password leading comma") << int(Passwd) << QStringLiteral(",") + hash << hash + QStringLiteral(",");
    QTest::newRow("password ending in CR LF") << int(Passwd) << hash + QStringLiteral(",\r\n") << hash + QStringLiteral(",");
    QTest::newRow("password none") << int(Passwd) << QStringLiteral(",") << QStringLiteral(",");
}

void TestSettings::closeRewritesFile()
{
    QFETCH(int, owner);
    QFETCH(QString, before);
    QFETCH(QString, after);
    TestApp app;
    app.WriteFile(fileOf(owner), sjis(before));
    app.Start();
    const QStringList values = shownValues(owner);
    const QStringList entries = startFolderEntries(app);

    ownerForm(owner)->Close();

    QCOMPARE(app.ReadFile(fileOf(owner)), sjis(after));
    QCOMPARE(shownValues(owner), values);
    QCOMPARE(startFolderEntries(app), entries);  // no temporary file left behind
    QVERIFY(app.ShownTexts().isEmpty());
}

void TestSettings::closeStoresChangedDepartments()
{
    TestApp app;
    app.WriteFile(kDepartments, sjis(QStringLiteral("総務,営業,")));
    app.Start();
    const QStringList entries = startFolderEntries(app);

    // Inserted at the top the name stays there until the list is refilled.
    FormSection->ListBox1->Insert(0, QStringLiteral("経理"));
    FormSection->ListBox1->Add(QStringLiteral("販売"));
    const QStringList listOrder = FormSection->ListBox1->Items();
    QCOMPARE(listOrder, (QStringList{"経理", "営業", "総務", "販売"}));

    FormSection->Close();

    QCOMPARE(app.ReadFile(kDepartments), sjis(QStringLiteral("経理,営業,総務,販売,")));
    QCOMPARE(FormSection->ListBox1->Items(), (QStringList{"営業", "経理", "総務", "販売"}));
    QCOMPARE(comboItems(), listOrder);
    QCOMPARE(startFolderEntries(app), entries);
}

void TestSettings::closeStoresWorkPeriod()
{
    TestApp app;
    app.Start();
    // A registration leaves the cells set and the tick box disabled.
    FormSetDay->StringGrid1->SetCell(0, 0, QStringLiteral("10"));
    FormSetDay->StringGrid1->SetCell(1, 0, QStringLiteral("9"));
    FormSetDay->StringGrid1->SetCell(2, 0, QStringLiteral("オン"));
    FormSetDay->CheckBox1->setEnabled(false);

    FormSetDay->Close();

    QCOMPARE(app.ReadFile(kWorkPeriod), sjis(QStringLiteral("10,9,オン,")));
    QCOMPARE(FormSetDay->PanelSday->Caption(), QStringLiteral("10"));
    QCOMPARE(FormSetDay->PanelEday->Caption(), QStringLiteral("9"));
    QVERIFY(FormSetDay->CheckBox1->isEnabled());
    QVERIFY(FormSetDay->CheckBox1->isChecked());
}

void TestSettings::storeFailureKeepsOldFile_data()
{
    QTest::addColumn<int>("owner");
    QTest::addColumn<QString>("content");
    QTest::newRow("departments") << int(Section) << QStringLiteral("営業,総務,");
    QTest::newRow("work period") << int(SetDay) << QStringLiteral("5,20,オン,");
    // A password deleted in the window comes back.
    QTest::newRow("password") << int(Passwd) << QStringLiteral("abc,");
}

void TestSettings::storeFailureKeepsOldFile()
{
    QFETCH(int, owner);
    QFETCH(QString, content);
    TestApp app;
    const QString name = fileOf(owner);
    app.WriteFile(name, sjis(content));
    // No write bit at all, so the file stays read-only even for root.
    QVERIFY(QFile::setPermissions(app.FilePath(name), QFileDevice::ReadOwner | QFileDevice::ReadUser
                                                          | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    app.Start();
    const QStringList old = shownValues(owner);
    const QStringList entries = startFolderEntries(app);
    edit(owner);
    QVERIFY(shownValues(owner) != old);
    app.ClearShown();

    ownerForm(owner)->Close();

    QCOMPARE(app.ShownTexts(), QStringList{settings::NotSavedMessage(name)});
    QCOMPARE(app.ReadFile(name), sjis(content));
    QCOMPARE(shownValues(owner), old);
    QCOMPARE(startFolderEntries(app), entries);
}

void TestSettings::storeFailureWithoutFileKeepsTheValues_data()
{
    QTest::addColumn<int>("owner");
    QTest::addColumn<QString>("content");
    QTest::newRow("departments") << int(Section) << QStringLiteral("営業,総務,");
    QTest::newRow("work period") << int(SetDay) << QStringLiteral("5,20,オン,");
    QTest::newRow("password") << int(Passwd) << QStringLiteral("abc,");
}

// The file went away and the folder takes no new one: there is nothing to go
// back to, and the window keeps what it held.
void TestSettings::storeFailureWithoutFileKeepsTheValues()
{
    QFETCH(int, owner);
    QFETCH(QString, content);
    TestApp app;
    const QString name = fileOf(owner);
    app.WriteFile(name, sjis(content));
    app.Start();
    ownerForm(owner)->Show();
    if (owner != Passwd)
        edit(owner);
    const QStringList held = owner == SetDay ? FormSetDay->CellValues() : shownValues(owner);
    QVERIFY(QFile::remove(app.FilePath(name)));
    // Root writes into any folder; a folder that is gone takes no file from anyone.
    const QString away = app.StartDir() + QStringLiteral("-away");
    QVERIFY(QDir().rename(app.StartDir(), away));
    app.ClearShown();

    ownerForm(owner)->Close();
    QVERIFY(QDir().rename(away, app.StartDir()));

    QCOMPARE(app.ShownTexts(), QStringList{settings::NotSavedMessage(name)});
    if (owner == Passwd) {
        // Still registered (now held as its hash), and the lock stays on.
        QVERIFY(passwd::Matches(QStringLiteral("abc"), FormPasswd->SavePassword->Caption()));
        QCOMPARE(int(FormPwdBreak->Locked), 1);
    } else if (owner == SetDay) {
        QCOMPARE(FormSetDay->CellValues(), held);
        QCOMPARE(FormSetDay->PanelSday->Caption(), QStringLiteral("7"));
    } else {
        // The master form offers what the list holds, as after every close.
        QCOMPARE(shownValues(owner), held);
        QCOMPARE(comboItems(), held);
    }
}

// A full disk: the store's write is cut short by the file system itself (a
// file size limit in a child process), after some bytes or before the first.
void TestSettings::storeOnFailingWriteKeepsOldFile_data()
{
    QTest::addColumn<int>("owner");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("limit");  // bytes the child's files may hold
    // The new content is "営業,新規,総務," (15 bytes) and "7,20,オン," (10 bytes).
    QTest::newRow("departments, all but the last byte") << int(Section) << QStringLiteral("営業,総務,") << 14;
    QTest::newRow("departments, not one byte") << int(Section) << QStringLiteral("営業,総務,") << 0;
    QTest::newRow("work period, all but the last byte") << int(SetDay) << QStringLiteral("5,20,オン,") << 9;
    // A deleted password is stored as ",": the protection would be gone.
    QTest::newRow("password, not one byte") << int(Passwd) << QStringLiteral("abc,") << 0;
}

void TestSettings::storeOnFailingWriteKeepsOldFile()
{
    QFETCH(int, owner);
    QFETCH(QString, content);
    QFETCH(int, limit);
    TestApp app;
    const QString name = fileOf(owner);
    app.WriteFile(name, sjis(content));
    app.Start();
    const QStringList old = shownValues(owner);
    const QStringList entries = startFolderEntries(app);
    edit(owner);
    QVERIFY(shownValues(owner) != old);
    app.ClearShown();

    const ChildRun run = runWithFileSizeLimit(rlim_t(limit), [owner] {
        ownerForm(owner)->Close();
        return shownValues(owner);
    });

    QCOMPARE(run.exitCode, -1);
    QCOMPARE(run.shown, QStringList{settings::NotSavedMessage(name)});
    QCOMPARE(run.values, old);  // the window went back to what the file holds
    QCOMPARE(app.ReadFile(name), sjis(content));
    QCOMPARE(startFolderEntries(app), entries);  // no temporary left behind
}

// The same at the first start, while a missing file is created: the start
// ends with its message, and the file is not left behind empty.
void TestSettings::creationOnFailingWriteEndsStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("firstContent");
    QTest::newRow("work period") << kWorkPeriod << QByteArray("0,0,0,");
    QTest::newRow("password") << kPassword << QByteArray(",");
}

void TestSettings::creationOnFailingWriteEndsStart()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, firstContent);
    TestApp app;
    app.WriteFile(kDepartments, sjis(QStringLiteral("営業,")));
    for (const QString &other : {kWorkPeriod, kPassword})
        if (other != name)
            app.WriteFile(other, other == kWorkPeriod ? QByteArray("5,20,0,") : QByteArray(","));
    const QStringList entries = startFolderEntries(app);

    const ChildRun run = runWithFileSizeLimit(0, [&app] {
        app.Start();
        return QStringList();
    });

    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.shown, QStringList{QStringLiteral("環境設定時エラー\n\n連絡先：Marlune")});
    QCOMPARE(startFolderEntries(app), entries);

    // The next start creates it as a first start does.
    app.Start();
    QCOMPARE(app.ReadFile(name), firstContent);
}

// A department file as long as its limit: every name, the list in order, the
// master form's choice in the file's order.
void TestSettings::longDepartmentFileReadInOrder()
{
    TestApp app;
    QStringList names;
    QByteArray content;
    // Ten full-width characters (20 bytes) and a comma each, down to the 4,096th byte.
    for (int i = 0; content.size() + 21 <= 4096; ++i) {
        const QString name = QStringLiteral("部署%1").arg(QString::number(195 - i).rightJustified(3, QLatin1Char('0')))
                                 .replace(QLatin1Char('0'), QStringLiteral("０"));
        names << name;
        content += sjis(name + QStringLiteral("部門管理課,"));
    }
    for (QString &n : names)
        n += QStringLiteral("部門管理課");
    content += QByteArray(4096 - content.size(), ',');
    QCOMPARE(content.size(), 4096);
    app.WriteFile(kDepartments, content);
    app.Start();

    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());  // the numbers decide, and they go the same way in every order
    QCOMPARE(FormSection->ListBox1->Items(), sorted);
    QCOMPARE(comboItems(), names);
    QVERIFY(names.first() != sorted.first());
}

// A file of its limit whose last value has no comma is read whole; written
// back, each value with its comma, it would pass the limit and the next start
// would lose the last value. The store leaves it as it is while the owner
// holds its values, and says it saved nothing when they changed.
void TestSettings::storeKeepsAFileAtItsLimit_data()
{
    QTest::addColumn<int>("owner");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("shown");  // shownValues() of the owner, at both starts
    QTest::addColumn<bool>("changed");       // a name added in the window, past the limit

    // 205 names: 204 of 19 bytes with their commas, in descending order, and
    // one of 16 bytes without, which sorts first.
    QStringList names;
    QByteArray content;
    for (int i = 204; i >= 1; --i) {
        names << QStringLiteral("Dept%1").arg(i, 15, 10, QLatin1Char('0'));
        content += names.last().toLatin1() + ',';
    }
    names << QStringLiteral("Dept000000000000");
    content += names.last().toLatin1();
    QCOMPARE(content.size(), 4096);
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    QTest::newRow("departments, 4096 bytes, the last name without its comma") << int(Section) << content << sorted << false;
    QTest::newRow("departments, 4096 bytes, a name added") << int(Section) << content << sorted << true;
    QTest::newRow("work period, 20 bytes, the last value without its comma")
        << int(SetDay) << QByteArray("15,14,00000000000000") << QStringList{"15", "14", "00000000000000", "15", "14"}
        << false;
}

void TestSettings::storeKeepsAFileAtItsLimit()
{
    QFETCH(int, owner);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, shown);
    QFETCH(bool, changed);
    TestApp app;
    const QString name = fileOf(owner);
    app.WriteFile(name, content);
    app.Start();
    QCOMPARE(shownValues(owner), shown);
    const QStringList entries = startFolderEntries(app);
    if (changed)
        edit(owner);
    app.ClearShown();

    ownerForm(owner)->Close();

    QCOMPARE(app.ShownTexts(), changed ? QStringList{settings::NotSavedMessage(name)} : QStringList());
    QCOMPARE(app.ReadFile(name), content);
    QCOMPARE(shownValues(owner), shown);
    QCOMPARE(startFolderEntries(app), entries);

    app.Stop();
    app.Start();
    QCOMPARE(shownValues(owner), shown);
    if (owner == Section)
        QCOMPARE(comboItems().size(), 205);
}

// A folder or a FIFO put at the name while the program runs: the store
// writes nothing, says so, and the program goes on with the window's values.
void TestSettings::storeOntoOtherThanAFile_data()
{
    QTest::addColumn<int>("owner");
    QTest::addColumn<QString>("kind");
    for (const int owner : {int(Section), int(SetDay), int(Passwd)})
        for (const char *kind : {"folder", "FIFO"})
            QTest::addRow("%s, %s", qPrintable(fileOf(owner)), kind) << owner << QString::fromLatin1(kind);
}

void TestSettings::storeOntoOtherThanAFile()
{
    QFETCH(int, owner);
    QFETCH(QString, kind);
    TestApp app;
    const QString name = fileOf(owner);
    app.WriteFile(name, owner == SetDay ? QByteArray("5,20,0,") : sjis(QStringLiteral("abc,")));
    app.Start();
    ownerForm(owner)->Show();
    edit(owner);
    const QStringList held = heldValues(owner);
    QVERIFY(QFile::remove(app.FilePath(name)));
    QVERIFY(putAtName(app.FilePath(name), kind));
    const QStringList entries = startFolderEntries(app);
    app.ClearShown();

    ownerForm(owner)->Close();

    QCOMPARE(app.ShownTexts(), QStringList{settings::NotSavedMessage(name)});
    QVERIFY(stillAtName(app.FilePath(name), kind));
    QCOMPARE(startFolderEntries(app), entries);  // no temporary left behind
    QCOMPARE(heldValues(owner), held);
    QVERIFY(!ownerForm(owner)->Visible());
}

// The store keeps the rule of what a settings file may hold for every
// caller, not only for the window that checks a new name first: a value
// that breaks it (one read from an older file, say, or one holding a comma,
// which the next read would split) writes nothing, says the setting was not
// saved, naming the value so that the user can find it, and names it whole
// on the error output.
void TestSettings::storeRefusesAValueItCannotKeep_data()
{
    QTest::addColumn<int>("owner");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("named");   // on the error output
    QTest::addColumn<QString>("quoted");  // in the box
    QTest::newRow("departments, a tab") << int(Section) << QStringList{"営業", "総\t務"} << QStringLiteral("'総<U+0009>務'")
                                        << QStringLiteral("'総<U+0009>務'");
    QTest::newRow("departments, a line separator")
        << int(Section) << QStringList{"営業\u2028"} << QStringLiteral("'営業<U+2028>'") << QStringLiteral("'営業<U+2028>'");
    QTest::newRow("departments, a character code page 932 lacks")
        << int(Section) << QStringList{"営業", "総務\u00E9"} << QStringLiteral("'総務\u00E9'") << QStringLiteral("'総務\u00E9'");
    QTest::newRow("departments, a comma") << int(Section) << QStringList{"営業", "総,務"} << QStringLiteral("'総,務'")
                                          << QStringLiteral("'総,務'");
    const QString x = QStringLiteral("x"), y = QStringLiteral("y");
    QTest::newRow("departments, a comma in a long name: the box quotes round it")
        << int(Section) << QStringList{x.repeated(30) + QStringLiteral(",") + y.repeated(30)}
        << QStringLiteral("'%1,%2'").arg(x.repeated(30), y.repeated(30))
        << QStringLiteral("'…%1,%2…'").arg(x.repeated(10), y.repeated(29));
    QTest::newRow("work period, a line break") << int(SetDay) << QStringList{"5", "20\n", "オン"}
                                               << QStringLiteral("'20<U+000A>'") << QStringLiteral("'20<U+000A>'");
    QTest::newRow("work period, a comma") << int(SetDay) << QStringList{"5", "2,0", "オン"} << QStringLiteral("'2,0'")
                                          << QStringLiteral("'2,0'");
    QTest::newRow("password, an override") << int(Passwd) << QStringList{"x\u202E"} << QStringLiteral("'x<U+202E>'")
                                           << QStringLiteral("'x<U+202E>'");
}

void TestSettings::storeRefusesAValueItCannotKeep()
{
    QFETCH(int, owner);
    QFETCH(QStringList, values);
    QFETCH(QString, named);
    QFETCH(QString, quoted);
    TestApp app;
    const QString name = fileOf(owner);
    app.WriteFile(name, owner == SetDay ? QByteArray("5,20,0,") : sjis(QStringLiteral("総務,")));
    app.Start();
    const QByteArray old = app.ReadFile(name);
    const QStringList entries = startFolderEntries(app);
    const settings::SettingsFileDef setting = owner == Section ? settings::DepartmentFile()
                                              : owner == SetDay ? settings::WorkPeriodFile()
                                                                : settings::PasswordFile();
    app.ClearShown();

    const ChildRun run = runInChild([&] { return settings::Store(app.StartDir(), setting, values); });

    QCOMPARE(run.exitCode, -1);
    QCOMPARE(run.shown, QStringList{kValueNotSaved.arg(name, quoted)});
    QCOMPARE(run.values, settings::SplitValues(ui::FromCp932(old)));  // what the file still holds
    QVERIFY2(run.errors.contains(named), qPrintable(run.errors));
    QCOMPARE(app.ReadFile(name), old);
    QCOMPARE(startFolderEntries(app), entries);
}

// Only line breaks at the file's very end are dropped: one before a value
// stays in it, and the store refuses it, naming it, until it is removed.
void TestSettings::lineBreakInsideAFileStaysInItsValue()
{
    TestApp app;
    const QByteArray content = sjis(QStringLiteral("営業,\r\n総務,\r\n"));
    app.WriteFile(kDepartments, content);
    app.Start();
    QCOMPARE(FormSection->ListBox1->Items(), (QStringList{"\r\n総務", "営業"}));
    app.ClearShown();

    FormSection->Close();

    QCOMPARE(app.ShownTexts(), QStringList{kValueNotSaved.arg(kDepartments, QStringLiteral("'<U+000D><U+000A>総務'"))});
    QCOMPARE(app.ReadFile(kDepartments), content);
}

// The backup's check of a settings file's copy: what the store writes, and
// the line breaks a text editor leaves at the end.
void TestSettings::formatProblem_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    QTest::newRow("as written") << sjis(QStringLiteral("営業,総務,")) << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("CR LF at the end") << sjis(QStringLiteral("営業,総務,\r\n")) << QString();
    QTest::newRow("line feeds at the end") << QByteArray("5,20,0,\n\n") << QString();
    QTest::newRow("a carriage return at the end") << QByteArray(",\r") << QString();
    QTest::newRow("line breaks only") << QByteArray("\r\n") << QString();
    QTest::newRow("a line break inside") << QByteArray("a,\r\nb,") << QStringLiteral("control character 0x0d");
    QTest::newRow("a tab before the line break") << QByteArray("a,\t\r\n") << QStringLiteral("control character 0x09");
    QTest::newRow("cut short") << QByteArray("a,b") << QStringLiteral("the last value has no comma");
    QTest::newRow("cut short, then a line break") << QByteArray("a,b\r\n") << QStringLiteral("the last value has no comma");
    QTest::newRow("not code page 932") << QByteArray("\x81,") << QStringLiteral("not code page 932 text");
}

void TestSettings::formatProblem()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    QCOMPARE(settings::FormatProblem(bytes), problem);
}

void TestSettings::unreadableFileEndsStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");            // what is at the name (see putAtName)
    QTest::addColumn<QStringList>("notCreated");  // owners created later never get to their files
    const QList<std::pair<QString, QStringList>> owners{{kDepartments, {kWorkPeriod, kPassword}},
                                                        {kWorkPeriod, {kPassword}},
                                                        {kPassword, {}}};
    for (const auto &[name, notCreated] : owners)
        for (const char *kind : {"folder", "FIFO"})
            QTest::addRow("%s, %s", qPrintable(name), kind) << name << QString::fromLatin1(kind) << notCreated;
    QTest::newRow("kovsystem03.kov, link to a FIFO") << kPassword << QStringLiteral("link to a FIFO") << QStringList();
}

// Nothing but a regular file (or a link to one) is read: the start ends with
// the open failure and leaves whatever is at the name. A FIFO would otherwise
// hold the start for good, waiting for a writer.
void TestSettings::unreadableFileEndsStart()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QStringList, notCreated);
    TestApp app;
    QVERIFY(putAtName(app.FilePath(name), kind));

    const ChildRun run = runInChild([&app] {
        app.Start();
        return QStringList();
    });

    QCOMPARE(run.exitCode, 1);
    QVERIFY(!run.shown.isEmpty());
    QCOMPARE(run.shown.last(), QStringLiteral("既存KOV環境設定OPEN失敗・・・"));
    QVERIFY2(run.errors.contains(QStringLiteral("既存KOV環境設定OPEN失敗・・・: not a regular file\n")),
             qPrintable(run.errors));
    QVERIFY(stillAtName(app.FilePath(name), kind));
    for (const QString &later : notCreated)
        QVERIFY2(!QFileInfo::exists(app.FilePath(later)), qPrintable(later));
}

void TestSettings::passwordSurvivesRestart_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("password");
    // A password held in clear text is stored as its hash.
    QTest::newRow("registered") << QByteArray(",") << QStringLiteral("secret") << QStringLiteral("secret");
    QTest::newRow("deleted") << QByteArray("old,") << QString() << QString();
    QTest::newRow("kept hash") << QByteArray(",")
                               << passwd::HashPassword(QStringLiteral("kept"), QByteArrayLiteral("salt"), 1000)
                               << QStringLiteral("kept");
}

void TestSettings::passwordSurvivesRestart()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, caption);
    QFETCH(QString, password);
    TestApp app;
    app.WriteFile(kPassword, before);
    app.Start();
    FormPasswd->SavePassword->SetCaption(caption);
    FormPasswd->Close();
    const QByteArray stored = app.ReadFile(kPassword);
    if (password.isEmpty()) {
        QCOMPARE(stored, QByteArray(","));
    } else {
        QVERIFY(stored.startsWith("pbkdf2-sha256$") && stored.endsWith(","));
        QVERIFY(!stored.contains(password.toLatin1()));
    }
    const QString afterClose = FormPasswd->SavePassword->Caption();
    QCOMPARE(afterClose, QString::fromLatin1(stored.chopped(1)));

    app.Stop();
    app.Start();
    QCOMPARE(FormPasswd->SavePassword->Caption(), afterClose);
    QCOMPARE(passwd::Matches(password, afterClose), !password.isEmpty());
}

TEST_MAIN(TestSettings)
#include "tst_settings.moc"
