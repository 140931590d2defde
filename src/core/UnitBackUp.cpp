/*
 * Runs the backup tool window, whose three buttons make dated copies of the data files, restore
 * them, or copy them to another folder. Each command first checks the start folder with
 * StartFolderHeld and the files with backup::List. It then does its work through a backup:: call
 * that is given the ProgressShown callback, and ends in ShowFailure or Finish. Refusals and Finish
 * call Close, FormClose calls MainState->ShutDown, and FormHide closes too, so leaving the tool
 * ends the program. A restore stops the database reading before it runs and closes the open tables
 * after it.
 */
#include "core/UnitBackUp.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

#include "core/SettingsFile.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Calendar.h"
#include "core/UnitBar.h"
#include "core/UnitDataModule.h"
#include "core/MainState.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Gauge.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ResizeKit.h"

TFormBackUp *FormBackUp = nullptr;

namespace {

// Templates with %1 or %2 are filled by QString::arg in ShowFailure, mostly with the command's
// refusal text.
const QString kNoLiveFiles = QStringLiteral(
    "▼ 正規使用テーブルファイルが存在しません．．．．．（%1）\r\n\r\n■□□ 開発元にご連絡ください．．．");
const QString kFilesMissing = QStringLiteral("◆ ＜KOV System Files and Used Files＞ バックアップファイルがありません");
const QString kNoRestoreCopies =
    QStringLiteral("▽ リストア用のバックアップファイルが存在しません．．．．．（リストア実行拒否！）");
const QString kSeveralGenerations = QStringLiteral(
    "▼ 日付の異なるバックアップファイルが混在しています．．．．．（%1）\r\n\r\n"
    "■□□ どの日付のファイルが一組か判断できません．使用しない日付のファイルを別のフォルダへ移してから，再度実行してください．．．");
const QString kCopyDamaged = QStringLiteral(
    "▼ バックアップファイル〔%1〕が破損しています．．．．．（%2）\r\n\r\n"
    "■□□ 現在のファイルは変更されていません．");
const QString kPutBackFailed = QStringLiteral(
    "▼ 処理を中断しましたが，一部のファイルを元に戻せませんでした．．．\r\n\r\n%1\r\n\r\n"
    "■□□ 開発元にご連絡ください．．．");
const QString kOldCopiesLeft = QStringLiteral(
    "▼ 古いバックアップファイル〔%1〕を削除できませんでした．．．\r\n\r\n"
    "■□□ 新しいバックアップファイルは作成済です．リストアの前に，古い日付のファイルを削除してください．．．");
// %1 takes the command's own name, バックアップ, リストア or コピー, as each command passes it to Finish.
const QString kClosingNotice = QStringLiteral(
    "■□□ 当該%1実行完了と同時に，本ソフトウェアを一旦終了します．．．\r\n\r\n□■□ 正常終了．．．\r\n\r\n"
    "□□■ 必要に応じて再起動してください．．．");

// The refusal text fills the %1 of the refusal messages, while writeError is shown alone for
// WriteFailed and PutBackFailed.
const TFormBackUp::Command kBackupCommand{QStringLiteral("バックアップ実行拒否！"),
                                          QStringLiteral("▽ バック・アップエラー！")};
const TFormBackUp::Command kRestoreCommand{QStringLiteral("リストア実行拒否！"), QStringLiteral("▽ リストア・エラー！")};
const TFormBackUp::Command kCopyCommand{QStringLiteral("コピー実行拒否！"), QStringLiteral("▽ ファイルコピー・エラー！")};

void errorBox(const QString &text) { ui::MessageDlg(text, ui::MsgType::Error, ui::mbOK); }
void informationBox(const QString &text) { ui::MessageDlg(text, ui::MsgType::Information, ui::mbOK); }
// True only when the user picks OK, so Cancel or closing the box counts as no.
bool okCancelBox(const QString &text, ui::MsgType type)
{
    return ui::MessageDlg(text, type, ui::mbOK | ui::mbCancel) == ui::mrOk;
}

// After a restore the files under the open tables and the settings windows
// are other files: what memory holds of them is dropped, so that nothing on
// the way out writes it back over what was restored.
void letGoOfReplacedFiles()
{
    settings::HoldStores();
    for (db::TTable *t : DataModule1->OpenOrder())
        t->Close();
}

}  // namespace

