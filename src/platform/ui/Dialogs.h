#pragma once
// Every message box, typed dialog and input query of the program goes through
// this service. The program shows real Qt dialogs; a test switches the service
// to test mode, queues answers, and reads back what was shown, in order.
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class QInputDialog;

namespace ui {

enum class MsgType { Warning, Error, Information, Confirmation, Custom };

// Button sets and results, as the windows ask for them.
enum Buttons { mbOK = 0x1, mbCancel = 0x2, mbYes = 0x4, mbNo = 0x8 };
enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

struct ShownDialog {
    enum class Kind { Message, Dialog, Input, PrinterSetup, Color, Folder, Font };
    Kind kind;
    MsgType type;
    int buttons;
    QString caption;
    QString text;  // exactly as the caller passed it ("\r\n" kept)
};

class Dialogs {
public:
    static Dialogs &Instance();

    // Plain message box with the application's title and an OK button.
    void ShowMessage(const QString &text);
    // Typed dialog: icon by type, the given buttons; returns the button pressed.
    int MessageDlg(const QString &text, MsgType type, int buttons);
    // The printer setup dialog for the program's printer; true when confirmed.
    bool PrinterSetup();
    // Asks for one line of text; false when cancelled (value unchanged then).
    bool InputQuery(const QString &caption, const QString &prompt, QString &value);
    // The colour dialog, opening on initial; false when cancelled (chosen unchanged then).
    bool ChooseColor(const QColor &initial, QColor &chosen);
    // The font dialog, opening on initial; false when cancelled (chosen unchanged then).
    bool ChooseFont(const QFont &initial, QFont &chosen);
    // Chooses an existing folder, starting in startDir; false when cancelled.
    bool ChooseFolder(const QString &caption, const QString &startDir, QString &folder);

    // Test seam. In test mode the dialogs take queued answers instead of
    // showing. What was shown is recorded only for tests: test mode switches
    // recording on, and leaving test mode (a test answering real dialogs)
    // keeps it; the program itself never records.
    void SetTestMode(bool on);
    bool TestMode() const { return testMode_; }
    bool Recording() const { return recording_; }
    void QueueAnswer(int modalResult);
    void QueueInput(const QString &text, bool accepted = true);
    // Answers of the colour and folder dialogs, in the order they are asked.
    void QueueColor(const QColor &color, bool accepted = true);
    void QueueFolder(const QString &path, bool accepted = true);
    void QueueFont(const QFont &font, bool accepted = true);
    // Queued answers, inputs, colours, folders and fonts no dialog has taken yet.
    int UnusedAnswers() const
    {
        return int(answers_.size() + inputs_.size() + colors_.size() + folders_.size() + fonts_.size());
    }
    const QList<ShownDialog> &Shown() const { return shown_; }
    QStringList ShownTexts() const;
    void ClearShown();

    // Application title used as the caption of plain messages.
    void SetApplicationTitle(const QString &title) { appTitle_ = title; }
    QString ApplicationTitle() const { return appTitle_; }

private:
    Dialogs() = default;
    int NextAnswer(int buttons);
    void Record(ShownDialog::Kind kind, MsgType type, int buttons, const QString &caption, const QString &text);
    bool testMode_ = false;
    bool recording_ = false;
    QList<int> answers_;
    QList<QPair<QString, bool>> inputs_;
    QList<QPair<QColor, bool>> colors_;
    QList<QPair<QString, bool>> folders_;
    QList<QPair<QFont, bool>> fonts_;
    QList<ShownDialog> shown_;
    QString appTitle_;
};

// Short forms used throughout the windows.
inline void ShowMessage(const QString &text) { Dialogs::Instance().ShowMessage(text); }
inline int MessageDlg(const QString &text, MsgType type, int buttons)
{
    return Dialogs::Instance().MessageDlg(text, type, buttons);
}

// "\r\n" and "\n" as written in the program's texts, shown as line breaks.
QString DisplayText(const QString &text);

// The input query's dialog set up with its caption, prompt and value: what is
// asked for is looked for, so the line takes no line break (a value copied
// from a cell comes without its own). InputQueryValue reads the line as the
// dialog leaves it (the dialog's own value follows a change signal that
// reports a paste as pasted).
void SetUpInputQuery(QInputDialog &dialog, const QString &caption, const QString &prompt, const QString &value);
QString InputQueryValue(const QInputDialog &dialog);

}  // namespace ui
