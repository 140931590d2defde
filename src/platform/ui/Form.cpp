#include "platform/ui/Form.h"

#include "platform/ui/OnScreen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>

#include <utility>

namespace ui {

QColor BgrColor(quint32 bgr)
{
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

void SetTextColor(QWidget *edit, const QColor &color)
{
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Text, color);
    edit->setPalette(pal);
}

QColor TextColor(const QWidget *edit) { return edit->palette().color(QPalette::Text); }

TForm::TForm(QWidget *parent) : QWidget(parent, Qt::Window) {}

namespace {
QPointer<TForm> &mainForm()
{
    static QPointer<TForm> form;
    return form;
}

// The window last given the keyboard. A show asks the window system for it
// and the answer comes later, so the show's request counts at once; a click
// of the user's counts when the window system reports it.
QPointer<QWidget> &keyboardWindow()
{
    static QPointer<QWidget> window;
    return window;
}

bool offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

// The shows under way, one inside another, and the windows to hide once the
// outermost has put its window on the screen.
struct ShowsUnderWay {
    int depth = 0;
    QList<QPointer<QWidget>> toHide;
};
ShowsUnderWay &showsUnderWay()
{
    static ShowsUnderWay shows;
    return shows;
}

// A window that shows something beside the one the user works in (progress,
// a list to look at) comes to the front and leaves the keyboard with keeper.
// Asked for the keyboard, the window system would hand it over only once it
// has mapped the window, for a progress window often after it has gone again,
// and then leave the keyboard nowhere.
void showBeside(QWidget *w, QWidget *keeper)
{
    // Qt hands the attribute to the window system when it makes the native
    // window; one made before the attribute was set is told here.
    if (QWindow *handle = w->windowHandle())
        handle->setProperty("_q_showWithoutActivating", true);
    w->show();
    if (!offscreen())
        w->raise();
    else if (keeper)
        // The test platform gives every window it shows the keyboard.
        keeper->activateWindow();
}
}  // namespace

QWidget *TForm::KeyboardWindow()
{
    QWidget *w = keyboardWindow();
    if (w && w->isVisible())
        return w;
    w = QApplication::activeWindow();
    return w && w->isVisible() ? w : nullptr;
}

void TForm::ReturnKeyboardTo(QWidget *w)
{
    if (!w || !w->isVisible())
        return;
    keyboardWindow() = w;
    w->activateWindow();
}

void TForm::SetMainForm(TForm *main) { mainForm() = main; }
TForm *TForm::MainForm() { return mainForm(); }

void TForm::ShowMainForm()
{
    if (TForm *main = mainForm())
        main->Show();
}

void TForm::BackToMain()
{
    Hide();
    ShowMainForm();
}

void TForm::HideOnceShown()
{
    ShowsUnderWay &shows = showsUnderWay();
    if (shows.toHide.contains(this))
        return;
    shows.toHide.append(this);
    // Outside a show, the window the bar stood for is most often shown next
    // by the same handler; where none is, the bar goes as soon as the
    // handler gives the event loop back.
    if (shows.depth == 0)
        QMetaObject::invokeMethod(qApp, &TForm::HideWaitingWindows, Qt::QueuedConnection);
}

void TForm::HideWaitingWindows()
{
    const QList<QPointer<QWidget>> waiting = std::exchange(showsUnderWay().toHide, {});
    for (const QPointer<QWidget> &w : waiting)
        if (w)
            w->hide();
}

void TForm::Show()
{
    ShowsUnderWay &shows = showsUnderWay();
    // Shown again while it waits to be hidden: hidden first, so that its show
    // runs as any show does.
    if (shows.toHide.removeAll(this) > 0)
        hide();
    ++shows.depth;
    // Also when a handler of the show throws: nothing stays waiting.
    const auto ended = qScopeGuard([&shows] {
        if (--shows.depth == 0)
            HideWaitingWindows();
    });
    showNow();
    if (shows.depth == 1 && !shows.toHide.isEmpty()) {
        QWidget *front = isVisible() ? static_cast<QWidget *>(this) : mainForm().data();
        if (front && front->isVisible())
            PaintOnScreen(front);
    }
}

void TForm::showNow()
{
    QWidget *before = KeyboardWindow();
    if (before && before != this)
        returnTo_ = before;
    if (testAttribute(Qt::WA_ShowWithoutActivating)) {
        showBeside(this, before);
        return;
    }
    show();
    // The offscreen platform used by the tests has no window stacking; it
    // gives a window the keyboard when it first shows it.
    if (!offscreen()) {
        raise();
        activateWindow();
    }
    keyboardWindow() = this;
}

int TForm::ShowModal()
{
    modalResult_ = 0;
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &TForm::hidden, &loop, &QEventLoop::quit);
    Show();
    HideWaitingWindows();
    if (isVisible())
        loop.exec();
    setWindowModality(Qt::NonModal);
    return modalResult_;
}

