#include "core/UnitAboutBox.h"

#include "platform/ui/Jpeg.h"
#include "platform/ui/ResizeKit.h"

#include <QEventLoop>

TAboutBox *AboutBox = nullptr;
bool TAboutBox::ModalSplash = true;

TAboutBox::TAboutBox()
{
    setObjectName(QStringLiteral("AboutBox"));
    SetCaption(QStringLiteral("バージョン情報"));
    SetBorderless();
    SetClientSize(449, 305);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 449, 305);
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap::fromImage(ui::LoadJpeg(QStringLiteral(":/pictures/splash.jpg"))));
    Timer1 = new ui::TTimer(this, 3000, false);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &TAboutBox::Timer1Timer);
    CenterOnDesktop();
    ui::TResizeKit::Attach(this);
}

void TAboutBox::FormCreate()
{
    if (!ModalSplash)
        return;
    // The timer is on from the start; creation waits here until it ends the
    // splash's time.
    Timer1->SetEnabled(true);
    setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop wait;
    connect(Timer1, &QTimer::timeout, &wait, &QEventLoop::quit);
    wait.exec();
}

// A window's modality is changed only while it is hidden: changed while it
// is shown, the toolkit would go on keeping every other window from input.
void TAboutBox::FormHide() { setWindowModality(Qt::NonModal); }

// The splash stays on the screen until the main window, shown once the
// remaining windows are made, is drawn there: the screen is never empty
// between the two.
void TAboutBox::Timer1Timer()
{
    Timer1->SetEnabled(false);
    HideOnceShown();
}