TFormBackUp::TFormBackUp()
{
    setObjectName(QStringLiteral("FormBackUp"));
    SetCaption(QStringLiteral("Dienvo System Data File Back Up Tool  - Tavrin TypeⅡ- "));
    SetStayOnTop(true);
    SetClientSize(560, 372);

    const ui::TBuilder b(this);
    const QString indent = QStringLiteral("　　　");
    // Each command panel is 484 wide at x 8, with its caption indented by three full-width spaces;
    // tops 8, 58 and 108 put each panel on the same row as its 52-wide button at x 500.
    auto commandPanel = [&](const char *name, const QString &caption, int top) {
        ui::TPanel *p = b.Panel(QString::fromLatin1(name), indent + caption, QRect(8, top, 484, 44),
                                ui::TLook().Align(Qt::AlignLeft | Qt::AlignVCenter));
        p->SetBevel(ui::TPanel::Bevel::Raised);
        return p;
    };
    PanelBackUp = commandPanel("PanelBackUp", QStringLiteral("■ 日付付与バックアップ・データファイル作成保存，リストア用 ⇒"), 8);
    PanelMoveSave =
        commandPanel("PanelMoveSave", QStringLiteral("■ 任意のﾄﾞﾗｲﾌﾞ又は，ﾌｫﾙﾀﾞ選択移動用，コピー移動厳守！ ⇒"), 58);
    PanelRestore =
        commandPanel("PanelRestore", QStringLiteral("■ リストア用，最終保存済バックアップファイルでデータ復元  ⇒"), 108);
    const QSize glyph(28, 28);
    SpeedBtnBackUp = b.GlyphButton(QStringLiteral("SpeedBtnBackUp"), style()->standardIcon(QStyle::SP_DialogSaveButton),
                                   glyph, QRect(500, 8, 52, 44), ui::TLook().Hint(QStringLiteral("バックアップ実行")));
    SpeedBtnMoveSave = b.GlyphButton(QStringLiteral("SpeedBtnMoveSave"), style()->standardIcon(QStyle::SP_DirOpenIcon),
                                     glyph, QRect(500, 58, 52, 44),
                                     ui::TLook().Hint(QStringLiteral("KOV専用フォルダ・オープン")));
    SpeedBtnRestore = b.GlyphButton(QStringLiteral("SpeedBtnRestore"), style()->standardIcon(QStyle::SP_BrowserReload),
                                    glyph, QRect(500, 108, 52, 44), ui::TLook().Hint(QStringLiteral("データ・リストア実行")));
    connect(SpeedBtnBackUp, &QPushButton::clicked, this, &TFormBackUp::SpeedBtnBackUpClick);
    connect(SpeedBtnMoveSave, &QPushButton::clicked, this, &TFormBackUp::SpeedBtnMoveSaveClick);
    connect(SpeedBtnRestore, &QPushButton::clicked, this, &TFormBackUp::SpeedBtnRestoreClick);

    PanelView = b.Panel(QStringLiteral("PanelView"), QString(), QRect(8, 160, 544, 136));
    PanelView->SetBevel(ui::TPanel::Bevel::Lowered);
    // Widgets built through view are placed relative to PanelView, not the form.
    const ui::TBuilder view = b.In(PanelView);
    view.Panel(QStringLiteral("PanelViewCaption"), QStringLiteral("BackUp Files View  ⇒"), QRect(6, 6, 170, 24));
    LabelView = view.Label(QStringLiteral("LabelView"), QStringLiteral("■ 最終ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ表示"), QRect(8, 40, 170, 20));
    LabelNote = view.Label(QStringLiteral("LabelNote"), QStringLiteral("＜注意＞ 同名ﾌｧｲﾙは強制上書"), QRect(8, 64, 170, 20));
    LabelNote->setStyleSheet(QStringLiteral("color: red;"));
    FileListBox1 = new ui::TListBox(PanelView, QStringLiteral("FileListBox1"));
    FileListBox1->setToolTip(QStringLiteral("KOV専用フォルダ内ファイル表示"));
    FileListBox1->setGeometry(184, 6, 354, 124);

    // Holds the live file names that ListFiles sets; it is never shown.
    ListBox1 = new ui::TListBox(this, QStringLiteral("ListBox1"));
    ListBox1->hide();

    PanelMsg = b.Panel(QStringLiteral("PanelMsg"), QString(), QRect(8, 304, 544, 24), ui::TLook().Color(Qt::blue));
    PanelMsg->SetBevel(ui::TPanel::Bevel::Lowered);

    // Both bars stay hidden until StartProgress.
    ProgressBar1 = b.ProgressBar(QStringLiteral("ProgressBar1"), QRect(8, 334, 544, 10));
    ProgressBar1->hide();
    CGauge00 = new ui::TGauge(this, QStringLiteral("CGauge00"), 100);
    CGauge00->SetForeColor(QColor(64, 128, 255));
    CGauge00->SetBackColor(QColor(234, 234, 234));
    CGauge00->setGeometry(8, 348, 544, 18);
    CGauge00->hide();

    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

// ---------------------------------------------------------------------------
// Show, hide, close

void TFormBackUp::ListFiles(const backup::Listing &listing)
{
    ListBox1->SetItems(listing.liveFiles);
    FileListBox1->SetItems(listing.copies);
}

// Backup is always offered, but copy-out and restore are enabled only when the listing found dated
// copies.
void TFormBackUp::FormShow()
{
    const backup::Listing listing = backup::List(MainState->StartDir);
    ListFiles(listing);
    PanelMsg->SetCaption(QString());
    SpeedBtnBackUp->setEnabled(true);
    SpeedBtnMoveSave->setEnabled(listing.HasCopies());
    SpeedBtnRestore->setEnabled(listing.HasCopies());
    FileListBox1->setEnabled(true);
}

// Hiding the tool by any path ends the program, like closing it.
void TFormBackUp::FormHide() { Close(); }

// Reached by the refusals, by Finish and by any hide, since FormHide calls Close; ShutDown then
// ends the program.
void TFormBackUp::FormClose()
{
    Hide();
    MainState->ShutDown();
}

// ---------------------------------------------------------------------------
// Progress

void TFormBackUp::DisableButtons()
{
    // FileListBox1 is left enabled; only Finish disables it.
    for (QPushButton *b : {SpeedBtnBackUp, SpeedBtnMoveSave, SpeedBtnRestore})
        b->setEnabled(false);
}

// The bar starts at 5, not 0, so it shows as started. FormBar is shown and the form repainted now,
// because the command's work holds the event loop.
void TFormBackUp::StartProgress()
{
    ProgressBar1->setValue(5);
    ProgressBar1->show();
    CGauge00->SetProgress(0);
    CGauge00->show();
    FormBar->Show();
    repaint();
}

backup::Progress TFormBackUp::ProgressShown()
{
    // The work does not return to the event loop until it is done: draw now.
    return [this](int percent) {
        // The bar never drops below the starting 5: percent 0 shows 5 and 40 shows 40. The gauge
        // shows the raw percent.
        ProgressBar1->setValue(std::max(5, percent));
        CGauge00->SetProgress(percent);
        ProgressBar1->repaint();
        CGauge00->repaint();
    };
}

// CGauge00 stays visible at its last value; only Finish hides it.
void TFormBackUp::StopProgress()
{
    FormBar->Hide();
    ProgressBar1->setValue(0);
    ProgressBar1->hide();
}

// The bars are filled before the success message, and the gauge is reset and hidden only once that
// message is dismissed. The closing notice follows, and Close then ends the program.
void TFormBackUp::Finish(const QString &success, const QString &closing)
{
    FormBar->Hide();
    ProgressBar1->setValue(100);
    CGauge00->SetProgress(100);
    SpeedBtnBackUp->setEnabled(false);
    FileListBox1->setEnabled(false);
    ui::ShowMessage(success);
    CGauge00->SetProgress(0);
    CGauge00->hide();
    informationBox(closing);
    Close();
}

void TFormBackUp::ShowFailure(const backup::Result &result, const Command &command, const QString &prefix)
{
    // The bars are taken down before any box appears over them.
    StopProgress();
    // The boxes say a file is missing or could not be written: what stood at
    // its name instead is said on the standard error output, as the
    // connection step says it.
    if (result.notAFile)
        qWarning("%s", qPrintable(result.detail));
    using backup::Status;
    // prefix is used only by CopyDamaged, to name the damaged copy; Ok shows nothing.
    switch (result.status) {
    case Status::Ok:
        return;
    // Refused before anything was done: the tool ends.
    case Status::NoLiveFiles:
        // Refusals close the window and with it the program.
        errorBox(kNoLiveFiles.arg(command.refusal));
        Close();
        return;
    case Status::NoCopies:
        errorBox(kNoRestoreCopies);
        Close();
        return;
    case Status::SeveralGenerations:
        errorBox(kSeveralGenerations.arg(command.refusal));
        Close();
        return;
    // Stopped on the way: the window stays, and closing it ends the program.
    case Status::LiveFileMissing:
    case Status::TableCopyMissing:
        errorBox(kFilesMissing);
        return;
    case Status::CopyDamaged:
        errorBox(kCopyDamaged.arg(backup::CopyName(prefix, result.file), command.refusal));
        return;
    case Status::WriteFailed:
        // A failed write shows just the plain message, without an error box.
        ui::ShowMessage(command.writeError);
        return;
    case Status::PutBackFailed:
        ui::ShowMessage(command.writeError);
        errorBox(kPutBackFailed.arg(result.detail));
        return;
    case Status::OldCopiesLeft:
        errorBox(kOldCopiesLeft.arg(result.file));
        return;
    case Status::TargetUnusable:
        errorBox(QStringLiteral("▼ 指定されたフォルダにはコピーできません．．．．．（%1）\r\n\r\n"
                                "■□□ 作業フォルダ以外の，存在するフォルダを選択してください．．．")
                     .arg(command.refusal));
        return;
    }
}

// On failure the buttons are disabled and ShowFailure picks the message from the result's status;
// the prefix is empty because no copy is named yet.
bool TFormBackUp::StartFolderHeld(const Command &command)
{
    const backup::Result held = backup::CheckHeldFolder(MainState->StartDir);
    if (held.ok())
        return true;
    DisableButtons();
    ShowFailure(held, command, QString());
    return false;
}

// ---------------------------------------------------------------------------
// Commands

void TFormBackUp::SpeedBtnBackUpClick()
{
    // Progress is shown before the folder check; ShowFailure's StopProgress takes it down if the
    // check fails.
    DisableButtons();
    StartProgress();
    if (!StartFolderHeld(kBackupCommand))
        return;
    const QString dir = MainState->StartDir;
    const backup::Listing listing = backup::List(dir);
    // With no live files there is nothing to copy, so the tool refuses and ends.
    if (listing.liveFiles.isEmpty()) {
        ShowFailure({backup::Status::NoLiveFiles, {}, {}}, kBackupCommand, QString());
        return;
    }
    // The count question comes only when copies already exist. For example, 14 live files and 12
    // copies ask it, but no copies at all go straight on. Cancel ends the tool.
    if (listing.HasCopies() && listing.copies.size() != listing.liveFiles.size()
        && !okCancelBox(QStringLiteral("▼ 正規使用テーブルファイル数とバックアップファイル数が，一致しません．．．．．\r\n\r\n"
                                       "■□□ このままバック・アップ処理を続けますか？"),
                        ui::MsgType::Error)) {
        StopProgress();
        ui::ShowMessage(QStringLiteral("▽ バックアップ処理を中断しました．．．本ソフトウェアを終了します（正常終了）．\r\n\r\n"
                                       "■□□ 開発元にご連絡ください．．．"));
        Close();
        return;
    }

    // The date comes from the main calendar and also names the new copies through DatePrefix.
    const QDate date = MainState->CCalendar1->Date();
    const backup::Result result = backup::Backup(dir, date, ProgressShown());
    // The list is refreshed whether or not the backup succeeded, so it shows what is now in the
    // folder.
    ListFiles(backup::List(dir));
    // The new copies were made, so the panel still names the last backup before the failure box.
    if (result.status == backup::Status::OldCopiesLeft)
        PanelMsg->SetCaption(backup::LastBackupText(date));
    if (!result.ok()) {
        ShowFailure(result, kBackupCommand, backup::DatePrefix(date));
        return;
    }
    FileListBox1->setCurrentRow(0);
    PanelMsg->SetCaption(backup::LastBackupText(date));
    Finish(QStringLiteral("★ 勤務スケジュール作成支援ソフトウェア,データファイル・バックアップ成功！！\r\n\r\n"
                          "★ KOV Data Files Back Up Success，OK！！"),
           kClosingNotice.arg(QStringLiteral("バックアップ")));
}

void TFormBackUp::SpeedBtnRestoreClick()
{
    // Cancel leaves the window open with its buttons disabled.
    DisableButtons();
    if (!okCancelBox(QStringLiteral("【確認】\r\n\r\n最も最近のバックアップ・データファイルで復元します．"
                                    "それ以降のデータ内容の追加・変更等は欠如しますが，\r\n\r\nよろしいですか？\r\n\r\n"
                                    "▲ 本当によろしいですか？"),
                     ui::MsgType::Information)) {
        ui::ShowMessage(QStringLiteral("▽ データ・リストア実行キャンセル．．．"));
        return;
    }
    if (!StartFolderHeld(kRestoreCommand))
        return;
    const QString dir = MainState->StartDir;
    const backup::Listing listing = backup::List(dir);
    backup::Result refused;
    // Checked in this order, the first match wins: a folder with neither copies nor live files
    // reports NoCopies.
    if (!listing.HasCopies())
        refused.status = backup::Status::NoCopies;
    else if (listing.liveFiles.isEmpty())
        refused.status = backup::Status::NoLiveFiles;
    else if (listing.SeveralGenerations())
        refused.status = backup::Status::SeveralGenerations;
    if (!refused.ok()) {
        ShowFailure(refused, kRestoreCommand, QString());
        return;
    }
    // A copy that the generation's record lists and the folder lacks: refused
    // before anything is asked, so that the count question cannot let it by.
    if (const backup::Result incomplete = backup::CheckRecordedCopies(dir); !incomplete.ok()) {
        // The first generation's prefix names any damaged copy in the message.
        ShowFailure(incomplete, kRestoreCommand, listing.generations.first().prefix);
        return;
    }
    if (listing.copies.size() != listing.liveFiles.size()
        && !okCancelBox(QStringLiteral("▼ 正規使用テーブルファイル数とリストア・ファイル数が，一致しません．．．．．\r\n\r\n"
                                       "■□□ このままリストア処理を続けますか？"),
                        ui::MsgType::Error)) {
        ui::ShowMessage(QStringLiteral("▽ リストア処理を中断しました．．．本ソフトウェアを終了します（正常終了）．\r\n\r\n"
                                       "■□□ 開発元にご連絡ください．．．"));
        Close();
        return;
    }

    // Progress starts only after every question, unlike the backup, which shows it first.
    StartProgress();
    // Nothing goes on reading a file the restore replaces.
    DataModule1->Database1->StopReading();
    const backup::Result result = backup::Restore(dir, ProgressShown());
    // Called before the result is checked, so memory is dropped even after a failed restore that
    // changed some files.
    letGoOfReplacedFiles();
    if (!result.ok()) {
        ShowFailure(result, kRestoreCommand, listing.generations.first().prefix);
        return;
    }
    FileListBox1->setCurrentRow(0);
    Finish(QStringLiteral("★ 勤務スケジュール作成支援ソフトウェア,データファイル・リストア成功！！\r\n\r\n"
                          "★ KOV Data Files Restore Success，OK！！"),
           kClosingNotice.arg(QStringLiteral("リストア")));
}

void TFormBackUp::SpeedBtnMoveSaveClick()
{
    // Buttons are not yet disabled here, so if the user is told to back up first, the window stays
    // usable.
    if (!StartFolderHeld(kCopyCommand))
        return;
    const QString dir = MainState->StartDir;
    const backup::Listing listing = backup::List(dir);
    // Copy-out needs a generation holding the first settings file name; without one the user is
    // told to back up first.
    const bool departmentsCopied =
        std::any_of(listing.generations.cbegin(), listing.generations.cend(), [](const backup::Generation &g) {
            return g.fileNames.contains(backup::SettingsFileNames().first());
        });
    if (!departmentsCopied) {
        informationBox(QStringLiteral(
            "▼ ファイルコピー移動（コピー）実行時，常にリストア用ファイル（日付付与ファイル）を完全保存．\r\n\r\n"
            "最初に， 【日付付与バックアップ・データファイル作成保存】 を実行してください．．．"));
        return;
    }
    DisableButtons();
    if (const backup::Result incomplete = backup::CheckRecordedCopies(dir); !incomplete.ok()) {
        ShowFailure(incomplete, kCopyCommand, listing.generations.first().prefix);
        return;
    }
    QString folder;
    // The folder dialog opens at the home folder; cancelling it ends the tool.
    if (!ui::Dialogs::Instance().ChooseFolder(
            QStringLiteral("バックアップファイル（日付付与ファイル）全てのコピー先フォルダを選択してください"),
            QDir::homePath(), folder)) {
        informationBox(QStringLiteral("▼ 本機能，終了状態移行処置実行．．．．．\r\n\r\n□ 正常終了！"));
        Close();
        return;
    }

    StartProgress();
    const backup::Result result = backup::CopyOut(dir, folder, ProgressShown());
    if (!result.ok()) {
        // The empty-list guard keeps first() from being called when no generations were found.
        ShowFailure(result, kCopyCommand,
                    listing.generations.isEmpty() ? QString() : listing.generations.first().prefix);
        // Another folder may be chosen.
        if (result.status == backup::Status::TargetUnusable)
            SpeedBtnMoveSave->setEnabled(true);
        return;
    }
    Finish(QStringLiteral("★ バックアップファイル（日付付与ファイル）のコピー成功！！\r\n\r\n□ コピー先⇒ ") +
               QDir::toNativeSeparators(folder),
           kClosingNotice.arg(QStringLiteral("コピー")));
}
