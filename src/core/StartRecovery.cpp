#include "core/StartRecovery.h"

#include <QStringList>
#include <cstdio>

#include "core/BackupFiles.h"
#include "core/FolderLock.h"
#include "core/SettingsFile.h"
#include "platform/ui/Dialogs.h"

namespace core {

namespace {

TFolderLock &startFolderLock()
{
    static TFolderLock lock(TFolderLock::Role::DataFolder);
    return lock;
}

void toStderr(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
}

// Told in a box and on the standard error stream, then the process ends.
// What the user can do is told on the stream after the box's text.
void stopStart(const QString &text, const QString &whatToDo = QString())
{
    ui::MessageDlg(text, ui::MsgType::Error, ui::mbOK);
    toStderr(text);
    if (!whatToDo.isEmpty())
        toStderr(whatToDo);
    settings::ExitProcess(1);
}

// What the user can do when the start cannot finish, told on the standard
// error stream after the message: the undo trusts a set-aside file only in
// the folder where it was set aside, or in a copy that kept its time (a
// rollback journal set aside has no time noted).
QString InterruptedFileWorkAdvice()
{
    return QStringLiteral(
        "what to do, when this folder was copied after a backup or restore stopped: start the program on the folder "
        "where it stopped; a copy serves only when it kept the files' times (cp -a), and not when a table's "
        "rollback journal (*.db-journal.old) was set aside");
}

}  // namespace

QString FolderInUseMessage()
{
    return QStringLiteral("▼ このデータフォルダでは既に本ソフトウェアが実行中です．．．（起動中止）");
}

void OpenStartFolder(const QString &startDir)
{
    TFolderLock &lock = startFolderLock();
    switch (lock.Take(startDir)) {
    case TFolderLock::Outcome::Held:
        break;
    case TFolderLock::Outcome::Busy:
        stopStart(FolderInUseMessage());
        return;
    case TFolderLock::Outcome::Failed:
        toStderr(QStringLiteral("%1: the folder cannot be locked (%2); started without the lock")
                     .arg(startDir, lock.Error()));
        break;
    }
    FinishInterruptedFileWork(startDir);
}

void CloseStartFolder() { startFolderLock().Release(); }

QString InterruptedFileWorkMessage(const QString &detail)
{
    return QStringLiteral("▼ 中断されたバックアップ又はリストアの後始末ができませんでした．．．（起動中止）\r\n\r\n%1\r\n\r\n"
                          "■□□ 開発元にご連絡ください．．．")
        .arg(detail);
}

void FinishInterruptedFileWork(const QString &startDir)
{
    QStringList unfinished;
    const backup::Result result = backup::FinishInterrupted(startDir, &unfinished);
    // A manual copy's folder out of reach keeps its note; the next start or
    // the next copy into it finishes it.
    for (const QString &target : unfinished)
        toStderr(QStringLiteral("%1: a manual copy into this folder is not finished yet").arg(target));
    // An older generation that could not be removed leaves the data whole;
    // the next backup removes it.
    if (result.ok() || result.status == backup::Status::OldCopiesLeft)
        return;
    stopStart(InterruptedFileWorkMessage(result.detail), InterruptedFileWorkAdvice());
}

}  // namespace core
