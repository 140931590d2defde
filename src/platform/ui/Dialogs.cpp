#include "platform/ui/Dialogs.h"

#include "platform/host/Printer.h"
#include "platform/ui/Form.h"
#include "platform/ui/Typing.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>

namespace ui {

Dialogs &Dialogs::Instance()
{
    static Dialogs instance;
    return instance;
}

namespace {
// The window a dialog belongs to: the active one, or else a visible
// stay-on-top window (a dialog shown from its show must not open behind it).
QWidget *dialogParent()
{
    if (QWidget *w = QApplication::activeWindow())
        return w;
    QWidget *fallback = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::Popup)
            continue;
        if (w->windowFlags() & Qt::WindowStaysOnTopHint)
            return w;
        if (!fallback)
            fallback = w;
    }
    return fallback;
}

// A box of a program with no window of its own in sight (one that stops the
// start) stays on top: another program's stay-on-top window would hide it.
void keepInSight(QMessageBox &box, const QWidget *parent)
{
    if (!parent)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
}

// A dialog takes the keyboard while it is open; when it closes, the window
// that had it before gets it back (the window system may leave it nowhere).
class KeyboardBack {
public:
    KeyboardBack() : window_(TForm::KeyboardWindow()) {}
    ~KeyboardBack() { TForm::ReturnKeyboardTo(window_); }
    KeyboardBack(const KeyboardBack &) = delete;
    KeyboardBack &operator=(const KeyboardBack &) = delete;

private:
    QPointer<QWidget> window_;
};

// A message box at least as wide as its title needs, so that a short text
// does not make a box whose title bar cuts its own caption.
void fitTitle(QMessageBox &box)
{
    QFont titleFont = box.font();
    titleFont.setBold(true);
    // Room for the window menu and the close box beside the caption.
    const int wanted = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 120;
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    grid->addItem(new QSpacerItem(qMax(wanted, 240), 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(),
                  0, 1, grid->columnCount());
}

// A queued test answer; an unanswered dialog counts as cancelled.
template <typename T>
bool takeQueued(QList<QPair<T, bool>> &queue, T &value)
{
    if (queue.isEmpty())
        return false;
    const auto answer = queue.takeFirst();
    if (answer.second)
        value = answer.first;
    return answer.second;
}
}  // namespace

QString DisplayText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

void Dialogs::SetTestMode(bool on)
{
    testMode_ = on;
    if (on)
        recording_ = true;
    answers_.clear();
    inputs_.clear();
    colors_.clear();
    folders_.clear();
    fonts_.clear();
    shown_.clear();
}

void Dialogs::QueueAnswer(int modalResult) { answers_.append(modalResult); }

void Dialogs::QueueInput(const QString &text, bool accepted) { inputs_.append({text, accepted}); }

void Dialogs::QueueColor(const QColor &color, bool accepted) { colors_.append({color, accepted}); }

void Dialogs::QueueFolder(const QString &path, bool accepted) { folders_.append({path, accepted}); }

void Dialogs::QueueFont(const QFont &font, bool accepted) { fonts_.append({font, accepted}); }

QStringList Dialogs::ShownTexts() const
{
    QStringList out;
    // The texts the user read; the printer, colour, folder and font dialogs have none of their own.
    for (const ShownDialog &d : shown_)
        if (d.kind == ShownDialog::Kind::Message || d.kind == ShownDialog::Kind::Dialog
            || d.kind == ShownDialog::Kind::Input)
            out << d.text;
    return out;
}

void Dialogs::ClearShown() { shown_.clear(); }

void Dialogs::Record(ShownDialog::Kind kind, MsgType type, int buttons, const QString &caption, const QString &text)
{
    // Nothing waiting to be hidden stays in front of the box.
    TForm::HideWaitingWindows();
    // The running program keeps no list of what it showed.
    if (recording_)
        shown_.append({kind, type, buttons, caption, text});
}

int Dialogs::NextAnswer(int buttons)
{
    if (!answers_.isEmpty())
        return answers_.takeFirst();
    // Unanswered: the default button, as Enter would choose it.
    if (buttons & mbOK)
        return mrOk;
    if (buttons & mbYes)
        return mrYes;
    if (buttons & mbNo)
        return mrNo;
    return mrCancel;
}

void Dialogs::ShowMessage(const QString &text)
{
    Record(ShownDialog::Kind::Message, MsgType::Custom, mbOK, appTitle_, text);
    if (testMode_) {
        if (!answers_.isEmpty())
            answers_.removeFirst();
        return;
    }
    const KeyboardBack back;
    QWidget *parent = dialogParent();
    QMessageBox box(QMessageBox::NoIcon, appTitle_, DisplayText(text), QMessageBox::Ok, parent);
    keepInSight(box, parent);
    fitTitle(box);
    box.exec();
}

