#include "platform/ui/Form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QScreen>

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
}  // namespace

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

void TForm::Show()
{
    show();
    // The offscreen platform used by the tests has no window stacking.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        raise();
        activateWindow();
    }
}

int TForm::ShowModal()
{
    modalResult_ = 0;
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &TForm::hidden, &loop, &QEventLoop::quit);
    Show();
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

void TForm::SetDialogBorder(int w, int h)
{
    SetClientSize(w, h);
    setFixedSize(w, h);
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
}

void TForm::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    if (e->spontaneous())
        return;
    FormHide();
    emit hidden();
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
