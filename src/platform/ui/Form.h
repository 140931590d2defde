#pragma once
// Base of every window of the program: the create/show/hide/close hooks the
// windows are written against, the caption, and the frame styles they use.
#include <QColor>
#include <QWidget>

namespace ui {

// Colours written as 0x00BBGGRR (blue, green, red bytes).
QColor BgrColor(quint32 bgr);

class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget *parent = nullptr);

    // Runs once after construction, in the order the objects are created.
    virtual void FormCreate() {}

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &c) { setWindowTitle(c); }

    void Show();
    void Hide() { hide(); }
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

private:
    int modalResult_ = 0;
    bool inClose_ = false;
};

}  // namespace ui
