#include "core/StartRecovery.h"

#include <cstdio>

#include "core/BackupFiles.h"
#include "core/SettingsFile.h"
#include "platform/ui/Dialogs.h"

namespace core {

QString InterruptedFileWorkMessage(const QString &detail)
{
    return QStringLiteral("▼ 中断されたバックアップ又はリストアの後始末ができませんでした．．．（起動中止）\r\n\r\n%1\r\n\r\n"
                          "■□□ 開発元にご連絡ください．．．")
        .arg(detail);
}

void FinishInterruptedFileWork(const QString &startDir)
{
    const backup::Result result = backup::FinishInterrupted(startDir);
    // An older generation that could not be removed leaves the data whole;
    // the next backup removes it.
    if (result.ok() || result.status == backup::Status::OldCopiesLeft)
        return;
    const QString text = InterruptedFileWorkMessage(result.detail);
    ui::MessageDlg(text, ui::MsgType::Error, ui::mbOK);
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
    settings::ExitProcess(1);
}

}  // namespace core
