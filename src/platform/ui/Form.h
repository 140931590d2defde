#pragma once
// Base of every window of the program: the create/show/hide/close hooks the
// windows are written against, the caption, and the frame styles they use.
#include <QColor>
#include <QPointer>
#include <QWidget>

namespace ui {

// Colours written as 0x00BBGGRR (blue, green, red bytes).
QColor BgrColor(quint32 bgr);
// The text colour of an edit or memo (the text role of its palette).
void SetTextColor(QWidget *edit, const QColor &color);
QColor TextColor(const QWidget *edit);

class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget *parent = nullptr);

    // Runs once after construction, in the order the objects are created.
    virtual void FormCreate() {}

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &c) { setWindowTitle(c); }

    // Shows the window in front with the keyboard. When it is hidden while
    // it still has the keyboard, the keyboard goes back to the window that
    // had it before (if that one is still shown), so that a print or any
    // window shown for a moment leaves its caller usable. A window that shows
    // beside the one at work (Qt::WA_ShowWithoutActivating: a progress
    // window, a list to look at) comes in front and leaves it the keyboard.
    // A window that must be seen before the work that follows its show (the
    // progress window) does more here.
    virtual void Show();
    virtual void Hide() { hide(); }
    // Hides the window once the window shown next (by the show under way, or
    // by the same handler) is drawn on the screen, and at the latest when the
    // handler gives the event loop back: a progress window leaves no empty
    // screen while the window system puts up the window it stood for. A
    // message box, a modal window or another show of the window hides it
    // first.
    void HideOnceShown();
    // Hides at once every window waiting for a show to end.
    static void HideWaitingWindows();
    void setVisible(bool visible) override;

    // The main window, set once when it is created; windows go back to it
    // through here and never include it. A window made without one (alone in
    // a test) has nothing to go back to.
    static void SetMainForm(TForm *main);
    static TForm *MainForm();
    // Shows the main window; its show reconnects when a recovery cleared the connection.
    static void ShowMainForm();
    // The window that has the keyboard, as far as the program has given it
    // (a show) or been told (the user's click); null when none is shown.
    static QWidget *KeyboardWindow();
    // Gives the keyboard back to w when it is still shown (after a dialog).
    static void ReturnKeyboardTo(QWidget *w);
    // A function window's way back: hides itself and shows the main window.
    void BackToMain();
    void Close() { close(); }
    bool Visible() const { return isVisible(); }

    // Shows the window modally and returns when it closes.
    int ShowModal();
    void SetModalResult(int r) { modalResult_ = r; }
    int ModalResult() const { return modalResult_; }

    void SetClientSize(int w, int h);
    void CenterOnDesktop();
    void SetStayOnTop(bool on);
    void SetToolWindow();
    void SetBorderless();
    // The window belongs to owner: the window system keeps it above owner
    // while both are shown (also after a click on owner), and not above the
    // windows of other programs. Set before the window is first shown.
    void SetOwner(QWidget *owner);
    // A dialog border: the client size fixed, a close box and no minimise or
    // maximise box. A caption wider than the title bar of that size has room
    // for widens the window as far as the caption needs, and a shorter one
    // gives it its own width back; the height stays.
    void SetDialogBorder(int w, int h);
    // The room a title bar takes beside its caption: the window menu and
    // three boxes, since some window managers (openbox) draw the minimise and
    // maximise boxes whatever the window asks.
    static constexpr int TitleBarRoom = 112;
    void SetColor(const QColor &c);

signals:
    void shown();
    void hidden();
    void closed();

protected:
    virtual void FormShow() {}
    virtual void FormHide() {}
    // Runs when the window is closed (close box or Close()); the window hides afterwards.
    virtual void FormClose() {}

    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void FitTitle();
    void showNow();

    int modalResult_ = 0;
    bool inClose_ = false;
    // Hidden by its own show handler; the show in progress leaves it unmapped.
    bool keptOffScreen_ = false;
    // The width a dialog border fixed; 0 for a window of any size.
    int dialogWidth_ = 0;
    // The window that had the keyboard when this one was shown.
    QPointer<QWidget> returnTo_;
};

}  // namespace ui