int Dialogs::MessageDlg(const QString &text, MsgType type, int buttons)
{
    static const char *const captions[] = {"警告", "エラー", "情報", "確認", ""};
    const QString caption = type == MsgType::Custom ? appTitle_ : QString::fromUtf8(captions[int(type)]);
    Record(ShownDialog::Kind::Dialog, type, buttons, caption, text);
    if (testMode_)
        return NextAnswer(buttons);

    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (type) {
    case MsgType::Warning:
        icon = QMessageBox::Warning;
        break;
    case MsgType::Error:
        icon = QMessageBox::Critical;
        break;
    case MsgType::Information:
        icon = QMessageBox::Information;
        break;
    case MsgType::Confirmation:
        icon = QMessageBox::Question;
        break;
    case MsgType::Custom:
        break;
    }
    const KeyboardBack back;
    QWidget *parent = dialogParent();
    QMessageBox box(icon, caption, DisplayText(text), QMessageBox::NoButton, parent);
    keepInSight(box, parent);
    struct Map {
        int flag;
        QMessageBox::StandardButton std;
        int result;
        const char *label;
    };
    static const Map maps[] = {{mbYes, QMessageBox::Yes, mrYes, "はい(&Y)"},
                               {mbNo, QMessageBox::No, mrNo, "いいえ(&N)"},
                               {mbOK, QMessageBox::Ok, mrOk, "OK"},
                               {mbCancel, QMessageBox::Cancel, mrCancel, "キャンセル"}};
    for (const Map &m : maps)
        if (buttons & m.flag)
            box.addButton(m.std)->setText(QString::fromUtf8(m.label));
    if (buttons == 0)
        box.addButton(QMessageBox::Ok);
    fitTitle(box);
    box.exec();
    const auto *clicked = box.clickedButton();
    for (const Map &m : maps)
        if (clicked && clicked == box.button(m.std))
            return m.result;
    return (buttons & mbCancel) ? mrCancel : (buttons & mbNo) ? mrNo : mrOk;
}

bool Dialogs::PrinterSetup()
{
    Record(ShownDialog::Kind::PrinterSetup, MsgType::Custom, mbOK | mbCancel, QString(), QString());
    if (testMode_)
        return NextAnswer(mbOK | mbCancel) == mrOk;
    const KeyboardBack back;
    QPrintDialog dialog(host::AppPrinter(), dialogParent());
    dialog.setWindowTitle(QStringLiteral("プリンタの設定"));
    // The dialog only chooses the printer: its confirm button prints nothing.
    for (QDialogButtonBox *buttons : dialog.findChildren<QDialogButtonBox *>())
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    return dialog.exec() == QDialog::Accepted;
}

bool Dialogs::InputQuery(const QString &caption, const QString &prompt, QString &value)
{
    Record(ShownDialog::Kind::Input, MsgType::Custom, mbOK | mbCancel, caption, prompt);
    if (testMode_)
        return takeQueued(inputs_, value);
    const KeyboardBack back;
    QInputDialog dialog(dialogParent());
    SetUpInputQuery(dialog, caption, prompt, value);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = InputQueryValue(dialog);
    return true;
}

void SetUpInputQuery(QInputDialog &dialog, const QString &caption, const QString &prompt, const QString &value)
{
    dialog.setWindowTitle(caption);
    dialog.setLabelText(DisplayText(prompt));
    dialog.setTextValue(value);
    if (auto *edit = dialog.findChild<QLineEdit *>())
        DropLineBreaks(edit);
}

QString InputQueryValue(const QInputDialog &dialog)
{
    const auto *edit = dialog.findChild<QLineEdit *>();
    return edit ? edit->text() : dialog.textValue();
}

bool Dialogs::ChooseColor(const QColor &initial, QColor &chosen)
{
    Record(ShownDialog::Kind::Color, MsgType::Custom, mbOK | mbCancel, QString(), initial.name());
    if (testMode_)
        return takeQueued(colors_, chosen);
    const KeyboardBack back;
    const QColor c = QColorDialog::getColor(initial, dialogParent());
    if (!c.isValid())
        return false;
    chosen = c;
    return true;
}

bool Dialogs::ChooseFont(const QFont &initial, QFont &chosen)
{
    Record(ShownDialog::Kind::Font, MsgType::Custom, mbOK | mbCancel, QString(), initial.family());
    if (testMode_)
        return takeQueued(fonts_, chosen);
    const KeyboardBack back;
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial, dialogParent());
    if (ok)
        chosen = f;
    return ok;
}

bool Dialogs::ChooseFolder(const QString &caption, const QString &startDir, QString &folder)
{
    Record(ShownDialog::Kind::Folder, MsgType::Custom, mbOK | mbCancel, caption, startDir);
    if (testMode_)
        return takeQueued(folders_, folder);
    const KeyboardBack back;
    QFileDialog dialog(dialogParent(), caption, startDir);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("場所："));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("フォルダ："));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("種類："));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("選択"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("キャンセル"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    folder = dialog.selectedFiles().first();
    return true;
}

}  // namespace ui
