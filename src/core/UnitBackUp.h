#pragma once
// The data file backup tool: dated copies of the fourteen data files made,
// restored or copied to another folder. Every ending of the tool ends the
// program, so that the next start reads the files afresh.
#include <QString>

#include "core/BackupFiles.h"
#include "platform/ui/Form.h"

class QLabel;
class QProgressBar;
class QPushButton;
namespace ui {
class TGauge;
class TListBox;
class TPanel;
}

class TFormBackUp : public ui::TForm {
    Q_OBJECT
public:
    TFormBackUp();

    ui::TListBox *ListBox1;     // the live data files found at show (not shown)
    ui::TListBox *FileListBox1;  // the dated copies in the start folder
    ui::TPanel *PanelBackUp;
    ui::TPanel *PanelMoveSave;
    ui::TPanel *PanelRestore;
    ui::TPanel *PanelView;
    QLabel *LabelView;
    QLabel *LabelNote;
    QPushButton *SpeedBtnBackUp;
    QPushButton *SpeedBtnMoveSave;
    QPushButton *SpeedBtnRestore;
    ui::TPanel *PanelMsg;
    QProgressBar *ProgressBar1;
    ui::TGauge *CGauge00;

    // What a command calls itself in its messages.
    struct Command {
        QString refusal;     // "（…実行拒否！）"
        QString writeError;  // the plain message of a failed write
    };

    void SpeedBtnBackUpClick();
    void SpeedBtnRestoreClick();
    void SpeedBtnMoveSaveClick();

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose() override;

private:
    void ListFiles(const backup::Listing &listing);
    void DisableButtons();
    void StartProgress();
    backup::Progress ProgressShown();
    void StopProgress();
    // The last steps of a command that succeeded: full bars, the success
    // message, the closing notice, and the program ends.
    void Finish(const QString &success, const QString &closing);
    // Tells what went wrong; a refusal before anything was done closes the
    // window, a failure on the way leaves it open with its buttons disabled.
    void ShowFailure(const backup::Result &result, const Command &command, const QString &prefix);
    // A command's first step: the start folder, renamed while the program
    // runs with another folder put at its path, is neither read nor written;
    // the command fails with its write error. False then.
    bool StartFolderHeld(const Command &command);
};

extern TFormBackUp *FormBackUp;
