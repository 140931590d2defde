#include "core/UnitAboutBox.h"

#include "platform/ui/Jpeg.h"
#include "platform/ui/ResizeKit.h"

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
    // The timer is on from the start; creation waits here until it closes the splash.
    Timer1->SetEnabled(true);
    ShowModal();
}

void TAboutBox::Timer1Timer()
{
    Timer1->SetEnabled(false);
    Close();
}