void TForm::SetClientSize(int w, int h)
{
    resize(w, h);
}

void TForm::CenterOnDesktop()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void TForm::SetStayOnTop(bool on)
{
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
}

void TForm::SetToolWindow()
{
    setWindowFlag(Qt::Tool, true);
}

void TForm::SetBorderless()
{
    setWindowFlag(Qt::FramelessWindowHint, true);
}

void TForm::SetOwner(QWidget *owner)
{
    if (!owner)
        return;
    // The window system keeps a dialog above the window it is transient
    // for; a plain window it would let sink behind it.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    owner->window()->winId();
    winId();
    windowHandle()->setTransientParent(owner->window()->windowHandle());
}

void TForm::SetDialogBorder(int w, int h)
{
    dialogWidth_ = w;
    SetClientSize(w, h);
    setFixedSize(w, h);
    FitTitle();
    setWindowFlag(Qt::CustomizeWindowHint, true);
    setWindowFlag(Qt::WindowTitleHint, true);
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

void TForm::SetColor(const QColor &c)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    setAutoFillBackground(true);
}

void TForm::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    FormShow();
    emit shown();
    // A show handler that hid the window again (a recovery) ran inside Qt's
    // show, which maps the window only after this event: keep the hidden
    // window off the screen, where it would stay as an unpainted frame, and
    // out of the window system's modal list.
    if (!isVisible()) {
        keptOffScreen_ = true;
        setAttribute(Qt::WA_DontShowOnScreen, true);
        if (windowModality() != Qt::NonModal)
            setWindowModality(Qt::NonModal);
    }
}

void TForm::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    if (e->spontaneous())
        return;
    FormHide();
    emit hidden();
}

void TForm::setVisible(bool visible)
{
    // A window that still has the keyboard gives it back while it is still
    // shown: once it has gone, the window system leaves the keyboard nowhere
    // and no longer takes a request that was made before it went. The window
    // it came from may have been hidden meanwhile, then the one before that.
    if (!visible && isVisible() && keyboardWindow() == this) {
        keyboardWindow() = nullptr;
        QWidget *back = returnTo_;
        for (int step = 0; back && !back->isVisible() && step < 8; ++step) {
            auto *form = qobject_cast<TForm *>(back);
            back = form ? form->returnTo_.data() : nullptr;
        }
        if (back && back != this)
            ReturnKeyboardTo(back);
    }
    QWidget::setVisible(visible);
    if (std::exchange(keptOffScreen_, false)) {
        setAttribute(Qt::WA_DontShowOnScreen, false);
        setAttribute(Qt::WA_Mapped, false);
    }
}

void TForm::FitTitle()
{
    if (dialogWidth_ <= 0)
        return;
    QFont titleFont = font();
    titleFont.setBold(true);
    const int wanted = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + TitleBarRoom;
    const int w = qMax(dialogWidth_, wanted);
    if (w != width())
        setFixedSize(w, height());
}

void TForm::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowTitleChange)
        FitTitle();
    // The user gave this window the keyboard (a click), or the window system
    // confirms a show's request.
    if (e->type() == QEvent::ActivationChange && isVisible() && isActiveWindow())
        keyboardWindow() = this;
}

void TForm::closeEvent(QCloseEvent *e)
{
    if (inClose_) {
        e->accept();
        return;
    }
    inClose_ = true;
    FormClose();
    inClose_ = false;
    e->accept();
    emit closed();
}

}  // namespace ui
