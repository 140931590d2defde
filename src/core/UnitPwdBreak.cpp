#include "UnitPwdBreak.h"

#include <QGuiApplication>
#include <QScreen>

TFormPwdBreak *FormPwdBreak = nullptr;

TFormPwdBreak::TFormPwdBreak()
{
    setObjectName(QStringLiteral("FormPwdBreak"));
    SetCaption(QStringLiteral("パスワード認証"));
    SetStayOnTop(true);
    SetClientSize(330, 60);
}

void TFormPwdBreak::FormCreate()
{
    // Centred, a little above the middle of the screen.
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect r = s->geometry();
        move((r.width() - width()) / 2, (r.height() - height()) / 2 - 65);
    }
}
